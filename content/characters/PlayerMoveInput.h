#pragma once
// Binds the player's Character2DController to the real input: the "Move" action (WASD, arrows,
// left stick, d-pad) owned through HalcyInputManager, the on-screen joystick, the mouse or the
// first touch for pointer-follow, and the device in use. Runs before the controller each frame.
//
//   player.AddComponent<PlayerMoveInput>().controller = &controller;
#include <memory>

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "game/Character/Character2DController.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"

class PlayerMoveInput : public HalcyBehaviour {
 public:
  engine::Ref<Character2DController> controller;

  engine::InputAction* moveAction() const { return moveAction_.get(); }
  int ExecutionOrder() const override { return -10; }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnStopUpdate() override { SyncInputType(); }
  void OnOnDestroy() override;

 private:
  void SyncInputType();

  std::unique_ptr<engine::InputAction> moveAction_;
  // Taken once: asking for the manager while the scene closes would make a new one.
  engine::Ref<HalcyInputManager> inputManager_;
};
