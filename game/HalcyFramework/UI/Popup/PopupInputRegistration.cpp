/*
 * Enters one owner and its actions with the input manager and later undoes it, with registered_
 * telling whether there is anything to undo.
 */
#include "game/HalcyFramework/UI/Popup/PopupInputRegistration.h"

#include "game/HalcyFramework/Input/HalcyInputManager.h"

bool PopupInputRegistration::Register(engine::Component& owner,
                                      std::initializer_list<engine::Ref<engine::InputAction>> actions) {
  // Any earlier registration goes first, so even a call that then returns false leaves nothing
  // registered.
  Release();
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input) return false;
  owner_ = &owner;
  manager_ = input;
  registered_ = true;
  input->RegisterInputScript(&owner);
  for (const auto& action : actions) {
    if (!action) continue;
    action->Enable();
    input->RegisterInputActionReference(&owner, action);
  }
  input->SetInputScriptActive(&owner, true);
  return true;
}

void PopupInputRegistration::Release() {
  if (!registered_) return;
  // Cleared before the manager is called, so a nested Release returns at once.
  registered_ = false;
  // The popup's handle keeps its identity after its destruction, so its entry is still found.
  if (HalcyInputManager* input = manager_.Get()) input->UnregisterInputScript(owner_);
  manager_.Reset();
  owner_.Reset();
}
