// A frame of input: applying a burst of device events, then reading every action of a
// game-sized set (move composites and buttons) the way screens poll them each frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/input/InputAction.h"

namespace {

// Drives a set of enabled actions with keyboard, gamepad and mouse events, then reads each one
// three ways after the engine's frame. Events are injected before Frame and the actions polled
// after it, so a pass measures both halves together. Items are counted per action, not per event.
void BM_ReadActionsPerFrame(benchmark::State& state) {
  engine::Engine engine;
  std::vector<std::unique_ptr<engine::InputAction>> actions;
  for (int i = 0; i < state.range(0); ++i) {
    // The reference points at the action itself, not at the vector's slot, so it stays good when
    // the vector grows.
    auto& a = *actions.emplace_back(
        std::make_unique<engine::InputAction>(std::string("a").append(std::to_string(i))));
    if (i % 2 == 0) {
      a.AddMoveBindings();
    } else {
      a.AddBinding("<Keyboard>/space");
      a.AddBinding("<Gamepad>/buttonSouth");
      a.AddBinding("<Mouse>/leftButton");
    }
    a.Enable();
  }
  auto& in = engine.input();
  int frame = 0;
  float sink = 0;
  for (auto _ : state) {
    // Odd passes press and even passes release, so the key and the stick change on every pass
    // instead of repeating a settled state.
    const bool down = (++frame & 1) != 0;
    in.Inject({engine::InputDevice::Keyboard,
               down ? engine::InputEvent::Kind::Down : engine::InputEvent::Kind::Up, "w"});
    in.Inject(
        {engine::InputDevice::Gamepad, engine::InputEvent::Kind::Axis, "leftStickX", down ? 0.7f : 0.0f});
    in.Inject(
        {engine::InputDevice::Mouse, engine::InputEvent::Kind::Move, "position", float(frame % 1280), 300});
    engine.Frame();
    for (const auto& a : actions) {
      sink += a->ReadVector2().x;
      sink += a->WasPressedThisFrame() ? 1.0f : 0.0f;
      sink += a->IsPressed() ? 1.0f : 0.0f;
    }
  }
  // Uses the sum of all reads, so the compiler cannot discard the polling as dead code.
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadActionsPerFrame)->Arg(16)->Arg(128);

}  // namespace
