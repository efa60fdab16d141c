#pragma once
// The module functions in one list: the id of each, the function text its module rows use and
// its class (Function_Module_<id>). A weapon's stat view files each equipped module under its
// id when it is equipped, so formulas and attacks reach their modules without comparing names.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// X(id, function text)
#define HALCY_MODULE_FUNCTIONS(X)     \
  X(ElectroMagnet, "ElectroMagnet")   \
  X(SuperKnockback, "SuperKnockback") \
  X(SuperPiercing, "SuperPiercing")   \
  X(Contagion, "Contagion")           \
  X(Overdrive, "Overdrive")           \
  X(SoftcalcUnit, "SoftcalcUnit")     \
  X(Dropper, "Dropper")               \
  X(LightningRod, "LightningRod")     \
  X(Impact, "Impact")                 \
  X(Concentrator, "Concentrator")     \
  X(Common, "Common")                 \
  X(DustExplosion, "DustExplosion")   \
  X(Sniper, "Sniper")                 \
  X(Vaccum, "Vaccum")                 \
  X(Blow, "Blow")                     \
  X(Stalker, "Stalker")               \
  X(Repeater, "Repeater")             \
  X(BypassUnit, "BypassUnit")         \
  X(Fragment, "fragment")

enum class ModuleId : std::uint8_t {
#define HALCY_MODULE_ID(id, name) id,
  HALCY_MODULE_FUNCTIONS(HALCY_MODULE_ID)
#undef HALCY_MODULE_ID
};

inline constexpr std::size_t kModuleIdCount = 0
#define HALCY_MODULE_COUNT(id, name) +1
    HALCY_MODULE_FUNCTIONS(HALCY_MODULE_COUNT)
#undef HALCY_MODULE_COUNT
    ;

class Function_ModuleBase;
#define HALCY_MODULE_CLASS(id, name) class Function_Module_##id;
HALCY_MODULE_FUNCTIONS(HALCY_MODULE_CLASS)
#undef HALCY_MODULE_CLASS

// ModuleIdOf<Function_Module_Sniper>::value == ModuleId::Sniper.
template <class T>
struct ModuleIdOf;
#define HALCY_MODULE_ID_OF(id, name)                \
  template <>                                       \
  struct ModuleIdOf<Function_Module_##id> {         \
    static constexpr ModuleId value = ModuleId::id; \
  };
HALCY_MODULE_FUNCTIONS(HALCY_MODULE_ID_OF)
#undef HALCY_MODULE_ID_OF

// The id of a function text (exact, case-sensitive), or nothing.
std::optional<ModuleId> FindModuleId(std::string_view functionName);
// Whether the module object is of the class its id names.
bool IsModuleOfId(const Function_ModuleBase& module, ModuleId id);
