#pragma once
// Keeps a set distance from the player and, once latched within range, drains the player at
// a fixed rate until the player gets beyond the disconnect range.
#include "game/Character/Enemy/EnemyKindBehaviour.h"

class RansomCharacterBehaviour : public EnemyKindBehaviour {
 public:
  float moveSpeed = 3, fireRate = 5, maintainDistance = 6, attackRange = 6.3f, accelerationRate = 10,
        rotationSpeed = 5, disconnectRange = 12;
  float noiseSpeedThreshold = 0.3f, noiseFrequency = 0.3f, noiseAmplitude = 0.3f;
  float fireCooldown = 0;
  engine::Vector2 noiseOffset{};
  bool isLatched = false;
  int drains = 0;

  void InitStatus() override;
  void Die(bool takeCall) override;

 protected:
  void OnAwake() override;
  void OnUpdate(float deltaTime) override;
};
