// Hits through masks and camera canvases, the safe-area fitter and the font swap.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/FontSwap.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/rendering/Mask.h"
#include "engine/ui/rendering/RectMask2D.h"

namespace uitest {
namespace {

using ScreenServices = UiFixture;

// Builds the same viewport and row twice, first under a RectMask2D and then under a Mask. The
// viewport covers y 310 to 410 and the row y 280 to 340, so clicks count between 310 and 340: y
// 300 is refused and y 330 gets through.
TEST_F(ScreenServices, RowsScrolledOutOfAMaskTakeNoClicks) {
  // A rectangular clip, and a stencil mask whose graphic only clips, refuse clicks alike.
  for (const bool stencil : {false, true}) {
    SCOPED_TRACE(stencil ? "stencil mask" : "rectangular clip");
    GameObject& viewport = Box("viewport", 640, 360, 300, 100);
    // With its image out of raycasts the viewport can't take the click itself, so the count
    // depends on the row and the mask.
    engine::FindComponent<Image>(viewport)->SetRaycastTarget(false);
    if (stencil) engine::AddComponentTo<Mask>(viewport).SetShowMaskGraphic(false);
    else engine::AddComponentTo<RectMask2D>(viewport);
    // The row pokes out below the viewport: only its visible half takes clicks.
    GameObject& row = Box("row", 640, 310, 300, 60, &engine::TransformOf(viewport));
    int clicks = 0;
    engine::AddComponentTo<Button>(row).onClick().AddListener([&] { ++clicks; });
    engine.Frame();
    ClickAt(640, 300);  // inside the row, outside the mask
    EXPECT_EQ(0, clicks);
    ClickAt(640, 330);  // inside both
    EXPECT_EQ(1, clicks);
    // The next pass builds at the same spot, so this viewport must be gone by then or it would
    // overlap the new one.
    Destroy(&viewport);
    engine.Frame();
  }
}

TEST_F(ScreenServices, CameraCanvasesAreHitThroughTheirCamera) {
  GameObject& camObject = engine::CreateObject("camera");
  // The camera stands away from the origin, so screen point (340, 360) finds the button only if
  // the hit test maps it through this camera.
  engine::TransformOf(camObject).SetPosition(Vector3(100, 50, -10));
  Camera& camera = engine::AddComponentTo<Camera>(camObject);
  camera.SetOrthographicSize(5);
  GameObject& cc = engine::CreateUIObject("camera canvas");
  Canvas& c = engine::AddComponentTo<Canvas>(cc);
  c.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  c.SetWorldCamera(&camera);
  engine::AddComponentTo<CanvasScaler>(cc);
  engine::AddComponentTo<GraphicRaycaster>(cc);
  GameObject& button = engine::CreateUIObject("button", &engine::TransformOf(cc));
  engine::RectTransformOf(button)->SetSizeDelta(Vector2(200, 100));
  engine::RectTransformOf(button)->SetAnchoredPosition(Vector2(-300, 0));  // left of centre
  engine::AddComponentTo<Image>(button);
  int clicks = 0;
  engine::AddComponentTo<Button>(button).onClick().AddListener([&] { ++clicks; });
  engine.Frame();
  ClickAt(340, 360);
  EXPECT_EQ(1, clicks);
  // The button spans x 240 to 440 (centre 640 - 300, width 200), so the middle of the screen
  // misses it and the count stays at 1.
  ClickAt(640, 360);
  EXPECT_EQ(1, clicks);
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll(Vector2(340, 360), hits);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(&camera, hits.front().eventCamera.Get());
}

TEST_F(ScreenServices, SafeAreaFitterFollowsTheInsets) {
  Screen::SetSize(2400, 1080);
  // The corners expected below show the order of the arguments: left 120, bottom 0, right 60, top
  // 30.
  Screen::SetSafeAreaInsets(120, 0, 60, 30);
  GameObject& panel = engine::CreateUIObject("safe", &engine::TransformOf(*canvasObject));
  engine::AddComponentTo<SafeAreaFitter>(panel);
  engine.Frame();
  const auto corners = engine::RectTransformOf(panel)->GetWorldCorners();
  EXPECT_NEAR(120.0f, corners[0].x, 0.01f);
  EXPECT_NEAR(0.0f, corners[0].y, 0.01f);
  EXPECT_NEAR(2400.0f - 60.0f, corners[2].x, 0.01f);
  EXPECT_NEAR(1080.0f - 30.0f, corners[2].y, 0.01f);
  // Screen's settings are static and outlast the test, so the insets and the 1280x720 size are put
  // back for the tests that follow.
  Screen::SetSafeAreaInsets(0, 0, 0, 0);
  Screen::SetSize(1280, 720);
}

TEST_F(ScreenServices, FontSwapReachesHiddenTextsAndCountsChanges) {
  Text& shown =
      engine::AddComponentTo<Text>(engine::CreateUIObject("shown", &engine::TransformOf(*canvasObject)));
  GameObject& hidden = engine::CreateUIObject("hidden", &engine::TransformOf(*canvasObject));
  Text& hiddenText = engine::AddComponentTo<Text>(hidden);
  engine::SetActive(hidden, false);
  hiddenText.SetFontAddress("Fonts/ko");
  const int changed = FontSwap::Apply([](const Text&) { return std::string("Fonts/ja"); });
  // The inactive text counts as well as the visible one; neither had Fonts/ja before the call.
  EXPECT_EQ(2, changed);
  EXPECT_EQ("Fonts/ja", shown.fontAddress());
  EXPECT_EQ("Fonts/ja", hiddenText.fontAddress());
  // Giving a text its own address back is no change, so the result counts real changes, not texts
  // visited.
  EXPECT_EQ(0, FontSwap::Apply([](const Text& t) { return t.fontAddress(); }));
}

}  // namespace
}  // namespace uitest
