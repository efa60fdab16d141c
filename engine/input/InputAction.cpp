/*
 * Turns a list of bindings into one answer per query, always by measuring how far each binding is
 * pushed. Every public read first gets the input state through Input(), and a null from it gives
 * the idle result. The press queries compare the strongest actuation of this frame and the last
 * with kPressPoint, while the value queries find the strongest binding and read that one alone.
 * Nothing is cached between calls, so the answers follow the engine's InputState and the enabled
 * flag.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"

namespace engine {

InputAction::InputAction(std::string name) : name_(std::move(name)) { InputSystem::Register(this); }
InputAction::~InputAction() { InputSystem::Unregister(this); }

bool InputAction::AddBinding(std::string_view path) {
  auto control = InputControl::Parse(path);
  if (!control) {
    Log::Warning(fmt::format("Input action '{}': '{}' is not a control path", name_, path));
    return false;
  }
  // A plain binding holds exactly one control, which is why the reads below may use controls[0]
  // unchecked.
  bindings_.push_back({{std::move(*control)}, false});
  return true;
}

bool InputAction::AddComposite2D(std::string_view up, std::string_view down, std::string_view left,
                                 std::string_view right) {
  // The parts are stored in the order up, down, left, right, and Value, Actuation and
  // activeControl index them by that order. A bad path returns before the push, so no composite
  // with fewer than four parts reaches bindings_.
  InputBinding b{{}, true};
  for (std::string_view path : {up, down, left, right}) {
    auto control = InputControl::Parse(path);
    if (!control || control->kind == ControlKind::Vector2) {
      Log::Warning(fmt::format("Input action '{}': '{}' is not a button for a 2D composite", name_, path));
      return false;
    }
    b.controls.push_back(std::move(*control));
  }
  bindings_.push_back(std::move(b));
  return true;
}

void InputAction::AddMoveBindings() {
  AddComposite2D("<Keyboard>/w", "<Keyboard>/s", "<Keyboard>/a", "<Keyboard>/d");
  AddComposite2D("<Keyboard>/upArrow", "<Keyboard>/downArrow", "<Keyboard>/leftArrow",
                 "<Keyboard>/rightArrow");
  AddBinding("<Gamepad>/leftStick");
  AddBinding("<Gamepad>/dpad");
}

const InputState* InputAction::Input() const {
  if (!enabled_) return nullptr;
  Engine* e = Engine::TryCurrent();
  return e ? &e->input() : nullptr;
}

// Opposite parts cancel and long diagonals are scaled back: W with D gives (1, 1), length 1.41,
// and so (0.71, 0.71). Shorter vectors, such as from a half-pulled trigger, keep their length.
Vector2 InputAction::Value(const InputBinding& b, const InputState& in) {
  if (!b.composite2D) return b.controls[0].ReadVector2(in);
  auto part = [&](int i) { return b.controls[static_cast<std::size_t>(i)].Actuation(in); };
  Vector2 v{part(3) - part(2), part(0) - part(1)};
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  if (len > 1.0f) v = {v.x / len, v.y / len};
  return v;
}

float InputAction::Actuation(const InputBinding& b, const InputState& in, bool lastFrame) {
  if (!b.composite2D) return b.controls[0].Actuation(in, lastFrame);
  auto part = [&](int i) { return b.controls[static_cast<std::size_t>(i)].Actuation(in, lastFrame); };
  const float x = part(3) - part(2), y = part(0) - part(1);
  return std::min(std::sqrt(x * x + y * y), 1.0f);
}

float InputAction::Actuation(const InputState& in, bool lastFrame) const {
  float best = 0;
  for (const auto& b : bindings_) best = std::max(best, Actuation(b, in, lastFrame));
  return best;
}

bool InputAction::IsPressed() const {
  const InputState* in = Input();
  return in && Actuation(*in, false) >= kPressPoint;
}

// The action as a whole must have been below the press point last frame, so pressing a second
// binding while the first is held is not a new press.
bool InputAction::WasPressedThisFrame() const {
  const InputState* in = Input();
  if (!in || Actuation(*in, true) >= kPressPoint) return false;
  if (Actuation(*in, false) >= kPressPoint) return true;
  // Pressed and let go within one frame still counts as a press.
  for (const auto& b : bindings_)
    for (const auto& c : b.controls)
      if (c.WentDown(*in)) return true;
  return false;
}

bool InputAction::WasReleasedThisFrame() const {
  const InputState* in = Input();
  if (!in || Actuation(*in, false) >= kPressPoint) return false;
  if (Actuation(*in, true) >= kPressPoint) return true;
  // Here the action is below the press point in both frames, so a release counts only when a press
  // and a release both happened in between.
  bool down = false, up = false;
  for (const auto& b : bindings_)
    for (const auto& c : b.controls) {
      down = down || c.WentDown(*in);
      up = up || c.WentUp(*in);
    }
  return down && up;
}

float InputAction::ReadValue() const {
  const InputState* in = Input();
  if (!in) return 0.0f;
  const InputBinding* best = nullptr;
  float bestActuation = 0;
  for (const auto& b : bindings_) {
    const float a = Actuation(b, *in, false);
    // The strict comparison leaves best null when all is idle and gives a tie to the binding added
    // first.
    if (a > bestActuation) {
      bestActuation = a;
      best = &b;
    }
  }
  if (!best) return 0.0f;
  // Actuation has no sign, so a one-dimensional control is read again: an axis at -0.8 wins with
  // 0.8 but returns -0.8.
  if (best->composite2D || best->controls[0].kind == ControlKind::Vector2) return bestActuation;
  return best->controls[0].ReadFloat(*in);
}

Vector2 InputAction::ReadVector2() const {
  const InputState* in = Input();
  if (!in) return {};
  const InputBinding* best = nullptr;
  const InputBinding* first2D = nullptr;
  float bestActuation = 0;
  for (const auto& b : bindings_) {
    const bool is2D = b.composite2D || b.controls[0].kind == ControlKind::Vector2;
    if (!is2D) continue;
    if (!first2D) first2D = &b;
    const float a = Actuation(b, *in, false);
    if (a > bestActuation) {
      bestActuation = a;
      best = &b;
    }
  }
  if (!best) best = first2D;
  return best ? Value(*best, *in) : Vector2{};
}

std::optional<InputControl> InputAction::activeControl() const {
  const InputState* in = Input();
  if (!in) return std::nullopt;
  const InputControl* best = nullptr;
  float bestActuation = 0;
  for (const auto& b : bindings_) {
    // A composite's part is active only while it moves the value: S held with W is not.
    const Vector2 v = b.composite2D ? Value(b, *in) : Vector2{};
    // Same order as the composite's parts. With W and D held both count at 1, and the earlier
    // part, W, is reported.
    const bool counts[4] = {v.y > 0, v.y < 0, v.x<0, v.x> 0};
    for (std::size_t i = 0; i < b.controls.size(); ++i) {
      if (b.composite2D && !counts[i]) continue;
      const float a = b.controls[i].Actuation(*in);
      if (a > bestActuation) {
        bestActuation = a;
        best = &b.controls[i];
      }
    }
  }
  if (!best) return std::nullopt;
  return *best;
}

}  // namespace engine
