#pragma once
// Module "Stalker": lets a projectile home onto enemies it has already hit.
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_Stalker : public Function_ModuleBase {
 public:
  void ApplyFunction(bool& excludeHitTargetsFromHoming) const { excludeHitTargetsFromHoming = false; }
};
