// The scroll follower and the child-bounds sizer.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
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
