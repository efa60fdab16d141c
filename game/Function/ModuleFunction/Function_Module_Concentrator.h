#pragma once
// Module "Concentrator": consulted by the explosion's scaling, where it changes nothing beyond its stats.
#include "engine/core/Transform.h"
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_Concentrator : public Function_ModuleBase {
 public:
  void ApplyFunction_Area(engine::Transform& /*scaler*/) const {}
};
