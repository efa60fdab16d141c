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

Rect WorldRect(const GameObject& g) {
  const auto c = g.rectTransform()->GetWorldCorners();
  return Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

TEST_F(LayoutTest, ScalerSizesTheRootCanvasToTheScreen) {
  struct Case {
    int w, h;
    float match, scale;
  } cases[] = {{1280, 720, 0, 1}, {1920, 1080, 0, 1.5f}, {2400, 1080, 1, 1.5f}, {2400, 1080, 0, 1.875f}};
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    canvasObject->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
    engine.Frame();
    EXPECT_FLOAT_EQ(c.scale, canvas->scaleFactor()) << c.w;
    const Rect r = WorldRect(*canvasObject);
    EXPECT_NEAR(0.0f, r.x, 1e-3f);
    EXPECT_NEAR(static_cast<float>(c.w), r.width, 1e-2f);
    EXPECT_NEAR(static_cast<float>(c.h), r.height, 1e-2f);
  }
  Screen::SetSize(1280, 720);
}

TEST_F(LayoutTest, VerticalGroupWithFitterStacksAndSizesItsRows) {
  GameObject& list = GameObject::CreateUI("list", &canvasObject->transform());
  RectTransform& rt = *list.rectTransform();
  rt.SetSizeDelta(Vector2(300, 10));
  auto& group = list.AddComponent<VerticalLayoutGroup>();
  group.SetPadding({10, 10, 5, 5});
  group.SetSpacing(4);
  group.SetChildForceExpandHeight(false);
  list.AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<GameObject*> rows;
  for (float h : {40.0f, 60.0f, 20.0f}) {
    GameObject& row = GameObject::CreateUI("row", &list.transform());
    row.AddComponent<LayoutElement>().SetPreferredHeight(h);
    rows.push_back(&row);
  }
  GameObject& ignored = GameObject::CreateUI("ignored", &list.transform());
  ignored.AddComponent<LayoutElement>().SetIgnoreLayout(true);
  ignored.rectTransform()->SetSizeDelta(Vector2(7, 7));

  LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  EXPECT_FLOAT_EQ(5 + 40 + 4 + 60 + 4 + 20 + 5, rt.rect().height);
  const Rect list0 = WorldRect(list);
  const float widths[] = {280, 280, 280};
  const float tops[] = {5, 49, 113};
  for (int i = 0; i < 3; ++i) {
    const Rect r = WorldRect(*rows[static_cast<std::size_t>(i)]);
    EXPECT_FLOAT_EQ(widths[i], r.width);
    EXPECT_NEAR(tops[i], list0.yMax() - r.yMax(), 1e-3f) << i;
    EXPECT_NEAR(list0.x + 10, r.x, 1e-3f);
  }
  EXPECT_EQ(Vector2(7, 7), ignored.rectTransform()->sizeDelta());
}

TEST_F(LayoutTest, GridPlacesCellsByColumnCountAndAlignment) {
  GameObject& grid = GameObject::CreateUI("grid", &canvasObject->transform());
  grid.rectTransform()->SetSizeDelta(Vector2(400, 400));
  auto& layout = grid.AddComponent<GridLayoutGroup>();
  layout.SetCellSize(Vector2(100, 50));
  layout.SetSpacing(Vector2(10, 10));
  layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  layout.SetConstraintCount(3);
  layout.SetChildAlignment(TextAnchor::UpperCenter);
  std::vector<GameObject*> cells;
  cells.reserve(5);
  for (int i = 0; i < 5; ++i) cells.push_back(&GameObject::CreateUI("cell", &grid.transform()));
  engine.Frame();
  const Rect g = WorldRect(grid);
  // 3 columns of 100 with 10 between: 320 wide, centred in 400.
  const Rect first = WorldRect(*cells[0]), fifth = WorldRect(*cells[4]);
  EXPECT_NEAR(g.x + 40, first.x, 1e-3f);
  EXPECT_NEAR(g.yMax(), first.yMax(), 1e-3f);
  EXPECT_NEAR(g.x + 40 + 110, fifth.x, 1e-3f);
  EXPECT_NEAR(g.yMax() - 60, fifth.yMax(), 1e-3f);
  EXPECT_FLOAT_EQ(100, fifth.width);
  EXPECT_FLOAT_EQ(110, layout.preferredHeight());  // two rows of 50 and one gap
}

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
  RectTransform* other = nullptr;

 protected:
  void OnRectTransformDimensionsChange() override {
    SizeWatcher::OnRectTransformDimensionsChange();
    if (other) LayoutRebuilder::ForceRebuildLayoutImmediate(*other);
  }
};

TEST_F(LayoutTest, ARebuildInsideASizeHookLeavesTheOuterPassWhole) {
  GameObject& root = GameObject::CreateUI("root", &canvasObject->transform());
  root.rectTransform()->SetSizeDelta(Vector2(100, 100));
  auto& first = GameObject::CreateUI("first", &root.transform()).AddComponent<NestedRebuilder>();
  std::vector<SizeWatcher*> later;
  later.reserve(3);
  for (int i = 0; i < 3; ++i)
    later.push_back(&GameObject::CreateUI("later", &root.transform()).AddComponent<SizeWatcher>());
  GameObject& other = GameObject::CreateUI("other", &canvasObject->transform());
  for (int i = 0; i < 5; ++i) GameObject::CreateUI("cell", &other.transform()).AddComponent<SizeWatcher>();
  first.other = other.rectTransform();
  for (Transform* child : root.transform().children()) {  // stretched with the root
    auto* rt = static_cast<RectTransform*>(child);
    rt->SetAnchorMin(Vector2(0, 0));
    rt->SetAnchorMax(Vector2(1, 1));
    rt->SetSizeDelta(Vector2(0, 0));
  }
  engine.Frame();
  engine.Frame();
  const int firstBefore = first.changes;
  std::vector<int> before;
  before.reserve(later.size());
  for (SizeWatcher* w : later) before.push_back(w->changes);

  root.rectTransform()->SetSizeDelta(Vector2(200, 150));
  LayoutRebuilder::ForceRebuildLayoutImmediate(*root.rectTransform());
  // The nested rebuild ran from the first child's hook; every later sibling still heard.
  EXPECT_EQ(firstBefore + 1, first.changes);
  for (std::size_t i = 0; i < later.size(); ++i) EXPECT_EQ(before[i] + 1, later[i]->changes) << i;
}

TEST_F(LayoutTest, SizeChangesAreToldOnceAfterTheLayout) {
  GameObject& panel = GameObject::CreateUI("panel", &canvasObject->transform());
  panel.rectTransform()->SetAnchorMin(Vector2(0, 0));
  panel.rectTransform()->SetAnchorMax(Vector2(1, 1));
  panel.rectTransform()->SetSizeDelta(Vector2(0, 0));
  auto& watcher = panel.AddComponent<SizeWatcher>();
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(0, watcher.changes);
  Screen::SetSize(1000, 720);
  canvasObject->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(1, watcher.changes);
  Screen::SetSize(1280, 720);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(LayoutTest, HorizontalGroupSharesSpaceByFlexibleSize) {
  GameObject& row = GameObject::CreateUI("row", &canvasObject->transform());
  row.rectTransform()->SetSizeDelta(Vector2(400, 50));
  auto& group = row.AddComponent<HorizontalLayoutGroup>();
  group.SetChildForceExpandWidth(false);
  group.SetSpacing(10);
  struct Child {
    float preferred, flexible, expectedWidth;
  } children[] = {{100, 0, 100}, {50, 1, 50 + 60}, {50, 2, 50 + 120}};  // 400 - 200 - 20: 180 spare, 1:2
  std::vector<GameObject*> made;
  for (const Child& c : children) {
    GameObject& g = GameObject::CreateUI("cell", &row.transform());
    auto& e = g.AddComponent<LayoutElement>();
    e.SetPreferredWidth(c.preferred);
    e.SetFlexibleWidth(c.flexible);
    made.push_back(&g);
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(*row.rectTransform());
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
  GameObject& parent = GameObject::CreateUI("parent", &canvasObject->transform());
  parent.rectTransform()->SetSizeDelta(Vector2(400, 200));
  GameObject& child = GameObject::CreateUI("child", &parent.transform());
  child.rectTransform()->SetSizeDelta(Vector2(100, 100));
  auto& fitter = child.AddComponent<AspectRatioFitter>();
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
  for (const Case& c : cases) {
    fitter.SetAspectMode(c.mode);
    fitter.SetAspectRatio(c.ratio);
    engine.Frame();
    const Rect r = WorldRect(child);
    EXPECT_NEAR(c.size.x, r.width, 0.5f) << static_cast<int>(c.mode) << " " << c.ratio;
    EXPECT_NEAR(c.size.y, r.height, 0.5f) << static_cast<int>(c.mode) << " " << c.ratio;
    EXPECT_NEAR(WorldRect(parent).center().x, r.center().x, 0.01f);
  }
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
  GameObject& label = GameObject::CreateUI("label", &canvasObject->transform());
  Text& text = label.AddComponent<Text>();
  text.SetFontSize(20);
  text.SetEnableWordWrapping(false);
  auto& fitter = label.AddComponent<ContentSizeFitter>();
  fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  text.SetText("OK");
  engine.Frame();
  const Rect shortRect = WorldRect(label);
  text.SetText("A MUCH LONGER LABEL");
  engine.Frame();
  const Rect longRect = WorldRect(label);
  EXPECT_GT(shortRect.width, 10.0f);
  EXPECT_GT(longRect.width, shortRect.width * 3.0f);
  EXPECT_GT(longRect.height, 15.0f);
  EXPECT_NEAR(shortRect.height, longRect.height, 1.0f) << "one line either way";
  // Wrapped at a fixed width, more text takes more lines.
  text.SetEnableWordWrapping(true);
  fitter.SetHorizontalFit(ContentSizeFitter::FitMode::Unconstrained);
  label.rectTransform()->SetSizeDelta(Vector2(120, 10));
  engine.Frame();
  EXPECT_GT(WorldRect(label).height, longRect.height * 1.5f);
}

}  // namespace
}  // namespace uitest
