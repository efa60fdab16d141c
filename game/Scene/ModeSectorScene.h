#pragma once
// The sector stage's controller: the stage's input owner. Cancel (or the disconnect
// button) opens the run's pause popup; the saved game speed plays while the stage lives;
// the earned-currency marker and the sector's stage number show on the HUD.
#include <array>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class ModeSectorScene : public HalcyBehaviour {
 public:
  engine::Ref<engine::InputAction> cancelAction;
  engine::Ref<engine::Text> t_StageCount;
  // [0] shown when the sector is already cleared, [1] when not.
  std::array<engine::Ref<engine::GameObject>, 2> obj_EarnedCurrency;
  // The disconnect button's press; set by the scene, may be empty.
  std::function<void()> btn_Disconnect;

  // The game speed the stage plays at: the saved rate, or 1 when it is not a usable number.
  static float StageSpeed(float savedRate);

  // What the disconnect button does.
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
