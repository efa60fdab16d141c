#pragma once
// A named input the game reads instead of raw devices: "Submit", "Move", "Pause". It
// holds bindings (control paths, and 2D composites of four buttons) and reads them from
// the current engine's input. A disabled action reads as idle. Actions are engine objects,
// so holders keep them as Ref<InputAction> and see a deleted one as null.
//
//   InputAction jump("Jump");
//   jump.AddBinding("<Keyboard>/space");
//   jump.AddBinding("<Gamepad>/buttonSouth");
//   jump.Enable();
//   if (jump.WasPressedThisFrame()) ...
//
// With several bindings the most actuated one wins (the active control). An action is
// pressed while that actuation is at least kPressPoint.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/InputControl.h"

namespace engine {

struct InputBinding {
  // One control, or the up, down, left and right parts of a 2D composite.
  std::vector<InputControl> controls;
  bool composite2D = false;
};

class InputAction : public Object {
 public:
  static constexpr float kPressPoint = 0.5f;

  explicit InputAction(std::string name);
  ~InputAction() override;

  const std::string& name() const { return name_; }

  // False, with a warning naming the path, when the path is not a control.
  bool AddBinding(std::string_view path);
  // A 2D value from four buttons: (right - left, up - down), diagonals kept to length 1.
  bool AddComposite2D(std::string_view up, std::string_view down, std::string_view left,
                      std::string_view right);
  // WASD, the arrow keys, the left stick and the d-pad: the usual move binding.
  void AddMoveBindings();
  const std::vector<InputBinding>& bindings() const { return bindings_; }

  void Enable() { enabled_ = true; }
  void Disable() { enabled_ = false; }
  bool enabled() const { return enabled_; }

  bool IsPressed() const;
  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;
  // The active control's value as a number (a 2D control: its length).
  float ReadValue() const;
  // The active 2D control's value; with nothing actuated, the first 2D binding's (so a
  // pointer-position action reads the position).
  Vector2 ReadVector2() const;
  // The most actuated control (for a composite, the part), nothing while none is.
  std::optional<InputControl> activeControl() const;

 private:
  const InputState* Input() const;
  float Actuation(const InputState& in, bool lastFrame) const;
  static float Actuation(const InputBinding& b, const InputState& in, bool lastFrame);
  static Vector2 Value(const InputBinding& b, const InputState& in);

  std::string name_;
  std::vector<InputBinding> bindings_;
  bool enabled_ = false;
};

}  // namespace engine
