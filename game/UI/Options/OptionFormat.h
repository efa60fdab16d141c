#pragma once
// Number and input helpers the option widgets share.
#include <string>

namespace engine {
class InputAction;
}

namespace option_format {

// Nearest integer, halves to even (2.5 gives 2, 3.5 gives 4).
float RoundHalfEven(float value);
// At least two integer digits and `decimals` fraction digits ("05", "120", "07.5", "-05").
std::string Digits(float value, int decimals);
// True when the action's active control is a keyboard key or a d-pad: such input steps
// once per press, a stick by thresholds.
bool IsDigitalInput(const engine::InputAction* action);

}  // namespace option_format
