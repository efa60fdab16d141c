#pragma once
// The hub's menu popup: exit to the title, settings, resume. The opener supplies the three
// actions; exit and resume close the menu (code 0), settings leaves it open. With a gamepad
// the navigate stick moves a wrapping selection, confirm presses it, cancel closes (44).
//
//   auto* menu = PopupManager::instance()->InstantiatePopup<UI_NodeSceneMenu>(UI_NodeSceneMenu::kAddress);
//   menu->SetOnExitToTitleAction([] { /* leave */ });
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"

class UI_NodeSceneMenu : public PopupBaseBehaviour {
 public:
  static constexpr const char* kAddress = Addresses::kMenuPopup;

  engine::Ref<SimpleButton> btn_ExitToTitle;
  engine::Ref<SimpleButton> btn_Settings;
  engine::Ref<SimpleButton> btn_Resume;
  engine::Ref<engine::InputAction> navigateAction;
  engine::Ref<engine::InputAction> confirmAction;
  engine::Ref<engine::InputAction> cancelAction;
  std::vector<engine::Ref<SimpleButton>> list_Buttons;
  int currentButtonIndex = -1;
  std::function<void()> onExitToTitleAction;
  std::function<void()> onSettingsAction;
  std::function<void()> onResumeAction;

  void SetOnExitToTitleAction(std::function<void()> a) { onExitToTitleAction = std::move(a); }
  void SetOnSettingsAction(std::function<void()> a) { onSettingsAction = std::move(a); }
  void SetOnResumeAction(std::function<void()> a) { onResumeAction = std::move(a); }

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnLateUpdate(float deltaTime) override;
  void OnInitUIElement() override {}
  void OnClose(int closeCode) override;

 private:
  void Select(int index);
};
