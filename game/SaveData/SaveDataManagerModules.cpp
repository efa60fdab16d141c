// The module inventory: unique instance ids, lookups, upgrade, lock, removal and equip state.
// Every change saves the module file, which rebuilds the equip index.
#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/runtime/DateTime.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/SaveData/SaveGroup.h"

using engine::Log;

namespace {

// From the game's shared random stream, so a seeded run repeats its ids.
int32_t RandomHavedIdOffset() { return engine::Random::Range(1000, 9999); }

// 32-bit two's-complement addition, as the id scheme defines it (C++ leaves signed overflow undefined).
int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

// Null entries are skipped and the first match wins. The result shares the list's own object, so
// the setters below edit it in place and then save.
std::shared_ptr<Save_Module> SaveDataManager::FindModule(int32_t havedId) const {
  for (const auto& module : saveGroup->Module) {
    if (module && module->havedId == havedId) return module;
  }
  return nullptr;
}

// Drops the new id; callers that need it use AddModuleWithHavedId.
bool SaveDataManager::AddModule(int32_t dataId, int32_t groupId) {
  return AddModuleWithHavedId(dataId, groupId).first;
}

// The first value is true on each path that returns, and the second is the new module's id. dataId
// and groupId are stored as given, without a lookup.
std::pair<bool, int32_t> SaveDataManager::AddModuleWithHavedId(int32_t dataId, int32_t groupId) {
  // Taken before the module joins the list, so the uniqueness test looks only at modules already
  // owned. The local copy also serves the log and the result after the pointer has been moved
  // away.
  const int32_t id = GenerateUniqueHavedId();
  auto module = std::make_shared<Save_Module>();
  module->havedId = id;
  module->groupId = groupId;
  module->dataId = dataId;
  module->acquiredTime = engine::DateTime::Now();
  saveGroup->Module.push_back(std::move(module));
  SaveModuleData();
  Log::Info(fmt::format("Module added: havedId={}, dataId={}", id, dataId));
  return {true, id};
}

// Builds an id from the clock plus a random offset and tests it against the list, up to 100 times.
// Both sources are read again on each attempt; if they keep giving the same values, the candidate
// repeats and the sequential fallback decides.
int32_t SaveDataManager::GenerateUniqueHavedId() {
  for (int attempt = 1; attempt <= 100; ++attempt) {
    // The clock hook, when set, must count in the same ticks as DateTime, 10000 to the
    // millisecond: 50000000 ticks become 5000 ms.
    const int64_t ms = (havedIdClock ? havedIdClock() : engine::DateTime::Now().Ticks()) / 10000;
    const int32_t r = havedIdRandom ? havedIdRandom() : RandomHavedIdOffset();
    // The remainder stays within 2147483646, so the cast to 32 bits loses nothing; the sum can
    // still pass the limit, hence the wrapping addition. With 5000 ms and an offset of 1234 the
    // candidate is 6234.
    int32_t candidate = WrappingAdd(static_cast<int32_t>(ms % 2147483647), r);
    if (candidate <= 0)
      candidate = WrappingAdd(1000000, static_cast<int32_t>(0u - static_cast<uint32_t>(candidate)));
    if (!FindModule(candidate)) {
      Log::Info(fmt::format("Generated unique havedId: {} (attempts: {})", candidate, attempt));
      return candidate;
    }
  }
  Log::Warning("Time-based ID generation failed, using sequential fallback");
  return GetNextSequentialId();
}

// One more than the largest id in the list: 12, 40 and 7 give 41. An empty list starts at 1. Ids
// freed below the largest are not reused here.
int32_t SaveDataManager::GetNextSequentialId() const {
  if (saveGroup->Module.empty()) return 1;
  int32_t largest = std::numeric_limits<int32_t>::min();
  for (const auto& module : saveGroup->Module) {
    if (module) largest = std::max(largest, module->havedId);
  }
  return WrappingAdd(largest, 1);
}

std::shared_ptr<Save_Module> SaveDataManager::GetModule(int32_t haveId) const { return FindModule(haveId); }

// Modules in list order whose slot is 0 or less, the opposite of the test in IsEquippedModule. The
// vector is new, but its pointers share the saved objects.
std::vector<std::shared_ptr<Save_Module>> SaveDataManager::GetInventoryModules() const {
  std::vector<std::shared_ptr<Save_Module>> result;
  for (const auto& module : saveGroup->Module) {
    if (module && module->moduleEquippedSlotIndex <= 0) result.push_back(module);
  }
  return result;
}

// Answers from the page-and-slot index, not from the list, so a slot changed directly on a module
// shows up here only once the index has been rebuilt. Null means that the page or the slot has no
// entry.
std::shared_ptr<Save_Module> SaveDataManager::GetEquippedModule(int32_t pageIndex,
                                                                Enum_ModuleIndex moduleIndex) const {
  const auto* page = equippedModule_.TryGet(pageIndex);
  if (!page) return nullptr;
  const auto* module = page->TryGet(static_cast<int32_t>(moduleIndex));
  return module ? *module : nullptr;
}

// Follows the index's own order and drops the slot numbers; a page without an entry gives an empty
// vector.
std::vector<std::shared_ptr<Save_Module>> SaveDataManager::GetEquippedModules(int32_t pageIndex) const {
  std::vector<std::shared_ptr<Save_Module>> result;
  if (const auto* page = equippedModule_.TryGet(pageIndex)) {
    for (const auto& [slot, module] : *page) result.push_back(module);
  }
  return result;
}

// Reads the module itself instead of the index; an unknown id counts as not equipped.
bool SaveDataManager::IsEquippedModule(int32_t haveId) const {
  const auto module = FindModule(haveId);
  return module && module->moduleEquippedSlotIndex > 0;
}

bool SaveDataManager::IsBreakLockModule(int32_t haveId) const {
  const auto module = FindModule(haveId);
  return module && module->isBreakLock;
}

// Saves even when the flag already has this value; an unknown id is logged and nothing is written.
void SaveDataManager::SetBreakLockModule(int32_t haveId, bool isBreakLock) {
  const auto module = FindModule(haveId);
  if (!module) {
    Log::Warning(fmt::format("Module not found for break lock: havedId={}", haveId));
    return;
  }
  module->isBreakLock = isBreakLock;
  SaveModuleData();
}

bool SaveDataManager::UpgradeModule(int32_t havedId, int32_t newDataId) {
  const auto module = FindModule(havedId);
  if (!module) {
    Log::Error(fmt::format("Module not found for upgrade: havedId={}", havedId));
    return false;
  }
  // Kept for the log only. The upgrade swaps dataId in place, so the id, slot, page and lock state
  // carry over.
  const int32_t oldDataId = module->dataId;
  module->dataId = newDataId;
  SaveModuleData();
  Log::Info(fmt::format("Module upgraded: havedId={}, dataId {} -> {}", havedId, oldDataId, newDataId));
  return true;
}

bool SaveDataManager::RemoveModule(int32_t havedId) {
  auto& modules = saveGroup->Module;
  // An iterator is needed for the erase, so FindModule, which returns the pointer, does not serve
  // here.
  const auto it = std::find_if(modules.begin(), modules.end(),
                               [&](const auto& module) { return module && module->havedId == havedId; });
  if (it == modules.end()) {
    Log::Warning(fmt::format("Module not found for removal: havedId={}", havedId));
    return false;
  }
  // Only the list lets go of the module; code that still holds a shared pointer keeps a live
  // object that is no longer saved.
  modules.erase(it);
  SaveModuleData();
  Log::Info(fmt::format("Module removed: havedId={}", havedId));
  return true;
}

// Swaps the list's pointer for the given one, matched by havedId, rather than copying fields.
// Pointers fetched earlier may then refer to an object outside the list. A null module or an
// unknown id is ignored without a log line.
void SaveDataManager::ModifyModule(const std::shared_ptr<Save_Module>& module) {
  if (!module) return;
  auto& modules = saveGroup->Module;
  const auto it = std::find_if(modules.begin(), modules.end(),
                               [&](const auto& m) { return m && m->havedId == module->havedId; });
  if (it == modules.end()) return;
  *it = module;
  SaveModuleData();
  Log::Info(fmt::format("Module modified: havedId={}, dataId={}", module->havedId, module->dataId));
}

// A slot above 0 equips the module on that page; 0 or less takes it off, and the page is stored
// either way. All checks come before the first change, so a refused call leaves the list as it
// was.
bool SaveDataManager::EquipModule(int32_t havedId, int32_t slotIndex, int32_t pageIndex) {
  const auto module = FindModule(havedId);
  if (!module) {
    Log::Error(fmt::format("Module not found for equip: havedId={}", havedId));
    return false;
  }
  if (slotIndex > static_cast<int32_t>(Enum_ModuleIndex::Module_9) || (slotIndex > 0 && pageIndex < 0)) {
    // The module save would refuse the whole list with such a slot in it.
    Log::Error(fmt::format("No such module slot: slotIndex={}, pageIndex={}", slotIndex, pageIndex));
    return false;
  }
  if (slotIndex > 0) {
    // The occupant (possibly this very module) leaves the slot first; its page stays.
    for (const auto& other : saveGroup->Module) {
      // Both slot and page must match, since each page has its own set of slots. With A in slot 3
      // of page 1, equipping B there leaves A with slot 0 and page 1.
      if (other && other->moduleEquippedSlotIndex == slotIndex && other->modulePageIndex == pageIndex) {
        other->moduleEquippedSlotIndex = 0;
        break;
      }
    }
  }
  // Must follow the clearing above: when the module already sits in this slot, the loop has just
  // set it to 0. Overwriting both fields also frees the slot it held before, as a module stores
  // one position only.
  module->moduleEquippedSlotIndex = slotIndex;
  module->modulePageIndex = pageIndex;
  SaveModuleData();
  Log::Info(fmt::format("Module equip state changed: havedId={}, slotIndex={}, pageIndex={}", havedId,
                        slotIndex, pageIndex));
  return true;
}
