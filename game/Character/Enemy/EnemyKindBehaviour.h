#pragma once
// What the moving kinds share on top of the enemy base: their mover (added when missing),
// the player found by tag when no target was given, and the tuning row values.
#include "engine/core/Ref.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/EnemyMovement.h"

class EnemyKindBehaviour : public EnemyCharacterBehaviour {
 public:
  engine::Ref<EnemyMovement> enemyMovement;
  EnemyMovement& Movement() const { return *enemyMovement.Get(); }

 protected:
  void OnAwake() override;
  void OnStart() override;
  // value_01..07 of the row as floats; the fallback without a row.
  float Tuning(int column, float fallback) const;
};
