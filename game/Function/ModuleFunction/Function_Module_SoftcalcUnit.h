#pragma once
// Module "SoftcalcUnit": turns a share of the fixed damage into added ordinary damage.
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_SoftcalcUnit : public Function_ModuleBase {
 public:
  void ApplyFunction_Optional_01(BigDouble& moduleAddedDamage, const BigDouble& fixDamage) const {
    moduleAddedDamage = moduleAddedDamage + fixDamage * moduleStat.optional_v_01;
  }
};
