#pragma once
// One control of one device, named by a control path such as "<Keyboard>/space",
// "<Gamepad>/buttonSouth", "<Gamepad>/leftStick", "<Mouse>/leftButton" or
// "<Touchscreen>/primaryTouch/press", and read from the engine's InputState.
//
// Devices: <Keyboard> (every key of KeyNames.h), <Mouse> (leftButton, rightButton,
// middleButton, position, delta, scroll, scroll/x, scroll/y), <Gamepad> (buttonSouth,
// buttonEast, buttonWest, buttonNorth, leftShoulder, rightShoulder, leftTrigger,
// rightTrigger, start, select, leftStickPress, rightStickPress, dpad, dpad/up|down|left|
// right, leftStick, rightStick, leftStick/x|y, rightStick/x|y), <Touchscreen> (press,
// primaryTouch/press, position, primaryTouch/position). Names match without regard to case.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/InputState.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class ControlKind { Button, Axis, Vector2 };

struct InputControl {
  InputDevice device = InputDevice::Keyboard;
  ControlKind kind = ControlKind::Button;
  std::string name;  // InputState's control or axis name, or the 2D control ("leftStick", "dpad", "position")
  std::string path;  // canonical spelling, "<Keyboard>/space"

  // Nothing when the path names no known device or control.
  static std::optional<InputControl> Parse(std::string_view path);

  // How far the control is actuated: a button 0 or 1 (a trigger its travel), an axis its
  // absolute value, a 2D control its length. Pointer positions actuate nothing.
  float Actuation(const InputState& in, bool lastFrame = false) const;
  // A button or axis value (0 for a 2D control).
  float ReadFloat(const InputState& in) const;
  // A 2D control's value; (value, 0) for a button or axis.
  Vector2 ReadVector2(const InputState& in) const;
  // Digital controls: went down / came up this frame (a d-pad: any of its directions).
  bool WentDown(const InputState& in) const;
  bool WentUp(const InputState& in) const;
};

}  // namespace engine
