#pragma once
// The benchmark stage's controller: the stage's input owner (cancel or the disconnect
// button opens the pause popup), the saved game speed while the stage lives, and the
// remaining descent time on the HUD, counting down once the first firewall stands.
#include <functional>

#include "game/Scene/StageSceneController.h"

class BenchmarkScene : public StageSceneController {
 public:
  // Shows the remaining time ("{0:0.0}"); set by the scene, may be empty.
  std::function<void(float)> t_benchmark_Time;
  float gameTime = 0;
  int state = 0;  // 0 before the first enemy exists, 1 while the time counts down

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
};
