/*
 * Copies a module's table row into the object and feeds its stats to stat sheets. InitModuleStat
 * must run first: it fills the three pairs of id and value that GetBaseStat sets on a fresh sheet
 * and AddBaseStatTo adds to an existing one. Those two must agree on repeated stat ids, or the
 * same module would count differently on each path.
 */
#include "game/Function/ModuleFunction/Function_ModuleBase.h"

#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/Function/CombatTables.h"

namespace {
void BindSlot(DataTableLoader& tables, std::int32_t rowId, const BigDouble& rowValue, std::int32_t& id,
              StatValue& value) {
  // An id of 0 or below means an unused slot. It is reset, not skipped, so binding the object to
  // another row leaves no stat behind from the previous one.
  if (rowId > 0) {
    id = rowId;
    // Whether the value is a percentage comes from the stat's own row, not from the module row.
    value = StatValue(rowValue, tables.Stat().at(rowId)->isPercent);
  } else {
    id = 0;
    value = StatValue();
  }
}
}  // namespace

void Function_ModuleBase::InitModuleStat(std::int32_t groupId, std::int32_t dataId) {
  moduleGroupId = groupId;
  moduleDataId = dataId;
  DataTableLoader& tables = CombatTables();
  const DataTable_Module& row = *tables.Module().at(groupId).at(dataId);
  // A row without a function name gets an empty one, replacing any name from an earlier binding.
  functionName = row.function.value_or("");
  attackType = row.attack_type;
  functionType = Enum_FunctionType::Module;
  moduleStat.optional_v_01 = row.optional_v_01;
  moduleStat.optional_v_02 = row.optional_v_02;
  moduleStat.optional_v_03 = row.optional_v_03;
  BindSlot(tables, row.stat_ID_01, row.stat_v_01, statID_01, moduleStat.stat_v_01);
  BindSlot(tables, row.stat_ID_02, row.stat_v_02, statID_02, moduleStat.stat_v_02);
  BindSlot(tables, row.stat_ID_03, row.stat_v_03, statID_03, moduleStat.stat_v_03);
}

StatBase Function_ModuleBase::GetBaseStat() const {
  StatBase sheet;
  sheet.SetStat(statID_01, moduleStat.stat_v_01);
  sheet.SetStat(statID_02, moduleStat.stat_v_02);
  sheet.SetStat(statID_03, moduleStat.stat_v_03);
  return sheet;
}

void Function_ModuleBase::AddBaseStatTo(StatBase& sheet) const {
  // Slots naming the same stat: the later SetStat wins in GetBaseStat, so add only the last.
  if (statID_01 != statID_02 && statID_01 != statID_03) sheet.AddStat(statID_01, moduleStat.stat_v_01);
  // With ids 4, 7, 4 the first slot is skipped and the second and third are added; with 4, 4, 4
  // only the third is.
  if (statID_02 != statID_03) sheet.AddStat(statID_02, moduleStat.stat_v_02);
  sheet.AddStat(statID_03, moduleStat.stat_v_03);
}
