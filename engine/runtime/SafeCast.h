#pragma once
// Guarded double-to-integer conversion. C++ leaves an out-of-range cast undefined;
// the game's data and arithmetic can produce such values, so every conversion
// saturates at the target's bounds and NaN gives 0.
#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

// Truncates toward zero, then clamps to T's range. NaN gives 0.
template <std::integral T>
constexpr T SaturatingCast(double value) {
  if (std::isnan(value)) return 0;
  // The bounds as doubles: min is exact (a power of two); max + 1 is exact too, so
  // anything at or above it is out of range.
  constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double hiExclusive = static_cast<double>(T{std::numeric_limits<T>::max() / 2 + 1}) * 2.0;
  if (value <= lo) return std::numeric_limits<T>::min();
  if (value >= hiExclusive) return std::numeric_limits<T>::max();
  return static_cast<T>(value);
}

template <std::integral T>
constexpr T SaturatingCast(float value) {
  return SaturatingCast<T>(static_cast<double>(value));
}

}  // namespace engine
