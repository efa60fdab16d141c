// The scroll follower, the child-bounds sizer and the keep-inside-the-screen panel.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "game/UI/Layout/KeepInsideScreen.h"
#include "game/UI/Layout/UIScrollMoveRatioComponent.h"
#include "game/UI/Layout/UI_ChildContentAutoSizer.h"
#include "tests/ui/UiFixture.h"

namespace {
using namespace engine;

struct Layout : uitest::UiFixture {};

TEST_F(Layout, TheFollowerMovesByTheScrollTimesItsRatioWithTheSizesTakenAtStart) {
  GameObject& viewport = Box("Viewport", 640, 360, 400, 300);
  GameObject& content = engine::CreateUIObject("Content", &engine::TransformOf(viewport));
  engine::RectTransformOf(content)->SetSizeDelta(Vector2(1400, 300));
  auto& scroll = engine::AddComponentTo<ScrollRect>(viewport);
  scroll.SetViewport(engine::RectTransformOf(viewport));
  scroll.SetContent(engine::RectTransformOf(content));
  scroll.SetVertical(false);
  engine.Frame();
  scroll.SetHorizontalNormalizedPosition(0);
  GameObject& layer = Box("Layer", 100, 100, 50, 50);
  engine::SetActive(layer, false);
  auto& follower = engine::AddComponentTo<UIScrollMoveRatioComponent>(layer);
  follower.scrollView = scroll;
  follower.moveRatio = 0.5f;
  follower.moveVertical = false;
  engine::SetActive(layer, true);
  engine.Frame();
  const float start = engine::RectTransformOf(layer)->anchoredPosition().x;

  scroll.SetHorizontalNormalizedPosition(1);  // the whole content
  engine.Frame();
  EXPECT_NEAR(engine::RectTransformOf(layer)->anchoredPosition().x - start, 700, 0.5f);

  // A resized content keeps the old factor until RecalculateSizes.
  engine::RectTransformOf(content)->SetSizeDelta(Vector2(2400, 300));
  EXPECT_NEAR(follower.Offset(Vector2(0, 0), Vector2(1, 0)).x, 700, 0.5f);
  follower.RecalculateSizes();
  EXPECT_NEAR(follower.Offset(Vector2(0, 0), Vector2(1, 0)).x, 1200, 0.5f);
  follower.reverseHorizontal = true;
  EXPECT_NEAR(follower.Offset(Vector2(0, 0), Vector2(1, 0)).x, -1200, 0.5f);
}

TEST_F(Layout, TheSizerWrapsItsActiveChildrenPlusPadding) {
  GameObject& panel = Box("Panel", 640, 360, 10, 10);
  auto& sizer = engine::AddComponentTo<UI_ChildContentAutoSizer>(panel);
  sizer.CalculateAndSetSize();  // no children: twice the padding
  EXPECT_NEAR(engine::RectTransformOf(panel)->rect().width, 20, 0.01f);
  EXPECT_NEAR(engine::RectTransformOf(panel)->rect().height, 20, 0.01f);

  GameObject& a = engine::CreateUIObject("A", &engine::TransformOf(panel));
  engine::RectTransformOf(a)->SetSizeDelta(Vector2(100, 40));
  engine::RectTransformOf(a)->SetAnchoredPosition(Vector2(-50, 0));
  GameObject& b = engine::CreateUIObject("B", &engine::TransformOf(panel));
  engine::RectTransformOf(b)->SetSizeDelta(Vector2(60, 80));
  engine::RectTransformOf(b)->SetAnchoredPosition(Vector2(70, 10));
  GameObject& hidden = engine::CreateUIObject("Hidden", &engine::TransformOf(panel));
  engine::RectTransformOf(hidden)->SetSizeDelta(Vector2(900, 900));
  engine::SetActive(hidden, false);
  sizer.SetPadding(5, 8);
  sizer.CalculateAndSetSize();
  // x from -100 to 100, y from -30 to 50.
  EXPECT_NEAR(engine::RectTransformOf(panel)->rect().width, 210, 0.5f);
  EXPECT_NEAR(engine::RectTransformOf(panel)->rect().height, 96, 0.5f);
}

}  // namespace

namespace {

// A panel kept inside the canvas with its shown children: pushed in from the right edge and
// up above the bottom margin, and back at its own place once it fits again.
TEST_F(Layout, APanelStaysInsideTheScreenAndReturnsHomeWhenItFits) {
  GameObject& anchor = Box("Cell", 1200, 200, 100, 60);
  GameObject& panel = Box("Information", 1300, 200, 300, 100, &engine::TransformOf(anchor));
  Box("Entry", 1300, 120, 300, 80, &engine::TransformOf(panel));  // hangs below the panel: 80..240
  auto& keep = engine::AddComponentTo<KeepInsideScreen>(panel);
  keep.margins = Vector4(8, 8, 84, 8);
  engine.Frame();
  const Rect box = keep.ContentBounds();
  EXPECT_NEAR(box.xMax(), 1280 - 8, 0.01f) << "pushed in from the right edge";
  EXPECT_NEAR(box.yMin(), 84, 0.01f) << "lifted above the bottom bar";
  EXPECT_NEAR(box.width, 300, 0.01f);

  // The cell moves (the map scrolls) so the panel fits where the template put it.
  engine::RectTransformOf(anchor)->SetPosition(Vector3(400, 400, 0));
  engine.Frame();
  const Vector3 at = engine::TransformOf(panel).position();
  EXPECT_NEAR(at.x, 500, 0.01f);
  EXPECT_NEAR(at.y, 400, 0.01f);
}

}  // namespace
