#pragma once
// The function an attack object carries: the attack kind's name and the weapon stat of the
// weapon (or extra) that fired, turned into the typed parameters the attack kinds read.
// Parameters read the total sheet as it stands (no recompute); without a weapon stat each
// answers its documented default.
#include <memory>

#include "game/Function/FunctionBase.h"
#include "game/Stat/StatValue.h"
#include "game/Weapon/WeaponStat.h"

class AttackBase;

class Function_WeaponBase : public FunctionBase {
 public:
  std::shared_ptr<WeaponStat> weaponStat;

  using FunctionBase::UpdateFunction;
  virtual void UpdateFunction(AttackBase& /*weapon*/, float /*deltaTime*/) {}
  void SetFunctionData(std::shared_ptr<WeaponStat> stat) { weaponStat = std::move(stat); }

 protected:
  explicit Function_WeaponBase(const char* name) {
    functionName = name;
    functionType = Enum_FunctionType::Weapon;
  }
  // The effective value of a total-sheet field as a float, or the default.
  float F(StatValue StatBase::*field, float fallback) const {
    return weaponStat ? (weaponStat->TotalStat.*field).Value().ToFloat() : fallback;
  }
  // Rounded to an int, halves to even, through the float.
  int C(StatValue StatBase::*field, int fallback) const {
    return weaponStat ? (weaponStat->TotalStat.*field).Value().ToRoundInt() : fallback;
  }
};
