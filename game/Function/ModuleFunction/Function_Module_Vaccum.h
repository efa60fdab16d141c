#pragma once
// Module "Vaccum": pulls enemies toward the explosion centre (power, seconds).
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_Vaccum : public Function_ModuleBase {
 public:
  void ApplyFunction(bool& flag, float& power, float& duration) const {
    flag = true;
    power = moduleStat.optional_v_01.ToFloat();
    duration = moduleStat.optional_v_02.ToFloat();
  }
};
