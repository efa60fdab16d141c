/*
 * Alternates between a surge, whose speed falls with time, and a pause, with isWaitingForReset
 * telling which one runs. NewSurge starts each surge, first from OnStart and later from OnUpdate
 * once the pause timer has run out.
 */
#include "game/Character/Enemy/WormCharacterBehaviour.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "game/Character/Enemy/KindMath.h"
#include "game/Ingame/IngameManager.h"

void WormCharacterBehaviour::InitStatus() {
  ReadTuning({&initialSpeed, &attackDelay, &decelerationTime, &speedResetDelay, &directionChangeAngle});
  EnemyCharacterBehaviour::InitStatus();
}

void WormCharacterBehaviour::OnStart() {
  EnemyKindBehaviour::OnStart();
  NewSurge();
}

void WormCharacterBehaviour::NewSurge() {
  isWaitingForReset = false;
  decelerationTimer = 0;
  currentSpeed = initialSpeed;
  engine::Vector3 dir = currentDirection;
  if (playerTransform)
    dir = kind::Normalized(kind::Planar(transform().position(), playerTransform->position()));
  // The direction is still zero on a first surge without a target. Turning a zero vector leaves it
  // zero, so up stands in.
  if (dir.x == 0 && dir.y == 0) dir = {0, 1, 0};
  currentDirection = kind::Turned(dir, engine::Random::Range(-directionChangeAngle, directionChangeAngle));
  Movement().SetDirection(currentDirection);
  ++surges;
}

void WormCharacterBehaviour::OnUpdate(float deltaTime) {
  EnemyMovement& m = Movement();
  CombatRun* run = Run();
  if (run && run->IsGameOver()) {
    m.SetMoveable(false);
    return;
  }
  if (isDead) return;
  m.SetMoveable(!IsAbnormal(Enum_Abnormal::Shock));
  if (isWaitingForReset) {
    resetTimer -= deltaTime;
    if (resetTimer <= 0) NewSurge();
    else m.StopMovement();
    return;
  }
  decelerationTimer += deltaTime;
  // A linear fall from 1 to 0 over the deceleration time.
  const float speed = initialSpeed * (1.0f - std::clamp(decelerationTimer / decelerationTime, 0.0f, 1.0f));
  currentSpeed = speed;
  // With the default values the threshold of 1 is met after 1.6 s, as 5 * (1 - 1.6 / 2) = 1; the
  // pause then lasts 1 s.
  if (speed <= speedResetThreshold) {
    isWaitingForReset = true;
    resetTimer = speedResetDelay;
    currentSpeed = 0;
    m.StopMovement();
  } else {
    m.SetMovement(speed, currentDirection);
    m.RotateTowardsMovementDirection(0);
  }
  if (currentAttackDelay <= 0) {
    // Only a bite that lands starts the delay; a miss leaves the timer at or below zero, so the
    // next surging frame tries again.
    if (Attack()) currentAttackDelay = attackDelay;
  } else {
    currentAttackDelay -= deltaTime;
  }
}

void WormCharacterBehaviour::Die(bool takeCall) {
  if (!isDead) Movement().StopMovement();
  EnemyCharacterBehaviour::Die(takeCall);
}
