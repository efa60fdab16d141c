#pragma once
// The training stage's controller: counts play time while the stage runs, opens the pause
// popup on cancel, and with a gamepad hands the input to the training panel on the menu
// action (ignoring its own input for five active frames once it has it back). The training
// stage never ends by itself: nothing wins it, and a death opens no popup.
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "game/Scene/StageSceneController.h"

class UI_DummyStagePanel;

class DummyStageScene : public StageSceneController {
 public:
  engine::Ref<UI_DummyStagePanel> ui_DummyStagePanel;
  engine::Ref<engine::InputAction> menuAction;
  int elapsedFrame = 0;

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
};
