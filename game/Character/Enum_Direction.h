#pragma once
// Where one input axis goes.
#include <cstdint>

enum class Enum_Direction : std::int32_t {
  None = 0,
  X_Positive = 1,
  X_Negative = 2,
  Y_Positive = 3,
  Y_Negative = 4,
  Z_Positive = 5,
  Z_Negative = 6
};
