#pragma once
// Keeps a set distance from the player and, once latched within range, drains the player at
// a fixed rate until the player gets beyond the disconnect range.
#include "game/Character/Enemy/EnemyKindBehaviour.h"

class RansomCharacterBehaviour : public EnemyKindBehaviour {
 public:
  float moveSpeed = 3, fireRate = 5, maintainDistance = 6, attackRange = 6.3f, accelerationRate = 10,
        rotationSpeed = 5, disconnectRange = 12;
  float fireCooldown = 0;
  bool isLatched = false;
  int drains = 0;

  RansomCharacterBehaviour() { SetDrift(0.3f, 0.3f, 0.3f); }

  void InitStatus() override;
  void Die(bool takeCall) override;

 protected:
  void OnUpdate(float deltaTime) override;
};
