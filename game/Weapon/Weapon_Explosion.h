#pragma once
// The explosion weapon: one explosion for the stage, following the player; each time the
// cool-down runs out it starts a new cycle, and retries next frame while a cycle still runs.
#include "game/Weapon/WeaponBase.h"

class Weapon_Explosion : public WeaponBase {
 public:
  engine::Ref<ExplosionBase> explosion;

  void OnWeaponStart() override;
  void OnWeaponUpdate(float deltaTime) override;
  bool OnAttack(BaseCharacterBehaviour* target) override;

 protected:
  bool AttackWeapon(BaseCharacterBehaviour* target) override { return OnAttack(target); }
};
