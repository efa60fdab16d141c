#include "game/UI/ModulePanel/Button_UI_Node_Branch.h"

#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/UI/ModulePanel/UI_Module_Panel.h"

bool Button_UI_Node_Branch::OpenModulePanel() {
  PopupManager* popups = PopupManager::instance();
  return popups && popups->InstantiatePopup<UI_Module_Panel>(UI_Module_Panel_Path) != nullptr;
}

void Button_UI_Node_Branch::OnStart() {
  SetClickAction([] { OpenModulePanel(); });
}
