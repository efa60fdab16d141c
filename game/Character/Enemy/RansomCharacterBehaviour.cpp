#include "game/Character/Enemy/RansomCharacterBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "game/Character/Enemy/KindMath.h"

void RansomCharacterBehaviour::OnAwake() {
  EnemyKindBehaviour::OnAwake();
  noiseOffset = {engine::Random::Range(0.0f, 100.0f), engine::Random::Range(0.0f, 100.0f)};
}

void RansomCharacterBehaviour::InitStatus() {
  moveSpeed = Tuning(1, moveSpeed);
  fireRate = Tuning(2, fireRate);
  maintainDistance = Tuning(3, maintainDistance);
  attackRange = Tuning(4, attackRange);
  accelerationRate = Tuning(5, accelerationRate);
  rotationSpeed = Tuning(6, rotationSpeed);
  disconnectRange = Tuning(7, disconnectRange);
  EnemyCharacterBehaviour::InitStatus();
}

void RansomCharacterBehaviour::OnUpdate(float deltaTime) {
  EnemyMovement& m = Movement();
  if (!KindPreamble(m) || IsAbnormal(Enum_Abnormal::Shock)) return;
  const engine::Vector3 offset = kind::Planar(transform().position(), playerTransform->position());
  const float d = kind::Length(offset);
  if (isLatched && d > disconnectRange) isLatched = false;
  else if (!isLatched && d <= attackRange) isLatched = true;
  const float desired = moveSpeed * std::clamp((d - maintainDistance) / maintainDistance, -1.0f, 1.0f);
  const float step = accelerationRate * deltaTime;
  currentSpeed += std::clamp(desired - currentSpeed, -step, step);
  engine::Vector3 v = kind::Normalized(offset) * currentSpeed;
  if (std::fabs(currentSpeed) < noiseSpeedThreshold) {
    const float t = engine::Time::time();
    v.x += (kind::Noise(noiseOffset.x + t * noiseFrequency, noiseOffset.y) - 0.5f) * 2 * noiseAmplitude;
    v.y += (kind::Noise(noiseOffset.x, noiseOffset.y + t * noiseFrequency) - 0.5f) * 2 * noiseAmplitude;
  }
  if (kind::Length(v) > 0.01f) m.SetMovement(kind::Length(v), v);
  else m.StopMovement();
  if (d > 0) m.RotateTowardsTarget(playerTransform->position(), rotationSpeed, -90);
  if (!isLatched) return;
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
