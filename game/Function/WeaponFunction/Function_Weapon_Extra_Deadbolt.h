#pragma once
// "Extra_Deadbolt": projectiles from a killed enemy to the nearest living ones.
#include "game/Function/WeaponFunction/Function_Weapon_ProjectileParams.h"

class Function_Weapon_Extra_Deadbolt : public Function_Weapon_ProjectileParams {
 public:
  Function_Weapon_Extra_Deadbolt() : Function_Weapon_ProjectileParams("Extra_Deadbolt") {}
  float deadbolt_Rate() const { return F(&StatBase::stat_deadbolt_rate, 0.0f); }
  int deadbolt_Count() const { return C(&StatBase::stat_deadbolt_count, 0); }
};
