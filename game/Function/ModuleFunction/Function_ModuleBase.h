#pragma once
// One equipped module: its row (group, level), the three stats it adds to every weapon's
// total sheet, and the three free values its behaviour reads where an attack or formula
// consults its function name.
#include <cstdint>

#include "game/DataTable/Enum/AttackType.h"
#include "game/Function/FunctionBase.h"
#include "game/Stat/ModuleStat.h"
#include "game/Stat/StatBase.h"

class Function_ModuleBase : public FunctionBase {
 public:
  std::int32_t moduleGroupId = 0;
  std::int32_t moduleDataId = 0;
  AttackType attackType{};
  ModuleStat moduleStat;
  std::int32_t statID_01 = 0;
  std::int32_t statID_02 = 0;
  std::int32_t statID_03 = 0;

  // Binds the object to the module row; a missing row or stat row throws std::out_of_range.
  void InitModuleStat(std::int32_t moduleGroupId, std::int32_t moduleDataId);
  // A new sheet holding the module's three stats.
  virtual StatBase GetBaseStat() const;
  // Adds the module's three stats into a sheet in place (the weapon total's hot path).
  void AddBaseStatTo(StatBase& sheet) const;
  bool IsActive() const { return true; }
};
