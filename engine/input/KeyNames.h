#pragma once
// Names of keyboard keys and gamepad buttons as input code and control paths spell
// them ("space", "leftArrow", "f1", "buttonSouth", "dpad/up"). Keys are named by their
// place on the keyboard (SDL scancodes), so WASD stays WASD on any layout.
#include <string_view>

namespace engine {

// The key's name, or empty for a key the game does not name.
std::string_view KeyNameForScancode(int scancode);
// True for every name KeyNameForScancode can give.
bool IsKeyName(std::string_view name);
// True for every gamepad button the input state knows (the triggers read as buttons too).
bool IsGamepadButtonName(std::string_view name);
// The button's name for an SDL game-controller button, or empty.
std::string_view GamepadButtonName(int sdlButton);

}  // namespace engine
