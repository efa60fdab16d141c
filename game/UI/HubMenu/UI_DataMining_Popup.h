#pragma once
// The window the hub opens the data-mining screen in: the screen itself plus a close button
// and the cancel action (keyboard Esc, gamepad B).
//
//   PopupManager::instance()->InstantiatePopup<UI_DataMining_Popup>(UI_DataMining_Popup::kAddress);
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"

class UI_DataMining_Popup : public PopupBaseBehaviour {
 public:
  static constexpr const char* kAddress = Addresses::kDataMiningPopup;

  engine::Ref<SimpleButton> btn_Close;
  engine::Ref<engine::InputAction> cancelAction;

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnLateUpdate(float deltaTime) override;
  void OnInitUIElement() override;
  void OnClose(int closeCode) override;
};
