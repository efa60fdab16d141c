#pragma once
// "Weapon_projectile": the projectile weapon, its projectiles and fragments.
#include "game/Function/WeaponFunction/Function_Weapon_ProjectileParams.h"

class Function_Weapon_projectile : public Function_Weapon_ProjectileParams {
 public:
  Function_Weapon_projectile() : Function_Weapon_ProjectileParams("Weapon_projectile") {}
};
