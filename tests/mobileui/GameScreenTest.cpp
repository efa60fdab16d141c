// The game-screen letterbox and the start-up object's phone adaptation.
#include <gtest/gtest.h>

#include <memory>

#include "PhoneFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/rendering/RawImage.h"
#include "game/GameFlow/GameInitializer.h"
#include "game/UI/Mobile/MobileGameScreen.h"

namespace mobileui {
namespace {

// Handles to the two objects the tests act on: the camera whose background colour shows as bars,
// and the image that displays the game.
struct GameScreen {
  Camera* bars = nullptr;
  RawImage* image = nullptr;
};

// A camera drawing 1920x1080 into a texture that a full-screen image on a camera canvas shows.
GameScreen BuildGameScreen(Rect uv = Rect(0, 0, 1, 1)) {
  auto view = std::make_shared<RenderTexture>(1920, 1080);
  engine::AddComponentTo<Camera>(engine::CreateObject("World")).SetTargetTexture(view);
  GameScreen s;
  s.bars = &engine::AddComponentTo<Camera>(engine::CreateObject("Bars"));
  // The unusual alpha of 0.25 lets a test see whether a later colour change leaves it alone.
  s.bars->SetBackgroundColor(Color(0.5f, 0.5f, 0.5f, 0.25f));
  GameObject& canvasObject = engine::CreateUIObject("ScreenCanvas");
  auto& c = engine::AddComponentTo<Canvas>(canvasObject);
  c.SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
  // The canvas is tied to the bar camera here, and this link is how the bars can be coloured; an
  // overlay canvas has no such camera to paint.
  c.SetWorldCamera(s.bars);
  engine::AddComponentTo<CanvasScaler>(canvasObject)
      .SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  GameObject& screen = engine::CreateUIObject("Screen", &engine::TransformOf(canvasObject));
  // Corner anchors with no extra size make the image fill the canvas. Without that it is not
  // recognised as a game screen.
  engine::RectTransformOf(screen)->SetAnchorMin(Vector2(0, 0));
  engine::RectTransformOf(screen)->SetAnchorMax(Vector2(1, 1));
  engine::RectTransformOf(screen)->SetSizeDelta(Vector2(0, 0));
  s.image = &engine::AddComponentTo<RawImage>(screen);
  s.image->SetRenderTexture(view);
  s.image->SetUvRect(uv);
  return s;
}

// One screen size in pixels with the bar thickness expected on each side.
struct LetterboxCase {
  int width, height;
  float barsX, barsY;  // screen pixels on each side
};

struct LetterboxTest : PhoneFixture, ::testing::WithParamInterface<LetterboxCase> {
  // The screen size goes to the base constructor, so the simulated phone has its shape before any
  // canvas is built.
  LetterboxTest() : PhoneFixture(GetParam().width, GetParam().height) {}
};

TEST_P(LetterboxTest, TheImageKeeps16By9WithBarsInTheBarColour) {
  GameScreen s = BuildGameScreen(Rect(1, 0, -1, 1));  // mirrored: still a positive aspect
  std::vector<RawImage*> found;
  MobileGameScreen::FindGameScreenImages(*engine::SceneOf(s.image->gameObject()), found);
  ASSERT_EQ(found, std::vector<RawImage*>{s.image});
  ASSERT_TRUE(MobileGameScreen::FitToTextureAspect(*s.image));
  ASSERT_TRUE(MobileGameScreen::ApplyBarColor(*s.image, Color(0.1f, 0.2f, 0.3f, 1)));
  // The fit only takes effect in the layout, so sizes are read after a forced update.
  Canvas::ForceUpdateCanvases();
  ASSERT_NE(s.image->GetComponent<AspectRatioFitter>(), nullptr);
  const Canvas& c = *Canvas::NearestOf(s.image->gameObject());
  const float px = c.scaleFactor();
  const Rect canvasRect = engine::RectTransformOf(c.gameObject())->rect();
  // Rects are in canvas units; the scale factor turns them into the screen pixels that the
  // expected bars are given in.
  const float imageW = s.image->rectTransform()->rect().width * px, imageH = s.image->rectTransform()->rect().height * px;
  EXPECT_NEAR(imageW / imageH, 16.0f / 9.0f, 1e-3f);
  EXPECT_NEAR((canvasRect.width * px - imageW) / 2, GetParam().barsX, 0.5f);
  EXPECT_NEAR((canvasRect.height * px - imageH) / 2, GetParam().barsY, 0.5f);
  // The colour's own alpha is not used: the camera keeps its background alpha.
  EXPECT_EQ(s.bars->backgroundColor(), Color(0.1f, 0.2f, 0.3f, 0.25f));
}

// On the wide screen the height decides: 1080 * 16 / 9 = 1920, leaving (2400 - 1920) / 2 = 240 on
// each side. On the 4:3 screen the width decides: 2048 * 9 / 16 = 1152, leaving (1536 - 1152) / 2
// = 192 above and below.
INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxTest,
                         ::testing::Values(LetterboxCase{2400, 1080, 240, 0}, LetterboxCase{2048, 1536, 0, 192}));

struct GameScreenTest : PhoneFixture {};

TEST_F(GameScreenTest, PartialImagesAreNotGameScreensAndWarnOncePerRun) {
  GameScreen s = BuildGameScreen();
  // The image now covers only the left half of the canvas. Scanning twice shows that it is
  // rejected both times but reported once.
  s.image->rectTransform()->SetAnchorMax(Vector2(0.5f, 1));
  std::vector<RawImage*> found;
  for (int i = 0; i < 2; ++i)
    MobileGameScreen::FindGameScreenImages(*engine::SceneOf(s.image->gameObject()), found);
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(log.Count("게임 화면으로 보지 않습니다"), 1);
}

// Fitting and colouring are independent: the aspect can be corrected on any canvas type used here,
// whereas the colour needs a camera behind the canvas.
TEST_F(GameScreenTest, AnOverlayCanvasStillFitsButPaintsNoBars) {
  GameScreen s = BuildGameScreen();
  Canvas::NearestOf(s.image->gameObject())->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
  EXPECT_TRUE(MobileGameScreen::FitToTextureAspect(*s.image));
  EXPECT_FALSE(MobileGameScreen::ApplyBarColor(*s.image, Color::white));
  EXPECT_EQ(log.Count("바를 칠할 카메라"), 1);
}

TEST(DragThreshold, MillimetresBecomeWholePixelsHalvesToEven) {
  struct Case {
    float mm, dpi;
    int px;
  };
  // The threshold is mm / 25.4 * dpi, rounded: 2.5 mm at 320 dpi is 31.496 pixels and gives 31,
  // and at 160 dpi it is 15.748 and gives 16.
  for (const Case c : {Case{2.5f, 320, 31}, Case{2.5f, 420, 41}, Case{2.5f, 160, 16}, Case{2.54f, 50, 5}})
    EXPECT_EQ(GameInitializer::DragThresholdPixels(c.mm, c.dpi), c.px) << c.mm << " mm at " << c.dpi;
}

// The settings object is shared with the initializer, so a test can change a field after
// construction and the initializer sees it.
struct PhoneStartTest : PhoneFixture {
  GameInitializer* init = nullptr;
  std::shared_ptr<MobileInputSettingScriptable> settings = std::make_shared<MobileInputSettingScriptable>();
  PhoneStartTest() {
    init = &engine::AddComponentTo<GameInitializer>(engine::CreateObject("GameInitializer"));
    init->SetMobileInputSetting(settings);
  }
};

TEST_F(PhoneStartTest, SceneThresholdsAreOnlyRaisedAndAMissingDensityFallsBackOnce) {
  DisplayReport noDensity;
  // Only the display mode is filled in; the density keeps its default and counts as unknown.
  noDensity.current = {2400, 1080, 60, 1};
  Display::SetSimulated(noDensity);
  EventSystem& low = engine::AddComponentTo<EventSystem>(engine::CreateObject("Low"));
  low.SetPixelDragThreshold(10);
  EventSystem& high = engine::AddComponentTo<EventSystem>(engine::CreateObject("High"));
  high.SetPixelDragThreshold(40);
  // The handler runs twice, as after two scene loads, to show that neither message is repeated.
  for (int i = 0; i < 2; ++i)
    init->OnSceneLoadedApplyDragThreshold(*engine::SceneOf(low.gameObject()), LoadSceneMode::Single);
  EXPECT_EQ(low.pixelDragThreshold(), 31);  // 2.5 mm at the fallback 320 dpi
  EXPECT_EQ(high.pixelDragThreshold(), 40);
  EXPECT_EQ(log.Count("씬 값 유지"), 1);
  EXPECT_EQ(log.Count("화면 밀도(DPI)를 알 수 없음"), 1);
}

TEST_F(PhoneStartTest, HdrOutputIsTurnedOffAndTheSampleRateReopensTheOutput) {
  // Opened at 44100 so that a later 48000 proves the rate was applied. The object named engine
  // does not hide the namespace, because a name before :: is looked up among namespaces and types
  // only.
  AudioEngine audio(engine, AudioBackendKind::Capture, 44100);
  ASSERT_TRUE(Display::hdrOutput().active);
  init->ApplyMobileDisplayAndAudio();
  // Turning HDR off is a request that takes effect in the next Step, while the audio rate changes
  // within the call.
  EXPECT_TRUE(Display::hdrOutput().changePending);
  EXPECT_EQ(audio.sampleRate(), 48000);
  Step();
  EXPECT_FALSE(Display::hdrOutput().active);
  // A headset change applies the rate again.
  audio.Reset(44100);
  audio.NotifyConfigurationChanged(true);
  EXPECT_EQ(audio.sampleRate(), 48000);
}

TEST_F(PhoneStartTest, ANonPositiveSampleRateLeavesTheAudioAlone) {
  AudioEngine audio(engine, AudioBackendKind::Capture, 44100);
  settings->audioSampleRate = 0;
  init->ApplyMobileDisplayAndAudio();
  // The notification must not reopen the output either, since there is no usable rate to apply.
  audio.NotifyConfigurationChanged(true);
  EXPECT_EQ(audio.sampleRate(), 44100);
}

TEST_F(PhoneStartTest, ASceneWithoutAPlayerGetsNoJoystick) {
  GameScreen s = BuildGameScreen();
  // With a raycaster on the canvas, a missing one cannot be the reason why no joystick appears.
  engine::AddComponentTo<GraphicRaycaster>(Canvas::NearestOf(s.image->gameObject())->gameObject());
  init->OnSceneLoadedMobileGameScreen(*engine::SceneOf(s.image->gameObject()), LoadSceneMode::Single);
  EXPECT_EQ(engine.world().FindByName("MobileJoystick.prefab", true), nullptr);
  // The canvas still holds just the screen image, so nothing was added under another name.
  EXPECT_EQ(s.image->transform().parent()->children().size(), 1u);
}

}  // namespace
}  // namespace mobileui
