/*
 * Refuses every store unlock and reports every achievement as locked there, logging only the first
 * attempt so that repeated unlocks do not fill the log.
 */
#include "game/Achievement/SteamAchievementsManager.h"

#include "engine/platform/Log.h"

bool SteamAchievementsManager::UnlockAchievement(const std::string& id) {
  if (!warned_) {
    warned_ = true;
    engine::Log::Info("[SteamAchievementsManager] The store platform is not available; '" + id +
                      "' stays a local achievement only");
  }
  return false;
}

bool SteamAchievementsManager::IsAchievementUnlocked(const std::string& /*id*/) const { return false; }
