#pragma once
// A fresh module function for a module row's function text (exact, case-sensitive; only
// "fragment" is lower case), or null when no module function has that name.
#include <memory>
#include <string_view>

#include "game/Function/ModuleFunction/Function_ModuleBase.h"
#include "game/Function/ModuleFunction/ModuleId.h"

std::shared_ptr<Function_ModuleBase> CreateModuleFunction(std::string_view name);
