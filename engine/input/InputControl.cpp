/*
 * Resolves control paths to InputControl values and reads those from an InputState. Parse looks
 * the path up once, in the key names or in a device table, and stores the name that InputState
 * uses, so later reads need no path handling. The readers then branch on kind, device and that
 * stored name. Actuation gives an unsigned strength for comparing controls, while ReadFloat and
 * ReadVector2 give the value itself.
 */
#include "engine/input/InputControl.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/input/KeyNames.h"

namespace engine {
namespace {

// Links the spelling in a path to the name used for reading; they can differ, as with
// "leftStick/x" and "leftStickX".
struct Known {
  std::string_view pathName;
  ControlKind kind;
  std::string_view stateName;
};

constexpr std::array kMouse{
    Known{"leftButton", ControlKind::Button, "left"},     Known{"rightButton", ControlKind::Button, "right"},
    Known{"middleButton", ControlKind::Button, "middle"}, Known{"position", ControlKind::Vector2, "position"},
    Known{"delta", ControlKind::Vector2, "delta"},        Known{"scroll", ControlKind::Vector2, "scroll"},
    Known{"scroll/x", ControlKind::Axis, "scroll/x"},     Known{"scroll/y", ControlKind::Axis, "scroll/y"},
};

// The triggers are listed as buttons so that they have press and release events; Actuation adds
// their analog travel.
constexpr std::array kGamepad{
    Known{"buttonSouth", ControlKind::Button, "buttonSouth"},
    Known{"buttonEast", ControlKind::Button, "buttonEast"},
    Known{"buttonWest", ControlKind::Button, "buttonWest"},
    Known{"buttonNorth", ControlKind::Button, "buttonNorth"},
    Known{"leftShoulder", ControlKind::Button, "leftShoulder"},
    Known{"rightShoulder", ControlKind::Button, "rightShoulder"},
    Known{"leftTrigger", ControlKind::Button, "leftTrigger"},
    Known{"rightTrigger", ControlKind::Button, "rightTrigger"},
    Known{"start", ControlKind::Button, "start"},
    Known{"select", ControlKind::Button, "select"},
    Known{"leftStickPress", ControlKind::Button, "leftStickPress"},
    Known{"rightStickPress", ControlKind::Button, "rightStickPress"},
    Known{"dpad/up", ControlKind::Button, "dpad/up"},
    Known{"dpad/down", ControlKind::Button, "dpad/down"},
    Known{"dpad/left", ControlKind::Button, "dpad/left"},
    Known{"dpad/right", ControlKind::Button, "dpad/right"},
    Known{"dpad", ControlKind::Vector2, "dpad"},
    Known{"leftStick", ControlKind::Vector2, "leftStick"},
    Known{"rightStick", ControlKind::Vector2, "rightStick"},
    Known{"leftStick/x", ControlKind::Axis, "leftStickX"},
    Known{"leftStick/y", ControlKind::Axis, "leftStickY"},
    Known{"rightStick/x", ControlKind::Axis, "rightStickX"},
    Known{"rightStick/y", ControlKind::Axis, "rightStickY"},
};

// Both spellings of a control share one state name, but each keeps its own path after parsing.
constexpr std::array kTouch{
    Known{"press", ControlKind::Button, "primary"},
    Known{"primaryTouch/press", ControlKind::Button, "primary"},
    Known{"position", ControlKind::Vector2, "position"},
    Known{"primaryTouch/position", ControlKind::Vector2, "position"},
};

// The casts matter because std::tolower is undefined for negative char values, which bytes outside
// ASCII can be.
bool SameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The result points into one of the constant tables above, so it stays valid after the call; null
// means no match.
template <class List>
const Known* Find(const List& list, std::string_view name) {
  for (const auto& k : list)
    if (SameNoCase(k.pathName, name)) return &k;
  return nullptr;
}

Vector2 Clamped(Vector2 v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  return len > 1.0f ? Vector2{v.x / len, v.y / len} : v;
}

// Any name other than "leftStick" reads the right stick, so callers must handle the d-pad first.
Vector2 Stick(const InputState& in, const std::string& name, bool lastFrame) {
  const bool left = name == "leftStick";
  const std::string_view x = left ? "leftStickX" : "rightStickX", y = left ? "leftStickY" : "rightStickY";
  return lastFrame ? Vector2{in.AxisLastFrame(x), in.AxisLastFrame(y)} : Vector2{in.Axis(x), in.Axis(y)};
}

Vector2 Dpad(const InputState& in, bool lastFrame) {
  auto held = [&](const char* c) {
    const bool h =
        lastFrame ? in.IsPressedLastFrame(InputDevice::Gamepad, c) : in.IsPressed(InputDevice::Gamepad, c);
    return h ? 1.0f : 0.0f;
  };
  // Opposite directions cancel, and right with up gives (1, 1), clamped to about (0.71, 0.71).
  return Clamped({held("dpad/right") - held("dpad/left"), held("dpad/up") - held("dpad/down")});
}

// The first touch still down wins. When all have ended, the first one's position is still
// returned, so a release can be located; with no touches the result is zero.
Vector2 PrimaryTouch(const InputState& in) {
  for (const auto& t : in.touches())
    if (!t.ended) return t.position;
  return in.touches().empty() ? Vector2{} : in.touches().front().position;
}

}  // namespace

std::optional<InputControl> InputControl::Parse(std::string_view path) {
  const std::size_t close = path.find('>');
  if (path.size() < 4 || path.front() != '<' || close == std::string_view::npos || close + 1 >= path.size() ||
      path[close + 1] != '/')
    return std::nullopt;
  // For "<Mouse>/delta" the bracket closes at index 6, so the device is the 5 characters from
  // index 1 and the control starts at index 8.
  const std::string_view device = path.substr(1, close - 1);
  const std::string_view control = path.substr(close + 2);
  InputControl c;
  if (SameNoCase(device, "Keyboard")) {
    // Key names are mostly lower case; match them the same way as the rest.
    for (int code = 0; code < 512; ++code) {
      const std::string_view key = KeyNameForScancode(code);
      // Codes without a name are skipped, so an empty control name after "<Keyboard>/" matches no
      // key.
      if (!key.empty() && SameNoCase(key, control)) {
        c.device = InputDevice::Keyboard;
        c.kind = ControlKind::Button;
        c.name = std::string(key);
        c.path = std::string("<Keyboard>/").append(c.name);
        return c;
      }
    }
    return std::nullopt;
  }
  const Known* k = nullptr;
  std::string_view canonicalDevice;
  if (SameNoCase(device, "Mouse")) {
    k = Find(kMouse, control);
    c.device = InputDevice::Mouse;
    canonicalDevice = "Mouse";
  } else if (SameNoCase(device, "Gamepad")) {
    k = Find(kGamepad, control);
    c.device = InputDevice::Gamepad;
    canonicalDevice = "Gamepad";
  } else if (SameNoCase(device, "Touchscreen")) {
    k = Find(kTouch, control);
    c.device = InputDevice::Touch;
    canonicalDevice = "Touchscreen";
  }
  // Still null for an unknown device as well as for an unknown control.
  if (!k) return std::nullopt;
  c.kind = k->kind;
  c.name = std::string(k->stateName);
  // Appended piece by piece: GCC 12 misreads "<" + string + ... as an overlapping copy.
  c.path.append("<").append(canonicalDevice).append(">/").append(k->pathName);
  return c;
}

float InputControl::Actuation(const InputState& in, bool lastFrame) const {
  switch (kind) {
    case ControlKind::Button: {
      const bool held = lastFrame ? in.IsPressedLastFrame(device, name) : in.IsPressed(device, name);
      float v = held ? 1.0f : 0.0f;
      // A trigger takes the larger of its button state and its axis: with the button up and the
      // axis at 0.4 it gives 0.4, and with the button down it gives 1.
      if (device == InputDevice::Gamepad && (name == "leftTrigger" || name == "rightTrigger"))
        v = std::max(v, std::clamp(lastFrame ? in.AxisLastFrame(name) : in.Axis(name), 0.0f, 1.0f));
      return v;
    }
    case ControlKind::Axis:
      // The mouse axes are the scroll ones, which have no value kept from the last frame.
      if (device == InputDevice::Mouse) return lastFrame ? 0.0f : std::fabs(ReadFloat(in));
      return std::fabs(lastFrame ? in.AxisLastFrame(name) : in.Axis(name));
    case ControlKind::Vector2: {
      // A position is in pixels, so its length would outweigh every real press when bindings are
      // compared.
      if (name == "position") return 0.0f;
      if (device == InputDevice::Mouse && lastFrame) return 0.0f;  // delta and scroll last only a frame
      Vector2 v;
      // The d-pad is also a gamepad control, so it must be tested before the stick branch.
      if (name == "dpad") v = Dpad(in, lastFrame);
      else if (device == InputDevice::Gamepad) v = Stick(in, name, lastFrame);
      else v = ReadVector2(in);
      return std::sqrt(v.x * v.x + v.y * v.y);
    }
  }
  return 0.0f;
}

// Keeps the sign that Actuation drops. The scroll names come from the mouse's own state, and other
// axes are looked up by name.
float InputControl::ReadFloat(const InputState& in) const {
  switch (kind) {
    case ControlKind::Button: return Actuation(in);
    case ControlKind::Axis:
      if (name == "scroll/x") return in.mouseScroll().x;
      if (name == "scroll/y") return in.mouseScroll().y;
      return in.Axis(name);
    case ControlKind::Vector2: return 0.0f;
  }
  return 0.0f;
}

Vector2 InputControl::ReadVector2(const InputState& in) const {
  // ReadFloat never calls back here, so the two readers can't recurse. A button at 1 becomes (1,
  // 0).
  if (kind != ControlKind::Vector2) return {ReadFloat(in), 0.0f};
  if (device == InputDevice::Touch) return PrimaryTouch(in);
  if (device == InputDevice::Mouse) {
    if (name == "position") return in.mousePosition();
    if (name == "delta") return in.mouseDelta();
    return in.mouseScroll();
  }
  if (name == "dpad") return Dpad(in, false);
  return Stick(in, name, false);
}

bool InputControl::WentDown(const InputState& in) const {
  // The whole d-pad has no button of its own, so its four directions are asked instead. A single
  // direction such as "dpad/up" takes the plain button path, and sticks and axes always answer
  // false.
  if (name == "dpad") {
    for (const char* d : {"dpad/up", "dpad/down", "dpad/left", "dpad/right"})
      if (in.WasPressedThisFrame(device, d)) return true;
    return false;
  }
  return kind == ControlKind::Button && in.WasPressedThisFrame(device, name);
}

bool InputControl::WentUp(const InputState& in) const {
  if (name == "dpad") {
    for (const char* d : {"dpad/up", "dpad/down", "dpad/left", "dpad/right"})
      if (in.WasReleasedThisFrame(device, d)) return true;
    return false;
  }
  return kind == ControlKind::Button && in.WasReleasedThisFrame(device, name);
}

}  // namespace engine
