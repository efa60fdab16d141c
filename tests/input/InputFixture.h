#pragma once
// An engine whose input is fed by hand: queue events, then step one frame.
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/platform/Platform.h"

namespace inputtest {

using engine::InputDevice;
using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

inline InputEvent Key(Kind kind, const char* key) { return {InputDevice::Keyboard, kind, key}; }
inline InputEvent Pad(Kind kind, const char* button) { return {InputDevice::Gamepad, kind, button}; }
inline InputEvent Axis(const char* axis, float v) { return {InputDevice::Gamepad, Kind::Axis, axis, v}; }
inline InputEvent MouseMove(float x, float y) { return {InputDevice::Mouse, Kind::Move, "position", x, y}; }
inline InputEvent Mouse(Kind kind, const char* button) { return {InputDevice::Mouse, kind, button}; }

class InputTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Platform::SimulateDesktop(); }
  // Queues the events and runs one frame over them.
  void Step(std::initializer_list<InputEvent> events = {}) {
    for (const auto& e : events) in().Inject(e);
    engine_.Frame();
  }
  engine::InputState& in() { return engine_.input(); }

  engine::Engine engine_;
};

}  // namespace inputtest
