#pragma once
// The store platform's cloud storage, as a scene service. There is none on this platform:
// every query answers "unavailable" (false, nothing, zero or an empty list) and nothing
// reaches a network; the local save files are the only persistence. Nothing in the game
// creates or looks up this service: it exists only where a scene places it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"

class SteamCloudSaveManager : public SceneSingleton<SteamCloudSaveManager> {
 public:
  bool enableSteamCloud = true;
  float autoSyncInterval = 0.0f;  // seconds between the auto-sync routine's idle waits
  bool debugMode = false;
  bool steamInitialized = false;

  // Raised by no operation; kept so callers can subscribe as they would to a real store.
  std::function<void(const std::string&)> OnCloudSaveSuccess;
  std::function<void(const std::string&, const std::string&)> OnCloudSaveError;
  std::function<void(const std::string&)> OnCloudLoadSuccess;
  std::function<void(const std::string&, const std::string&)> OnCloudLoadError;

  bool IsSteamCloudEnabled() const { return false; }
  void InitializeSteamCloud();
  bool SaveToCloud(const std::string& fileName, const std::vector<std::uint8_t>& data);
  std::optional<std::vector<std::uint8_t>> LoadFromCloud(const std::string& fileName);
  bool FileExistsInCloud(const std::string& fileName) const;
  bool DeleteFromCloud(const std::string& fileName);
  int64_t GetCloudFileTimestamp(const std::string& fileName) const;
  std::pair<uint64_t, uint64_t> GetCloudQuota() const { return {0, 0}; }
  std::vector<std::string> GetCloudFileList() const { return {}; }
  std::string GetStatusInfo() const;

 protected:
  void OnOnDestroy() override;

 private:
  bool IsSteamAPIReady() const { return false; }
  void DebugLog(const std::string& message) const;
  // Waits autoSyncInterval seconds again and again and does nothing else; started by nothing.
  engine::Routine AutoSyncRoutine();

  engine::RoutineHandle autoSyncRoutine;
};
