// The motion test scene drawn offscreen at 1280x720: particles, the animated pickup and
// the tweened enemies show where they should, and the picture moves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/demos/MotionTestScene.h"
#include "engine/math/Color32.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenPass.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

Color32 Pixel(const Texture2D& image, int x, int y) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
  return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]};
}

// World position to target pixel for the scene's camera (10 units high, centred).
std::pair<int, int> ToPixel(Vector3 p) {
  const float ppu = static_cast<float>(kHeight) / 10.0f;
  return {static_cast<int>(kWidth * 0.5f + p.x * ppu), static_cast<int>(kHeight * 0.5f - p.y * ppu)};
}

// Pixels in a box around a point whose colour passes the test.
template <class F>
int CountAround(const Texture2D& image, Vector3 at, int radius, F test) {
  const auto [cx, cy] = ToPixel(at);
  int n = 0;
  for (int y = cy - radius; y <= cy + radius; ++y)
    for (int x = cx - radius; x <= cx + radius; ++x)
      if (x >= 0 && y >= 0 && x < image.width && y < image.height && test(Pixel(image, x, y))) ++n;
  return n;
}

struct MotionScene : ::testing::Test {
  Engine engine;
  std::unique_ptr<RenderSystem> system;
  TempFolder temp;

  MotionScene() {
    system = std::make_unique<RenderSystem>(engine, RenderDevice::CreateOffscreen(kWidth, kHeight));
    ScreenPasses::ResetAll();
    RegisterMotionTestScene();
  }
  ~MotionScene() override {
    system.reset();
    ScreenPasses::ResetAll();
  }
  Texture2D Capture(const char* name) {
    auto image = system->CaptureFrame();
    EXPECT_TRUE(image.has_value());
    // Set MOTION_SHOT_DIR to keep the pictures for a look.
    if (const char* dir = std::getenv("MOTION_SHOT_DIR")) {
      system->SetScreenshotDir(dir);
      system->WriteScreenshotNow(name);
    }
    return image ? *image : Texture2D{};
  }
};

TEST_F(MotionScene, ShowsTheBurstThePickupAndMovingEnemies) {
  ASSERT_TRUE(engine.Boot(kMotionTestScene));
  engine.RunFrames(20);  // a third of a second: the sparks are in flight
  const Texture2D early = Capture("motion_early");
  ASSERT_EQ(early.width, kWidth);

  // The field stays dark away from everything.
  const Color32 corner = Pixel(early, 8, kHeight - 8);
  EXPECT_LT(corner.r + corner.g + corner.b, 60);

  // Bright cyan-white sparks around the burst.
  auto* burst = FindFirstObjectByType<ParticleSystem>();
  ASSERT_NE(burst, nullptr);
  EXPECT_GE(burst->particleCount(), 60);
  const int sparks = CountAround(early, {0, 0, 0}, 200, [](Color32 c) { return c.b > 200 && c.g > 180; });
  EXPECT_GT(sparks, 100);

  // The Byte pickup shows yellow where its animator put it.
  GameObject* byte = nullptr;
  for (Animator* a : FindObjectsByType<Animator>()) byte = &a->gameObject();
  ASSERT_NE(byte, nullptr);
  const int yellow = CountAround(early, engine::TransformOf(*byte).position(), 20,
                                 [](Color32 c) { return c.r > 200 && c.g > 160 && c.b < 120; });
  EXPECT_GT(yellow, 10);

  // The patrolling enemy has moved on, and its magenta went with it.
  GameObject* malware = nullptr;
  for (auto* t : FindObjectsByType<Transform>())
    if (t->name() == "Malware") malware = &t->gameObject();
  ASSERT_NE(malware, nullptr);
  const Vector3 before = engine::TransformOf(*malware).position();
  engine.RunFrames(40);
  const Texture2D later = Capture("motion_later");
  const Vector3 after = engine::TransformOf(*malware).position();
  EXPECT_GT(after.x - before.x, 1.0f);
  auto magenta = [](Color32 c) { return c.r > 200 && c.b > 120 && c.g < 120; };
  EXPECT_GT(CountAround(later, after, 30, magenta), 20);
  EXPECT_LT(CountAround(later, before, 45, magenta), CountAround(later, after, 45, magenta));
  // Its clip event at 0.6 s made the pickup sparkle.
  EXPECT_EQ(engine::FindComponent<SparkleOnEvent>(*byte)->sparkles, 1);
}

}  // namespace
