#pragma once
// The extra stage's controller: starts the first phase, opens a phase's shift popup while
// its opening wait runs, and when the wait ends closes it, sets up the phase's goal (the
// statistics count from zero) and shows its goal panel. While a phase runs it counts the
// play time the goals use and shows the kills or hits against the goal and the countdown;
// both freeze during a wait and once the run is decided.
#include <string>

#include "engine/core/Ref.h"
#include "game/Scene/StageClearFunction.h"
#include "game/Scene/StageSceneController.h"

class PopupBaseBehaviour;

class ExtraStageScene : public StageSceneController {
 public:
  StageClearFunction stageClearFunction;
  std::string stageFunction;
  float countdown = 0;
  engine::Ref<PopupBaseBehaviour> extraPhaseShiftPopup;

  // A phase starts: its goal kind, its shift popup (a template address longer than five
  // characters), the goal panels hidden until the wait ends.
  void OnDataIdChanged(int dataId);
  // The phase's opening wait has ended.
  void OnWaitTimeEnd();

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;

 private:
  void SetUpGoalPanel();
  void CountdownStep(float deltaTime, const engine::Ref<engine::Text>& text);
};
