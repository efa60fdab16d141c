#pragma once
// The training stage's target: stands still (no push or pull moves it off its spawn point),
// flashes when hit and lets the player measure damage; while invincible it keeps its health
// but every hit still counts.
#include "game/Character/EnemyCharacterBehaviour.h"

class DummyEnemyChatacterBehaviour : public EnemyCharacterBehaviour {
 public:
  void InitStatus() override {
    maxHealth = enemyStat.maxHp;
    currentHealth = maxHealth;
  }
  bool IsImmovable() const override { return true; }

 protected:
  void OnAwake() override {}
  void OnUpdate(float /*deltaTime*/) override {}
};
