/*
 * Gives the explosion weapon its delay, its extra blasts and their interval, and its damage decay,
 * read from the weapon's total sheet at each call.
 */
#pragma once
// "Weapon_explosion": the explosion weapon.
#include "game/Function/WeaponFunction/Function_WeaponBase.h"

class Function_Weapon_explosion : public Function_WeaponBase {
 public:
  Function_Weapon_explosion() : Function_WeaponBase("Weapon_explosion") {}
  float explosion_DelayTime() const { return F(&StatBase::stat_explosion_waittime, 0.0f); }
  // Without a weapon stat there are no extra blasts.
  int explosion_AdditionalCount() const { return C(&StatBase::stat_explosion_extra_count, 0); }
  float explosion_AdditionalInterval() const { return F(&StatBase::stat_explosion_extra_interval, 1.0f); }
  float explosion_DamageDecayRate() const { return F(&StatBase::stat_explosion_rangedrop_rate, 1.0f); }
};
