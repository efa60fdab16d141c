/*
 * Turns the electric stats of a weapon's total sheet into typed parameters for attacks that chain
 * between targets. Distance, decay, stun and angle sit in the shared base, while the weapon and
 * the static extra add chain counts from separate stat fields. Nothing is cached, so a change to
 * the sheet shows at the next read.
 */
#pragma once
// The parameters the electric weapon and the static extra share.
#include "game/Function/WeaponFunction/Function_WeaponBase.h"

class Function_Weapon_ElectricParams : public Function_WeaponBase {
 public:
  float electric_ChainDistance() const { return F(&StatBase::stat_electric_distance, 0.0f); }
  float electric_DamageDecayRate() const { return F(&StatBase::stat_electric_dmgdrop, 1.0f); }
  float electric_StunDuration() const { return F(&StatBase::stat_electric_shock, 0.0f); }
  float electric_ChainAngleLimit() const { return F(&StatBase::stat_electric_angle, 360.0f); }

 protected:
  using Function_WeaponBase::Function_WeaponBase;
};

// "Weapon_electric": the electric weapon.
class Function_Weapon_electric : public Function_Weapon_ElectricParams {
 public:
  Function_Weapon_electric() : Function_Weapon_ElectricParams("Weapon_electric") {}
  // Counts round halves to even: a stat of 2.5 gives 2 and 3.5 gives 4.
  int electric_MaxChainCount() const { return C(&StatBase::stat_electric_chaincount, 0); }
  int electric_ChainTargetCount() const { return C(&StatBase::stat_electric_chaintarget, 0); }
};

// "Extra_Static": a chance on every attack to strike a nearby enemy.
class Function_Weapon_Extra_Static : public Function_Weapon_ElectricParams {
 public:
  Function_Weapon_Extra_Static() : Function_Weapon_ElectricParams("Extra_Static") {}
  float static_Rate() const { return F(&StatBase::stat_static_rate, 0.0f); }
  // Separate from stat_electric_chaincount, so one sheet can hold different counts for both kinds.
  int static_ChainCount() const { return C(&StatBase::stat_static_chaincount, 0); }
  int static_ChainTarget() const { return C(&StatBase::stat_static_chaintarget, 0); }
};
