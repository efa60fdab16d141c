#pragma once
// Module "Repeater": the electric weapon spawns an orbiting repeater (orbit speed rate, radius).
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_Repeater : public Function_ModuleBase {
 public:
  void ApplyFunction(bool& isRepeater, float& speed, float& radius) const {
    isRepeater = true;
    speed = moduleStat.optional_v_01.ToFloat();
    radius = moduleStat.optional_v_02.ToFloat();
  }
};
