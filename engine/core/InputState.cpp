#include "engine/core/InputState.h"

#include <algorithm>

namespace engine {

std::string InputState::Key(InputDevice device, const std::string& control) {
  static const char* names[] = {"keyboard/", "mouse/", "gamepad/", "touch/"};
  return names[static_cast<int>(device)] + control;
}

void InputState::BeginFrame() {
  pressedThisFrame_.clear();
  releasedThisFrame_.clear();
  wheel_ = 0;
  std::erase_if(touches_, [](const TouchState& t) { return t.ended; });
  for (auto& t : touches_) t.began = false;
  auto events = std::move(queued_);
  queued_.clear();
  for (const auto& e : events) Apply(e);
}

void InputState::Apply(const InputEvent& e) {
  lastDevice_ = e.device;
  anyInput_ = true;
  if (e.device == InputDevice::Touch) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const TouchState& t) { return t.id == e.touchId; });
    const std::string key = Key(e.device, "primary");
    switch (e.kind) {
      case InputEvent::Kind::Down:
        if (it == touches_.end()) {
          touches_.push_back({e.touchId, {e.x, e.y}, {e.x, e.y}, true, false});
          pressed_.insert(key);
          pressedThisFrame_.insert(key);
        }
        break;
      case InputEvent::Kind::Move:
        if (it != touches_.end()) it->position = {e.x, e.y};
        break;
      case InputEvent::Kind::Up:
        if (it != touches_.end()) {
          it->position = {e.x, e.y};
          it->ended = true;
          if (std::none_of(touches_.begin(), touches_.end(), [](const TouchState& t) { return !t.ended; })) {
            pressed_.erase(key);
            releasedThisFrame_.insert(key);
          }
        }
        break;
      default: break;
    }
    return;
  }
  const std::string key = Key(e.device, e.control);
  switch (e.kind) {
    case InputEvent::Kind::Down:
      if (pressed_.insert(key).second) pressedThisFrame_.insert(key);
      break;
    case InputEvent::Kind::Up:
      if (pressed_.erase(key)) releasedThisFrame_.insert(key);
      break;
    case InputEvent::Kind::Move: mousePosition_ = {e.x, e.y}; break;
    case InputEvent::Kind::Axis: axes_[e.control] = e.x; break;
    case InputEvent::Kind::Wheel: wheel_ += e.y; break;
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
float InputState::Axis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

}  // namespace engine
