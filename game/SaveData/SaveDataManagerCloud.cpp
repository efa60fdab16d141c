// The cloud-save side of the manager. No cloud store exists on this platform: the cloud
// variants are the local saves with their own success text, and synchronisation only logs.
#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "game/SaveData/SaveDataManager.h"

using engine::Log;

void SaveDataManager::SyncWithCloud() { Log::Info("Steam Cloud is not available on this platform"); }

void SaveDataManager::SyncWithCloudSync() {
  isSyncing = true;
  try {
    Log::Info("Starting Steam Cloud synchronization...");
    for (const auto& info : SaveRecordInfos) {
      if (info.id != SaveRecordId::Achievement) SyncFileWithCloud(std::string(info.saveFile));
    }
    Log::Info("Steam Cloud synchronization completed");
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Steam Cloud sync error: {}", e.what()));
  }
  isSyncing = false;
}

void SaveDataManager::SyncFileWithCloud(const std::string& /*fileName*/) {}

void SaveDataManager::SaveToCloudIfEnabled(const std::string& /*fileName*/,
                                           std::span<const std::uint8_t> /*data*/) {}

void SaveDataManager::OnCloudSaveSuccess(const std::string& fileName) {
  Log::Info(fmt::format("Steam Cloud save success: {}", fileName));
}

void SaveDataManager::OnCloudSaveError(const std::string& fileName, const std::string& error) {
  Log::Error(fmt::format("Steam Cloud save error for {}: {}", fileName, error));
}

void SaveDataManager::OnCloudLoadSuccess(const std::string& fileName) {
  Log::Info(fmt::format("Steam Cloud load success: {}", fileName));
}

void SaveDataManager::OnCloudLoadError(const std::string& fileName, const std::string& error) {
  Log::Error(fmt::format("Steam Cloud load error for {}: {}", fileName, error));
}

void SaveDataManager::SaveRecordWithCloud(SaveRecordId id) {
  // The cloud variant of the options save skips the game-speed floor of SaveOptionsData.
  WriteRecord(id, " (local + cloud)", false);
}
