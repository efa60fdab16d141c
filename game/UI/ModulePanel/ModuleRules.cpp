/*
 * Works out module rules from stat sheets, data tables and the save. FindModuleRow is the common
 * step from a saved module's group and level to its table row, and the watt, attack type and
 * refund all come from that row. Breaking and buying look the module up in the save before they
 * change anything, and report whether or how often they succeeded.
 */
#include "game/UI/ModulePanel/ModuleRules.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/platform/Log.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Global.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Stat/PlayerStat.h"
#include "game/Stat/StatBase.h"
#include "game/Stat/StatId.h"

// nearbyint follows the current rounding mode, which is half to even by default: 2.5 gives 2 and
// 3.5 gives 4.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

ModuleCapacity ModuleCapacityOf(const StatSheet& sheet) {
  ModuleCapacity cap;
  if (!sheet) return cap;
  // Rounds each stat before the sums below: 2.5 and 2.5 give 2 + 2 = 4, where rounding their sum
  // would give 5.
  const auto stat = [&](StatId id) { return RoundHalfEven(static_cast<float>(sheet->GetStatValue(static_cast<int>(id)))); };
  cap.unlockedSlots = stat(StatId::module_Slot_default) + stat(StatId::module_Slot_add);
  cap.wattBudget = stat(StatId::module_MaxCurrentWatt) + stat(StatId::module_Watt_add);
  return cap;
}

ModuleCapacity CurrentModuleCapacity() {
  PlayerStat& stats = *PlayerStat::instance();
  stats.UpdateOutgameStat();
  return ModuleCapacityOf(stats.OutgamePlayerCharacterStat);
}

const DataTable_Module* FindModuleRow(std::int32_t groupId, std::int32_t dataId) {
  const auto& table = DataTableLoader::instance().Module();
  // The table is nested, group first and level second. The returned pointer refers to the table's
  // own row, so callers must not delete it.
  if (const auto* group = table.TryGet(groupId))
    if (const auto* row = group->TryGet(dataId)) return row->get();
  engine::Log::Error(fmt::format("Module row missing: group {} level {}", groupId, dataId));
  return nullptr;
}

float ModuleWatt(const Save_Module* module) {
  // An empty slot weighs 0, so callers can add up slots without testing for a module.
  if (!module) return 0;
  const DataTable_Module* row = FindModuleRow(module->groupId, module->dataId);
  return row ? row->currentWatt : 0;
}

AttackType ModuleAttackType(const Save_Module* module) {
  if (!module) return AttackType::None;
  const DataTable_Module* row = FindModuleRow(module->groupId, module->dataId);
  return row ? row->attack_type : AttackType::None;
}

bool IsKnownSort(Enum_ModuleSortType type) {
  return type == Enum_ModuleSortType::Level || type == Enum_ModuleSortType::AcquiredTime ||
         type == Enum_ModuleSortType::GroupId;
}

bool ModuleOrderLess(const Save_Module& a, const Save_Module& b, Enum_ModuleSortType type) {
  // Each comparison: negative when a goes first.
  const auto level = [&] { return b.dataId - a.dataId; };  // higher level first
  const auto acquired = [&] { return a.acquiredTime < b.acquiredTime ? -1 : (b.acquiredTime < a.acquiredTime ? 1 : 0); };
  const auto group = [&] { return a.groupId - b.groupId; };
  // Keys start at 0, so an unknown sort type puts neither module first.
  int keys[3] = {0, 0, 0};
  switch (type) {
    case Enum_ModuleSortType::Level:
      // With a at level 5 and b at level 3, level() is 3 - 5 = -2, so a goes first.
      keys[0] = level(), keys[1] = acquired(), keys[2] = group();
      break;
    case Enum_ModuleSortType::AcquiredTime:
      keys[0] = acquired(), keys[1] = level(), keys[2] = group();
      break;
    case Enum_ModuleSortType::GroupId:
      keys[0] = group(), keys[1] = level(), keys[2] = acquired();
      break;
  }
  // The first key that is not 0 decides; later ones only break ties. Two modules equal in all
  // three give false both ways, as a sort comparison must.
  for (int k : keys)
    if (k != 0) return k < 0;
  return false;
}

bool IsKnownFilter(Enum_ModuleFilterType type) {
  // Relies on the filter values running without gaps from 0 to ELECTRIC; a filter added after it
  // needs this bound moved.
  return static_cast<int>(type) >= 0 && static_cast<int>(type) <= static_cast<int>(Enum_ModuleFilterType::ELECTRIC);
}

bool FilterAccepts(Enum_ModuleFilterType type, AttackType attackType) {
  switch (type) {
    case Enum_ModuleFilterType::ALL_TYPE: return true;
    case Enum_ModuleFilterType::COMMON: return attackType == AttackType::Common;
    case Enum_ModuleFilterType::PROJECTILE: return attackType == AttackType::Projectile;
    case Enum_ModuleFilterType::EXPLOSION: return attackType == AttackType::Explosion;
    case Enum_ModuleFilterType::CORROSION: return attackType == AttackType::Corrosion;
    case Enum_ModuleFilterType::ELECTRIC: return attackType == AttackType::Electric;
  }
  // Reached only by a value outside the enum, which lists nothing.
  return false;
}

int BreakModules(SaveDataManager& save, const std::vector<std::int32_t>& havedIds) {
  int broken = 0;
  // A failure skips only that id and the loop goes on, so the result can be smaller than the list.
  for (const std::int32_t id : havedIds) {
    const auto module = save.GetModule(id);
    if (!module) {
      engine::Log::Warning(fmt::format("Break skipped: module {} is not in the save", id));
      continue;
    }
    const DataTable_Module* row = FindModuleRow(module->groupId, module->dataId);
    if (!row) continue;  // without its row the refund is unknown: keep the module
    if (!save.RemoveModule(id)) continue;
    // row belongs to the data table, not to the removed module, so it can still be read here.
    save.AddCurrency(row->Currency_type, row->currency_amount);
    ++broken;
  }
  return broken;
}

bool BuyModuleLevel(SaveDataManager& save, std::int32_t havedId, const DataTable_Module& next) {
  if (!save.GetModule(havedId)) {
    engine::Log::Warning(fmt::format("Upgrade skipped: module {} is not in the save", havedId));
    return false;
  }
  // A balance equal to the price is enough: with 100 held and a price of 100 the purchase goes on.
  if (save.GetCurrency(next.UpgradeCurrenyType) < BigDouble(next.UpgradeCurrency_amount)) return false;
  save.AddCurrency(next.UpgradeCurrenyType, -next.UpgradeCurrency_amount);
  // Only the row's ID is handed over, so next must be a level of the module's own group.
  return save.UpgradeModule(havedId, next.ID);
}

float KeyHoldTime() {
  const auto& global = DataTableLoader::instance().Global();
  if (const auto* row = global.TryGet(1)) return (*row)->Key_HoldTime;
  engine::Log::Error("Global row 1 is missing: hold controls use 1 s");
  return 1.0f;
}
