#pragma once
// The parameters the corrosion weapon and the poison extra share.
#include "game/Function/WeaponFunction/Function_WeaponBase.h"

class Function_Weapon_CorrosionParams : public Function_WeaponBase {
 public:
  int corrosion_MaxStack() const { return C(&StatBase::stat_corrosion_maxstack, 0); }
  float corrosion_DamageInterval() const { return F(&StatBase::stat_corrosion_dmg_interval, 1.0f); }
  float corrosion_Duration() const { return F(&StatBase::stat_corrosion_duration, 0.0f); }

 protected:
  using Function_WeaponBase::Function_WeaponBase;
};

// "Weapon_corrosion": the corrosion weapon.
class Function_Weapon_corrosion : public Function_Weapon_CorrosionParams {
 public:
  Function_Weapon_corrosion() : Function_Weapon_CorrosionParams("Weapon_corrosion") {}
};

// "Extra_Poison": a chance on every hit to add a poison corrosion stack.
class Function_Weapon_Extra_Poison : public Function_Weapon_CorrosionParams {
 public:
  Function_Weapon_Extra_Poison() : Function_Weapon_CorrosionParams("Extra_Poison") {}
  float poison_chance_Rate() const { return F(&StatBase::stat_poison_rate, 0.0f); }
};
