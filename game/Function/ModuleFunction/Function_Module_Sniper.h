#pragma once
// Module "Sniper": a damage bonus that grows with the distance between attacker and
// defender, reaching its full share at optional_v_01 units.
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_Sniper : public Function_ModuleBase {
 public:
  void ApplyFunction_Optional_01(const BaseCharacterBehaviour* attacker,
                                 const BaseCharacterBehaviour* defender, BigDouble& moduleAddedDamage,
                                 const BigDouble& damage) const;
};
