/*
 * Turns the input events queued since the last frame into state that stays fixed until the next
 * BeginFrame. BeginFrame saves the old state, clears what lasts one frame and passes the events in
 * order to Apply, which routes them by device. Press and Release keep the held controls and this
 * frame's presses and releases in step, and the queries at the end only read the results.
 */
#include "engine/core/InputState.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr const char* kPrimaryTouch = "primary";
// Stick and trigger values below this are a resting control, not a person.
constexpr float kAxisUseThreshold = 0.1f;

bool IsTrigger(const std::string& control) { return control == "leftTrigger" || control == "rightTrigger"; }

}  // namespace

// The held controls and axes are copied before any event is applied, so the "last frame" queries
// see the state as the previous frame left it. A Down and an Up in one batch leave the control not
// held, yet it counts as both pressed and released this frame.
void InputState::BeginFrame() {
  pressedLastFrame_ = pressed_;
  axesLastFrame_ = axes_;
  pressedThisFrame_.clear();
  releasedThisFrame_.clear();
  wheel_ = {};
  mouseDelta_ = {};
  typedText_.clear();
  // A lifted touch stays in the list, marked ended, for the frame of its Up, and is dropped here
  // one frame later.
  std::erase_if(touches_, [](const TouchState& t) { return t.ended; });
  for (auto& t : touches_) t.began = false;
  // The queue is moved out before the loop. The clear that follows is needed because a moved-from
  // container has no guaranteed content.
  auto events = std::move(queued_);
  queued_.clear();
  for (const auto& e : events) Apply(e);
}

void InputState::Used(InputDevice device) {
  lastDevice_ = device;
  anyInput_ = true;
}

void InputState::Press(InputDevice device, const std::string& control) {
  // emplace reports true only for a control not yet held, so a repeated Down gives no second
  // press.
  if (pressed_.emplace(device, control).second) pressedThisFrame_.emplace(device, control);
}

void InputState::Release(InputDevice device, const std::string& control) {
  auto it = pressed_.find(ControlView{device, control});
  // An Up for a control that is not held records no release.
  if (it == pressed_.end()) return;
  // The entry must be copied before the erase, which invalidates the iterator.
  releasedThisFrame_.insert(*it);
  pressed_.erase(it);
}

void InputState::ReleaseGamepad() {
  // The names are collected first because Release erases from pressed_, which would break a loop
  // running over it.
  std::vector<std::string> held;
  for (const auto& [device, control] : pressed_)
    if (device == InputDevice::Gamepad) held.push_back(control);
  for (const auto& c : held) Release(InputDevice::Gamepad, c);
  axes_.clear();
}

// The "primary" control is held as long as at least one touch is down. With touches 1 and 2 down,
// lifting 1 keeps it held and lifting 2 releases it. A Down for a touch already down changes
// nothing, and neither does a Move or Up for an unknown or ended one.
void InputState::ApplyTouch(InputEvent::Kind kind, int id, Vector2 at) {
  touchSeen_ = true;
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const TouchState& t) { return t.id == id; });
  const std::string key = kPrimaryTouch;
  const InputDevice touch = InputDevice::Touch;
  switch (kind) {
    case InputEvent::Kind::Down:
      if (it == touches_.end()) {
        touches_.push_back({id, at, at, true, false});
        Press(touch, key);
      } else if (it->ended) {
        // Lifted and put down again within one frame: a new touch on the same id.
        *it = {id, at, at, true, false};
        Press(touch, key);
      }
      break;
    case InputEvent::Kind::Move:
      if (it != touches_.end() && !it->ended) it->position = at;
      break;
    case InputEvent::Kind::Up:
      if (it != touches_.end() && !it->ended) {
        it->position = at;
        it->ended = true;
        // This touch is already marked ended, so the test looks only for others still down.
        if (std::none_of(touches_.begin(), touches_.end(), [](const TouchState& t) { return !t.ended; }))
          Release(touch, key);
      }
      break;
    default: break;
  }
  Used(InputDevice::Touch);
}

// On mobile the left mouse button acts as touch 0. Down and Up use the position of the latest
// Move, and a Move with no touch held only updates that position, without counting as use of the
// device.
void InputState::ApplyMouseAsTouch(const InputEvent& e) {
  constexpr int kMouseTouchId = 0;
  switch (e.kind) {
    case InputEvent::Kind::Move:
      mousePosition_ = {e.x, e.y};
      if (IsPressed(InputDevice::Touch, kPrimaryTouch)) ApplyTouch(e.kind, kMouseTouchId, mousePosition_);
      break;
    case InputEvent::Kind::Down:
    case InputEvent::Kind::Up:
      if (e.control == "left") ApplyTouch(e.kind, kMouseTouchId, mousePosition_);
      break;
    default: break;  // a phone has no other buttons and no wheel
  }
}

void InputState::Apply(const InputEvent& e) {
  if (e.device == InputDevice::Touch) {
    ApplyTouch(e.kind, e.touchId, {e.x, e.y});
    return;
  }
  if (e.device == InputDevice::Mouse && Platform::IsMobile()) {
    ApplyMouseAsTouch(e);
    return;
  }
  if (e.device == InputDevice::Gamepad) {
    if (e.kind == InputEvent::Kind::Connect) {
      ++gamepads_;
      return;
    }
    if (e.kind == InputEvent::Kind::Disconnect) {
      gamepads_ = std::max(gamepads_ - 1, 0);
      // Buttons held on a pad that is gone would otherwise stay pressed for good.
      ReleaseGamepad();
      if (gamepads_ == 0) gamepadInjected_ = false;
      return;
    }
    // Any gamepad event other than Connect or Disconnect makes the gamepad count as present, even
    // if no Connect came first.
    gamepadInjected_ = true;
  }
  switch (e.kind) {
    case InputEvent::Kind::Down:
      Press(e.device, e.control);
      Used(e.device);
      break;
    case InputEvent::Kind::Up:
      Release(e.device, e.control);
      Used(e.device);
      break;
    case InputEvent::Kind::Move: {
      const Vector2 to{e.x, e.y};
      // Compared before the position is overwritten: a Move to the same spot does not make the
      // mouse the device in use. Deltas add up over the frame, so x going from 10 to 14 to 11
      // gives 4 - 3 = 1.
      if (to.x != mousePosition_.x || to.y != mousePosition_.y) Used(e.device);
      mouseDelta_.x += to.x - mousePosition_.x;
      mouseDelta_.y += to.y - mousePosition_.y;
      mousePosition_ = to;
      mousePositionKnown_ = true;
      break;
    }
    case InputEvent::Kind::Axis: {
      // NaN and infinity become 0, so they cannot reach the axis readers or press a trigger.
      const float v = std::isfinite(e.x) ? e.x : 0.0f;
      axes_[e.control] = v;
      // The axis keeps even small values: 0.05 is stored but does not change the last used device,
      // while -0.5 does, since the size is tested without its sign.
      if (std::fabs(v) >= kAxisUseThreshold) Used(e.device);
      if (IsTrigger(e.control)) {
        // A trigger is both an axis and a button. Further values at or above the press point give
        // no new press, because Press ignores a held control.
        if (v >= kTriggerPressPoint) Press(e.device, e.control);
        else Release(e.device, e.control);
      }
      break;
    }
    // Not a sign of the device in use by itself: the keys behind it tell (a phone's
    // on-screen keyboard must not switch the game to keyboard prompts).
    case InputEvent::Kind::Text:
      typedText_ += e.control;
      composition_.clear();  // a commit ends the composition
      textSeen_ = true;
      break;
    case InputEvent::Kind::Compose:
      composition_ = e.control;
      textSeen_ = true;
      break;
    case InputEvent::Kind::Wheel:
      wheel_.x += e.x * kWheelPerNotch;
      wheel_.y += e.y * kWheelPerNotch;
      if (e.x != 0 || e.y != 0) Used(e.device);
      break;
    default: break;
  }
}

bool InputState::IsPressed(InputDevice d, std::string_view c) const {
  return pressed_.count(ControlView{d, c}) != 0;
}
bool InputState::WasPressedThisFrame(InputDevice d, std::string_view c) const {
  return pressedThisFrame_.count(ControlView{d, c}) != 0;
}
bool InputState::WasReleasedThisFrame(InputDevice d, std::string_view c) const {
  return releasedThisFrame_.count(ControlView{d, c}) != 0;
}
bool InputState::IsPressedLastFrame(InputDevice d, std::string_view c) const {
  return pressedLastFrame_.count(ControlView{d, c}) != 0;
}
bool InputState::AnyPressedThisFrame(InputDevice device) const {
  return std::any_of(pressedThisFrame_.begin(), pressedThisFrame_.end(),
                     [&](const Control& c) { return c.first == device; });
}
// An axis that has had no event, or was cleared by a gamepad disconnect, reads as 0.
float InputState::Axis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}
float InputState::AxisLastFrame(std::string_view name) const {
  auto it = axesLastFrame_.find(name);
  return it == axesLastFrame_.end() ? 0.0f : it->second;
}

bool InputState::IsDevicePresent(InputDevice device) const {
  switch (device) {
    case InputDevice::Keyboard: return true;
    case InputDevice::Mouse: return !Platform::IsMobile();
    case InputDevice::Gamepad: return gamepads_ > 0 || gamepadInjected_;
    case InputDevice::Touch: return Platform::IsMobile() || touchSeen_;
  }
  return false;
}

}  // namespace engine
