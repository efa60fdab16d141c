#include "game/UI/Options/Popup_ResetSaveData.h"

void Popup_ResetSaveData::OnStart() {
  inputRegistration.Register(*this, {input_Submit});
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
  inputRegistration.Release();
}
