/*
 * Gives moving enemies their shared setup, tuning lookup and eased steering. A kind passes its
 * fields to ReadTuning, then hands an offset and a wanted speed to ApproachAlong, which adjusts
 * currentSpeed, adds drift and drives the mover. OnAwake has to run before Movement() is used,
 * because it fills the reference that Movement() dereferences.
 */
#include "game/Character/Enemy/EnemyKindBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Character/Enemy/KindMath.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/Ingame/IngameManager.h"

void EnemyKindBehaviour::OnAwake() {
  if (!enemyMovement) {
    EnemyMovement* m = GetComponent<EnemyMovement>();
    enemyMovement = m ? m : &engine::AddComponentTo<EnemyMovement>(gameObject());
  }
  InitScale();
  // Rolled only for drifting kinds, so SetDrift has to come before awake.
  if (drifts_) noiseOffset = {engine::Random::Range(0.0f, 100.0f), engine::Random::Range(0.0f, 100.0f)};
}

void EnemyKindBehaviour::OnStart() {
  EnemyCharacterBehaviour::OnStart();
  if (!playerTransform) {
    IngameManager* run = IngameManager::instance();
    PlayerCharacterBehaviour* p = run ? run->player.Get() : nullptr;
    if (p && p->CompareTag("Player")) playerTransform = &p->transform();
    else engine::Log::Warning("플레이어를 찾을 수 없습니다!");
  }
}

float EnemyKindBehaviour::Tuning(int column, float fallback) const {
  if (!enemyData) return fallback;
  const BigDouble* values[] = {&enemyData->value_01, &enemyData->value_02, &enemyData->value_03,
                               &enemyData->value_04, &enemyData->value_05, &enemyData->value_06,
                               &enemyData->value_07};
  // Columns count from 1, so column 3 reads values[2]; a column outside 1..7 gives the fallback.
  return column >= 1 && column <= 7 ? values[column - 1]->ToFloat() : fallback;
}

void EnemyKindBehaviour::ReadTuning(std::initializer_list<float*> fields) const {
  int column = 1;
  for (float* field : fields) {
    if (field) *field = Tuning(column, *field);
    ++column;
  }
}

void EnemyKindBehaviour::SetDrift(float speedThreshold, float frequency, float amplitude) {
  noiseSpeedThreshold = speedThreshold;
  noiseFrequency = frequency;
  noiseAmplitude = amplitude;
  drifts_ = true;
}

engine::Vector3 EnemyKindBehaviour::WithDrift(engine::Vector3 velocity, float speed) const {
  // The absolute value lets a slow retreat drift as well as a slow approach.
  if (!drifts_ || std::fabs(speed) >= noiseSpeedThreshold) return velocity;
  const float t = engine::Time::time();
  // Shifts the 0..1 noise to -1..1 before scaling: with amplitude 0.3, a sample of 0.75 adds 0.15.
  velocity.x += (kind::Noise(noiseOffset.x + t * noiseFrequency, noiseOffset.y) - 0.5f) * 2 * noiseAmplitude;
  velocity.y += (kind::Noise(noiseOffset.x, noiseOffset.y + t * noiseFrequency) - 0.5f) * 2 * noiseAmplitude;
  return velocity;
}

void EnemyKindBehaviour::ApproachAlong(EnemyMovement& m, engine::Vector3 offset, float desired,
                                       float acceleration, float deltaTime) {
  const float step = acceleration * deltaTime;
  // With acceleration 10 and a 0.02 s frame, the speed changes by at most 0.2. A negative speed
  // reverses the direction along the offset.
  currentSpeed += std::clamp(desired - currentSpeed, -step, step);
  const engine::Vector3 v = WithDrift(kind::Normalized(offset) * currentSpeed, currentSpeed);
  // The mover gets the length of the final velocity, since drift changes the speed and
  // currentSpeed may be negative.
  if (kind::Length(v) > 0.01f) m.SetMovement(kind::Length(v), v);
  else m.StopMovement();
}
