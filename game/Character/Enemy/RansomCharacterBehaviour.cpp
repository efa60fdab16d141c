/*
 * Steers toward the kept distance, updates the latch and then drains on a cooldown, in that order
 * on each active frame.
 */
#include "game/Character/Enemy/RansomCharacterBehaviour.h"

#include <algorithm>

#include "game/Character/Enemy/KindMath.h"

void RansomCharacterBehaviour::InitStatus() {
  ReadTuning({&moveSpeed, &fireRate, &maintainDistance, &attackRange, &accelerationRate, &rotationSpeed,
              &disconnectRange});
  EnemyCharacterBehaviour::InitStatus();
}

void RansomCharacterBehaviour::OnUpdate(float deltaTime) {
  EnemyMovement& m = Movement();
  if (!KindPreamble(m) || IsAbnormal(Enum_Abnormal::Shock)) return;
  const engine::Vector3 offset = kind::Planar(transform().position(), playerTransform->position());
  const float d = kind::Length(offset);
  // Two thresholds stop flicker: by default it latches at 6.3 and lets go beyond 12, so at 8 it
  // keeps its current state.
  if (isLatched && d > disconnectRange) isLatched = false;
  else if (!isLatched && d <= attackRange) isLatched = true;
  // With the defaults, distance 9 gives 1.5, 6 gives 0 and 3 gives -1.5, a retreat.
  const float desired = moveSpeed * std::clamp((d - maintainDistance) / maintainDistance, -1.0f, 1.0f);
  ApproachAlong(m, offset, desired, accelerationRate, deltaTime);
  if (d > 0) m.RotateTowardsTarget(playerTransform->position(), rotationSpeed, -90);
  if (!isLatched) return;
  // Runs only while latched, so unlatching freezes the remaining wait. At fireRate 5 the wait is
  // 0.2 s.
  fireCooldown -= deltaTime;
  if (fireCooldown <= 0) {
    PlayAudio(Enum_EnemyEvent::Ransom_Drain, 1.0f);
    if (BaseCharacterBehaviour* target = TargetCharacter(); target && !target->IsDead()) {
      target->TakeDamage(GetFinalDamage());
      ++drains;
    }
    fireCooldown = 1.0f / fireRate;
  }
}

void RansomCharacterBehaviour::Die(bool takeCall) {
  if (!isDead) Movement().StopMovement();
  EnemyCharacterBehaviour::Die(takeCall);
}
