/*
 * Lets a test build a scene, render it without a window and check single pixels of the result. A
 * test calls MakeCamera, adds objects, often textured by SolidSprite, and then Capture; Pixel
 * reads one colour from the returned image and Near compares it with the expected one. Screen
 * passes and the screen size are static state that outlives a test, so the destructor puts them
 * back.
 */
#pragma once
// An engine with an offscreen 320x180 renderer, and small helpers for pixel checks.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Sprite.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenPass.h"

namespace drawtest {

// The sprite covers w / ppu by h / ppu world units: the defaults give 16 / 16 = 1 unit a side, 18
// px under MakeCamera's view.
inline std::shared_ptr<const engine::Sprite> SolidSprite(engine::Color32 c, int w = 16, int h = 16,
                                                         float ppu = 16.0f) {
  auto tex = std::make_shared<engine::Texture2D>();
  tex->name = "solid";
  tex->width = w;
  tex->height = h;
  tex->pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  for (std::size_t i = 0; i < tex->pixels.size(); i += 4) {
    tex->pixels[i] = c.r;
    tex->pixels[i + 1] = c.g;
    tex->pixels[i + 2] = c.b;
    tex->pixels[i + 3] = c.a;
  }
  auto s = std::make_shared<engine::Sprite>();
  s->name = "solid";
  s->texture = tex;
  s->rect = engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
  s->pixelsPerUnit = ppu;
  return s;
}

// Row 0 is the top of the picture and each pixel takes four bytes: (160, 90) in a 320 px wide
// image starts at (90 * 320 + 160) * 4 = 115840. The coordinates must lie inside the image.
inline engine::Color32 Pixel(const engine::Texture2D& image, int x, int y) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
  return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2], image.pixels[i + 3]};
}

// The tolerance is inclusive and applies to each channel separately; alpha is not compared.
inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 3) {
  auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

struct DrawFixture : ::testing::Test {
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;

  engine::Engine engine;
  std::unique_ptr<engine::RenderSystem> system;

  DrawFixture() {
    system = std::make_unique<engine::RenderSystem>(engine,
                                                    engine::RenderDevice::CreateOffscreen(kWidth, kHeight));
    engine::ScreenPasses::ResetAll();
  }
  ~DrawFixture() override {
    // The renderer was built on the engine, so it goes first, while the engine member still
    // exists.
    system.reset();
    engine::ScreenPasses::ResetAll();
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  // A camera at the origin seeing 10 world units vertically (18 px per unit).
  engine::Camera& MakeCamera(engine::Color background = engine::Color(0.03f, 0.05f, 0.09f, 1.0f)) {
    engine::GameObject& g = engine::CreateObject("camera");
    engine::SetTag(g, engine::Camera::kMainCameraTag);
    engine::TransformOf(g).SetPosition(engine::Vector3(0, 0, -10));
    auto& cam = engine::AddComponentTo<engine::Camera>(g);
    // This is half the visible height. The width follows from the aspect: 320 / 18 is about 17.8
    // units, so x runs from about -8.9 to 8.9.
    cam.SetOrthographicSize(5.0f);
    cam.SetBackgroundColor(background);
    return cam;
  }

  engine::Texture2D Capture() {
    auto image = system->CaptureFrame();
    // ASSERT_TRUE needs a void function, so a failed capture is recorded here and an empty image
    // returned.
    EXPECT_TRUE(image.has_value());
    return image ? *image : engine::Texture2D{};
  }
};

}  // namespace drawtest
