/*
 * Maps a module row's function text to its ModuleId and checks that a module object really has the
 * class an id stands for. Both functions are expanded from the HALCY_MODULE_FUNCTIONS list, so a
 * new entry there reaches both without an edit to their bodies. Its class header must still be
 * included here, because dynamic_cast needs the complete type.
 */
#include "game/Function/ModuleFunction/ModuleId.h"

#include "game/Function/ModuleFunction/Function_Module_Blow.h"
#include "game/Function/ModuleFunction/Function_Module_BypassUnit.h"
#include "game/Function/ModuleFunction/Function_Module_Common.h"
#include "game/Function/ModuleFunction/Function_Module_Concentrator.h"
#include "game/Function/ModuleFunction/Function_Module_Contagion.h"
#include "game/Function/ModuleFunction/Function_Module_Dropper.h"
#include "game/Function/ModuleFunction/Function_Module_DustExplosion.h"
#include "game/Function/ModuleFunction/Function_Module_ElectroMagnet.h"
#include "game/Function/ModuleFunction/Function_Module_Fragment.h"
#include "game/Function/ModuleFunction/Function_Module_Impact.h"
#include "game/Function/ModuleFunction/Function_Module_LightningRod.h"
#include "game/Function/ModuleFunction/Function_Module_Overdrive.h"
#include "game/Function/ModuleFunction/Function_Module_Repeater.h"
#include "game/Function/ModuleFunction/Function_Module_Sniper.h"
#include "game/Function/ModuleFunction/Function_Module_SoftcalcUnit.h"
#include "game/Function/ModuleFunction/Function_Module_Stalker.h"
#include "game/Function/ModuleFunction/Function_Module_SuperKnockback.h"
#include "game/Function/ModuleFunction/Function_Module_SuperPiercing.h"
#include "game/Function/ModuleFunction/Function_Module_Vaccum.h"

std::optional<ModuleId> FindModuleId(std::string_view functionName) {
  // The table is built in list order, the same order that numbers the enum, so the index of a
  // match is the id: "SuperKnockback" sits at 1 and gives ModuleId::SuperKnockback.
  static constexpr std::string_view kNames[] = {
#define HALCY_MODULE_NAME(id, text) text,
      HALCY_MODULE_FUNCTIONS(HALCY_MODULE_NAME)
#undef HALCY_MODULE_NAME
  };
  for (std::size_t i = 0; i < kModuleIdCount; ++i)
    if (kNames[i] == functionName) return static_cast<ModuleId>(i);
  return std::nullopt;
}

bool IsModuleOfId(const Function_ModuleBase& module, ModuleId id) {
  switch (id) {
#define HALCY_MODULE_IS(id, text) \
  case ModuleId::id: return dynamic_cast<const Function_Module_##id*>(&module) != nullptr;
    HALCY_MODULE_FUNCTIONS(HALCY_MODULE_IS)
#undef HALCY_MODULE_IS
  }
  // Reached only for a value outside the list, such as a number cast to ModuleId.
  return false;
}
