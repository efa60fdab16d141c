#pragma once
// The projectile weapon: when ready, aims at the closest enemy in range by collider surface
// and fires its fan of pooled projectiles.
#include <vector>

#include "game/Weapon/WeaponBase.h"

class Weapon_Projectile : public WeaponBase {
 public:
  void OnWeaponUpdate(float deltaTime) override;

 protected:
  bool AttackWeapon(BaseCharacterBehaviour* target) override;

 private:
  std::vector<float> launchAngles_;
};
