#pragma once
// Module "fragment": a projectile splits into fragments on each hit.
#include <algorithm>
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_Fragment : public Function_ModuleBase {
 public:
  // Generations allowed below a projectile that is not a fragment itself.
  void ApplyFunction_FragmentAvailableCount(int& count) const {
    count = std::max(count, moduleStat.optional_v_02.ToInt());
  }
  // The fragments' damage multipliers.
  void ApplyFunction(BigDouble& rate, BigDouble& fixRate) const {
    rate = rate + moduleStat.optional_v_03;
    fixRate = fixRate + moduleStat.optional_v_03;
  }
  void ApplyFunction_FragmentCount(int& count) const { count += moduleStat.optional_v_01.ToInt(); }
};
