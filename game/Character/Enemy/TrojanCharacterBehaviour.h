#pragma once
// Crosses the arena in a straight line and bites on contact; killed, it bursts into smaller,
// weaker children that chase the player. Leaving the arena removes it without a kill, and a
// Trojan killed by the win sweep does not split.
#include "game/Character/Enemy/EnemyKindBehaviour.h"

class TrojanCharacterBehaviour : public EnemyKindBehaviour {
 public:
  float initialSpeed = 5, attackDelay = 0.5f, splitScale = 0.6f, splitMoveSpeedMultiplier = 1.2f;
  int splitCount = 3;
  engine::Vector2 positiveRotationSpeedRange{90, 180}, negativeRotationSpeedRange{-180, -90};
  engine::Vector2 moveSpeedMultiplierRange{0.5f, 1}, splitSizeMultiplierRange{0.8f, 1.2f},
      targetZoneSize{7, 7};
  float currentAttackDelay = 0;
  engine::Vector3 currentDirection{};
  float currentRotationSpeed = 0, currentMoveSpeed = 0;
  bool canSplit = true;
  float splitKnockbackDuration = 0.5f, splitKnockbackDistance = 1, splitMoveDelayTime = 0;

  void InitStatus() override;
  void InitScale() override;
  void BeforeDie() override;
  void Die(bool takeCall) override;
  bool Attack();

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
};
