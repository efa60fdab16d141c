/*
 * Creates each input action on the heap and keeps it in the component's list, so pointers already
 * handed out survive the list's growth.
 */
#include "content/boot/InputActionSet.h"

namespace content::boot {

engine::InputAction* InputActionSet::Make(const std::string& name, const std::vector<std::string>& bindings,
                                          bool move) {
  actions_.push_back(std::make_unique<engine::InputAction>(name));
  engine::InputAction* a = actions_.back().get();
  if (move) a->AddMoveBindings();
  for (const auto& b : bindings) a->AddBinding(b);
  return a;
}

}  // namespace content::boot
