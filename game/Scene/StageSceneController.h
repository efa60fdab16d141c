#pragma once
// What the overclock, benchmark, extra-stage, infinity and training stage controllers share: they are the
// stage's input owner (registered at start, active five frames later, withdrawn when destroyed), the saved
// game speed plays while the stage lives, and cancel (or the disconnect button) opens the run's pause popup
// while the run is undecided and no pause popup is open.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class IngameManager;

class StageSceneController : public HalcyBehaviour {
 public:
  engine::Ref<engine::InputAction> cancelAction;
  // The disconnect button's press; set by the scene, may be empty.
  std::function<void()> btn_Disconnect;

  // What the disconnect button does: the run's pause popup, owned by this controller.
  void OnClickDisconnect();

 protected:
  // Registration, game speed and the cancel action; the mode's own steps follow it.
  void BeginStage();
  // Writes the game speed to the engine's time scale.
  void FinishStart();
  // The cancel check with its state tests.
  void CancelCheck();
  // Cancel pressed this frame with no pause popup open: presses the disconnect button and
  // says so.
  bool PressCancelIfAsked(const IngameManager& run);
  static bool IsDecided(const IngameManager& run);
  void OnOnDestroy() override;
  // On a phone: the run controller's auto-pause.
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  bool registered_ = false;
};
