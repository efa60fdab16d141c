/*
 * Looks through one decoded record for values that contradict each other or leave their allowed
 * range. There is one overload per record type, so callers pick the check by the argument's type
 * alone. Each stops at the first problem and returns it as text; an empty string means the record
 * passed. Maps keyed by an entry's own id share one template, while the grouped maps loop over
 * their inner lists themselves. Nothing is repaired or changed, and empty collections pass.
 */
#include "game/SaveData/SaveRecordCheck.h"

#include <fmt/format.h>

#include <cmath>
#include <set>
#include <utility>

#include "game/DataTable/Enum/CurrencyType.h"

namespace {

constexpr int32_t kMaxModuleSlot = 9;

// Tests the mantissa alone, which is where a NaN or an infinity would show.
bool IsFiniteBig(const BigDouble& value) { return std::isfinite(value.Mantissa()); }

bool IsFlag(int32_t value) { return value == 0 || value == 1; }

// Maps whose entries carry their own key: a cleared sector, extra stage, infinity stage or
// completed tutorial.
template <typename Map, typename IdOf>
std::string CheckKeyedById(const Map& map, IdOf idOf, std::string_view idName) {
  // An entry with id 7 stored under key 5 is reported as a mismatch; without this, a lookup by key
  // would hand out another entry's data.
  for (const auto& [key, entry] : map) {
    if (idOf(entry) != key) return fmt::format("the entry under key {} has {} {}", key, idName, idOf(entry));
  }
  return {};
}

}  // namespace

bool IsWeaponBranchChoice(int32_t choice) { return choice >= 1 && choice <= 4; }

bool IsSavedCurrencyKind(int32_t currencyType) {
  // The cast accepts an integer that matches no enumerator; such a value lands in default and is
  // refused.
  switch (static_cast<CurrencyType>(currencyType)) {
    case CurrencyType::Bit:
    case CurrencyType::Byte:
    case CurrencyType::RAM:
    case CurrencyType::Cache:
    case CurrencyType::Script: return true;
    default: return false;
  }
}

std::string CheckSaveRecord(const SaveNodeMap& node) {
  for (const auto& [group, entries] : node) {
    // A group with an empty list passes, because there is no entry to contradict its key.
    for (const Save_NodeData& entry : entries) {
      if (entry.groupId != group) {
        return fmt::format("a node bought in group {} is kept under group {}", entry.groupId, group);
      }
      if (!IsFlag(entry.nodeEnabled)) {
        return fmt::format("node group {} has the switch state {}", group, entry.nodeEnabled);
      }
      // This field has to stay 0; a writer that starts using it must relax this line too, or its
      // records will be refused.
      if (entry.branchActive != 0) return fmt::format("node group {} has a reserved value set", group);
    }
  }
  return {};
}

std::string CheckSaveRecord(const SaveCurrencyMap& currency) {
  for (const auto& [key, entry] : currency) {
    // The kind is tested before the entry's own id, so an unknown key is reported as such even
    // when key and entry agree.
    if (!IsSavedCurrencyKind(key)) return fmt::format("there is no currency of kind {}", key);
    if (entry.enumId != key) return fmt::format("the balance under kind {} names kind {}", key, entry.enumId);
    if (!IsFiniteBig(entry.currencyValue)) return fmt::format("the balance of kind {} is not a number", key);
  }
  return {};
}

std::string CheckSaveRecord(const SaveSectorMap& sector) {
  return CheckKeyedById(
      sector, [](const Save_SectorData& s) { return s.SectorId; }, "sector id");
}

std::string CheckSaveRecord(const SaveModuleList& modules) {
  // Both sets live for one call and cover the whole list, so duplicates are found however far
  // apart they stand.
  std::set<int32_t> ids;
  std::set<std::pair<int32_t, int32_t>> slots;
  for (const auto& module : modules) {
    if (!module) return "the module list has an empty entry";
    // Done before the slot test, so ids must be unique among inventory modules as well as equipped
    // ones.
    if (!ids.insert(module->havedId).second)
      return fmt::format("two modules have the id {}", module->havedId);
    const int32_t slot = module->moduleEquippedSlotIndex;
    // Slot 0 and negative slots both mean not equipped, so such modules can share a slot value
    // without counting as a clash.
    if (slot <= 0) continue;  // in the inventory, whatever its page
    if (slot > kMaxModuleSlot || module->modulePageIndex < 0) {
      return fmt::format("module {} is equipped in slot {} of page {}", module->havedId, slot,
                         module->modulePageIndex);
    }
    // The key is page and slot together: slot 3 may be filled on page 0 and again on page 1, but a
    // second module at page 0, slot 3 makes emplace return false.
    if (!slots.emplace(module->modulePageIndex, slot).second) {
      return fmt::format("two modules are equipped in slot {} of page {}", slot, module->modulePageIndex);
    }
  }
  return {};
}

std::string CheckSaveRecord(const Save_WeaponEquipIndex& weaponOrder) {
  for (int32_t choice : weaponOrder.WeaponEquipIndex) {
    if (!IsWeaponBranchChoice(choice)) return fmt::format("there is no weapon branch {}", choice);
  }
  return {};
}

std::string CheckSaveRecord(const Save_DataMining& mining) {
  // Pointers let one loop cover the three amounts without copying them.
  for (const BigDouble* amount : {&mining.inputCapacityNow, &mining.generatedDataNow, &mining.cacheToClaim}) {
    if (!IsFiniteBig(*amount)) return "a data-mining amount is not a number";
    // The mantissa carries the sign of the whole number, so the exponent need not be looked at.
    if (amount->Mantissa() < 0.0) return "a data-mining amount is below zero";
  }
  // NaN compares false with everything, so the test for a negative timer would let it through
  // without isfinite.
  if (!std::isfinite(mining.miningTimer) || mining.miningTimer < 0.0) {
    return fmt::format("the data-mining timer is {}", mining.miningTimer);
  }
  return {};
}

std::string CheckSaveRecord(const Save_Benchmark& benchmark) {
  // Totals of damage dealt, the best one never below the latest.
  if (benchmark.HighRecord < 0 || benchmark.lastRecord < 0 || benchmark.HighRecord < benchmark.lastRecord) {
    return fmt::format("the benchmark results are {} and {}", benchmark.HighRecord, benchmark.lastRecord);
  }
  return {};
}

std::string CheckSaveRecord(const SaveOverclockMap& overclock) {
  for (const auto& [group, entries] : overclock) {
    // Only the group is compared; several entries for one group are normal, as the map stores a
    // list per key.
    for (const Save_Overclock& entry : entries) {
      if (entry.groupId != group) {
        return fmt::format("an overclock level of group {} is kept under group {}", entry.groupId, group);
      }
    }
  }
  return {};
}

std::string CheckSaveRecord(const Save_ETC& etc) {
  for (int32_t flag : {etc.visible_Byte, etc.visible_RAM, etc.visible_Cache, etc.visible_Script}) {
    if (!IsFlag(flag)) return fmt::format("a currency display flag is {}", flag);
  }
  return {};
}

std::string CheckSaveRecord(const SaveExtraStageMap& extraStage) {
  return CheckKeyedById(
      extraStage, [](const Save_ExtraStage& s) { return s.groupId; }, "group id");
}

std::string CheckSaveRecord(const SaveInfinityMap& infinity) {
  return CheckKeyedById(
      infinity, [](const Save_Infinity& s) { return s.InfinityId; }, "infinity id");
}

// No value of this record is ruled out; the overload exists so that code handling every record
// type can call the check uniformly.
std::string CheckSaveRecord(const SaveData_GameClear&) { return {}; }

std::string CheckSaveRecord(const Save_Options& options) {
  const float rate = options.gameSpeedRate;
  // Zero is refused, while the maximum itself is accepted: 100 passes, 0 and 100.5 do not.
  if (!std::isfinite(rate) || rate <= 0.0f || rate > kMaxGameSpeedRate) {
    return fmt::format("the game speed is {}", rate);
  }
  return {};
}

std::string CheckSaveRecord(const SaveTutorialMap& tutorial) {
  return CheckKeyedById(
      tutorial, [](const Save_Tutorial& s) { return s.groupId; }, "group id");
}

std::string CheckSaveRecord(const Save_ModulePage& modulePage) {
  if (modulePage.pageIndex < 0) return fmt::format("the module page is {}", modulePage.pageIndex);
  return {};
}

std::string CheckSaveRecord(const SaveData_Achievement& achievement) {
  for (const auto& [id, unixSeconds] : achievement.unlockTimes) {
    // Zero passes; only times before the Unix epoch are refused.
    if (unixSeconds < 0) return fmt::format("achievement {} was unlocked at {}", id, unixSeconds);
  }
  return {};
}
