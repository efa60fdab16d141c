#pragma once
// Module "SuperPiercing": damage-rate bonus per pierce (the pierce count is never raised, so only its stats
// act).
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_SuperPiercing : public Function_ModuleBase {
 public:
  int penetrationCount = 0;
  void ApplyFunction(BigDouble& rate, BigDouble& fixRate) const {
    const BigDouble bonus = moduleStat.optional_v_01 * BigDouble(penetrationCount);
    rate = rate + bonus;
    fixRate = fixRate + bonus;
  }
};
