#pragma once
// The node map's module button: every click opens a new module panel.
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/UI/Button/ButtonBaseBehaviour.h"

class Button_UI_Node_Branch : public ButtonBaseBehaviour {
 public:
  static constexpr const char* UI_Module_Panel_Path = Addresses::kModulePanel;
  // Opens the panel; false when it cannot be created.
  static bool OpenModulePanel();

 protected:
  void OnInitUIElement() override {}
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
};
