/*
 * Answers every cloud request with a fixed unavailable result, ignoring the file name and data it
 * is given. Callers learn the outcome from the return value alone, since no callback is raised.
 * The settings affect only which text is reported and whether debug lines are logged.
 */
#include "game/SaveData/SteamCloudSaveManager.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"

void SteamCloudSaveManager::InitializeSteamCloud() {
  if (enableSteamCloud) {
    // Goes straight to the log, so it appears even with debugMode off, unlike the messages sent
    // through DebugLog.
    engine::Log::Warning("Steam Cloud is only available on desktop platforms");
  } else {
    DebugLog("Steam Cloud is disabled in settings");
  }
}

bool SteamCloudSaveManager::SaveToCloud(const std::string& /*fileName*/,
                                        const std::vector<std::uint8_t>& /*data*/) {
  DebugLog("Steam Cloud is not available");
  return false;
}

std::optional<std::vector<std::uint8_t>> SteamCloudSaveManager::LoadFromCloud(
    const std::string& /*fileName*/) {
  DebugLog("Steam Cloud is not available");
  return std::nullopt;
}

bool SteamCloudSaveManager::FileExistsInCloud(const std::string& /*fileName*/) const { return false; }
bool SteamCloudSaveManager::DeleteFromCloud(const std::string& /*fileName*/) { return false; }
int64_t SteamCloudSaveManager::GetCloudFileTimestamp(const std::string& /*fileName*/) const { return 0; }

std::string SteamCloudSaveManager::GetStatusInfo() const {
  return enableSteamCloud ? "Steam Cloud: Not Available" : "Steam Cloud: Disabled";
}

void SteamCloudSaveManager::DebugLog(const std::string& message) const {
  if (debugMode) engine::Log::Info(fmt::format("[SteamCloudSaveManager] {}", message));
}

engine::Routine SteamCloudSaveManager::AutoSyncRoutine() {
  for (;;) co_await engine::WaitForSeconds(autoSyncInterval);
}

void SteamCloudSaveManager::OnOnDestroy() {
  // The handle is tested first because no routine may be running when the object is destroyed.
  if (autoSyncRoutine.IsRunning()) StopRoutine(autoSyncRoutine);
}
