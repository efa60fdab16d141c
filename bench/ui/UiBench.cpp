// A screen of about 500 widgets: a scroll list of 200 rows (background, icon, label,
// button every other row) in a vertical layout under a masked viewport, laid out,
// raycast, fed 1,000 pointer events and drawn.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollColumn.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/rendering/CanvasDrawing.h"

using namespace engine;

namespace {

// Builds the whole screen in its constructor. The engine is the first member, so it exists before
// the constructor body creates objects in it and outlives the raw scroll pointer. Each benchmark
// makes its own instance before its timed loop, so building the screen is not measured and no
// state passes from one benchmark to another.
struct Screenful {
  Engine engine;
  ScrollRect* scroll = nullptr;
  Screenful() {
    Screen::SetSize(1280, 720);
    GameObject& canvas = engine::CreateUIObject("Canvas");
    engine::AddComponentTo<Canvas>(canvas);
    engine::AddComponentTo<CanvasScaler>(canvas);
    engine::AddComponentTo<GraphicRaycaster>(canvas);
    engine::AddComponentTo<EventSystem>(engine::CreateObject("EventSystem"));
    GameObject& view = engine::CreateUIObject("Scroll View", &engine::TransformOf(canvas));
    engine::RectTransformOf(view)->SetSizeDelta(Vector2(800, 600));
    engine::AddComponentTo<Image>(view);
    scroll = &engine::AddComponentTo<ScrollRect>(view);
    // The rows are parented to the object of the column returned here, not to the scroll view
    // itself.
    GameObject& content = AddScrollColumn(*scroll, Vector2(0, 0), 4).gameObject();
    for (int i = 0; i < 200; ++i) {
      GameObject& row = engine::CreateUIObject("Row", &engine::TransformOf(content));
      engine::AddComponentTo<Image>(row);
      // 200 rows of 48 ask for 9,600 units of height before spacing, 16 times the 600 of the view,
      // so most rows lie outside it.
      engine::AddComponentTo<LayoutElement>(row).SetPreferredHeight(48);
      GameObject& icon = engine::CreateUIObject("Icon", &engine::TransformOf(row));
      engine::RectTransformOf(icon)->SetSizeDelta(Vector2(40, 40));
      // Icons are taken out of raycasting, so a pointer over one can hit the row's background but
      // not the icon.
      engine::AddComponentTo<Image>(icon).SetRaycastTarget(false);
      GameObject& label = engine::CreateUIObject("Label", &engine::TransformOf(row));
      engine::AddComponentTo<Text>(label).SetText("Row");
      if (i % 2 == 0) {
        GameObject& button = engine::CreateUIObject("Button", &engine::TransformOf(row));
        engine::RectTransformOf(button)->SetSizeDelta(Vector2(100, 36));
        engine::RectTransformOf(button)->SetAnchoredPosition(Vector2(300, 0));
        engine::AddComponentTo<Image>(button);
        engine::AddComponentTo<Button>(button);
      }
    }
    // Runs one frame up front, so first-frame work on the new objects is not charged to a
    // benchmark.
    engine.Frame();
  }
};

void BM_Layout(benchmark::State& state) {
  Screenful s;
  // Nothing on the screen changes between calls, so this is the cost of a forced update on a
  // screen that is already laid out.
  for (auto _ : state) Canvas::ForceUpdateCanvases();
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  Screenful s;
  // Declared outside the loop so that one vector serves all the raycasts.
  std::vector<RaycastResult> hits;
  float y = 100;
  for (auto _ : state) {
    EventSystem::RaycastAll(Vector2(640, y), hits);
    // Sweeps down the middle of the 1280-wide screen in steps of 7: 100, 107 and so on to 618 and
    // 625, then back to 100. That is 76 different points, so the result is not tied to one row.
    y = y >= 620 ? 100 : y + 7;
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

// 1,000 pointer events (moves, presses, releases, wheel) over one frame's worth each.
void BM_ThousandPointerEvents(benchmark::State& state) {
  Screenful s;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      // Runs from 100 to 599 and starts again at i = 500.
      const float y = 100.0f + static_cast<float>(i % 500);
      InputEvent e{InputDevice::Mouse, InputEvent::Kind::Move, "position", 640.0f, y};
      // Each event starts as a move and may be replaced here. The three tests never hit the same
      // i, since i % 50 == 7 implies a last digit of 7. A thousand events are therefore 100
      // presses, 100 releases, 20 wheel notches and 780 moves, and each press (13) is released
      // (15) before the next (23).
      if (i % 10 == 3) e = {InputDevice::Mouse, InputEvent::Kind::Down, "left"};
      if (i % 10 == 5) e = {InputDevice::Mouse, InputEvent::Kind::Up, "left"};
      if (i % 50 == 7) e = {InputDevice::Mouse, InputEvent::Kind::Wheel, "scroll", 0, -1};  // one notch
      // The event goes in before BeginFrame and is processed after it, which gives each one an
      // input frame of its own instead of a shared batch.
      s.engine.input().Inject(e);
      s.engine.input().BeginFrame();
      EventSystem::current()->Process(s.engine.input());
    }
  }
}
BENCHMARK(BM_ThousandPointerEvents)->Unit(benchmark::kMillisecond);

// Drawing the same screen offscreen (software renderer, text through the glyph atlas).
void BM_Draw(benchmark::State& state) {
  Screenful s;
  auto device = RenderDevice::CreateOffscreen(1280, 720);
  if (!device) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  // Declared after the screen, so it is destroyed before the engine it refers to.
  RenderSystem renderer(s.engine, std::move(device));
  InstallCanvasDrawing(renderer);
  // An untimed first draw, so one-off work such as filling the glyph atlas stays out of the loop.
  renderer.DrawFrame();
  for (auto _ : state) renderer.DrawFrame();
}
BENCHMARK(BM_Draw)->Unit(benchmark::kMillisecond);

}  // namespace
