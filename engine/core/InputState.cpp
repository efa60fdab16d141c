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

std::string InputState::Key(InputDevice device, const std::string& control) {
  static const char* names[] = {"keyboard/", "mouse/", "gamepad/", "touch/"};
  return names[static_cast<int>(device)] + control;
}

void InputState::BeginFrame() {
  pressedLastFrame_ = pressed_;
  axesLastFrame_ = axes_;
  pressedThisFrame_.clear();
  releasedThisFrame_.clear();
  wheel_ = {};
  mouseDelta_ = {};
  std::erase_if(touches_, [](const TouchState& t) { return t.ended; });
  for (auto& t : touches_) t.began = false;
  auto events = std::move(queued_);
  queued_.clear();
  for (const auto& e : events) Apply(e);
}

void InputState::Used(InputDevice device) {
  lastDevice_ = device;
  anyInput_ = true;
}

void InputState::Press(const std::string& key) {
  if (pressed_.insert(key).second) pressedThisFrame_.insert(key);
}

void InputState::Release(const std::string& key) {
  if (pressed_.erase(key)) releasedThisFrame_.insert(key);
}

void InputState::ReleaseGamepad() {
  const std::string prefix = Key(InputDevice::Gamepad, "");
  std::vector<std::string> held;
  for (const auto& k : pressed_)
    if (k.starts_with(prefix)) held.push_back(k);
  for (const auto& k : held) Release(k);
  axes_.clear();
}

void InputState::ApplyTouch(InputEvent::Kind kind, int id, Vector2 at) {
  touchSeen_ = true;
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const TouchState& t) { return t.id == id; });
  const std::string key = Key(InputDevice::Touch, kPrimaryTouch);
  switch (kind) {
    case InputEvent::Kind::Down:
      if (it == touches_.end()) {
        touches_.push_back({id, at, at, true, false});
        Press(key);
      } else if (it->ended) {
        // Lifted and put down again within one frame: a new touch on the same id.
        *it = {id, at, at, true, false};
        Press(key);
      }
      break;
    case InputEvent::Kind::Move:
      if (it != touches_.end() && !it->ended) it->position = at;
      break;
    case InputEvent::Kind::Up:
      if (it != touches_.end() && !it->ended) {
        it->position = at;
        it->ended = true;
        if (std::none_of(touches_.begin(), touches_.end(), [](const TouchState& t) { return !t.ended; }))
          Release(key);
      }
      break;
    default: break;
  }
  Used(InputDevice::Touch);
}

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
    gamepadInjected_ = true;
  }
  const std::string key = Key(e.device, e.control);
  switch (e.kind) {
    case InputEvent::Kind::Down:
      Press(key);
      Used(e.device);
      break;
    case InputEvent::Kind::Up:
      Release(key);
      Used(e.device);
      break;
    case InputEvent::Kind::Move: {
      const Vector2 to{e.x, e.y};
      if (to.x != mousePosition_.x || to.y != mousePosition_.y) Used(e.device);
      mouseDelta_.x += to.x - mousePosition_.x;
      mouseDelta_.y += to.y - mousePosition_.y;
      mousePosition_ = to;
      break;
    }
    case InputEvent::Kind::Axis: {
      const float v = std::isfinite(e.x) ? e.x : 0.0f;
      axes_[e.control] = v;
      if (std::fabs(v) >= kAxisUseThreshold) Used(e.device);
      if (IsTrigger(e.control)) {
        if (v >= kTriggerPressPoint) Press(key);
        else Release(key);
      }
      break;
    }
    case InputEvent::Kind::Wheel:
      wheel_.x += e.x * kWheelPerNotch;
      wheel_.y += e.y * kWheelPerNotch;
      if (e.x != 0 || e.y != 0) Used(e.device);
      break;
    default: break;
  }
}

bool InputState::IsPressed(InputDevice d, const std::string& c) const {
  return pressed_.count(Key(d, c)) != 0;
}
bool InputState::WasPressedThisFrame(InputDevice d, const std::string& c) const {
  return pressedThisFrame_.count(Key(d, c)) != 0;
}
bool InputState::WasReleasedThisFrame(InputDevice d, const std::string& c) const {
  return releasedThisFrame_.count(Key(d, c)) != 0;
}
bool InputState::IsPressedLastFrame(InputDevice d, const std::string& c) const {
  return pressedLastFrame_.count(Key(d, c)) != 0;
}
bool InputState::AnyPressedThisFrame(InputDevice device) const {
  const std::string prefix = Key(device, "");
  return std::any_of(pressedThisFrame_.begin(), pressedThisFrame_.end(),
                     [&](const std::string& k) { return k.starts_with(prefix); });
}
float InputState::Axis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}
float InputState::AxisLastFrame(const std::string& name) const {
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
