#pragma once
// The overclock stage's controller: the stage's input owner (cancel or the disconnect
// button opens the pause popup), the saved game speed while the stage lives, the play time
// the goal counts, and the goal panel with its live values and countdown.
#include <functional>
#include <string>

#include "game/Scene/StageClearFunction.h"
#include "game/Scene/StageSceneController.h"

struct DataTable_Mode_Overclock;

class OverclockScene : public StageSceneController {
 public:
  StageClearFunction stageClearFunction;
  std::string stageFunction;
  float countdown = 0.0f;

  // Shows the panel of the row's goal kind with its targets; other kinds show none.
  void SetupGoalPanel(const DataTable_Mode_Overclock& row);

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;

 private:
  void CountdownStep(engine::Text* label, float deltaTime);
};
