#pragma once
// Module "Overdrive": adds its stats; nothing consults it.
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_Overdrive : public Function_ModuleBase {
 public:
};
