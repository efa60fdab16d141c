/*
 * Gives the grenade extra its throw, flight and fuse values, read afresh from the weapon's total
 * sheet at each call.
 */
#pragma once
// "Extra_Grenade": grenades thrown on a timer.
#include "game/Function/WeaponFunction/Function_WeaponBase.h"

class Function_Weapon_Extra_Grenade : public Function_WeaponBase {
 public:
  Function_Weapon_Extra_Grenade() : Function_WeaponBase("Extra_Grenade") {}
  // This and the decay rate come from the same stat fields as the explosion weapon's, so a change
  // to those stats reaches both kinds.
  float explosion_AdditionalInterval() const { return F(&StatBase::stat_explosion_extra_interval, 1.0f); }
  float explosion_DamageDecayRate() const { return F(&StatBase::stat_explosion_rangedrop_rate, 1.0f); }
  float grenade_AtkSpd() const { return F(&StatBase::stat_grenade_atkspd, 1.0f); }
  float grenade_Speed() const { return F(&StatBase::stat_grenade_speed, 1.0f); }
  float grenade_Decelerate() const { return F(&StatBase::stat_grenade_decelate, 1.0f); }
  float grenade_DelayTime() const { return F(&StatBase::stat_grenade_delaytime, 1.0f); }
  // Rounded, halves to even: 1.5 gives 2.
  int grenade_AdditionalCount() const { return C(&StatBase::stat_grenade_extra_count, 0); }
  float grenade_WaitTime() const { return F(&StatBase::stat_grenade_waittime, 1.0f); }
};
