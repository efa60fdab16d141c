#pragma once
// The pointer and selection events a button routes to actions and clips.
#include <cstdint>

enum class Enum_ButtonEvent : std::int32_t {
  None = 0,
  PointerEnter = 1,
  PointerDown = 2,
  PointerClick = 3,
  PointerUp = 4,
  PointerExit = 5,
  Select = 6,
  Deselect = 7,
};
