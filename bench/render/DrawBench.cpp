// One frame into an offscreen 1280x720 target: 10,000 sprites, 2,000 line segments and
// 1,000 world text labels whose numbers change every frame. Reports the frame time and
// the geometry calls per frame (sprites sharing a texture and material batch together).
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

// Fills a 16x16 texture with one opaque colour, 4 bytes a pixel, so 16 x 16 x 4 = 1024 bytes. The
// sprite shares ownership of the texture, so the texture lives as long as the sprite does. Each
// call makes a new texture: callers build a few sprites once and hand the same pointer to many
// renderers, because a call per renderer would give each its own texture and leave nothing to
// batch.
std::shared_ptr<const Sprite> Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  auto tex = std::make_shared<Texture2D>();
  tex->width = tex->height = 16;
  tex->pixels.resize(std::size_t{16} * 16 * 4);
  for (std::size_t i = 0; i < tex->pixels.size(); i += 4) {
    tex->pixels[i] = r;
    tex->pixels[i + 1] = g;
    tex->pixels[i + 2] = b;
    tex->pixels[i + 3] = 255;
  }
  auto s = std::make_shared<Sprite>();
  s->texture = tex;
  s->rect = Rect(0, 0, 16, 16);
  // At 64 pixels per unit the 16 pixels span 0.25 world units.
  s->pixelsPerUnit = 64;
  return s;
}

// state.range(0): 1 rasterises with SDL's software renderer, 0 only builds and batches
// the geometry (the CPU cost a GPU renderer would leave).
void BM_Frame(benchmark::State& state) {
  Engine engine;
  RenderSystem system(engine, RenderDevice::CreateOffscreen(1280, 720));
  system.device().SetCountOnly(state.range(0) == 0);
  GameObject& camObject = engine::CreateObject("camera");
  // The camera sits ten units back from z = 0, the plane that holds the sprites, lines and labels.
  engine::TransformOf(camObject).SetPosition(Vector3(0, 0, -10));
  engine::AddComponentTo<Camera>(camObject).SetOrthographicSize(5.0f);

  // Four sprite kinds (enemies, projectiles, pickups ...) sharing their textures.
  const std::shared_ptr<const Sprite> kinds[4] = {Solid(255, 60, 172), Solid(60, 242, 255),
                                                  Solid(124, 255, 107), Solid(255, 210, 60)};
  for (int i = 0; i < 10000; ++i) {
    GameObject& g = engine::CreateObject("sprite");
    // A grid of 100 columns by 100 rows, x from -8.5 to 8.33 and y from -4.7 to about 4.7. Sprite
    // 250 is column 50, row 2, so it lands at (0.0, -4.51). The 0.17 step is smaller than a
    // sprite's 0.25 width, so neighbours overlap.
    engine::TransformOf(g).SetPosition(Vector3(static_cast<float>(i % 100) * 0.17f - 8.5f,
                                               std::floor(static_cast<float>(i) / 100.0f) * 0.095f - 4.7f,
                                               0));
    auto& sr = engine::AddComponentTo<SpriteRenderer>(g);
    // Sprites 0 to 2499 take kind 0, 2500 to 4999 kind 1, and so on to kind 3. The sorting order
    // uses the same quotient, so sprites that share a texture also share an order and are not
    // interleaved with another kind. The loop bound must stay at 10,000 or less: index 10,000
    // would give 4, past the end of the array.
    sr.SetSprite(kinds[i / 2500]);
    sr.SetSortingOrder(i / 2500);
  }
  for (int i = 0; i < 100; ++i) {  // 100 lines x 20 segments
    auto& line = engine::AddComponentTo<LineRenderer>(engine::CreateObject("line"));
    std::vector<Vector3> pts;
    // 21 points make 20 segments, with x running from -8.5 to 8.5. Odd points are raised by 0.05,
    // so the line zigzags and each segment has a direction unlike its neighbour's.
    for (int k = 0; k <= 20; ++k)
      pts.emplace_back(static_cast<float>(k) * 0.85f - 8.5f,
                       static_cast<float>(i) * 0.095f - 4.7f + static_cast<float>(k % 2) * 0.05f, 0);
    line.SetPositions(pts);
    line.SetWidthMultiplier(0.03f);
    // Orders 0 to 3 belong to the sprites, 10 to the lines and 20 to the labels, so the three
    // kinds of geometry do not mix in the sort.
    line.SetSortingOrder(10);
  }
  // Non-owning pointers, kept so the timed loop can reach the labels without a lookup. They stay
  // valid because nothing here destroys a label.
  std::vector<TextMesh*> labels;
  for (int i = 0; i < 1000; ++i) {
    GameObject& g = engine::CreateObject("label");
    // 40 columns by 25 rows, x from -8.6 to 8.56 and y from -4.6 to 4.52.
    engine::TransformOf(g).SetPosition(Vector3(static_cast<float>(i % 40) * 0.44f - 8.6f,
                                               std::floor(static_cast<float>(i) / 40.0f) * 0.38f - 4.6f, 0));
    auto& t = engine::AddComponentTo<TextMesh>(g);
    t.SetFontAddress("Fonts/Mono");
    t.SetFontSize(0.22f);
    t.SetSortingOrder(20);
    labels.push_back(&t);
  }
  int frame = 0;
  int drawCalls = 0;
  for (auto _ : state) {
    // Inside the timed loop on purpose, so formatting and setting the text count towards the
    // frame. A label's number moves by 37 each frame, so its text differs from the frame before:
    // label 3 shows 303, then 340. The remainder keeps it to five digits at most.
    for (std::size_t i = 0; i < labels.size(); ++i)
      labels[i]->SetText(fmt::format("{}", (frame * 37 + static_cast<int>(i) * 101) % 100000));
    system.DrawFrame();
    drawCalls = system.lastFrame().drawCalls;
    ++frame;
  }
  // The counters describe the last frame drawn, not an average over the run.
  state.counters["draw_calls"] = drawCalls;
  state.counters["renderers"] = system.lastFrame().renderersDrawn;
  state.counters["triangles"] = static_cast<double>(system.lastFrame().triangles);
}
BENCHMARK(BM_Frame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// 10,000 sprites alone, built and batched without rasterising: standing still
// (state.range(0) 0) or every one moved every frame (1).
void BM_Sprites(benchmark::State& state) {
  Engine engine;
  RenderSystem system(engine, RenderDevice::CreateOffscreen(1280, 720));
  system.device().SetCountOnly(true);
  GameObject& camObject = engine::CreateObject("camera");
  engine::TransformOf(camObject).SetPosition(Vector3(0, 0, -10));
  engine::AddComponentTo<Camera>(camObject).SetOrthographicSize(5.0f);
  const std::shared_ptr<const Sprite> kinds[4] = {Solid(255, 60, 172), Solid(60, 242, 255),
                                                  Solid(124, 255, 107), Solid(255, 210, 60)};
  // Filled for both arguments so that the setup is the same; the standing-still run never reads
  // it.
  std::vector<Transform*> moved;
  for (int i = 0; i < 10000; ++i) {
    GameObject& g = engine::CreateObject("sprite");
    engine::TransformOf(g).SetPosition(Vector3(static_cast<float>(i % 100) * 0.17f - 8.5f,
                                               std::floor(static_cast<float>(i) / 100.0f) * 0.095f - 4.7f,
                                               0));
    auto& sr = engine::AddComponentTo<SpriteRenderer>(g);
    sr.SetSprite(kinds[i / 2500]);
    sr.SetSortingOrder(i / 2500);
    moved.push_back(&engine::TransformOf(g));
  }
  float step = 0.001f;
  for (auto _ : state) {
    if (state.range(0) == 1) {
      // 0.001 is a tiny move, yet each transform still gets a new position.
      for (Transform* t : moved) t->SetPosition(t->position() + Vector3(step, 0, 0));
      // Flipping the sign sends the sprites 0.001 right on one frame and back on the next, so a
      // long run does not drift them out of their place in the view.
      step = -step;
    }
    system.DrawFrame();
  }
  state.counters["draw_calls"] = system.lastFrame().drawCalls;
  state.counters["renderers"] = system.lastFrame().renderersDrawn;
}
BENCHMARK(BM_Sprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A screenshot of a drawn 1280x720 frame: reading the frame back and writing the PNG
// file (state.range(0) 1), or the PNG encoding alone (0).
void BM_Screenshot(benchmark::State& state) {
  Engine engine;
  RenderSystem system(engine, RenderDevice::CreateOffscreen(1280, 720));
  GameObject& camObject = engine::CreateObject("camera");
  engine::TransformOf(camObject).SetPosition(Vector3(0, 0, -10));
  engine::AddComponentTo<Camera>(camObject).SetOrthographicSize(5.0f);
  const std::shared_ptr<const Sprite> kinds[3] = {Solid(255, 60, 172), Solid(60, 242, 255),
                                                  Solid(124, 255, 107)};
  // Scattered sprites over a dark background, like a stage's enemies and shots.
  for (int i = 0; i < 600; ++i) {
    GameObject& g = engine::CreateObject("sprite");
    // Sine and cosine of the index scatter the sprites within 8.5 units sideways and 4.7 up and
    // down, repeatably and without a random generator, so the encoder gets the same picture each
    // run.
    engine::TransformOf(g).SetPosition(Vector3(std::sin(static_cast<float>(i) * 1.7f) * 8.5f,
                                               std::cos(static_cast<float>(i) * 2.3f) * 4.7f, 0));
    engine::AddComponentTo<SpriteRenderer>(g).SetSprite(kinds[i % 3]);
  }
  for (int i = 0; i < 40; ++i) {
    auto& t = engine::AddComponentTo<TextMesh>(engine::CreateObject("label"));
    // Label 13 is column 5, row 1, which puts it at (2.0, -2.0). The 40 labels fill five rows.
    const int column = i % 8, row = i / 8;  // eight labels a row
    t.transform().SetPosition(Vector3(static_cast<float>(column) * 2.0f - 8.0f,
                                      static_cast<float>(row) * 1.5f - 3.5f, 0));
    t.SetFontAddress("Fonts/Mono");
    t.SetFontSize(0.3f);
    t.SetText(fmt::format("SECTOR {:02}", i));
  }
  const auto dir = std::filesystem::temp_directory_path() / "halcy_bench_screenshot";
  std::filesystem::create_directories(dir);
  // Drawn once, before any read. The loop draws nothing more, so each iteration works on the same
  // image.
  system.DrawFrame();
  // Read back ahead of the loop so that the encode-only run does not time the readback.
  const std::optional<Texture2D> frame = system.device().ReadFrame();
  std::size_t bytes = 0;
  for (auto _ : state) {
    if (state.range(0) == 1) {
      // The readback is repeated here because this mode times it together with the file write. A
      // failure of either one ends the run with an error instead of a time.
      const std::optional<Texture2D> image = system.device().ReadFrame();
      if (!image || !WritePng(*image, dir / "shot.png")) state.SkipWithError("the screenshot failed");
    } else {
      bytes = EncodePng(*frame).size();
      benchmark::DoNotOptimize(bytes);
    }
  }
  // The size is taken from the file after the loop, which keeps the query out of the timing, and
  // before the folder is removed.
  if (state.range(0) == 1) bytes = std::filesystem::file_size(dir / "shot.png");
  state.counters["png_bytes"] = static_cast<double>(bytes);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Screenshot)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
