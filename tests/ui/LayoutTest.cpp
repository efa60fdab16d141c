// The canvas pass: scaler and root sizing, layout groups, fitters, size-change hooks.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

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
