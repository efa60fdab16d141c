#pragma once
// Moves in decelerating surges aimed roughly at the player, waits, surges again, and bites
// what it touches while surging.
#include "game/Character/Enemy/EnemyKindBehaviour.h"

class WormCharacterBehaviour : public EnemyKindBehaviour {
 public:
  // What a frame reads first; the values read only when a surge starts after them.
  bool isWaitingForReset = false;
  float decelerationTimer = 0, resetTimer = 0;
  float currentAttackDelay = 0;
  engine::Vector3 currentDirection{};
  float initialSpeed = 5, attackDelay = 0.5f, decelerationTime = 2;
  float speedResetThreshold = 1;
  float speedResetDelay = 1, directionChangeAngle = 30;
  int surges = 0;

  void InitStatus() override;
  void Die(bool takeCall) override;
  // The damage is worked out only when something is in reach (most frames nothing is).
  bool Attack() { return !triggerBodyCache.empty() && ContactAttack(GetFinalDamage()); }

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;

 private:
  void NewSurge();
};
