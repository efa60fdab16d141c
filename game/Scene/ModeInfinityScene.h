#pragma once
// The infinity stage's controller: the stage's input owner; cancel (or the disconnect
// button) opens the pause popup; the earned-currency marker shows whether the level was
// cleared before.
#include <array>

#include "engine/core/Ref.h"
#include "game/Scene/StageSceneController.h"

class ModeInfinityScene : public StageSceneController {
 public:
  // [0] shown when the level is already cleared, [1] when not.
  std::array<engine::Ref<engine::GameObject>, 2> obj_EarnedCurrency;

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
};
