#pragma once
// SaveDataManager: the single owner of the player's progress. It holds the sixteen live
// records in one SaveGroup and writes each record's file pair through at once: every setter
// that changes a record saves that record before it returns; one that finds nothing to
// change writes nothing. Callers that change a live record themselves call its Save...Data.
//
// Files: "SaveData_v1" under the per-application data folder (engine::DataFolder), one pair
// per record ("save_<stem>.dat" current, ".bak" the previous current file). Each file is a
// random 16-byte IV and the AES-128-CBC ciphertext of the record's MessagePack bytes.
//
// Safety beyond the plain write-through: writes are crash-safe (temporary file, fsync,
// rename); every decoded record is checked (SaveRecordCheck.h) and one that fails is treated
// like one that does not decode; only a current file that loaded clean this run (or that we
// wrote since) is rotated into the backup, so damage never replaces a good backup; a folder
// or special file in a record's place is reported at load and never overwritten; every
// failed save says the change is kept in memory only; nothing is written before Initialize
// has loaded the records.
//
// Main thread only.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/DataTable/Enum/CurrencyType.h"
#include "game/HalcyFramework/Base/Singleton.h"
#include "game/SaveData/Enum_ModuleIndex.h"
#include "game/SaveData/SaveCipher.h"
#include "game/SaveData/SaveGroupTypes.h"
#include "game/SaveData/SaveKey.h"
#include "game/SaveData/SaveRecordId.h"

class BigDouble;

class SaveDataManager : public Singleton<SaveDataManager> {
 public:
  static constexpr std::string_view SAVE_DATA_FOLDER = "SaveData_v1";
  static constexpr std::string_view NODE_SAVE_FILE = "save_node.dat";
  static constexpr std::string_view NODE_BACKUP_FILE = "save_node.bak";
  static constexpr std::string_view CURRENCY_SAVE_FILE = "save_currency.dat";
  static constexpr std::string_view CURRENCY_BACKUP_FILE = "save_currency.bak";
  static constexpr std::string_view SECTOR_SAVE_FILE = "save_sector.dat";
  static constexpr std::string_view SECTOR_BACKUP_FILE = "save_sector.bak";
  static constexpr std::string_view MODULE_SAVE_FILE = "save_module.dat";
  static constexpr std::string_view MODULE_BACKUP_FILE = "save_module.bak";
  static constexpr std::string_view WEAPON_EQUIP_INDEX_SAVE_FILE = "save_weapon_equipindex.dat";
  static constexpr std::string_view WEAPON_EQUIP_INDEX_BACKUP_FILE = "save_weapon_equipindex.bak";
  static constexpr std::string_view DATA_MINING_SAVE_FILE = "save_datamining.dat";
  static constexpr std::string_view DATA_MINING_BACKUP_FILE = "save_datamining.bak";
  static constexpr std::string_view BENCHMARK_SAVE_FILE = "save_benchmark.dat";
  static constexpr std::string_view BENCHMARK_BACKUP_FILE = "save_benchmark.bak";
  static constexpr std::string_view OVERCLOCK_SAVE_FILE = "save_overclock.dat";
  static constexpr std::string_view OVERCLOCK_BACKUP_FILE = "save_overclock.bak";
  static constexpr std::string_view ETC_SAVE_FILE = "save_etc.dat";
  static constexpr std::string_view ETC_BACKUP_FILE = "save_etc.bak";
  static constexpr std::string_view EXTRA_STAGE_SAVE_FILE = "save_extrastage.dat";
  static constexpr std::string_view EXTRA_STAGE_BACKUP_FILE = "save_extrastage.bak";
  static constexpr std::string_view INFINITY_SAVE_FILE = "save_infinity.dat";
  static constexpr std::string_view INFINITY_BACKUP_FILE = "save_infinity.bak";
  static constexpr std::string_view GAME_CLEAR_SAVE_FILE = "save_gameclear.dat";
  static constexpr std::string_view GAME_CLEAR_BACKUP_FILE = "save_gameclear.bak";
  static constexpr std::string_view OPTIONS_SAVE_FILE = "save_options.dat";
  static constexpr std::string_view OPTIONS_BACKUP_FILE = "save_options.bak";
  static constexpr std::string_view TUTORIAL_SAVE_FILE = "save_tutorial.dat";
  static constexpr std::string_view TUTORIAL_BACKUP_FILE = "save_tutorial.bak";
  static constexpr std::string_view MODULE_PAGE_SAVE_FILE = "save_modulepage.dat";
  static constexpr std::string_view MODULE_PAGE_BACKUP_FILE = "save_modulepage.bak";
  static constexpr std::string_view ACHIEVEMENT_SAVE_FILE = "save_achievement.dat";
  static constexpr std::string_view ACHIEVEMENT_BACKUP_FILE = "save_achievement.bak";
  static constexpr std::string_view CLOUD_PREFIX = "cloud_";

  using EquippedModuleIndex = OrderedMap<int32_t, OrderedMap<int32_t, std::shared_ptr<Save_Module>>>;

  // The process-wide manager (the Singleton base's instance), created on first use with
  // SaveKey::Current().
  static SaveDataManager& instance();

  SaveDataManager();
  explicit SaveDataManager(const SaveKey& key);
  ~SaveDataManager();
  SaveDataManager(const SaveDataManager&) = delete;
  SaveDataManager& operator=(const SaveDataManager&) = delete;

  // --- results saved whole ------------------------------------------------------------------
  // While a commit is open, the saves its changes ask for are gathered instead of written;
  // when the outermost one closes, every gathered record is written together: the new files
  // are staged and flushed, a small commit record naming them is written last, and only then
  // are they put in place. A process killed at any moment leaves the files as before the
  // commit (no commit record: the staged files are removed at the next start) or as after it
  // (the next start finishes putting them in place). A record that cannot be saved fails
  // the whole commit, and every record of it says so.
  //
  //   { SaveDataManager::Commit commit(save); save.AddCurrency(...); save.SetSectorData(...); }
  class Commit {
   public:
    explicit Commit(SaveDataManager& manager) : manager_(manager) { manager_.BeginCommit(); }
    ~Commit() { manager_.EndCommit(); }
    Commit(const Commit&) = delete;
    Commit& operator=(const Commit&) = delete;

   private:
    SaveDataManager& manager_;
  };
  static constexpr std::string_view COMMIT_FILE = "save_commit.journal";

  // --- start-up, bulk operations ------------------------------------------------------------
  void Initialize();
  void LoadAllData();
  void SaveAllData();
  void DeleteSaveFiles();
  void Shutdown();
  bool IsInitialized() const { return initialized_; }

  // --- paths (joined on every access) ----------------------------------------------------
  std::filesystem::path SaveDataPath() const;
  std::filesystem::path SaveFile(SaveRecordId id) const;
  std::filesystem::path BackupFile(SaveRecordId id) const;
  std::filesystem::path NodeSaveFile() const { return SaveFile(SaveRecordId::Node); }
  std::filesystem::path NodeBackupFile() const { return BackupFile(SaveRecordId::Node); }
  std::filesystem::path CurrencySaveFile() const { return SaveFile(SaveRecordId::Currency); }
  std::filesystem::path CurrencyBackupFile() const { return BackupFile(SaveRecordId::Currency); }
  std::filesystem::path SectorSaveFile() const { return SaveFile(SaveRecordId::Sector); }
  std::filesystem::path SectorBackupFile() const { return BackupFile(SaveRecordId::Sector); }
  std::filesystem::path ModuleSaveFile() const { return SaveFile(SaveRecordId::Module); }
  std::filesystem::path ModuleBackupFile() const { return BackupFile(SaveRecordId::Module); }
  std::filesystem::path WeaponEquipIndexSaveFile() const { return SaveFile(SaveRecordId::WeaponEquipIndex); }
  std::filesystem::path WeaponEquipIndexBackupFile() const {
    return BackupFile(SaveRecordId::WeaponEquipIndex);
  }
  std::filesystem::path DataMiningSaveFile() const { return SaveFile(SaveRecordId::DataMining); }
  std::filesystem::path DataMiningBackupFile() const { return BackupFile(SaveRecordId::DataMining); }
  std::filesystem::path BenchmarkSaveFile() const { return SaveFile(SaveRecordId::Benchmark); }
  std::filesystem::path BenchmarkBackupFile() const { return BackupFile(SaveRecordId::Benchmark); }
  std::filesystem::path OverclockSaveFile() const { return SaveFile(SaveRecordId::Overclock); }
  std::filesystem::path OverclockBackupFile() const { return BackupFile(SaveRecordId::Overclock); }
  std::filesystem::path ETCSaveFile() const { return SaveFile(SaveRecordId::ETC); }
  std::filesystem::path ETCBackupFile() const { return BackupFile(SaveRecordId::ETC); }
  std::filesystem::path ExtraStageSaveFile() const { return SaveFile(SaveRecordId::ExtraStage); }
  std::filesystem::path ExtraStageBackupFile() const { return BackupFile(SaveRecordId::ExtraStage); }
  std::filesystem::path InfinitySaveFile() const { return SaveFile(SaveRecordId::Infinity); }
  std::filesystem::path InfinityBackupFile() const { return BackupFile(SaveRecordId::Infinity); }
  std::filesystem::path GameClearSaveFile() const { return SaveFile(SaveRecordId::GameClear); }
  std::filesystem::path GameClearBackupFile() const { return BackupFile(SaveRecordId::GameClear); }
  std::filesystem::path OptionsSaveFile() const { return SaveFile(SaveRecordId::Options); }
  std::filesystem::path OptionsBackupFile() const { return BackupFile(SaveRecordId::Options); }
  std::filesystem::path TutorialSaveFile() const { return SaveFile(SaveRecordId::Tutorial); }
  std::filesystem::path TutorialBackupFile() const { return BackupFile(SaveRecordId::Tutorial); }
  std::filesystem::path ModulePageSaveFile() const { return SaveFile(SaveRecordId::ModulePage); }
  std::filesystem::path ModulePageBackupFile() const { return BackupFile(SaveRecordId::ModulePage); }
  std::filesystem::path AchievementSaveFile() const { return SaveFile(SaveRecordId::Achievement); }
  std::filesystem::path AchievementBackupFile() const { return BackupFile(SaveRecordId::Achievement); }

  // --- live records ----------------------------------------------------------------------
  SaveNodeMap& Node();
  SaveCurrencyMap& Currency();
  SaveSectorMap& Sector();
  SaveModuleList& Module();
  Save_WeaponEquipIndex& WeaponEquipIndex();
  Save_DataMining& DataMining();
  Save_Benchmark& Benchmark();
  SaveOverclockMap& Overclock();
  Save_ETC& ETC();
  SaveExtraStageMap& ExtraStage();
  SaveInfinityMap& Infinity();
  SaveData_GameClear& GameClear();
  Save_Options& Options();
  SaveTutorialMap& Tutorial();
  Save_ModulePage& ModulePage();
  SaveData_Achievement& Achievement();
  const EquippedModuleIndex& EquippedModule() const { return equippedModule_; }
  bool IsSyncing() const { return isSyncing; }

  // --- save and load, one record each ------------------------------------------------------
  void SaveRecord(SaveRecordId id);
  void LoadRecord(SaveRecordId id);
  void SaveNodeData() { SaveRecord(SaveRecordId::Node); }
  void SaveCurrencyData() { SaveRecord(SaveRecordId::Currency); }
  void SaveSectorData() { SaveRecord(SaveRecordId::Sector); }
  void SaveModuleData() { SaveRecord(SaveRecordId::Module); }
  void SaveWeaponEquipIndexData() { SaveRecord(SaveRecordId::WeaponEquipIndex); }
  void SaveDataMiningData() { SaveRecord(SaveRecordId::DataMining); }
  void SaveBenchmarkData() { SaveRecord(SaveRecordId::Benchmark); }
  void SaveOverclockData() { SaveRecord(SaveRecordId::Overclock); }
  void SaveETCData() { SaveRecord(SaveRecordId::ETC); }
  void SaveExtraStageData() { SaveRecord(SaveRecordId::ExtraStage); }
  void SaveInfinityData() { SaveRecord(SaveRecordId::Infinity); }
  void SaveGameClearData() { SaveRecord(SaveRecordId::GameClear); }
  void SaveOptionsData() { SaveRecord(SaveRecordId::Options); }
  void SaveTutorialData() { SaveRecord(SaveRecordId::Tutorial); }
  void SaveModulePageData() { SaveRecord(SaveRecordId::ModulePage); }
  void SaveAchievementData() { SaveRecord(SaveRecordId::Achievement); }
  void LoadNodeData() { LoadRecord(SaveRecordId::Node); }
  void LoadCurrencyData() { LoadRecord(SaveRecordId::Currency); }
  void LoadSectorData() { LoadRecord(SaveRecordId::Sector); }
  void LoadModuleData() { LoadRecord(SaveRecordId::Module); }
  void LoadWeaponEquipIndexData() { LoadRecord(SaveRecordId::WeaponEquipIndex); }
  void LoadDataMiningData() { LoadRecord(SaveRecordId::DataMining); }
  void LoadBenchmarkData() { LoadRecord(SaveRecordId::Benchmark); }
  void LoadOverclockData() { LoadRecord(SaveRecordId::Overclock); }
  void LoadETCData() { LoadRecord(SaveRecordId::ETC); }
  void LoadExtraStageData() { LoadRecord(SaveRecordId::ExtraStage); }
  void LoadInfinityData() { LoadRecord(SaveRecordId::Infinity); }
  void LoadGameClearData() { LoadRecord(SaveRecordId::GameClear); }
  void LoadOptionsData() { LoadRecord(SaveRecordId::Options); }
  void LoadTutorialData() { LoadRecord(SaveRecordId::Tutorial); }
  void LoadModulePageData() { LoadRecord(SaveRecordId::ModulePage); }
  void LoadAchievementData() { LoadRecord(SaveRecordId::Achievement); }

  // The plaintext (MessagePack bytes) of a record as it would be saved now, and the live
  // record replaced from such bytes (checked as a load checks them); for tools and fuzzing.
  // Decode throws RecordDecodeError or SaveDataError.
  std::vector<std::uint8_t> EncodeRecordBytes(SaveRecordId id);
  void DecodeRecordBytes(SaveRecordId id, std::span<const std::uint8_t> bytes);
  // The plaintext of a stored file; throws SaveDataError.
  std::vector<std::uint8_t> ReadRecordFile(const std::filesystem::path& path) const;

  // --- weapon branch order ----------------------------------------------------------------
  void SetWeaponEquipIndex(int32_t index, bool removeLastIndex = false);
  int32_t GetWeaponEquipIndex(int32_t index) const;
  void RemoveWeaponEquipIndex(int32_t index);
  void ClearWeaponEquipIndex();
  int32_t GetWeaponEquipIndexCount() const;
  int32_t GetLastWeaponEquipIndex() const;

  // --- progress ------------------------------------------------------------------------------
  void SetNodeData(int32_t nodeGroupId, int32_t nodeId);
  void SetNodeEnabled(int32_t nodeGroupId, bool enabled);
  bool GetNodeEnabled(int32_t nodeGroupId) const;
  bool GetNodeUnlocked(int32_t nodeGroupId) const;

  // Balances are keyed by the CurrencyType value; any value is accepted.
  void AddCurrency(CurrencyType currencyType, int32_t value);
  BigDouble GetCurrency(CurrencyType currencyType) const;
  bool GetCurrencyVisible(CurrencyType currencyType) const;
  void SetCurrencyVisible(CurrencyType currencyType, bool visible);

  void SetSectorData(int32_t sectorId, int32_t sectorLevel);
  void SetSectorData(int32_t sectorGroupId, int32_t sectorId, int32_t sectorLevel);
  bool GetSectorCleared(int32_t sectorId) const;

  void SetOverlockdata(int32_t groupId, int32_t overclockId);
  bool IsClearOverclock(int32_t groupId, int32_t overclockId) const;
  // A copy of the group's list (empty when the group has none).
  std::vector<Save_Overclock> GetClearOverclocks(int32_t groupId) const;

  void SetExtraStageData(int32_t groupId);
  bool IsClearExtraStage(int32_t groupId) const;
  std::vector<Save_ExtraStage> GetClearExtraStages() const;

  void SetInfinityData(int32_t infinityId);
  bool IsClearInfinity(int32_t infinityId) const;
  std::vector<Save_Infinity> GetClearInfinities() const;

  void SetBenchmarkData(int64_t highRecord, int64_t lastRecord);
  std::pair<int64_t, int64_t> GetBenchmarkData() const;

  void SetGameClear(bool isGameClear);
  bool IsGameClear() const;

  bool IsAchievementUnlocked(int32_t achievementId) const;
  bool TryGetAchievementUnlockTime(int32_t achievementId, int64_t& unixSeconds) const;
  bool SetAchievementUnlocked(int32_t achievementId, int64_t unixSeconds);

  void SetTutorialData(int32_t groupId);
  bool IsTutorialCompleted(int32_t groupId) const;
  std::vector<Save_Tutorial> GetCompletedTutorials() const;

  void SetOptions(bool isDPSCounter, bool isDamageDebug, bool isNoiseEffect, float gameSpeedRate);
  void SetDPSCounter(bool value);
  void SetDamageDebug(bool value);
  void SetNoiseEffect(bool value);
  void SetGameSpeedRate(float value);
  bool GetDPSCounter() const;
  bool GetDamageDebug() const;
  bool GetNoiseEffect() const;
  float GetGameSpeedRate() const;

  void SetModulePageIndex(int32_t pageIndex);
  int32_t GetModulePageIndex() const;

  void ResetSaveData();

  // --- module inventory -------------------------------------------------------------------
  bool AddModule(int32_t dataId, int32_t groupId);
  std::pair<bool, int32_t> AddModuleWithHavedId(int32_t dataId, int32_t groupId);
  int32_t GenerateUniqueHavedId();
  int32_t GetNextSequentialId() const;
  std::shared_ptr<Save_Module> GetModule(int32_t haveId) const;
  std::vector<std::shared_ptr<Save_Module>> GetInventoryModules() const;
  std::shared_ptr<Save_Module> GetEquippedModule(int32_t pageIndex, Enum_ModuleIndex moduleIndex) const;
  std::vector<std::shared_ptr<Save_Module>> GetEquippedModules(int32_t pageIndex) const;
  bool IsEquippedModule(int32_t haveId) const;
  bool IsBreakLockModule(int32_t haveId) const;
  void SetBreakLockModule(int32_t haveId, bool isBreakLock);
  bool UpgradeModule(int32_t havedId, int32_t newDataId);
  bool RemoveModule(int32_t havedId);
  void ModifyModule(const std::shared_ptr<Save_Module>& module);
  bool EquipModule(int32_t havedId, int32_t slotIndex, int32_t pageIndex = 0);

  // --- cloud adapter (no cloud on this platform: local saves only) ----------------------
  void SyncWithCloud();
  void SaveNodeDataWithCloud() { SaveRecordWithCloud(SaveRecordId::Node); }
  void SaveCurrencyDataWithCloud() { SaveRecordWithCloud(SaveRecordId::Currency); }
  void SaveSectorDataWithCloud() { SaveRecordWithCloud(SaveRecordId::Sector); }
  void SaveModuleDataWithCloud() { SaveRecordWithCloud(SaveRecordId::Module); }
  void SaveWeaponEquipIndexDataWithCloud() { SaveRecordWithCloud(SaveRecordId::WeaponEquipIndex); }
  void SaveDataMiningDataWithCloud() { SaveRecordWithCloud(SaveRecordId::DataMining); }
  void SaveBenchmarkDataWithCloud() { SaveRecordWithCloud(SaveRecordId::Benchmark); }
  void SaveOverclockDataWithCloud() { SaveRecordWithCloud(SaveRecordId::Overclock); }
  void SaveETCDataWithCloud() { SaveRecordWithCloud(SaveRecordId::ETC); }
  void SaveExtraStageDataWithCloud() { SaveRecordWithCloud(SaveRecordId::ExtraStage); }
  void SaveInfinityDataWithCloud() { SaveRecordWithCloud(SaveRecordId::Infinity); }
  void SaveGameClearDataWithCloud() { SaveRecordWithCloud(SaveRecordId::GameClear); }
  void SaveOptionsDataWithCloud() { SaveRecordWithCloud(SaveRecordId::Options); }
  void SaveTutorialDataWithCloud() { SaveRecordWithCloud(SaveRecordId::Tutorial); }
  void SaveModulePageDataWithCloud() { SaveRecordWithCloud(SaveRecordId::ModulePage); }
  void SaveAllDataWithCloud() { SaveAllData(); }

  // Sources of the time-based module ids: local time in ticks and the 1000..9998 offset.
  // Empty means the clock and the shared generator; tests replace them to force collisions.
  std::function<int64_t()> havedIdClock;
  std::function<int32_t()> havedIdRandom;

  // Cloud adapter settings; only enableSteamCloud is read (by the start-up log line).
  bool enableSteamCloud = true;
  bool prioritizeCloudSave = true;
  bool autoSyncOnStart = true;

 private:
  enum class LoadOutcome { Main, Backup, Missing, Failed };

  void InitializeSaveDirectory();
  void BeginCommit();
  void EndCommit();
  // Writes several records as one commit (see Commit). Never throws.
  void WriteTogether(const std::vector<SaveRecordId>& ids);
  // Start-up, before the records load: finishes a commit a killed run left, then removes
  // temporary files of ours that killed runs left behind.
  void FinishInterruptedCommit();
  void RemoveStaleTemporaries();
  // Whether the record's current file decrypts and passes the load check.
  bool CurrentLoadsClean(SaveRecordId id);
  void InitializeSteamCloud();
  void CreateNewSaveData();
  void AddNewGameCurrencies();

  // Writes one record: serialize, rotate the backup, write the encrypted file. Never throws.
  void WriteRecord(SaveRecordId id, std::string_view successSuffix, bool applyOptionsFloor);
  // The encrypted file of a record as it would be saved now; throws SaveDataError when the
  // record fails its check or something other than a save file is in its place.
  std::vector<std::uint8_t> RecordFile(SaveRecordId id, bool applyOptionsFloor);
  void SaveRecordWithCloud(SaveRecordId id);
  template <typename T>
  LoadOutcome ReadRecord(SaveRecordId id, T& target);
  template <typename T>
  void LoadRecordInto(SaveRecordId id, T& member, bool missingWritesAtOnce);

  // Rebuilds the equip index from the module list. Conflicting modules (two on one page and
  // slot) go back to the inventory; the result says whether any did.
  bool RebuildEquippedModule();
  // Derived state after a read: the five balances exist, the equip index follows the list.
  void RepairLoaded(SaveRecordId id);
  std::shared_ptr<Save_Module> FindModule(int32_t havedId) const;

  void SyncWithCloudSync();
  void SyncFileWithCloud(const std::string& fileName);
  void SaveToCloudIfEnabled(const std::string& fileName, std::span<const std::uint8_t> data);
  void OnCloudSaveSuccess(const std::string& fileName);
  void OnCloudSaveError(const std::string& fileName, const std::string& error);
  void OnCloudLoadSuccess(const std::string& fileName);
  void OnCloudLoadError(const std::string& fileName, const std::string& error);

  std::unique_ptr<SaveGroup> saveGroup;  // on the heap, so this header needs no record definitions
  bool isSyncing = false;
  SaveKey encryptionKey;
  SaveCipher cipher_;
  EquippedModuleIndex equippedModule_;
  // Set when Initialize starts: until then the in-memory records are defaults, not the
  // player's progress, and writing them would overwrite it.
  bool initialized_ = false;
  // Per record: its current file loaded clean this run or was written by us since. Only such
  // a file is rotated into the backup; any other current file may be damaged.
  bool currentTrusted_[SaveRecordCount] = {};
  // Open commits, and the records their changes asked to save.
  int commitDepth_ = 0;
  bool commitPending_[SaveRecordCount] = {};
};
