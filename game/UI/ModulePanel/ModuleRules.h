#pragma once
// The module rules that do not depend on widgets: slots and watt budget from the stats, the
// over-budget test, the inventory's sort orders and attack-type filter, and the break and
// upgrade transactions on the save.
//
//   ModuleCapacity cap = CurrentModuleCapacity();       // rebuilds the out-of-stage sheet
//   if (IsOverWatt(cap.wattBudget, pageWatt, newWatt, replacedWatt)) refuse();
//   StableSortModules(buttons, Enum_ModuleSortType::Level, [](auto* b) { return b->linkModule.get(); });
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/DataTable/Enum/AttackType.h"
#include "game/SaveData/Records/Save_Module.h"
#include "game/Stat/StatSheet.h"

struct DataTable_Module;

class SaveDataManager;

enum class Enum_ModuleSortType { Level = 0, AcquiredTime = 1, GroupId = 2 };
enum class Enum_ModuleFilterType { ALL_TYPE = 0, COMMON = 1, PROJECTILE = 2, EXPLOSION = 3, CORROSION = 4, ELECTRIC = 5 };

// Round half to even, the way table floats become counts and prices.
int RoundHalfEven(float value);

struct ModuleCapacity {
  int unlockedSlots = 0;
  int wattBudget = 0;
};
// From a stat sheet: default + added slots, max + added watt, each rounded by itself.
ModuleCapacity ModuleCapacityOf(const StatSheet& sheet);
// Rebuilds the out-of-stage sheet first.
ModuleCapacity CurrentModuleCapacity();

// Replacing a module counts its watt out; a total equal to the budget is allowed.
inline bool IsOverWatt(int budget, int pageWatt, int newWatt, int replacedWatt) {
  return budget < pageWatt + newWatt - replacedWatt;
}

// The module's level row, or none (logged) when the table lacks it.
const DataTable_Module* FindModuleRow(std::int32_t groupId, std::int32_t dataId);
float ModuleWatt(const Save_Module* module);
AttackType ModuleAttackType(const Save_Module* module);

bool IsKnownSort(Enum_ModuleSortType type);
// Strict order of two modules under a sort type (the three keys of that type).
bool ModuleOrderLess(const Save_Module& a, const Save_Module& b, Enum_ModuleSortType type);
// Stable sort of items that each show one module (get returns it, or none: those go last).
// An unknown sort type leaves the order as it is.
template <class T, class Get>
void StableSortModules(std::vector<T>& items, Enum_ModuleSortType type, Get get) {
  if (!IsKnownSort(type)) return;
  std::stable_sort(items.begin(), items.end(), [&](const T& x, const T& y) {
    const Save_Module* a = get(x);
    const Save_Module* b = get(y);
    if (!a || !b) return a != nullptr && b == nullptr;
    return ModuleOrderLess(*a, *b, type);
  });
}

bool IsKnownFilter(Enum_ModuleFilterType type);
// Whether a module of the attack type is listed under the filter; None only under ALL_TYPE.
bool FilterAccepts(Enum_ModuleFilterType type, AttackType attackType);

// Breaks modules down in order: each is removed from the save first and its own row's refund
// credited only once the removal succeeded, so a missing module pays nothing and an
// interruption between the two writes can lose a refund but never duplicate one. Returns how
// many were broken.
int BreakModules(SaveDataManager& save, const std::vector<std::int32_t>& havedIds);

// Buys the next level: nothing is spent unless the module exists and the balance (0 when
// absent) covers the price; true when the level was raised.
bool BuyModuleLevel(SaveDataManager& save, std::int32_t havedId, const DataTable_Module& next);

// The hold time of hold-to-confirm controls (global row 1), 1 s when the row is missing.
float KeyHoldTime();
