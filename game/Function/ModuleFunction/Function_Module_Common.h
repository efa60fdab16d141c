#pragma once
// Module "Common": adds its stats; nothing consults it.
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

class Function_Module_Common : public Function_ModuleBase {
 public:
};
