#pragma once
// Module "SuperKnockback": adds its stats; nothing consults it.
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_SuperKnockback : public Function_ModuleBase {
 public:
};
