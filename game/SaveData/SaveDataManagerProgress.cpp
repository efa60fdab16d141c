// Progress operations: weapon-branch order, nodes, currencies, modes, achievements, tutorials,
// options, the module page and the reset. Every setter saves its record when it changed it.
#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/SaveData/SaveGroup.h"
#include "game/SaveData/SaveRecordCheck.h"

using engine::Log;

namespace {

// The Save_ETC flag of a currency; Bit and unknown types have none.
template <typename Etc>
auto VisibleFlag(Etc& etc, CurrencyType currencyType) -> decltype(&etc.visible_Byte) {
  // The pointer leads into the record itself, so writing through it changes the save data. It is
  // const when etc is const.
  switch (currencyType) {
    case CurrencyType::Byte: return &etc.visible_Byte;
    case CurrencyType::RAM: return &etc.visible_RAM;
    case CurrencyType::Cache: return &etc.visible_Cache;
    case CurrencyType::Script: return &etc.visible_Script;
    default: return nullptr;
  }
}

// Copies the mapped values in the map's own iteration order and leaves the keys out. Later changes
// to the record do not reach the returned vector.
template <typename Map>
auto ValuesInOrder(const Map& map) {
  std::vector<typename Map::mapped_type> values;
  values.reserve(map.size());
  for (const auto& entry : map) values.push_back(entry.second);
  return values;
}

}  // namespace

// --- weapon branch order ----------------------------------------------------------------------

void SaveDataManager::SetWeaponEquipIndex(int32_t index, bool removeLastIndex) {
  // Tested before the list is touched, so a refused index does not cost the last choice either.
  if (!IsWeaponBranchChoice(index)) {
    // The record's load check refuses such a list, and with it the real choices.
    Log::Error(fmt::format("No such weapon branch: {}", index));
    return;
  }
  auto& list = saveGroup->WeaponEquipIndex.WeaponEquipIndex;
  // Replaces the latest choice instead of adding one: with [1, 2] and index 3 the list becomes [1,
  // 3], and without the flag [1, 2, 3]. On an empty list the flag has no effect. Repeated values
  // are kept.
  if (removeLastIndex && !list.empty()) list.pop_back();
  list.push_back(index);
  SaveWeaponEquipIndexData();
}

// Takes a branch value and returns its zero-based place in the order of choice, not the value at a
// place. For [4, 7], asking for 7 gives 1 and asking for 5 gives -1. Of repeated values the first
// counts.
int32_t SaveDataManager::GetWeaponEquipIndex(int32_t index) const {
  const auto& list = saveGroup->WeaponEquipIndex.WeaponEquipIndex;
  const auto it = std::find(list.begin(), list.end(), index);
  return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

void SaveDataManager::RemoveWeaponEquipIndex(int32_t index) {
  auto& list = saveGroup->WeaponEquipIndex.WeaponEquipIndex;
  const auto it = std::find(list.begin(), list.end(), index);
  // Removes the first occurrence only, and later choices move up: taking 1 out of [1, 2, 1] leaves
  // [2, 1].
  if (it != list.end()) list.erase(it);
  SaveWeaponEquipIndexData();
}

void SaveDataManager::ClearWeaponEquipIndex() {
  saveGroup->WeaponEquipIndex.WeaponEquipIndex.clear();
  SaveWeaponEquipIndexData();
}

int32_t SaveDataManager::GetWeaponEquipIndexCount() const {
  return static_cast<int32_t>(saveGroup->WeaponEquipIndex.WeaponEquipIndex.size());
}

// Returns 0 for an empty list; GetWeaponEquipIndexCount tells whether there is a choice at all.
int32_t SaveDataManager::GetLastWeaponEquipIndex() const {
  const auto& list = saveGroup->WeaponEquipIndex.WeaponEquipIndex;
  return list.empty() ? 0 : list.back();
}

// --- nodes --------------------------------------------------------------------------------------

void SaveDataManager::SetNodeData(int32_t nodeGroupId, int32_t nodeId) {
  // No test for an existing entry: a list may hold the same dataId twice.
  saveGroup->Node[nodeGroupId].push_back(Save_NodeData{nodeGroupId, nodeId, 0, 0});
  SaveNodeData();
}

// Works on the whole group: each entry gets the same state. TryGet is used so that an unknown
// group is reported instead of being created empty.
void SaveDataManager::SetNodeEnabled(int32_t nodeGroupId, bool enabled) {
  if (auto* list = saveGroup->Node.TryGet(nodeGroupId)) {
    for (auto& entry : *list) entry.nodeEnabled = enabled ? 1 : 0;
  } else {
    Log::Error(fmt::format("Node group not found: {}", nodeGroupId));
  }
  SaveNodeData();
}

// The first entry speaks for the group, which fits SetNodeEnabled writing one value to all
// entries. Entries appended later do not change the answer, and a missing or empty group is not
// enabled.
bool SaveDataManager::GetNodeEnabled(int32_t nodeGroupId) const {
  const auto* list = saveGroup->Node.TryGet(nodeGroupId);
  return list && !list->empty() && list->front().nodeEnabled == 1;
}

// Unlocked means that the group has at least one entry, whether enabled or not.
bool SaveDataManager::GetNodeUnlocked(int32_t nodeGroupId) const {
  const auto* list = saveGroup->Node.TryGet(nodeGroupId);
  return list && !list->empty();
}

// --- currencies ---------------------------------------------------------------------------------

void SaveDataManager::AddCurrency(CurrencyType currencyType, int32_t value) {
  // The enum's number is both the map key and a field of the stored entry, so the two must stay
  // equal.
  const auto key = static_cast<int32_t>(currencyType);
  if (!IsSavedCurrencyKind(key)) {
    // A balance of a kind that does not exist would make the whole currency record fail its
    // load check, and with it every real balance.
    Log::Error(fmt::format("Unknown currency type: {}", key));
    return;
  }
  // The first amount of a kind creates its entry; later ones add up, so 50 and then 20 give 70. A
  // negative value lowers the balance, and no lower bound is applied here.
  if (auto* entry = saveGroup->Currency.TryGet(key)) {
    entry->currencyValue = entry->currencyValue + BigDouble(value);
  } else {
    saveGroup->Currency.Add(key, Save_Currency{key, BigDouble(value)});
  }
  SaveCurrencyData();
}

// A kind without an entry reads as zero, and asking does not create one.
BigDouble SaveDataManager::GetCurrency(CurrencyType currencyType) const {
  const auto* entry = saveGroup->Currency.TryGet(static_cast<int32_t>(currencyType));
  return entry ? entry->currencyValue : BigDouble::Zero;
}

bool SaveDataManager::GetCurrencyVisible(CurrencyType currencyType) const {
  // Handled first because Bit has no flag and would otherwise come out as hidden.
  if (currencyType == CurrencyType::Bit) return true;
  const int32_t* flag = VisibleFlag(saveGroup->ETC, currencyType);
  // Only the exact value 1 means visible; types without a flag are hidden.
  return flag && *flag == 1;
}

void SaveDataManager::SetCurrencyVisible(CurrencyType currencyType, bool visible) {
  int32_t* flag = VisibleFlag(saveGroup->ETC, currencyType);
  if (!flag) return;  // Bit is always shown; other types have no flag
  const int32_t value = visible ? 1 : 0;
  // Saves a file write when the flag already holds the wanted value.
  if (*flag == value) return;
  *flag = value;
  SaveETCData();
}

// --- sectors, overclock, extra and infinity stages, benchmark, ending ----------------------------

void SaveDataManager::SetSectorData(int32_t sectorId, int32_t /*sectorLevel*/) {
  // A sector's presence in the map is what marks it as cleared, so the level is not stored.
  // Setting a sector again replaces its entry and saves again.
  saveGroup->Sector.insert_or_assign(sectorId, Save_SectorData{sectorId});
  SaveSectorData();
}

// Neither the group nor the level affects the result; only sectorId reaches the record.
void SaveDataManager::SetSectorData(int32_t /*sectorGroupId*/, int32_t sectorId, int32_t sectorLevel) {
  SetSectorData(sectorId, sectorLevel);
}

// Goes by presence alone, matching what SetSectorData writes.
bool SaveDataManager::GetSectorCleared(int32_t sectorId) const { return saveGroup->Sector.contains(sectorId); }

void SaveDataManager::SetOverlockdata(int32_t groupId, int32_t overclockId) {
  // Creates the group's list on first use. A list created here is empty, so the duplicate test
  // fails and an entry follows; no empty group is left behind by the early return.
  auto& list = saveGroup->Overclock[groupId];
  const bool present =
      std::any_of(list.begin(), list.end(), [&](const Save_Overclock& o) { return o.dataId == overclockId; });
  // A repeated clear changes nothing and writes no file.
  if (present) return;
  list.push_back(Save_Overclock{groupId, overclockId});
  SaveOverclockData();
}

// Looks the group up with TryGet, so asking about an unknown one gives false without adding it to
// the record.
bool SaveDataManager::IsClearOverclock(int32_t groupId, int32_t overclockId) const {
  const auto* list = saveGroup->Overclock.TryGet(groupId);
  return list && std::any_of(list->begin(), list->end(),
                             [&](const Save_Overclock& o) { return o.dataId == overclockId; });
}

// Returns a copy, so callers can change it without touching the save data; an unknown group gives
// an empty vector.
std::vector<Save_Overclock> SaveDataManager::GetClearOverclocks(int32_t groupId) const {
  const auto* list = saveGroup->Overclock.TryGet(groupId);
  return list ? *list : std::vector<Save_Overclock>{};
}

void SaveDataManager::SetExtraStageData(int32_t groupId) {
  // try_emplace reports true only when it inserted, so the file is written on the first clear and
  // not on repeats.
  if (saveGroup->ExtraStage.try_emplace(groupId, Save_ExtraStage{groupId}).second) SaveExtraStageData();
}

// The entry's existence is the cleared mark; SetExtraStageData adds it.
bool SaveDataManager::IsClearExtraStage(int32_t groupId) const {
  return saveGroup->ExtraStage.contains(groupId);
}

std::vector<Save_ExtraStage> SaveDataManager::GetClearExtraStages() const {
  return ValuesInOrder(saveGroup->ExtraStage);
}

void SaveDataManager::SetInfinityData(int32_t infinityId) {
  // Same scheme as the extra stages: insert once, save once, and repeats cost no write.
  if (saveGroup->Infinity.try_emplace(infinityId, Save_Infinity{infinityId}).second) SaveInfinityData();
}

bool SaveDataManager::IsClearInfinity(int32_t infinityId) const {
  return saveGroup->Infinity.contains(infinityId);
}

std::vector<Save_Infinity> SaveDataManager::GetClearInfinities() const {
  return ValuesInOrder(saveGroup->Infinity);
}

// Stores both numbers as given. The high record is not compared with the old one or with the last
// run, so the caller must work out the new high before calling.
void SaveDataManager::SetBenchmarkData(int64_t highRecord, int64_t lastRecord) {
  saveGroup->Benchmark.HighRecord = highRecord;
  saveGroup->Benchmark.lastRecord = lastRecord;
  SaveBenchmarkData();
}

// The high record comes first and the last run second, in the same order as the setter's
// parameters.
std::pair<int64_t, int64_t> SaveDataManager::GetBenchmarkData() const {
  return {saveGroup->Benchmark.HighRecord, saveGroup->Benchmark.lastRecord};
}

void SaveDataManager::SetGameClear(bool isGameClear) {
  saveGroup->GameClear.isGameClear = isGameClear;
  SaveGameClearData();
}

bool SaveDataManager::IsGameClear() const { return saveGroup->GameClear.isGameClear; }

// --- achievements -------------------------------------------------------------------------------

bool SaveDataManager::IsAchievementUnlocked(int32_t achievementId) const {
  return saveGroup->Achievement.unlockTimes.contains(achievementId);
}

// The return value tells whether the achievement is unlocked; the time alone cannot, since 0 is
// also what a locked one gives.
bool SaveDataManager::TryGetAchievementUnlockTime(int32_t achievementId, int64_t& unixSeconds) const {
  // Cleared up front so that the caller never reads a leftover value after a false result.
  unixSeconds = 0;
  const int64_t* time = saveGroup->Achievement.unlockTimes.TryGet(achievementId);
  if (!time) return false;
  unixSeconds = *time;
  return true;
}

// True only for the call that newly unlocks the achievement, so callers can react once. Repeats
// return false and write nothing.
bool SaveDataManager::SetAchievementUnlocked(int32_t achievementId, int64_t unixSeconds) {
  // The first unlock time stays.
  if (!saveGroup->Achievement.unlockTimes.try_emplace(achievementId, unixSeconds).second) return false;
  SaveAchievementData();
  return true;
}

// --- tutorials ----------------------------------------------------------------------------------

void SaveDataManager::SetTutorialData(int32_t groupId) {
  // A group is recorded once; completing it again leaves the entry and the file alone.
  if (saveGroup->Tutorial.try_emplace(groupId, Save_Tutorial{groupId}).second) SaveTutorialData();
}

bool SaveDataManager::IsTutorialCompleted(int32_t groupId) const {
  return saveGroup->Tutorial.contains(groupId);
}

std::vector<Save_Tutorial> SaveDataManager::GetCompletedTutorials() const {
  return ValuesInOrder(saveGroup->Tutorial);
}

// --- options and module page --------------------------------------------------------------------

void SaveDataManager::SetOptions(bool isDPSCounter, bool isDamageDebug, bool isNoiseEffect,
                                 float gameSpeedRate) {
  // A reference, so the four assignments land in the save data, and one write covers them all. The
  // single setters below each write the whole options record, so changing several options through
  // them costs several writes.
  Save_Options& options = saveGroup->Options;
  options.isDPSCounter = isDPSCounter;
  options.isDamageDebug = isDamageDebug;
  options.isNoiseEffect = isNoiseEffect;
  options.gameSpeedRate = gameSpeedRate;
  SaveOptionsData();
}

void SaveDataManager::SetDPSCounter(bool value) {
  saveGroup->Options.isDPSCounter = value;
  SaveOptionsData();
}

void SaveDataManager::SetDamageDebug(bool value) {
  saveGroup->Options.isDamageDebug = value;
  SaveOptionsData();
}

void SaveDataManager::SetNoiseEffect(bool value) {
  saveGroup->Options.isNoiseEffect = value;
  SaveOptionsData();
}

// The rate is stored as given, without a range check here.
void SaveDataManager::SetGameSpeedRate(float value) {
  saveGroup->Options.gameSpeedRate = value;
  SaveOptionsData();
}

bool SaveDataManager::GetDPSCounter() const { return saveGroup->Options.isDPSCounter; }
bool SaveDataManager::GetDamageDebug() const { return saveGroup->Options.isDamageDebug; }
bool SaveDataManager::GetNoiseEffect() const { return saveGroup->Options.isNoiseEffect; }
float SaveDataManager::GetGameSpeedRate() const { return saveGroup->Options.gameSpeedRate; }

// Remembers a page number only; equipped modules keep their own page and do not move.
void SaveDataManager::SetModulePageIndex(int32_t pageIndex) {
  saveGroup->ModulePage.pageIndex = pageIndex;
  SaveModulePageData();
}

int32_t SaveDataManager::GetModulePageIndex() const { return saveGroup->ModulePage.pageIndex; }

// --- reset --------------------------------------------------------------------------------------

void SaveDataManager::ResetSaveData() {
  // Achievements and the ending flag survive; everything else starts over.
  const bool wasGameClear = saveGroup->GameClear.isGameClear;
  // A real copy, not a reference: the assignment that follows overwrites the whole group, and a
  // reference would then show the blank record.
  SaveData_Achievement achievement = saveGroup->Achievement;
  *saveGroup = SaveGroup{};
  // Must come after the group has been blanked and before the kept values go back, or they would
  // be part of what starts over.
  CreateNewSaveData();
  // Goes through the setter so that the ending flag is saved again as well as set in memory.
  if (wasGameClear) SetGameClear(true);
  saveGroup->Achievement = std::move(achievement);
}
