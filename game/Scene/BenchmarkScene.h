#pragma once
// The benchmark stage's controller: the stage's input owner (cancel or the disconnect
// button opens the pause popup), the saved game speed while the stage lives, and the
// remaining descent time on the HUD, counting down once the first firewall stands.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class BenchmarkScene : public HalcyBehaviour {
 public:
  engine::Ref<engine::InputAction> cancelAction;
  // Shows the remaining time ("{0:0.0}"); set by the scene, may be empty.
  std::function<void(float)> t_benchmark_Time;
  std::function<void()> btn_Disconnect;
  float gameTime = 0;
  int state = 0;  // 0 before the first enemy exists, 1 while the time counts down

  void OnClickDisconnect();

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnOnDestroy() override;
  // On a phone: the run controller's auto-pause.
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  bool registered_ = false;
};
