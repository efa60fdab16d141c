#pragma once
// What the moving kinds share on top of the enemy base: their mover (added when missing),
// the player found by tag when no target was given, the tuning row values, and the noisy
// drift of the kinds that wander while they move slowly.
#include <initializer_list>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/EnemyMovement.h"

class EnemyKindBehaviour : public EnemyCharacterBehaviour {
 public:
  // The drift: noise of noiseAmplitude at noiseFrequency, added while the speed is under
  // noiseSpeedThreshold; each drifting enemy rolls its own offset into the noise at awake.
  float noiseSpeedThreshold = 0, noiseFrequency = 0, noiseAmplitude = 0;
  engine::Vector2 noiseOffset{};

 private:
  bool drifts_ = false;

 public:
  // Last, next to the kind's own fields: every kind steers it every frame.
  engine::Ref<EnemyMovement> enemyMovement;
  EnemyMovement& Movement() const { return *enemyMovement.Get(); }

 protected:
  void OnAwake() override;
  void OnStart() override;
  // value_01..07 of the row as floats; the fallback without a row.
  float Tuning(int column, float fallback) const;
  // Reads value_01, value_02 ... into the fields in order; a null field skips its column,
  // and without a row every field keeps its value.
  void ReadTuning(std::initializer_list<float*> fields) const;

  // Makes this kind drift (called from its constructor).
  void SetDrift(float speedThreshold, float frequency, float amplitude);
  // The velocity with the drift added when the speed is slow enough.
  engine::Vector3 WithDrift(engine::Vector3 velocity, float speed) const;
  // Eases currentSpeed toward `desired` by at most acceleration * deltaTime and moves along
  // `offset` at it, drift included; a velocity of almost nothing stops the mover.
  void ApproachAlong(EnemyMovement& m, engine::Vector3 offset, float desired, float acceleration,
                     float deltaTime);
};
