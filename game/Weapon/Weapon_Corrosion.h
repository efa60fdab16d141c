#pragma once
// The corrosion weapon: one field for the stage around the player, started on the first
// attack; later attacks only give the static extra its chance.
#include "game/Weapon/WeaponBase.h"

class Weapon_Corrosion : public WeaponBase {
 public:
  engine::Ref<CorrosionBase> corrosion;

  void OnWeaponStart() override;
  void OnWeaponUpdate(float deltaTime) override;
  bool OnAttack(BaseCharacterBehaviour* target) override;

 protected:
  bool AttackWeapon(BaseCharacterBehaviour* target) override {
    // The field keeps running whatever the static extra's roll did.
    OnAttack(target);
    return true;
  }
};
