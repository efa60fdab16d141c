/*
 * Ties three buttons to the opener's callbacks and lets a gamepad work them through
 * currentButtonIndex. The callbacks are looked up at click time, so they may be set after OnStart.
 * Confirm invokes the button's own click, so mouse and gamepad share one path.
 */
#include "game/UI/HubMenu/UI_NodeSceneMenu.h"

#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/UI/HubMenu/HubInputType.h"
#include "game/UI/HubMenu/MenuNavigation.h"

void UI_NodeSceneMenu::OnStart() {
  // This order is the order in which navigation steps through the buttons.
  list_Buttons = {btn_ExitToTitle, btn_Settings, btn_Resume};
  engine::Ref<UI_NodeSceneMenu> self(this);
  if (auto* b = btn_ExitToTitle.Get())
    b->SetClickAction([self] {
      if (!self) return;
      if (self->onExitToTitleAction) self->onExitToTitleAction();
      // Tested again because the callback may have destroyed the menu.
      if (self) self->PopupClose(PopupCloseCode::Plain);
    });
  if (auto* b = btn_Settings.Get())
    b->SetClickAction([self] {
      if (self && self->onSettingsAction) self->onSettingsAction();
    });
  if (auto* b = btn_Resume.Get())
    b->SetClickAction([self] {
      if (!self) return;
      if (self->onResumeAction) self->onResumeAction();
      if (self) self->PopupClose(PopupCloseCode::Plain);
    });
  inputRegistration.Register(*this, {navigateAction, confirmAction, cancelAction});
}

void UI_NodeSceneMenu::Select(int index) {
  // Stored before the range check, so an index without a usable button is still remembered but
  // moves no select box.
  currentButtonIndex = index;
  if (index < 0 || index >= static_cast<int>(list_Buttons.size())) return;
  SimpleButton* button = list_Buttons[static_cast<std::size_t>(index)].Get();
  if (!button || !button->selectableTransform) return;
  if (HalcyInputManager* input = HalcyInputManager::instance())
    input->MakeGlobalSelectBox(button->selectableTransform.Get());
}

void UI_NodeSceneMenu::OnLateUpdate(float /*deltaTime*/) {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this) || isClosing()) return;
  if (HubInputType(*input) != Enum_InputType::Gamepad) {
    // Leaving the gamepad drops the selection, so confirm does nothing until navigate picks a
    // button again.
    currentButtonIndex = -1;
    return;
  }
  const int count = static_cast<int>(list_Buttons.size());
  if (navigateAction && navigateAction->WasPressedThisFrame()) {
    const float y = navigateAction->ReadVector2().y;
    // Values within 0.1 of zero are ignored: -0.8 steps, -0.05 does not.
    if (y < -0.1f) Select(MenuNavigation::Step(currentButtonIndex, count, true));
    else if (y > 0.1f) Select(MenuNavigation::Step(currentButtonIndex, count, false));
  }
  if (confirmAction && confirmAction->WasPressedThisFrame() && currentButtonIndex >= 0 &&
      currentButtonIndex < count) {
    if (SimpleButton* b = list_Buttons[static_cast<std::size_t>(currentButtonIndex)].Get()) {
      engine::Ref<UI_NodeSceneMenu> self(this);
      b->InvokeClickButton();
      // The click may have destroyed this menu, and the cancel check below reads its members.
      if (!self) return;
    }
  }
  if (cancelAction && cancelAction->WasPressedThisFrame()) PopupClose(PopupCloseCode::Cancel);
}

void UI_NodeSceneMenu::OnClose(int closeCode) {
  PopupBaseBehaviour::OnClose(closeCode);
  inputRegistration.Release();
}
