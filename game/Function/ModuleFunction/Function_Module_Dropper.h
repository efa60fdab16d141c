#pragma once
// Module "Dropper": leaves the explosion's areas where they were placed.
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_Dropper : public Function_ModuleBase {
 public:
  void ApplyFunction(bool& isDropper) const { isDropper = true; }
};
