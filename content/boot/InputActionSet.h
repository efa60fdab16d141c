#pragma once
// The input actions a popup or screen reads, owned by a component on its root so they live
// exactly as long as the objects that hold pointers to them.
//
//   auto& actions = root.AddComponent<InputActionSet>();
//   popup.cancelAction = actions.Make("Cancel", {"<Keyboard>/escape", "<Gamepad>/buttonEast"});
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/InputAction.h"

namespace content::boot {

class InputActionSet : public engine::Behaviour {
 public:
  // A new action with these bindings; `move` adds the arrow keys, d-pad and left stick first.
  engine::InputAction* Make(const std::string& name, const std::vector<std::string>& bindings,
                            bool move = false);

 private:
  std::vector<std::unique_ptr<engine::InputAction>> actions_;
};

}  // namespace content::boot
