// The drawing demo scene end to end: a sprite's colour at its place, text in every
// language drawn with ink, passes that change the frame only while active, and
// screenshots written by name.
#include <gtest/gtest.h>

#include <filesystem>

#include "../render/DrawFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/demos/DrawingTestScene.h"
#include "engine/render/Photosensitivity.h"
#include "engine/ui/rendering/CanvasDrawing.h"

using drawtest::Pixel;
using namespace engine;

namespace {

struct DrawingScene : ::testing::Test {
  Engine engine;
  std::unique_ptr<RenderSystem> system;
  DrawingScene() {
    ScreenPasses::ResetAll();
    system = std::make_unique<RenderSystem>(engine, RenderDevice::CreateOffscreen(1280, 720));
    InstallCanvasDrawing(*system);
    RegisterDrawingTestScene();
    EXPECT_TRUE(engine.Boot(kDrawingTestScene));
    engine.RunFrames(2);
  }
  ~DrawingScene() override {
    system.reset();
    ScreenPasses::ResetAll();
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }
  Texture2D Capture() { return *system->CaptureFrame(); }
  static bool Same(const Texture2D& a, const Texture2D& b) { return a.pixels == b.pixels; }
  // Pixels in a box clearly brighter than the dark background.
  static int Ink(const Texture2D& image, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Color32 p = Pixel(image, x, y);
        if (p.r + p.g + p.b > 450) ++n;
      }
    return n;
  }
};

TEST_F(DrawingScene, SpritesAndEveryLanguageShow) {
  const Texture2D image = Capture();
  // The tinted red-orange enemy at world (-0.3, 0): screen (619, 360); its core is solid.
  const Color32 core = Pixel(image, 619, 360);
  EXPECT_GT(core.r, 200);
  EXPECT_LT(core.g, 140);
  EXPECT_LT(core.b, 140);
  // The player core light (white) at world (-7.2, 2.4 - a little): screen about (122, 187).
  EXPECT_GT(Pixel(image, 121, 188).g, 200);
  // Each language line of the panel (left edge x 880, rows 50 px apart from y 165) has ink.
  for (int row = 0; row < 6; ++row) {
    const int y = 152 + row * 50;
    EXPECT_GT(Ink(image, 880, y, 1180, y + 26), 150) << "language row " << row;
  }
}

TEST_F(DrawingScene, PassesChangeTheFrameOnlyWhileActive) {
  ScreenPasses::ResetAll();
  const Texture2D plain = Capture();
  for (const char* name : {"Scanlines", "Glitch", "VHS", "Glow"}) {
    ASSERT_TRUE(ScreenPasses::SetActive(name, true));
    ScreenPass* pass = ScreenPasses::Find(name);
    pass->SetIntensity(1.0f);
    // The glitch shows in bursts: look over a few seconds of frames.
    bool changed = false;
    for (int i = 0; i < 40 && !changed; ++i) {
      engine.RunFrames(6);
      changed = !Same(Capture(), plain);
    }
    EXPECT_TRUE(changed) << name;
    ScreenPasses::SetActive(name, false);
    EXPECT_TRUE(Same(Capture(), plain)) << name << " left the frame changed when turned off";
  }
  EXPECT_FALSE(ScreenPasses::SetActive("NoSuchPass", true));
}

TEST_F(DrawingScene, ScreenshotsAreWrittenByNameAndBadNamesRefused) {
  const auto dir = std::filesystem::temp_directory_path() / "drawing_scene_shots";
  std::filesystem::remove_all(dir);
  system->SetScreenshotDir(dir);
  system->RequestScreenshot("demo-1");
  system->RequestScreenshot("../escape");
  engine.Frame();
  EXPECT_TRUE(std::filesystem::exists(dir / "demo-1.png"));
  EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape.png"));
  EXPECT_GT(std::filesystem::file_size(dir / "demo-1.png"), 10000u);
  std::filesystem::remove_all(dir);
}

TEST(FlashLimiter, AllowsAtMostThreeOnsetsInAnySecond) {
  FlashLimiter limiter(3);
  struct Step {
    double at;
    bool allowed;
  };
  const Step steps[] = {{0.0, true}, {0.1, true},   {0.2, true}, {0.3, false}, {0.99, false},
                        {1.0, true}, {1.05, false}, {1.1, true}, {1.2, true},  {1.25, false}};
  for (const Step& s : steps) EXPECT_EQ(limiter.TryFlash(s.at), s.allowed) << s.at;
}

}  // namespace
