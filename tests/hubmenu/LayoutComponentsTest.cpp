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
  GameObject& content = GameObject::CreateUI("Content", &viewport.transform());
  content.rectTransform()->SetSizeDelta(Vector2(1400, 300));
  auto& scroll = viewport.AddComponent<ScrollRect>();
  scroll.SetViewport(viewport.rectTransform());
  scroll.SetContent(content.rectTransform());
  scroll.SetVertical(false);
  engine.Frame();
  scroll.SetHorizontalNormalizedPosition(0);
  GameObject& layer = Box("Layer", 100, 100, 50, 50);
  layer.SetActive(false);
  auto& follower = layer.AddComponent<UIScrollMoveRatioComponent>();
  follower.scrollView = scroll;
  follower.moveRatio = 0.5f;
  follower.moveVertical = false;
  layer.SetActive(true);
  engine.Frame();
  const float start = layer.rectTransform()->anchoredPosition().x;

  scroll.SetHorizontalNormalizedPosition(1);  // the whole content
  engine.Frame();
  EXPECT_NEAR(layer.rectTransform()->anchoredPosition().x - start, 700, 0.5f);

  // A resized content keeps the old factor until RecalculateSizes.
  content.rectTransform()->SetSizeDelta(Vector2(2400, 300));
  EXPECT_NEAR(follower.Offset(Vector2(0, 0), Vector2(1, 0)).x, 700, 0.5f);
  follower.RecalculateSizes();
  EXPECT_NEAR(follower.Offset(Vector2(0, 0), Vector2(1, 0)).x, 1200, 0.5f);
  follower.reverseHorizontal = true;
  EXPECT_NEAR(follower.Offset(Vector2(0, 0), Vector2(1, 0)).x, -1200, 0.5f);
}

TEST_F(Layout, TheSizerWrapsItsActiveChildrenPlusPadding) {
  GameObject& panel = Box("Panel", 640, 360, 10, 10);
  auto& sizer = panel.AddComponent<UI_ChildContentAutoSizer>();
  sizer.CalculateAndSetSize();  // no children: twice the padding
  EXPECT_NEAR(panel.rectTransform()->rect().width, 20, 0.01f);
  EXPECT_NEAR(panel.rectTransform()->rect().height, 20, 0.01f);

  GameObject& a = GameObject::CreateUI("A", &panel.transform());
  a.rectTransform()->SetSizeDelta(Vector2(100, 40));
  a.rectTransform()->SetAnchoredPosition(Vector2(-50, 0));
  GameObject& b = GameObject::CreateUI("B", &panel.transform());
  b.rectTransform()->SetSizeDelta(Vector2(60, 80));
  b.rectTransform()->SetAnchoredPosition(Vector2(70, 10));
  GameObject& hidden = GameObject::CreateUI("Hidden", &panel.transform());
  hidden.rectTransform()->SetSizeDelta(Vector2(900, 900));
  hidden.SetActive(false);
  sizer.SetPadding(5, 8);
  sizer.CalculateAndSetSize();
  // x from -100 to 100, y from -30 to 50.
  EXPECT_NEAR(panel.rectTransform()->rect().width, 210, 0.5f);
  EXPECT_NEAR(panel.rectTransform()->rect().height, 96, 0.5f);
}

}  // namespace

namespace {

// A panel kept inside the canvas with its shown children: pushed in from the right edge and
// up above the bottom margin, and back at its own place once it fits again.
TEST_F(Layout, APanelStaysInsideTheScreenAndReturnsHomeWhenItFits) {
  GameObject& anchor = Box("Cell", 1200, 200, 100, 60);
  GameObject& panel = Box("Information", 1300, 200, 300, 100, &anchor.transform());
  Box("Entry", 1300, 120, 300, 80, &panel.transform());  // hangs below the panel: 80..240
  auto& keep = panel.AddComponent<KeepInsideScreen>();
  keep.margins = Vector4(8, 8, 84, 8);
  engine.Frame();
  const Rect box = keep.ContentBounds();
  EXPECT_NEAR(box.xMax(), 1280 - 8, 0.01f) << "pushed in from the right edge";
  EXPECT_NEAR(box.yMin(), 84, 0.01f) << "lifted above the bottom bar";
  EXPECT_NEAR(box.width, 300, 0.01f);

  // The cell moves (the map scrolls) so the panel fits where the template put it.
  anchor.rectTransform()->SetPosition(Vector3(400, 400, 0));
  engine.Frame();
  const Vector3 at = panel.transform().position();
  EXPECT_NEAR(at.x, 500, 0.01f);
  EXPECT_NEAR(at.y, 400, 0.01f);
}

}  // namespace
