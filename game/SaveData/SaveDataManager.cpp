// Construction, start-up, the load and save of each record, the new game, bulk save and
// deletion, and the repair of loaded values.
#include "game/SaveData/SaveDataManager.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <system_error>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/DataTable/Format/RecordCodec.h"
#include "game/SaveData/SaveDataError.h"
#include "game/SaveData/SaveFilePair.h"
#include "game/SaveData/SaveGroup.h"
#include "game/SaveData/SaveRecordCheck.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

// The five currencies in the order a new game adds them (the currency file keeps it).
constexpr int32_t kNewGameCurrencies[] = {10, 20, 40, 30, 50};  // Bit, Byte, Cache, RAM, Script
// Every failed save ends with this, so the player learns that the change is not on disk.
constexpr std::string_view kKeptInMemory =
    "; the change is kept in memory only and is lost when the game closes";

std::size_t Slot(SaveRecordId id) { return static_cast<std::size_t>(id); }

// A save record decoded and checked: trailing bytes (the writer never leaves any) and values
// no save of ours could hold fail like bytes that do not decode.
template <typename T>
T DecodeSaveRecord(std::span<const std::uint8_t> bytes) {
  const DecodedMessage message(bytes);
  if (message.ConsumedBytes() != bytes.size()) {
    throw SaveDataError(
        fmt::format("damaged record: {} stray bytes after it", bytes.size() - message.ConsumedBytes()));
  }
  T value{};
  RecordFormatter<T>::Read(message.Root(), value);
  if (std::string problem = CheckSaveRecord(value); !problem.empty()) {
    throw SaveDataError("damaged record: " + problem);
  }
  return value;
}

// What is wrong with a path the save layer must read or replace: empty when it is absent
// or a regular file.
std::string PathProblem(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status) || fs::is_regular_file(status)) return {};
  return fs::is_directory(status) ? "is a folder, not a save file" : "is a special file, not a save file";
}

}  // namespace

SaveDataManager& SaveDataManager::instance() { return *Singleton<SaveDataManager>::instance(); }

SaveDataManager::SaveDataManager() : SaveDataManager(SaveKey::Current()) {}

SaveDataManager::SaveDataManager(const SaveKey& key)
    : saveGroup(std::make_unique<SaveGroup>()), encryptionKey(key), cipher_(key) {}
SaveDataManager::~SaveDataManager() = default;

SaveNodeMap& SaveDataManager::Node() { return saveGroup->Node; }
SaveCurrencyMap& SaveDataManager::Currency() { return saveGroup->Currency; }
SaveSectorMap& SaveDataManager::Sector() { return saveGroup->Sector; }
SaveModuleList& SaveDataManager::Module() { return saveGroup->Module; }
Save_WeaponEquipIndex& SaveDataManager::WeaponEquipIndex() { return saveGroup->WeaponEquipIndex; }
Save_DataMining& SaveDataManager::DataMining() { return saveGroup->DataMining; }
Save_Benchmark& SaveDataManager::Benchmark() { return saveGroup->Benchmark; }
SaveOverclockMap& SaveDataManager::Overclock() { return saveGroup->Overclock; }
Save_ETC& SaveDataManager::ETC() { return saveGroup->ETC; }
SaveExtraStageMap& SaveDataManager::ExtraStage() { return saveGroup->ExtraStage; }
SaveInfinityMap& SaveDataManager::Infinity() { return saveGroup->Infinity; }
SaveData_GameClear& SaveDataManager::GameClear() { return saveGroup->GameClear; }
Save_Options& SaveDataManager::Options() { return saveGroup->Options; }
SaveTutorialMap& SaveDataManager::Tutorial() { return saveGroup->Tutorial; }
Save_ModulePage& SaveDataManager::ModulePage() { return saveGroup->ModulePage; }
SaveData_Achievement& SaveDataManager::Achievement() { return saveGroup->Achievement; }


// --- visiting the members by id -------------------------------------------------------------

template <typename Fn>
static decltype(auto) VisitMember(SaveGroup& group, SaveRecordId id, Fn&& fn) {
  switch (id) {
    case SaveRecordId::Node: return fn(group.Node);
    case SaveRecordId::Currency: return fn(group.Currency);
    case SaveRecordId::Sector: return fn(group.Sector);
    case SaveRecordId::Module: return fn(group.Module);
    case SaveRecordId::WeaponEquipIndex: return fn(group.WeaponEquipIndex);
    case SaveRecordId::DataMining: return fn(group.DataMining);
    case SaveRecordId::Benchmark: return fn(group.Benchmark);
    case SaveRecordId::Overclock: return fn(group.Overclock);
    case SaveRecordId::ETC: return fn(group.ETC);
    case SaveRecordId::ExtraStage: return fn(group.ExtraStage);
    case SaveRecordId::Infinity: return fn(group.Infinity);
    case SaveRecordId::GameClear: return fn(group.GameClear);
    case SaveRecordId::Options: return fn(group.Options);
    case SaveRecordId::Tutorial: return fn(group.Tutorial);
    case SaveRecordId::ModulePage: return fn(group.ModulePage);
    case SaveRecordId::Achievement: return fn(group.Achievement);
  }
  throw SaveDataError("unknown save record");
}

// --- paths ----------------------------------------------------------------------------------

fs::path SaveDataManager::SaveDataPath() const { return engine::DataFolder::Path() / SAVE_DATA_FOLDER; }
fs::path SaveDataManager::SaveFile(SaveRecordId id) const { return SaveDataPath() / InfoOf(id).saveFile; }
fs::path SaveDataManager::BackupFile(SaveRecordId id) const { return SaveDataPath() / InfoOf(id).backupFile; }

// --- start-up and bulk operations -----------------------------------------------------------

void SaveDataManager::Initialize() {
  initialized_ = true;
  InitializeSaveDirectory();
  FinishInterruptedCommit();
  RemoveStaleTemporaries();
  InitializeSteamCloud();
  LoadAllData();
  Log::Info("SaveDataManager initialized successfully");
}

void SaveDataManager::InitializeSaveDirectory() {
  const fs::path folder = SaveDataPath();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    fs::create_directories(folder, ec);
    if (ec) {
      // Every save will then report its own failure; the game goes on in memory.
      Log::Error(fmt::format(
          "Failed to create save directory: {}: {}. Progress is kept in memory only and is lost when the "
          "game "
          "closes; make sure the data folder can be written and has free space, then start the game again",
          folder.string(), ec.message()));
      return;
    }
    Log::Info(fmt::format("Save directory created: {}", folder.string()));
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    Log::Error(fmt::format(
        "Save folder {} cannot be written: {}. Progress is kept in memory only and is lost when the game "
        "closes; give the folder write permission, then start the game again",
        folder.string(), std::strerror(errno)));
  }
}

void SaveDataManager::InitializeSteamCloud() {
  Log::Info(enableSteamCloud ? "Steam Cloud is only available on steam platforms"
                             : "Steam Cloud is disabled in SaveDataManager");
}

void SaveDataManager::LoadAllData() {
  for (const auto& info : SaveRecordInfos) LoadRecord(info.id);
}

void SaveDataManager::SaveAllData() {
  for (const auto& info : SaveRecordInfos) SaveRecord(info.id);
}

void SaveDataManager::Shutdown() {
  SaveAllData();
  Log::Info("SaveDataManager shutdown completed");
}

void SaveDataManager::DeleteSaveFiles() {
  try {
    for (const auto& info : SaveRecordInfos) {
      for (const fs::path& path : {SaveFile(info.id), BackupFile(info.id)}) {
        std::error_code ec;
        if (fs::exists(path, ec)) {
          fs::remove(path, ec);
          if (ec) throw SaveDataError(fmt::format("{}: {}", path.string(), ec.message()));
        }
      }
      currentTrusted_[Slot(info.id)] = false;
    }
    Log::Info("Save files deleted");
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Failed to delete save files: {}", e.what()));
  }
}

// --- new game -------------------------------------------------------------------------------

void SaveDataManager::CreateNewSaveData() {
  // Unlocked achievements survive a new game.
  SaveData_Achievement achievement = std::move(saveGroup->Achievement);
  *saveGroup = SaveGroup{};
  saveGroup->Achievement = std::move(achievement);
  saveGroup->Options.isNoiseEffect = true;
  saveGroup->Options.gameSpeedRate = 1.0f;
  AddNewGameCurrencies();
  for (const auto& info : SaveRecordInfos) {
    if (info.id != SaveRecordId::Achievement) SaveRecord(info.id);
  }
}

void SaveDataManager::AddNewGameCurrencies() {
  for (int32_t type : kNewGameCurrencies) {
    saveGroup->Currency.insert_or_assign(type, Save_Currency{type, BigDouble::Zero});
  }
}

// --- one record: bytes ----------------------------------------------------------------------

std::vector<std::uint8_t> SaveDataManager::EncodeRecordBytes(SaveRecordId id) {
  return VisitMember(*saveGroup, id, [](const auto& member) { return EncodeRecord(member); });
}

void SaveDataManager::DecodeRecordBytes(SaveRecordId id, std::span<const std::uint8_t> bytes) {
  VisitMember(*saveGroup, id, [&](auto& member) {
    using T = std::remove_reference_t<decltype(member)>;
    member = DecodeSaveRecord<T>(bytes);
  });
  RepairLoaded(id);
}

std::vector<std::uint8_t> SaveDataManager::ReadRecordFile(const fs::path& path) const {
  return cipher_.Decrypt(SaveFilePair::ReadFile(path));
}

// --- one record: save -----------------------------------------------------------------------

void SaveDataManager::SaveRecord(SaveRecordId id) { WriteRecord(id, "", true); }

std::vector<std::uint8_t> SaveDataManager::RecordFile(SaveRecordId id, bool applyOptionsFloor) {
  if (id == SaveRecordId::Options && applyOptionsFloor) {
    float& rate = saveGroup->Options.gameSpeedRate;
    if (!std::isfinite(rate) || rate < 1.0f) rate = 1.0f;
  }
  // A file we write must pass our own load, or the next start would throw it away.
  const std::string problem =
      VisitMember(*saveGroup, id, [](const auto& member) { return CheckSaveRecord(member); });
  if (!problem.empty()) throw SaveDataError("the record is inconsistent: " + problem);
  // Never replace something that is not a save file (a folder, a device) in its place.
  for (const fs::path& path : {SaveFile(id), BackupFile(id)}) {
    if (std::string what = PathProblem(path); !what.empty()) throw SaveDataError(path.string() + " " + what);
  }
  return cipher_.Encrypt(EncodeRecordBytes(id));
}

void SaveDataManager::WriteRecord(SaveRecordId id, std::string_view successSuffix, bool applyOptionsFloor) {
  const SaveRecordInfo& info = InfoOf(id);
  try {
    // The equip index follows every module save, also one refused below: it must never
    // hold modules that left the list.
    if (id == SaveRecordId::Module) RebuildEquippedModule();
    if (!initialized_) {
      // Before Initialize the records hold construction defaults, not the player's progress.
      Log::Error(fmt::format("Failed to save {} data: SaveDataManager is not initialized{}", info.errorLabel,
                             kKeptInMemory));
      return;
    }
    if (commitDepth_ > 0) {
      commitPending_[Slot(id)] = true;  // written when the commit closes
      return;
    }
    const std::vector<std::uint8_t> file = RecordFile(id, applyOptionsFloor);
    const SaveFilePair pair(SaveFile(id), BackupFile(id));
    // Only a current file that loaded clean this run, or that we wrote since, may become the
    // backup; a damaged one must never take the place of a good backup.
    pair.Write(file, currentTrusted_[Slot(id)] ? SaveFilePair::Backup::Rotate : SaveFilePair::Backup::Keep);
    currentTrusted_[Slot(id)] = true;
    Log::Info(fmt::format("{} data saved successfully{}", info.label, successSuffix));
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Failed to save {} data: {}{}", info.errorLabel, e.what(), kKeptInMemory));
  }
}

// --- one record: load -----------------------------------------------------------------------

template <typename T>
SaveDataManager::LoadOutcome SaveDataManager::ReadRecord(SaveRecordId id, T& target) {
  const SaveRecordInfo& info = InfoOf(id);
  const SaveFilePair pair(SaveFile(id), BackupFile(id));
  const bool quiet = id == SaveRecordId::Module;  // the module load logs only its failures
  currentTrusted_[Slot(id)] = false;
  bool currentFailed = false;
  // Something other than a file where the record lives would make every save of it fail:
  // say so once, with what the player can do.
  for (const fs::path& path : {pair.current(), pair.backup()}) {
    if (std::string what = PathProblem(path); !what.empty()) {
      Log::Error(
          fmt::format("Failed to load {} data: {} {}. Move or delete it so this record can be saved again; "
                      "until then its "
                      "progress is kept in memory only and is lost when the game closes",
                      info.errorLabel, path.string(), what));
      currentFailed = currentFailed || path == pair.current();
    }
  }
  if (pair.CurrentExists()) {
    try {
      target = DecodeSaveRecord<T>(ReadRecordFile(pair.current()));
      currentTrusted_[Slot(id)] = true;
      if (!quiet) Log::Info(fmt::format("{} data loaded successfully from main file", info.label));
      return LoadOutcome::Main;
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Failed to load {} data: {}", info.errorLabel, e.what()));
      currentFailed = true;
    }
  }
  if (pair.BackupExists()) {
    try {
      target = DecodeSaveRecord<T>(ReadRecordFile(pair.backup()));
      if (!quiet) Log::Warning(fmt::format("{} data loaded from backup file", info.label));
      return LoadOutcome::Backup;
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Failed to load {} data: {}", info.errorLabel, e.what()));
      return LoadOutcome::Failed;
    }
  }
  return currentFailed ? LoadOutcome::Failed : LoadOutcome::Missing;
}

bool SaveDataManager::CurrentLoadsClean(SaveRecordId id) {
  SaveGroup scratch;
  try {
    const std::vector<std::uint8_t> plain = ReadRecordFile(SaveFile(id));
    VisitMember(scratch, id, [&](auto& member) {
      using T = std::remove_reference_t<decltype(member)>;
      member = DecodeSaveRecord<T>(plain);
    });
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

template <typename T>
void SaveDataManager::LoadRecordInto(SaveRecordId id, T& member, bool missingWritesAtOnce) {
  if (ReadRecord(id, member) == LoadOutcome::Missing && missingWritesAtOnce) SaveRecord(id);
}

void SaveDataManager::LoadRecord(SaveRecordId id) {
  switch (id) {
    case SaveRecordId::Node:
      if (ReadRecord(id, saveGroup->Node) == LoadOutcome::Missing) {
        Log::Info("No save file found. Creating new save data.");
        CreateNewSaveData();
      }
      return;
    case SaveRecordId::Currency:
      ReadRecord(id, saveGroup->Currency);
      RepairLoaded(id);  // also without a file: every balance must exist
      return;
    case SaveRecordId::Sector:
      if (ReadRecord(id, saveGroup->Sector) == LoadOutcome::Missing) {
        Log::Info("No sector save file found. Creating new sector save data.");
        saveGroup->Sector = {};
        SaveRecord(id);
      }
      return;
    case SaveRecordId::Module: {
      const LoadOutcome outcome = ReadRecord(id, saveGroup->Module);
      if (outcome == LoadOutcome::Main || outcome == LoadOutcome::Backup) RepairLoaded(id);
      return;
    }
    default:
      VisitMember(*saveGroup, id, [&](auto& member) { LoadRecordInto(id, member, true); });
      RepairLoaded(id);
      return;
  }
}

// --- after a load ------------------------------------------------------------------------------
// Damaged values never get this far (DecodeSaveRecord refuses them); what is left is keeping
// derived state in step with what was read.

void SaveDataManager::RepairLoaded(SaveRecordId id) {
  switch (id) {
    case SaveRecordId::Currency:
      // Screens read the five balances from the live map; a missing or unreadable file must
      // still leave one for each kind.
      for (int32_t type : kNewGameCurrencies) {
        saveGroup->Currency.try_emplace(type, Save_Currency{type, BigDouble::Zero});
      }
      return;
    case SaveRecordId::Module: RebuildEquippedModule(); return;  // the index follows every module read
    default: return;
  }
}

bool SaveDataManager::RebuildEquippedModule() {
  EquippedModuleIndex index;
  bool repaired = false;
  for (const auto& module : saveGroup->Module) {
    if (!module || module->moduleEquippedSlotIndex <= 0) continue;
    auto& page = index[module->modulePageIndex];
    auto [slot, added] = page.try_emplace(module->moduleEquippedSlotIndex, module);
    if (!added) {
      // Two modules in one slot would make every later module save fail; the first in list
      // order keeps the slot.
      Log::Warning(fmt::format(
          "Module slot conflict: havedId={} goes back to the inventory, page {} slot {} is held by "
          "havedId={}",
          module->havedId, module->modulePageIndex, module->moduleEquippedSlotIndex, slot->second->havedId));
      module->moduleEquippedSlotIndex = 0;
      module->modulePageIndex = 0;
      repaired = true;
    }
  }
  equippedModule_ = std::move(index);
  return repaired;
}
