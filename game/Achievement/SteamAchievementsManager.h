#pragma once
// SteamAchievementsManager: the store-platform mirror of the achievements. The platform is
// never available in this build: every operation logs once that it does nothing.
#include <string>

#include "game/HalcyFramework/Base/SceneSingleton.h"

class SteamAchievementsManager : public SceneSingleton<SteamAchievementsManager> {
 public:
  static bool IsSteamAPIAvailable() { return false; }
  bool UnlockAchievement(const std::string& id);
  bool IsAchievementUnlocked(const std::string& id) const;

 protected:
  void Awake() override { SetDontDestroy(true); }

 private:
  bool warned_ = false;
};
