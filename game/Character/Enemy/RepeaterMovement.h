#pragma once
// Keeps the electric weapon's satellite in orbit around the player, starting straight above.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class RepeaterMovement : public HalcyBehaviour {
 public:
  engine::Ref<engine::Transform> target;
  float orbitBaseSpeed = 360, orbitSpeedRate = 1, orbitRadius = 1;
  bool orbitClockwise = false;
  float currentAngle = 0;

  void SetData(float speedRate, float radius) {
    orbitSpeedRate = speedRate;
    orbitRadius = radius;
  }
  void SetTarget(engine::Transform* t);

 protected:
  void OnStart() override {}
  void OnUpdate(float deltaTime) override;

 private:
  void Place();
};
