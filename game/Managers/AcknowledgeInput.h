#pragma once
// Whether the player acknowledged a screen in this frame: any keyboard key, the left or
// right mouse button, the gamepad's south button or the first touch, read from the devices
// directly (not through input ownership). Held keys do not count again.
#include "engine/core/Engine.h"
#include "engine/core/InputState.h"

inline bool AcknowledgePressedThisFrame() {
  const engine::InputState& in = engine::Engine::Current().input();
  using engine::InputDevice;
  if (in.AnyPressedThisFrame(InputDevice::Keyboard)) return true;
  if (in.WasPressedThisFrame(InputDevice::Mouse, "left") ||
      in.WasPressedThisFrame(InputDevice::Mouse, "right"))
    return true;
  if (in.WasPressedThisFrame(InputDevice::Gamepad, "buttonSouth")) return true;
  const auto& touches = in.touches();
  return !touches.empty() && touches.front().began;
}
