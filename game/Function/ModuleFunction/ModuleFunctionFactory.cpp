/*
 * Creates the module object that belongs to a behaviour name. The list macro expands into a table
 * pairing each name with a creation function, and CreateModuleFunction searches it from the top.
 * The object comes back unbound, with zero ids and an empty function name, so InitModuleStat has
 * to run before its stats can be used.
 */
#include "game/Function/ModuleFunction/ModuleFunctionFactory.h"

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

namespace {
// Gives different module classes one creation signature, so their addresses fit the same table
// column. T must derive from Function_ModuleBase and be default-constructible.
template <class T>
std::shared_ptr<Function_ModuleBase> Make() {
  return std::make_shared<T>();
}
}  // namespace

// The comparison is exact, including case, and an unknown name gives null, which the caller has to
// handle. Each successful call makes a new object, so two modules with the same name do not share
// state.
std::shared_ptr<Function_ModuleBase> CreateModuleFunction(std::string_view name) {
  struct Entry {
    std::string_view name;
    std::shared_ptr<Function_ModuleBase> (*make)();
  };
  // Expanded at compile time. A new list entry needs a class called Function_Module_ plus its id,
  // with its header included above; the text is separate from the id and may differ from it.
  static constexpr Entry kEntries[] = {
#define HALCY_MODULE_ENTRY(id, text) {text, &Make<Function_Module_##id>},
      HALCY_MODULE_FUNCTIONS(HALCY_MODULE_ENTRY)
#undef HALCY_MODULE_ENTRY
  };
  for (const Entry& e : kEntries)
    if (e.name == name) return e.make();
  return nullptr;
}
