// The canvas pass: scaler and root sizing, layout groups, fitters, size-change hooks.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

using LayoutTest = UiFixture;

// Builds small UI trees under the fixture's canvas, runs a layout pass and compares the resulting
// rectangles in world space. A pass is run either by engine.Frame() or at once by
// LayoutRebuilder::ForceRebuildLayoutImmediate, and sizes are read only after it. WorldRect turns
// corner 0, the minimum, and corner 2, the maximum, into a Rect, with y growing upwards. The
// size-hook tests count notifications instead, and tests that change the screen size put it back
// for whatever runs next.
Rect WorldRect(const GameObject& g) {
  const auto c = engine::RectTransformOf(g)->GetWorldCorners();
  return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

TEST_F(LayoutTest, ScalerSizesTheRootCanvasToTheScreen) {
  struct Case {
    int w, h;
    float match, scale;
  } cases[] = {{1280, 720, 0, 1}, {1920, 1080, 0, 1.5f}, {2400, 1080, 1, 1.5f}, {2400, 1080, 0, 1.875f}};
  // The scales fit a 1280 by 720 reference. Match 0 follows the width, so 2400 / 1280 gives 1.875;
  // match 1 follows the height, so 1080 / 720 gives 1.5 on the same screen.
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    engine::FindComponent<CanvasScaler>(*canvasObject)->SetMatchWidthOrHeight(c.match);
    engine.Frame();
    EXPECT_FLOAT_EQ(c.scale, canvas->scaleFactor()) << c.w;
    const Rect r = WorldRect(*canvasObject);
    EXPECT_NEAR(0.0f, r.x, 1e-3f);
    // Whatever the scale, the root has to cover the screen exactly in world units.
    EXPECT_NEAR(static_cast<float>(c.w), r.width, 1e-2f);
    EXPECT_NEAR(static_cast<float>(c.h), r.height, 1e-2f);
  }
  Screen::SetSize(1280, 720);
}

TEST_F(LayoutTest, VerticalGroupWithFitterStacksAndSizesItsRows) {
  GameObject& list = engine::CreateUIObject("list", &engine::TransformOf(*canvasObject));
  RectTransform& rt = *engine::RectTransformOf(list);
  // The height of 10 is only a starting value that the fitter must replace; the width of 300
  // stays.
  rt.SetSizeDelta(Vector2(300, 10));
  auto& group = engine::AddComponentTo<VerticalLayoutGroup>(list);
  // The order is left, right, top, bottom. The rows are thus 300 - 10 - 10 = 280 wide and the
  // first starts 5 below the top edge.
  group.SetPadding({10, 10, 5, 5});
  group.SetSpacing(4);
  // With expansion off, the rows keep their preferred heights.
  group.SetChildForceExpandHeight(false);
  engine::AddComponentTo<ContentSizeFitter>(list).SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<GameObject*> rows;
  for (float h : {40.0f, 60.0f, 20.0f}) {
    GameObject& row = engine::CreateUIObject("row", &engine::TransformOf(list));
    engine::AddComponentTo<LayoutElement>(row).SetPreferredHeight(h);
    rows.push_back(&row);
  }
  // This child must neither add to the list's height nor have its own size touched.
  GameObject& ignored = engine::CreateUIObject("ignored", &engine::TransformOf(list));
  engine::AddComponentTo<LayoutElement>(ignored).SetIgnoreLayout(true);
  engine::RectTransformOf(ignored)->SetSizeDelta(Vector2(7, 7));

  LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  EXPECT_FLOAT_EQ(5 + 40 + 4 + 60 + 4 + 20 + 5, rt.rect().height);
  const Rect list0 = WorldRect(list);
  const float widths[] = {280, 280, 280};
  // Distances down from the list's top edge: 5, then 5 + 40 + 4 = 49, then 49 + 60 + 4 = 113.
  const float tops[] = {5, 49, 113};
  for (int i = 0; i < 3; ++i) {
    const Rect r = WorldRect(*rows[static_cast<std::size_t>(i)]);
    EXPECT_FLOAT_EQ(widths[i], r.width);
    EXPECT_NEAR(tops[i], list0.yMax() - r.yMax(), 1e-3f) << i;
    EXPECT_NEAR(list0.x + 10, r.x, 1e-3f);
  }
  EXPECT_EQ(Vector2(7, 7), engine::RectTransformOf(ignored)->sizeDelta());
}

TEST_F(LayoutTest, GridPlacesCellsByColumnCountAndAlignment) {
  GameObject& grid = engine::CreateUIObject("grid", &engine::TransformOf(*canvasObject));
  engine::RectTransformOf(grid)->SetSizeDelta(Vector2(400, 400));
  auto& layout = engine::AddComponentTo<GridLayoutGroup>(grid);
  layout.SetCellSize(Vector2(100, 50));
  layout.SetSpacing(Vector2(10, 10));
  layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  layout.SetConstraintCount(3);
  layout.SetChildAlignment(TextAnchor::UpperCenter);
  std::vector<GameObject*> cells;
  cells.reserve(5);
  for (int i = 0; i < 5; ++i) cells.push_back(&engine::CreateUIObject("cell", &engine::TransformOf(grid)));
  engine.Frame();
  const Rect g = WorldRect(grid);
  // 3 columns of 100 with 10 between: 320 wide, centred in 400.
  const Rect first = WorldRect(*cells[0]), fifth = WorldRect(*cells[4]);
  EXPECT_NEAR(g.x + 40, first.x, 1e-3f);
  EXPECT_NEAR(g.yMax(), first.yMax(), 1e-3f);
  // The fifth cell has index 4, which is row 1, column 1 with three columns: one step of 100 + 10
  // right and one of 50 + 10 down. The half-full second row starts at the same 40 as the first
  // instead of being centred by itself.
  EXPECT_NEAR(g.x + 40 + 110, fifth.x, 1e-3f);
  EXPECT_NEAR(g.yMax() - 60, fifth.yMax(), 1e-3f);
  EXPECT_FLOAT_EQ(100, fifth.width);
  EXPECT_FLOAT_EQ(110, layout.preferredHeight());  // two rows of 50 and one gap
}

// Counts size-change notifications. Tests compare the count before and after a step, or over a run
// of frames, to see how often the hook fired.
class SizeWatcher : public UIBehaviour {
 public:
  int changes = 0;

 protected:
  void OnRectTransformDimensionsChange() override { ++changes; }
};

// Rebuilds another subtree from inside its own size-change hook, as a widget that lays out
// a popup when it is resized might.
class NestedRebuilder : public SizeWatcher {
 public:
  // While this is null the hook only counts, so the tree can be built before the nested rebuild is
  // switched on. The pointer is not owned.
  RectTransform* other = nullptr;

 protected:
  void OnRectTransformDimensionsChange() override {
    SizeWatcher::OnRectTransformDimensionsChange();
    if (other) LayoutRebuilder::ForceRebuildLayoutImmediate(*other);
  }
};

TEST_F(LayoutTest, ARebuildInsideASizeHookLeavesTheOuterPassWhole) {
  GameObject& root = engine::CreateUIObject("root", &engine::TransformOf(*canvasObject));
  engine::RectTransformOf(root)->SetSizeDelta(Vector2(100, 100));
  auto& first =
      engine::AddComponentTo<NestedRebuilder>(engine::CreateUIObject("first", &engine::TransformOf(root)));
  std::vector<SizeWatcher*> later;
  later.reserve(3);
  // These siblings come after the first child, so they are still waiting for their notification
  // when its hook starts the nested rebuild.
  for (int i = 0; i < 3; ++i)
    later.push_back(
        &engine::AddComponentTo<SizeWatcher>(engine::CreateUIObject("later", &engine::TransformOf(root))));
  GameObject& other = engine::CreateUIObject("other", &engine::TransformOf(*canvasObject));
  // These give the nested pass watchers of its own to notify. If both passes shared one working
  // list, the nested one would overwrite what the outer one had left to do.
  for (int i = 0; i < 5; ++i)
    engine::AddComponentTo<SizeWatcher>(engine::CreateUIObject("cell", &engine::TransformOf(other)));
  first.other = engine::RectTransformOf(other);
  for (Transform* child : engine::TransformOf(root).children()) {  // stretched with the root
    // The cast holds because these children were all made by CreateUIObject, which gives them a
    // RectTransform.
    auto* rt = static_cast<RectTransform*>(child);
    rt->SetAnchorMin(Vector2(0, 0));
    rt->SetAnchorMax(Vector2(1, 1));
    // With the anchors at the parent's corners, a zero size delta means exactly the parent's size,
    // so resizing the root resizes these children too.
    rt->SetSizeDelta(Vector2(0, 0));
  }
  // Settles the notifications from building the tree, so that the counts taken next are a steady
  // baseline.
  engine.Frame();
  engine.Frame();
  const int firstBefore = first.changes;
  std::vector<int> before;
  before.reserve(later.size());
  for (SizeWatcher* w : later) before.push_back(w->changes);

  // The stretched children go from 100 by 100 to 200 by 150: both dimensions change, yet one
  // notification is expected.
  engine::RectTransformOf(root)->SetSizeDelta(Vector2(200, 150));
  LayoutRebuilder::ForceRebuildLayoutImmediate(*engine::RectTransformOf(root));
  // The nested rebuild ran from the first child's hook; every later sibling still heard.
  EXPECT_EQ(firstBefore + 1, first.changes);
  for (std::size_t i = 0; i < later.size(); ++i) EXPECT_EQ(before[i] + 1, later[i]->changes) << i;
}

TEST_F(LayoutTest, SizeChangesAreToldOnceAfterTheLayout) {
  GameObject& panel = engine::CreateUIObject("panel", &engine::TransformOf(*canvasObject));
  engine::RectTransformOf(panel)->SetAnchorMin(Vector2(0, 0));
  engine::RectTransformOf(panel)->SetAnchorMax(Vector2(1, 1));
  engine::RectTransformOf(panel)->SetSizeDelta(Vector2(0, 0));
  auto& watcher = engine::AddComponentTo<SizeWatcher>(panel);
  engine.Frame();
  engine.Frame();
  // The panel's first placement is not reported as a change.
  EXPECT_EQ(0, watcher.changes);
  Screen::SetSize(1000, 720);
  // Matching the height keeps the scale at 720 / 720 = 1, so the narrower screen shrinks the
  // canvas, and the stretched panel with it, from 1280 to 1000 units.
  engine::FindComponent<CanvasScaler>(*canvasObject)->SetMatchWidthOrHeight(1);
  engine.Frame();
  // A second frame would reveal a notification that is repeated or arrives late.
  engine.Frame();
  EXPECT_EQ(1, watcher.changes);
  Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(LayoutTest, HorizontalGroupSharesSpaceByFlexibleSize) {
  GameObject& row = engine::CreateUIObject("row", &engine::TransformOf(*canvasObject));
  engine::RectTransformOf(row)->SetSizeDelta(Vector2(400, 50));
  auto& group = engine::AddComponentTo<HorizontalLayoutGroup>(row);
  // With forced expansion on, the child of flexible size 0 would take a share of the spare width
  // too; off, it stays at 100.
  group.SetChildForceExpandWidth(false);
  group.SetSpacing(10);
  struct Child {
    float preferred, flexible, expectedWidth;
  } children[] = {{100, 0, 100}, {50, 1, 50 + 60}, {50, 2, 50 + 120}};  // 400 - 200 - 20: 180 spare, 1:2
  std::vector<GameObject*> made;
  for (const Child& c : children) {
    GameObject& g = engine::CreateUIObject("cell", &engine::TransformOf(row));
    auto& e = engine::AddComponentTo<LayoutElement>(g);
    e.SetPreferredWidth(c.preferred);
    e.SetFlexibleWidth(c.flexible);
    made.push_back(&g);
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(*engine::RectTransformOf(row));
  // x runs along the row: the children start at 0, 110 and 230 from its left edge, and widths 100,
  // 110 and 170 plus two gaps fill the 400 exactly.
  float x = WorldRect(row).x;
  for (std::size_t i = 0; i < made.size(); ++i) {
    const Rect r = WorldRect(*made[i]);
    EXPECT_NEAR(children[i].expectedWidth, r.width, 1e-3f) << i;
    EXPECT_NEAR(x, r.x, 1e-3f) << i;
    EXPECT_NEAR(50.0f, r.height, 1e-3f) << "heights are forced to the row";
    x += r.width + 10;
  }
}

TEST_F(LayoutTest, AspectRatioFitterModes) {
  GameObject& parent = engine::CreateUIObject("parent", &engine::TransformOf(*canvasObject));
  engine::RectTransformOf(parent)->SetSizeDelta(Vector2(400, 200));
  GameObject& child = engine::CreateUIObject("child", &engine::TransformOf(parent));
  engine::RectTransformOf(child)->SetSizeDelta(Vector2(100, 100));
  auto& fitter = engine::AddComponentTo<AspectRatioFitter>(child);
  struct Case {
    AspectRatioFitter::AspectMode mode;
    float ratio;
    Vector2 size;
  } cases[] = {
      {AspectRatioFitter::AspectMode::FitInParent, 1.0f, {200, 200}},
      {AspectRatioFitter::AspectMode::FitInParent, 4.0f, {400, 100}},
      {AspectRatioFitter::AspectMode::EnvelopeParent, 1.0f, {400, 400}},
      {AspectRatioFitter::AspectMode::EnvelopeParent, 0.0f, {400, 400000}},  // ratio kept above 0.001
  };
  // In a 400 by 200 parent, fitting at ratio 1 is limited by the height (200 by 200) and at ratio
  // 4 by the width (400 by 100). Enveloping at ratio 1 must cover the width, so it overflows to
  // 400 by 400.
  for (const Case& c : cases) {
    fitter.SetAspectMode(c.mode);
    fitter.SetAspectRatio(c.ratio);
    engine.Frame();
    const Rect r = WorldRect(child);
    // The tolerance leaves room for the last case, where floats near 400000 are 1/32 apart and the
    // division by 0.001 rounds as well.
    EXPECT_NEAR(c.size.x, r.width, 0.5f) << static_cast<int>(c.mode) << " " << c.ratio;
    EXPECT_NEAR(c.size.y, r.height, 0.5f) << static_cast<int>(c.mode) << " " << c.ratio;
    EXPECT_NEAR(WorldRect(parent).center().x, r.center().x, 0.01f);
  }
  // This has to follow the loop: the mode keeps the current width and derives only the height, 400
  // / 2 = 200.
  fitter.SetAspectMode(AspectRatioFitter::AspectMode::WidthControlsHeight);
  fitter.SetAspectRatio(2.0f);
  engine.Frame();
  EXPECT_NEAR(200.0f, WorldRect(child).height, 0.01f);  // 400 wide from the last fit
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(LayoutTest, TextsSizeTheirFittersFromTheMeasuredText) {
  GameObject& label = engine::CreateUIObject("label", &engine::TransformOf(*canvasObject));
  Text& text = engine::AddComponentTo<Text>(label);
  text.SetFontSize(20);
  // Without wrapping, the preferred width follows the whole string and the height stays at one
  // line.
  text.SetEnableWordWrapping(false);
  auto& fitter = engine::AddComponentTo<ContentSizeFitter>(label);
  fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  text.SetText("OK");
  engine.Frame();
  // WorldRect returns a value, so this keeps the short label's size after the text changes.
  const Rect shortRect = WorldRect(label);
  text.SetText("A MUCH LONGER LABEL");
  engine.Frame();
  const Rect longRect = WorldRect(label);
  EXPECT_GT(shortRect.width, 10.0f);
  // The second string has 19 characters against 2, so a factor of 3 holds without depending on
  // exact glyph widths.
  EXPECT_GT(longRect.width, shortRect.width * 3.0f);
  EXPECT_GT(longRect.height, 15.0f);
  EXPECT_NEAR(shortRect.height, longRect.height, 1.0f) << "one line either way";
  // Wrapped at a fixed width, more text takes more lines.
  text.SetEnableWordWrapping(true);
  // The horizontal fit must be released first, or the fitter would replace the 120 set below with
  // the text's preferred width. The height of 10 is still replaced by the vertical fit.
  fitter.SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
  engine::RectTransformOf(label)->SetSizeDelta(Vector2(120, 10));
  engine.Frame();
  // One line would give a factor of about 1 and two lines about 2, so 1.5 tells them apart.
  EXPECT_GT(WorldRect(label).height, longRect.height * 1.5f);
}

}  // namespace
}  // namespace uitest
