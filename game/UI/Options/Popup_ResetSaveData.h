#pragma once
// The notice after a save reset: submit or its confirm button closes it (code 44).
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"

class Popup_ResetSaveData : public PopupBaseBehaviour {
 public:
  static constexpr int kConfirmCode = 44;
  engine::Ref<engine::InputAction> input_Submit;
  engine::Ref<SimpleButton> btn_Confirm;

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnInitUIElement() override {}
  void OnClose(int closeCode) override;
};
