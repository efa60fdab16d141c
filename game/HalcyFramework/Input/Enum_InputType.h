#pragma once
// The kind of device the player is using, as flags so a hint can name several
// (ControlIconViewer). The input manager only ever holds one of them at a time.
#include <cstdint>

enum class Enum_InputType : std::int32_t { None = 0, Mouse = 1, Keyboard = 2, Gamepad = 4, Touch = 8 };

constexpr Enum_InputType operator|(Enum_InputType a, Enum_InputType b) {
  return static_cast<Enum_InputType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr Enum_InputType operator&(Enum_InputType a, Enum_InputType b) {
  return static_cast<Enum_InputType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr Enum_InputType operator~(Enum_InputType a) {
  return static_cast<Enum_InputType>(~static_cast<std::int32_t>(a));
}

// Automatic detection, or one device kind forced.
enum class Enum_ChangeInputStyle : std::int32_t {
  Auto = 0,
  MouseOnly = 1,
  KeyboardOnly = 2,
  GamepadOnly = 3,
  TouchOnly = 4
};
