// Construction, start-up, the load and save of each record, the new game, bulk save and
// deletion, and the repair of loaded values.
#include "game/SaveData/SaveDataManager.h"

#include <fmt/format.h>

#include <cmath>
#include <system_error>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/DataTable/Format/RecordCodec.h"
#include "game/SaveData/SaveDataError.h"
#include "game/SaveData/SaveFilePair.h"

namespace fs = std::filesystem;
using engine::Log;

namespace {

// The five currencies in the order a new game adds them (the currency file keeps it).
constexpr int32_t kNewGameCurrencies[] = {10, 20, 40, 30, 50};  // Bit, Byte, Cache, RAM, Script
constexpr int32_t kMaxModuleSlot = 9;

std::size_t Slot(SaveRecordId id) { return static_cast<std::size_t>(id); }

bool IsFiniteBig(const BigDouble& value) { return std::isfinite(value.Mantissa()); }

}  // namespace

SaveDataManager& SaveDataManager::instance() { return *Singleton<SaveDataManager>::instance(); }

SaveDataManager::SaveDataManager() : SaveDataManager(SaveKey::Current()) {}

SaveDataManager::SaveDataManager(const SaveKey& key) : encryptionKey(key), cipher_(key) {}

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
  InitializeSteamCloud();
  LoadAllData();
  Log::Info("SaveDataManager initialized successfully");
}

void SaveDataManager::InitializeSaveDirectory() {
  const fs::path folder = SaveDataPath();
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  fs::create_directories(folder, ec);
  if (ec) {
    // Every save will then report its own failure; the game goes on in memory.
    Log::Error(fmt::format("Failed to create save directory: {}", ec.message()));
    return;
  }
  Log::Info(fmt::format("Save directory created: {}", folder.string()));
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
      keepBackup_[Slot(info.id)] = false;
    }
    Log::Info("Save files deleted");
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Failed to delete save files: {}", e.what()));
  }
}

// --- new game -------------------------------------------------------------------------------

void SaveDataManager::CreateNewSaveData() {
  // Unlocked achievements survive a new game.
  SaveData_Achievement achievement = std::move(saveGroup.Achievement);
  saveGroup = SaveGroup{};
  saveGroup.Achievement = std::move(achievement);
  saveGroup.Options.isNoiseEffect = true;
  saveGroup.Options.gameSpeedRate = 1.0f;
  AddNewGameCurrencies();
  for (const auto& info : SaveRecordInfos) {
    if (info.id != SaveRecordId::Achievement) SaveRecord(info.id);
  }
}

void SaveDataManager::AddNewGameCurrencies() {
  for (int32_t type : kNewGameCurrencies) {
    saveGroup.Currency.insert_or_assign(type, Save_Currency{type, BigDouble::Zero});
  }
}

// --- one record: bytes ----------------------------------------------------------------------

std::vector<std::uint8_t> SaveDataManager::EncodeRecordBytes(SaveRecordId id) {
  return VisitMember(saveGroup, id, [](const auto& member) { return EncodeRecord(member); });
}

void SaveDataManager::DecodeRecordBytes(SaveRecordId id, std::span<const std::uint8_t> bytes) {
  VisitMember(saveGroup, id, [&](auto& member) {
    using T = std::remove_reference_t<decltype(member)>;
    member = DecodeRecord<T>(bytes);
  });
  RepairLoaded(id);
}

std::vector<std::uint8_t> SaveDataManager::ReadRecordFile(const fs::path& path) const {
  return cipher_.Decrypt(SaveFilePair::ReadFile(path));
}

// --- one record: save -----------------------------------------------------------------------

void SaveDataManager::SaveRecord(SaveRecordId id) { WriteRecord(id, "", true); }

void SaveDataManager::WriteRecord(SaveRecordId id, std::string_view successSuffix, bool applyOptionsFloor) {
  const SaveRecordInfo& info = InfoOf(id);
  try {
    // The equip index follows every module save, also one refused below: it must never
    // hold modules that left the list.
    if (id == SaveRecordId::Module) RebuildEquippedModule();
    if (!initialized_) {
      // Before Initialize the records hold construction defaults, not the player's progress.
      Log::Error(fmt::format("Failed to save {} data: SaveDataManager is not initialized", info.errorLabel));
      return;
    }
    if (id == SaveRecordId::Options && applyOptionsFloor) {
      float& rate = saveGroup.Options.gameSpeedRate;
      if (!std::isfinite(rate) || rate < 1.0f) rate = 1.0f;
    }
    const std::vector<std::uint8_t> plain = EncodeRecordBytes(id);
    const std::vector<std::uint8_t> file = cipher_.Encrypt(plain);
    const SaveFilePair pair(SaveFile(id), BackupFile(id));
    pair.Write(file, keepBackup_[Slot(id)] ? SaveFilePair::Backup::Keep : SaveFilePair::Backup::Rotate);
    keepBackup_[Slot(id)] = false;
    Log::Info(fmt::format("{} data saved successfully{}", info.label, successSuffix));
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Failed to save {} data: {}", info.errorLabel, e.what()));
  }
}

// --- one record: load -----------------------------------------------------------------------

template <typename T>
SaveDataManager::LoadOutcome SaveDataManager::ReadRecord(SaveRecordId id, T& target) {
  const SaveRecordInfo& info = InfoOf(id);
  const SaveFilePair pair(SaveFile(id), BackupFile(id));
  const bool quiet = id == SaveRecordId::Module;  // the module load logs only its failures
  bool currentFailed = false;
  if (pair.CurrentExists()) {
    try {
      target = DecodeRecord<T>(ReadRecordFile(pair.current()));
      keepBackup_[Slot(id)] = false;
      if (!quiet) Log::Info(fmt::format("{} data loaded successfully from main file", info.label));
      return LoadOutcome::Main;
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Failed to load {} data: {}", info.errorLabel, e.what()));
      currentFailed = true;
    }
  }
  if (pair.BackupExists()) {
    try {
      target = DecodeRecord<T>(ReadRecordFile(pair.backup()));
      // The bad current file must not be rotated over this good backup at the next save.
      keepBackup_[Slot(id)] = currentFailed;
      if (!quiet) Log::Warning(fmt::format("{} data loaded from backup file", info.label));
      return LoadOutcome::Backup;
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Failed to load {} data: {}", info.errorLabel, e.what()));
      return LoadOutcome::Failed;
    }
  }
  return currentFailed ? LoadOutcome::Failed : LoadOutcome::Missing;
}

template <typename T>
void SaveDataManager::LoadRecordInto(SaveRecordId id, T& member, bool missingWritesAtOnce) {
  if (ReadRecord(id, member) == LoadOutcome::Missing && missingWritesAtOnce) SaveRecord(id);
}

void SaveDataManager::LoadRecord(SaveRecordId id) {
  switch (id) {
    case SaveRecordId::Node:
      if (ReadRecord(id, saveGroup.Node) == LoadOutcome::Missing) {
        Log::Info("No save file found. Creating new save data.");
        CreateNewSaveData();
      }
      return;
    case SaveRecordId::Currency:
      ReadRecord(id, saveGroup.Currency);
      RepairLoaded(id);  // also without a file: every balance must exist
      return;
    case SaveRecordId::Sector:
      if (ReadRecord(id, saveGroup.Sector) == LoadOutcome::Missing) {
        Log::Info("No sector save file found. Creating new sector save data.");
        saveGroup.Sector = {};
        SaveRecord(id);
      }
      return;
    case SaveRecordId::Module: {
      const LoadOutcome outcome = ReadRecord(id, saveGroup.Module);
      if (outcome == LoadOutcome::Main || outcome == LoadOutcome::Backup) RepairLoaded(id);
      return;
    }
    default:
      VisitMember(saveGroup, id, [&](auto& member) { LoadRecordInto(id, member, true); });
      RepairLoaded(id);
      return;
  }
}

// --- repairs of loaded values ---------------------------------------------------------------

void SaveDataManager::RepairLoaded(SaveRecordId id) {
  switch (id) {
    case SaveRecordId::Currency: RepairLoadedCurrencies(); return;
    case SaveRecordId::Module:
      RepairLoadedModules();
      RebuildEquippedModule();  // the index follows every module read
      return;
    case SaveRecordId::DataMining: RepairLoadedDataMining(); return;
    case SaveRecordId::Options: RepairLoadedOptions(); return;
    case SaveRecordId::ModulePage: RepairLoadedModulePage(); return;
    default: return;
  }
}

void SaveDataManager::RepairLoadedDataMining() {
  // Its amounts flow into the Cache balance when claimed.
  Save_DataMining& mining = saveGroup.DataMining;
  bool repaired = false;
  for (BigDouble* amount : {&mining.inputCapacityNow, &mining.generatedDataNow, &mining.cacheToClaim}) {
    if (!IsFiniteBig(*amount)) {
      *amount = BigDouble::Zero;
      repaired = true;
    }
  }
  if (!std::isfinite(mining.miningTimer)) {
    mining.miningTimer = 0.0;
    repaired = true;
  }
  if (repaired) Log::Warning("DataMining data repaired: a non-finite amount was reset to 0");
}

void SaveDataManager::RepairLoadedCurrencies() {
  for (auto& [type, currency] : saveGroup.Currency) {
    if (!IsFiniteBig(currency.currencyValue)) {
      Log::Warning(
          fmt::format("Currency data repaired: the balance of {} was not a number and is now 0", type));
      currency.currencyValue = BigDouble::Zero;
    }
  }
  // Screens read the five balances from the live map; a missing or unreadable file must
  // still leave one for each kind.
  for (int32_t type : kNewGameCurrencies) {
    saveGroup.Currency.try_emplace(type, Save_Currency{type, BigDouble::Zero});
  }
}

void SaveDataManager::RepairLoadedModules() {
  SaveModuleList& modules = saveGroup.Module;
  const auto before = modules.size();
  std::erase(modules, nullptr);
  if (modules.size() != before) Log::Warning("Module data repaired: empty module entries were dropped");
  for (const auto& module : modules) {
    if (module->moduleEquippedSlotIndex <= 0) continue;
    if (module->moduleEquippedSlotIndex > kMaxModuleSlot || module->modulePageIndex < 0) {
      Log::Warning(fmt::format(
          "Module data repaired: havedId={} had slot {} on page {} and goes back to the inventory",
          module->havedId, module->moduleEquippedSlotIndex, module->modulePageIndex));
      module->moduleEquippedSlotIndex = 0;
      module->modulePageIndex = 0;
    }
  }
}

void SaveDataManager::RepairLoadedOptions() {
  float& rate = saveGroup.Options.gameSpeedRate;
  if (!std::isfinite(rate) || rate <= 0.0f) {
    Log::Warning(fmt::format("Options data repaired: game speed {} is now 1", rate));
    rate = 1.0f;
  }
}

void SaveDataManager::RepairLoadedModulePage() {
  int32_t& page = saveGroup.ModulePage.pageIndex;
  if (page < 0) {
    Log::Warning(fmt::format("ModulePage data repaired: page {} is now 0", page));
    page = 0;
  }
}

bool SaveDataManager::RebuildEquippedModule() {
  EquippedModuleIndex index;
  bool repaired = false;
  for (const auto& module : saveGroup.Module) {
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
