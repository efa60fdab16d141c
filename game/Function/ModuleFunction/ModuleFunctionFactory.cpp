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
template <class T>
std::shared_ptr<Function_ModuleBase> Make() {
  return std::make_shared<T>();
}
}  // namespace

std::shared_ptr<Function_ModuleBase> CreateModuleFunction(std::string_view name) {
  struct Entry {
    std::string_view name;
    std::shared_ptr<Function_ModuleBase> (*make)();
  };
  static constexpr Entry kEntries[] = {
      {"ElectroMagnet", &Make<Function_Module_ElectroMagnet>},
      {"SuperKnockback", &Make<Function_Module_SuperKnockback>},
      {"SuperPiercing", &Make<Function_Module_SuperPiercing>},
      {"Contagion", &Make<Function_Module_Contagion>},
      {"Overdrive", &Make<Function_Module_Overdrive>},
      {"SoftcalcUnit", &Make<Function_Module_SoftcalcUnit>},
      {"Dropper", &Make<Function_Module_Dropper>},
      {"LightningRod", &Make<Function_Module_LightningRod>},
      {"Impact", &Make<Function_Module_Impact>},
      {"Concentrator", &Make<Function_Module_Concentrator>},
      {"Common", &Make<Function_Module_Common>},
      {"DustExplosion", &Make<Function_Module_DustExplosion>},
      {"Sniper", &Make<Function_Module_Sniper>},
      {"Vaccum", &Make<Function_Module_Vaccum>},
      {"Blow", &Make<Function_Module_Blow>},
      {"Stalker", &Make<Function_Module_Stalker>},
      {"Repeater", &Make<Function_Module_Repeater>},
      {"BypassUnit", &Make<Function_Module_BypassUnit>},
      {"fragment", &Make<Function_Module_Fragment>},
  };
  for (const Entry& e : kEntries)
    if (e.name == name) return e.make();
  return nullptr;
}
