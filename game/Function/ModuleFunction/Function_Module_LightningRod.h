#pragma once
// Module "LightningRod": sets the electric attack's lightning-rod flag.
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_LightningRod : public Function_ModuleBase {
 public:
  void ApplyFunction(bool& isLightningRod) const { isLightningRod = true; }
};
