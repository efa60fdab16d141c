#pragma once
// Module "BypassUnit": turns a share of the ordinary damage into added fixed damage.
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_BypassUnit : public Function_ModuleBase {
 public:
  void ApplyFunction_Optional_01(BigDouble& moduleAddedFixDamage, const BigDouble& damage) const {
    moduleAddedFixDamage = moduleAddedFixDamage + damage * moduleStat.optional_v_01;
  }
};
