/*
 * Turns the projectile stats of a weapon's total sheet into speed, count, spread and flight
 * values, and lays out the launch angles of one volley. The count drives both the angle cap and
 * the fan.
 */
#pragma once
// The parameters the projectile weapon and the deadbolt extra share.
#include <vector>

#include "game/Function/WeaponFunction/Function_WeaponBase.h"

class Function_Weapon_ProjectileParams : public Function_WeaponBase {
 public:
  BigDouble projectile_Speed() const {
    return weaponStat ? weaponStat->TotalStat.stat_projectile_speed.Value() : BigDouble::Zero;
  }
  // The stat holds only the extra projectiles, so a stat of 2 gives 3 and no weapon stat gives 1.
  int projectile_Count() const { return weaponStat ? C(&StatBase::stat_projectile_add, 0) + 1 : 1; }
  float BaseProjectileAngle() const { return F(&StatBase::stat_projectile_angle, 0.0f); }
  float projectile_Angle() const {
    const float a = BaseProjectileAngle();
    const int n = projectile_Count();
    // Keeps the steps within one full turn: 10 projectiles at 45 degrees would need 450, so the
    // step becomes 36.
    return a * static_cast<float>(n) > 360.0f ? 360.0f / static_cast<float>(n) : a;
  }
  float projectile_HomingPower() const { return F(&StatBase::stat_projectile_homing, 0.0f); }
  int projectile_Penetration() const { return C(&StatBase::stat_common_pierce, 0); }
  float projectile_LifeTime() const { return F(&StatBase::stat_projectile_lifetime, 1.0f); }
  // The fan 0, +a, -a, +2a, -2a, ... of projectile_Count angles, into a reused buffer.
  void GetLaunchAngles(std::vector<float>& out) const {
    out.clear();
    const int n = projectile_Count();
    const float a = BaseProjectileAngle();
    for (int j = 0; j < n; ++j) {
      // Pairs share a step: with 4 projectiles and a base angle of 10, k runs 0, 1, 1, 2 and the
      // angles are 0, 10, -10, 20.
      const int k = (j + 1) / 2;
      out.push_back(j == 0 ? 0.0f : (j % 2 == 1 ? 1.0f : -1.0f) * static_cast<float>(k) * a);
    }
  }
  std::vector<float> GetLaunchAngles() const {
    std::vector<float> out;
    GetLaunchAngles(out);
    return out;
  }

 protected:
  using Function_WeaponBase::Function_WeaponBase;
};
