#pragma once
// The injection point for input: keyboard, mouse, gamepad and touch events queued by
// the device layer (engine/input), scripts and tests, applied at the start of a frame
// as pressed / pressed-this-frame / released-this-frame state that input code reads.
// Controls are named per device: keys "space", "escape", "a", "leftArrow"; mouse "left",
// "right", "middle"; gamepad "buttonSouth", "start", "dpad/up", axes "leftStickX",
// "leftStickY" (up is positive), "leftTrigger" (0..1). Positions are screen pixels with
// the origin at the bottom-left.
//
// In the phone simulation (Platform::IsMobile) the mouse is not a device: its left
// button and movement arrive as touch 0, and its other buttons and wheel do nothing.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

enum class InputDevice { Keyboard, Mouse, Gamepad, Touch };

struct InputEvent {
  // Connect / Disconnect: a gamepad plugged in or out (hot-plug). Text: typed text, UTF-8
  // in control (any language; what a composition commits). Compose: the text being composed
  // (an input method's preview, "" when it ends), in control, with the cursor in x.
  enum class Kind { Down, Up, Move, Axis, Wheel, Connect, Disconnect, Text, Compose };
  InputDevice device = InputDevice::Keyboard;
  Kind kind = Kind::Down;
  std::string control;  // key, button or axis name
  // Position, axis value (x), or wheel notches (x sideways, y up: one notch is 1).
  float x = 0, y = 0;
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
  // One wheel notch reads as this much scroll.
  static constexpr float kWheelPerNotch = 120;
  // Trigger axes count as pressed buttons from this value on.
  static constexpr float kTriggerPressPoint = 0.5f;

  void Inject(InputEvent event) { queued_.push_back(std::move(event)); }
  // Step 1 of the frame: keeps the state before it (the *LastFrame queries), clears the
  // this-frame state and applies the queued events.
  void BeginFrame();

  bool IsPressed(InputDevice device, std::string_view control) const;
  bool WasPressedThisFrame(InputDevice device, std::string_view control) const;
  bool WasReleasedThisFrame(InputDevice device, std::string_view control) const;
  // Held at the end of the previous frame.
  bool IsPressedLastFrame(InputDevice device, std::string_view control) const;
  // Any key, mouse button, gamepad button or touch went down this frame.
  bool AnyPressedThisFrame() const { return !pressedThisFrame_.empty(); }
  bool AnyPressedThisFrame(InputDevice device) const;
  float Axis(std::string_view name) const;
  float AxisLastFrame(std::string_view name) const;
  Vector2 mousePosition() const { return mousePosition_; }
  // How far the mouse moved this frame (warps excluded).
  Vector2 mouseDelta() const { return mouseDelta_; }
  // Vertical wheel scroll this frame, kWheelPerNotch a notch (up positive).
  float mouseWheel() const { return wheel_.y; }
  Vector2 mouseScroll() const { return wheel_; }
  const std::vector<TouchState>& touches() const { return touches_; }
  // Text typed this frame (UTF-8), and the composition under way (kept until it changes or
  // commits). receivesTextInput: text events have arrived, so typed characters come as text
  // rather than from key names.
  const std::string& typedText() const { return typedText_; }
  const std::string& compositionText() const { return composition_; }
  bool receivesTextInput() const { return textSeen_; }
  // Device of the last event that showed a person using it (not a stick resting in its
  // dead zone, a move to the same spot, or a hot-plug).
  InputDevice lastDevice() const { return lastDevice_; }
  bool HasAnyInput() const { return anyInput_; }

  // Keyboard: always; mouse: unless on a phone; gamepad: while one is plugged in (or
  // after injected gamepad input); touch: on a phone or once a touch arrived.
  bool IsDevicePresent(InputDevice device) const;
  int connectedGamepads() const { return gamepads_; }

  // Puts the pointer somewhere at once, without counting as movement (the device layer
  // moves the system pointer to match).
  void WarpMouse(Vector2 position) {
    mousePosition_ = position;
    mousePositionKnown_ = true;
  }
  // The pointer has reported where it is (a move or a warp); until then mousePosition() is a
  // default, not a place the player pointed at.
  bool mousePositionKnown() const { return mousePositionKnown_; }

 private:
  // Held controls by device and name; looked up by name views, so reads never allocate.
  using Control = std::pair<InputDevice, std::string>;
  using ControlView = std::pair<InputDevice, std::string_view>;
  struct ControlLess {
    using is_transparent = void;
    static ControlView View(const Control& c) { return {c.first, c.second}; }
    static ControlView View(const ControlView& c) { return c; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return View(a) < View(b);
    }
  };
  using ControlSet = std::set<Control, ControlLess>;

  void Apply(const InputEvent& e);
  void ApplyTouch(InputEvent::Kind kind, int id, Vector2 at);
  void ApplyMouseAsTouch(const InputEvent& e);
  void Press(InputDevice device, const std::string& control);
  void Release(InputDevice device, const std::string& control);
  void ReleaseGamepad();
  void Used(InputDevice device);

  std::vector<InputEvent> queued_;
  ControlSet pressed_, pressedLastFrame_, pressedThisFrame_, releasedThisFrame_;
  std::map<std::string, float, std::less<>> axes_, axesLastFrame_;
  Vector2 mousePosition_, mouseDelta_, wheel_;
  bool mousePositionKnown_ = false;
  std::vector<TouchState> touches_;
  InputDevice lastDevice_ = InputDevice::Keyboard;
  bool anyInput_ = false;
  int gamepads_ = 0;
  bool gamepadInjected_ = false;
  bool touchSeen_ = false;
  std::string typedText_, composition_;
  bool textSeen_ = false;
};

}  // namespace engine
