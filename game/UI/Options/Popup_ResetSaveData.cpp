#include "game/UI/Options/Popup_ResetSaveData.h"

#include "game/HalcyFramework/Input/HalcyInputManager.h"

void Popup_ResetSaveData::OnStart() {
  if (HalcyInputManager* input = HalcyInputManager::instance()) {
    input->RegisterInputScript(this);
    if (input_Submit) {
      input_Submit->Enable();
      input->RegisterInputActionReference(this, input_Submit);
    }
    input->SetInputScriptActive(this, true);
  }
  if (btn_Confirm) {
    engine::Ref<Popup_ResetSaveData> self(this);
    btn_Confirm->SetClickAction([self] {
      if (self) self->PopupClose(kConfirmCode);
    });
  }
}

void Popup_ResetSaveData::OnUpdate(float /*deltaTime*/) {
  // The notice answers submit whoever owns the input: it is the only thing on screen.
  if (input_Submit && input_Submit->WasPressedThisFrame()) PopupClose(kConfirmCode);
}

void Popup_ResetSaveData::OnClose(int closeCode) {
  PopupBaseBehaviour::OnClose(closeCode);
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->UnregisterInputScript(this);
}
