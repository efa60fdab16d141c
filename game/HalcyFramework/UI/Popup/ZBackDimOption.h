#pragma once
// What a popup's dimmed background does; all three is the default.
#include <cstdint>

enum class ZBackDimOption : std::int32_t {
  None = 0,
  Option_BlockBack = 1,         // the background swallows clicks
  Option_BlackDim = 2,          // the black veil fades in
  Option_BackClickToClose = 4,  // a click on the background closes the popup
  All = 7,
};

constexpr ZBackDimOption operator|(ZBackDimOption a, ZBackDimOption b) {
  return static_cast<ZBackDimOption>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasOption(ZBackDimOption set, ZBackDimOption flag) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}
