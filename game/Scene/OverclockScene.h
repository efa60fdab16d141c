#pragma once
// The overclock stage's controller: the stage's input owner (cancel or the disconnect
// button opens the pause popup), the saved game speed while the stage lives, the play time
// the goal counts, and the goal panel with its live values and countdown.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/Scene/StageClearFunction.h"

struct DataTable_Mode_Overclock;

class OverclockScene : public HalcyBehaviour {
 public:
  StageClearFunction stageClearFunction;
  engine::Ref<engine::InputAction> cancelAction;
  // The disconnect button's press; set by the scene, may be empty.
  std::function<void()> btn_Disconnect;
  std::string stageFunction;
  float countdown = 0.0f;

  // What the disconnect button does.
  void OnClickDisconnect();
  // Shows the panel of the row's goal kind with its targets; other kinds show none.
  void SetupGoalPanel(const DataTable_Mode_Overclock& row);

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnOnDestroy() override;
  // On a phone: the run controller's auto-pause.
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  void CountdownStep(engine::Text* label, float deltaTime);
  bool registered_ = false;
};
