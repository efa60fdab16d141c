/*
 * Turns SDL key and button numbers into the engine's names, and tells whether a given name is one
 * of them. Both directions read the same constant tables, so a name added to a table is produced
 * and accepted alike. Keys in unbroken scancode runs are found by offset into plain name lists,
 * the remaining keys and the gamepad buttons by a linear search through number and name pairs.
 */
#include "engine/input/KeyNames.h"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

using Entry = std::pair<int, std::string_view>;

// Keys outside the letter, digit and function key runs. Order carries no meaning here, but a
// scancode should appear once, since the lookup stops at the first match.
constexpr std::array kNamedKeys{
    Entry{SDL_SCANCODE_SPACE, "space"},
    Entry{SDL_SCANCODE_RETURN, "enter"},
    Entry{SDL_SCANCODE_ESCAPE, "escape"},
    Entry{SDL_SCANCODE_TAB, "tab"},
    Entry{SDL_SCANCODE_BACKSPACE, "backspace"},
    Entry{SDL_SCANCODE_UP, "upArrow"},
    Entry{SDL_SCANCODE_DOWN, "downArrow"},
    Entry{SDL_SCANCODE_LEFT, "leftArrow"},
    Entry{SDL_SCANCODE_RIGHT, "rightArrow"},
    Entry{SDL_SCANCODE_LSHIFT, "leftShift"},
    Entry{SDL_SCANCODE_RSHIFT, "rightShift"},
    Entry{SDL_SCANCODE_LCTRL, "leftCtrl"},
    Entry{SDL_SCANCODE_RCTRL, "rightCtrl"},
    Entry{SDL_SCANCODE_LALT, "leftAlt"},
    Entry{SDL_SCANCODE_RALT, "rightAlt"},
    Entry{SDL_SCANCODE_LGUI, "leftMeta"},
    Entry{SDL_SCANCODE_RGUI, "rightMeta"},
    Entry{SDL_SCANCODE_APPLICATION, "contextMenu"},
    Entry{SDL_SCANCODE_CAPSLOCK, "capsLock"},
    Entry{SDL_SCANCODE_MINUS, "minus"},
    Entry{SDL_SCANCODE_EQUALS, "equals"},
    Entry{SDL_SCANCODE_LEFTBRACKET, "leftBracket"},
    Entry{SDL_SCANCODE_RIGHTBRACKET, "rightBracket"},
    Entry{SDL_SCANCODE_BACKSLASH, "backslash"},
    Entry{SDL_SCANCODE_SEMICOLON, "semicolon"},
    Entry{SDL_SCANCODE_APOSTROPHE, "quote"},
    Entry{SDL_SCANCODE_GRAVE, "backquote"},
    Entry{SDL_SCANCODE_COMMA, "comma"},
    Entry{SDL_SCANCODE_PERIOD, "period"},
    Entry{SDL_SCANCODE_SLASH, "slash"},
    Entry{SDL_SCANCODE_INSERT, "insert"},
    Entry{SDL_SCANCODE_DELETE, "delete"},
    Entry{SDL_SCANCODE_HOME, "home"},
    Entry{SDL_SCANCODE_END, "end"},
    Entry{SDL_SCANCODE_PAGEUP, "pageUp"},
    Entry{SDL_SCANCODE_PAGEDOWN, "pageDown"},
    Entry{SDL_SCANCODE_PRINTSCREEN, "printScreen"},
    Entry{SDL_SCANCODE_SCROLLLOCK, "scrollLock"},
    Entry{SDL_SCANCODE_PAUSE, "pause"},
    Entry{SDL_SCANCODE_NUMLOCKCLEAR, "numLock"},
    Entry{SDL_SCANCODE_KP_ENTER, "numpadEnter"},
    Entry{SDL_SCANCODE_KP_PLUS, "numpadPlus"},
    Entry{SDL_SCANCODE_KP_MINUS, "numpadMinus"},
    Entry{SDL_SCANCODE_KP_MULTIPLY, "numpadMultiply"},
    Entry{SDL_SCANCODE_KP_DIVIDE, "numpadDivide"},
    Entry{SDL_SCANCODE_KP_PERIOD, "numpadPeriod"},
    Entry{SDL_SCANCODE_KP_0, "numpad0"},
    Entry{SDL_SCANCODE_KP_1, "numpad1"},
    Entry{SDL_SCANCODE_KP_2, "numpad2"},
    Entry{SDL_SCANCODE_KP_3, "numpad3"},
    Entry{SDL_SCANCODE_KP_4, "numpad4"},
    Entry{SDL_SCANCODE_KP_5, "numpad5"},
    Entry{SDL_SCANCODE_KP_6, "numpad6"},
    Entry{SDL_SCANCODE_KP_7, "numpad7"},
    Entry{SDL_SCANCODE_KP_8, "numpad8"},
    Entry{SDL_SCANCODE_KP_9, "numpad9"},
};

// Indexed by distance from SDL_SCANCODE_A, so the order and the count must follow SDL's.
constexpr std::array<std::string_view, 26> kLetters{"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                    "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                    "s", "t", "u", "v", "w", "x", "y", "z"};
// SDL orders the digit row 1..9 then 0.
constexpr std::array<std::string_view, 10> kDigits{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
// Indexed by distance from SDL_SCANCODE_F1. Keys past F12 have no name and come back empty.
constexpr std::array<std::string_view, 12> kFunctionKeys{"f1", "f2", "f3", "f4",  "f5",  "f6",
                                                         "f7", "f8", "f9", "f10", "f11", "f12"};

// Face buttons are named by their place on the pad rather than by their letter. The triggers are
// missing because SDL reports them as axes; IsGamepadButtonName adds their two names itself.
constexpr std::array kButtons{
    Entry{SDL_CONTROLLER_BUTTON_A, "buttonSouth"},
    Entry{SDL_CONTROLLER_BUTTON_B, "buttonEast"},
    Entry{SDL_CONTROLLER_BUTTON_X, "buttonWest"},
    Entry{SDL_CONTROLLER_BUTTON_Y, "buttonNorth"},
    Entry{SDL_CONTROLLER_BUTTON_BACK, "select"},
    Entry{SDL_CONTROLLER_BUTTON_START, "start"},
    Entry{SDL_CONTROLLER_BUTTON_LEFTSTICK, "leftStickPress"},
    Entry{SDL_CONTROLLER_BUTTON_RIGHTSTICK, "rightStickPress"},
    Entry{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftShoulder"},
    Entry{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rightShoulder"},
    Entry{SDL_CONTROLLER_BUTTON_DPAD_UP, "dpad/up"},
    Entry{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "dpad/down"},
    Entry{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "dpad/left"},
    Entry{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "dpad/right"},
};

}  // namespace

// Range tests come first because those keys are not in kNamedKeys. SDL_SCANCODE_C lies two past
// SDL_SCANCODE_A, so it reads kLetters[2], "c".
std::string_view KeyNameForScancode(int scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return kLetters[scancode - SDL_SCANCODE_A];
  // The upper bound is the 0 key because its scancode follows that of 9: key 1 gives index 0, and
  // key 0 gives index 9, which holds "0".
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) return kDigits[scancode - SDL_SCANCODE_1];
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return kFunctionKeys[scancode - SDL_SCANCODE_F1];
  for (const auto& [code, name] : kNamedKeys)
    if (code == scancode) return name;
  // Negative and out-of-range numbers end here too, so any int may be passed in.
  return {};
}

// Compares whole names exactly, case included: "leftArrow" is a key name, "leftarrow" is not.
bool IsKeyName(std::string_view name) {
  // Generic because the three plain lists are arrays of different lengths, hence different types.
  // kNamedKeys holds pairs and needs its own comparison of the second member.
  auto in = [&](const auto& list) { return std::find(list.begin(), list.end(), name) != list.end(); };
  return in(kLetters) || in(kDigits) || in(kFunctionKeys) ||
         std::any_of(kNamedKeys.begin(), kNamedKeys.end(), [&](const Entry& e) { return e.second == name; });
}

// The trigger names are tested by hand, as no SDL button number leads to them and
// GamepadButtonName never returns them.
bool IsGamepadButtonName(std::string_view name) {
  return name == "leftTrigger" || name == "rightTrigger" ||
         std::any_of(kButtons.begin(), kButtons.end(), [&](const Entry& e) { return e.second == name; });
}

std::string_view GamepadButtonName(int sdlButton) {
  for (const auto& [code, name] : kButtons)
    if (code == sdlButton) return name;
  // SDL's invalid button, -1, and buttons without an entry, such as the guide button, give an
  // empty name.
  return {};
}

}  // namespace engine
