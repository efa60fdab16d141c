/*
 * Turns float values into padded text and tells key or d-pad input from stick input, keeping no
 * state between calls.
 */
#include "game/UI/Options/OptionFormat.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/input/InputAction.h"

namespace option_format {

float RoundHalfEven(float value) {
  // The default rounding mode rounds halves to even.
  return std::nearbyint(value);
}

std::string Digits(float value, int decimals) {
  const double rounded =
      decimals == 0 ? static_cast<double>(std::nearbyint(value)) : static_cast<double>(value);
  // Negative zero gets no sign: -0.4 with no decimals rounds to -0 and prints as "00".
  const bool negative = std::signbit(rounded) && rounded != 0.0;
  const double magnitude = std::fabs(rounded);
  // The width covers two integer digits, the point and the decimals, so 7.5 with one decimal gets
  // width 4. The sign stays outside the padding.
  std::string body = decimals == 0 ? fmt::format("{:02.0f}", magnitude)
                                   : fmt::format("{:0{}.{}f}", magnitude, decimals + 3, decimals);
  return negative ? "-" + body : body;
}

bool IsDigitalInput(const engine::InputAction* action) {
  if (!action) return false;
  const auto control = action->activeControl();
  if (!control) return false;
  return control->path.find("Keyboard") != std::string::npos ||
         control->path.find("dpad") != std::string::npos;
}

}  // namespace option_format
