#pragma once
// The injection point for input: keyboard, mouse, gamepad and touch events queued by
// scripts and tests (and later by the device layer), applied at the start of a frame
// as pressed / pressed-this-frame / released-this-frame state that input code reads.
// Controls are named per device: keys "space", "escape", "a"; mouse "left", "right",
// "middle"; gamepad "buttonSouth", "start", axes "leftStickX".
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class InputDevice { Keyboard, Mouse, Gamepad, Touch };

struct InputEvent {
  enum class Kind { Down, Up, Move, Axis, Wheel };
  InputDevice device = InputDevice::Keyboard;
  Kind kind = Kind::Down;
  std::string control;  // key, button or axis name
  float x = 0, y = 0;   // position, axis value (x) or wheel delta (y)
  int touchId = 0;
};

struct TouchState {
  int id = 0;
  Vector2 position;
  Vector2 startPosition;
  bool began = false;  // this frame
  bool ended = false;  // this frame (kept one frame after lift)
};

class InputState {
 public:
  void Inject(InputEvent event) { queued_.push_back(std::move(event)); }
  // Step 1 of the frame: clears the this-frame state and applies the queued events.
  void BeginFrame();

  bool IsPressed(InputDevice device, const std::string& control) const;
  bool WasPressedThisFrame(InputDevice device, const std::string& control) const;
  bool WasReleasedThisFrame(InputDevice device, const std::string& control) const;
  // Any key, mouse button, gamepad button or touch went down this frame.
  bool AnyPressedThisFrame() const { return !pressedThisFrame_.empty(); }
  float Axis(const std::string& name) const;
  Vector2 mousePosition() const { return mousePosition_; }
  float mouseWheel() const { return wheel_; }
  const std::vector<TouchState>& touches() const { return touches_; }
  // Device of the last event applied.
  InputDevice lastDevice() const { return lastDevice_; }
  bool HasAnyInput() const { return anyInput_; }

 private:
  static std::string Key(InputDevice device, const std::string& control);
  void Apply(const InputEvent& e);

  std::vector<InputEvent> queued_;
  std::set<std::string> pressed_, pressedThisFrame_, releasedThisFrame_;
  std::map<std::string, float> axes_;
  Vector2 mousePosition_;
  float wheel_ = 0;
  std::vector<TouchState> touches_;
  InputDevice lastDevice_ = InputDevice::Keyboard;
  bool anyInput_ = false;
};

}  // namespace engine
