#pragma once
// A named group of actions ("Player", "UI") that is enabled and disabled together.
// The map owns its actions.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"

namespace engine {

class InputActionMap {
 public:
  explicit InputActionMap(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  // A new action (disabled unless the map is enabled), with one binding when a path is given.
  InputAction& AddAction(const std::string& name, std::string_view binding = {});
  // Nothing when the map has no action of that name.
  InputAction* FindAction(std::string_view name) const;
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

  void Enable();
  void Disable();
  bool enabled() const { return enabled_; }

 private:
  std::string name_;
  std::vector<std::unique_ptr<InputAction>> actions_;
  bool enabled_ = false;
};

}  // namespace engine
