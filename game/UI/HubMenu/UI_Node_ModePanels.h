#pragma once
// The small mode panels on the node map. Overclock and benchmark open their entry popups
// (benchmark also the module panel) and hand the hub's input to them until they close; the
// training and extra-stage panels enter their stage directly through the loading transition.
//
//   panel.inputOwner = nodeScene;   // whose input script the popups switch off and back on
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"

// Opens a popup by address for a panel: its close action gives input back to the owner,
// whose input is switched off meanwhile. False when the popup cannot be created.
bool OpenHubPopup(const std::string& address, engine::Component* inputOwner);

class UI_Node_ModeOverclock : public HalcyUIBehaviour {
 public:
  engine::Ref<SimpleButton> btn_ModeLevel;
  engine::Ref<engine::Component> inputOwner;

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}
};

class UI_Node_ModeBenchmark : public HalcyUIBehaviour {
 public:
  static constexpr const char* kModulePanelAddress = Addresses::kModulePanel;
  engine::Ref<SimpleButton> btn_ModeLevel;
  engine::Ref<SimpleButton> btn_ModuleInventory;
  engine::Ref<engine::Component> inputOwner;

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}
};

class UI_Node_Mode_Dummy : public HalcyUIBehaviour {
 public:
  static constexpr const char* kDummyScene = Addresses::kDummyStageScene;
  engine::Ref<SimpleButton> btn_Enter;

  static engine::Task<> EnterDummyStageScene();

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}
};

class UI_Node_Mode_ExtraStage : public HalcyUIBehaviour {
 public:
  static constexpr const char* kExtraStageScene = Addresses::kExtraStageScene;
  int groupId = 0;
  engine::Ref<SimpleButton> btn_Enter;
  engine::Ref<SimpleButton> btn_Cleared;

  static engine::Task<> EnterExtraStageScene(int groupId);

 protected:
  void OnStart() override;
  void OnUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}
};
