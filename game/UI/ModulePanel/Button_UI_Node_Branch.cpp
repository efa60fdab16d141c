#include "game/UI/ModulePanel/Button_UI_Node_Branch.h"

#include "engine/core/SceneQueries.h"
#include "game/Scene/NodeScene.h"
#include "game/UI/HubMenu/UI_Node_ModePanels.h"

bool Button_UI_Node_Branch::OpenModulePanel() {
  // The hub's controller gets its input back when the panel closes.
  return OpenHubPopup(UI_Module_Panel_Path, engine::FindFirstObjectByType<NodeScene>());
}

void Button_UI_Node_Branch::OnStart() {
  SetClickAction([] { OpenModulePanel(); });
}
