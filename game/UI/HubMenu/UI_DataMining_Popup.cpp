/*
 * Closes the data-mining window with the Cancel code, either from the close button or from the
 * cancel action.
 */
#include "game/UI/HubMenu/UI_DataMining_Popup.h"

#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"

void UI_DataMining_Popup::OnInitUIElement() {
  if (SimpleButton* close = btn_Close.Get())
    close->SetClickAction([this] { PopupClose(PopupCloseCode::Cancel); });
}

void UI_DataMining_Popup::OnStart() { inputRegistration.Register(*this, {cancelAction}); }

void UI_DataMining_Popup::OnLateUpdate(float /*deltaTime*/) {
  HalcyInputManager* input = HalcyInputManager::instance();
  // The action counts only while the input manager reports this popup as active, and a popup
  // already closing is not closed twice.
  if (!input || !input->IsInputScriptActive(this) || isClosing()) return;
  if (cancelAction && cancelAction->WasPressedThisFrame()) PopupClose(PopupCloseCode::Cancel);
}

void UI_DataMining_Popup::OnClose(int closeCode) {
  PopupBaseBehaviour::OnClose(closeCode);
  // Ends the registration made in OnStart.
  inputRegistration.Release();
}
