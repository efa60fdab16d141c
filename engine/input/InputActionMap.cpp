/*
 * Keeps the map's enabled flag and its actions in step, both when the map is switched and when an
 * action joins later.
 */
#include "engine/input/InputActionMap.h"

namespace engine {

InputAction& InputActionMap::AddAction(const std::string& name, std::string_view binding) {
  // Each action has its own allocation, so the returned reference survives growth of the vector.
  auto& action = *actions_.emplace_back(std::make_unique<InputAction>(name));
  if (!binding.empty()) action.AddBinding(binding);
  if (enabled_) action.Enable();
  return action;
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
  for (const auto& a : actions_)
    if (a->name() == name) return a.get();
  return nullptr;
}

void InputActionMap::Enable() {
  enabled_ = true;
  for (auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
  enabled_ = false;
  for (auto& a : actions_) a->Disable();
}

}  // namespace engine
