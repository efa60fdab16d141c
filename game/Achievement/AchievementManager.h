#pragma once
// AchievementManager: the six local achievements. An unlock needs a released row of the
// achievement table, happens once, and stores the unlock time (Unix seconds) in the
// achievement save, which a save reset keeps. No store platform is contacted.
//
//   AchievementManager::instance()->Unlock(60);
//   AchievementManager::instance()->CheckRetroactive();   // 20, 30, 40, 60
#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <set>

#include "engine/core/Ref.h"
#include "game/DataTable/Rows/DataTable_Achievement.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"

class AchievementManager : public SceneSingleton<AchievementManager> {
 public:
  static constexpr const char* TOAST_TEMPLATE_PATH = Addresses::kAchievementToast;
  static constexpr std::array<int, 4> RETROACTIVE_IDS{20, 30, 40, 60};

  static bool IsLocalMode() { return true; }
  static bool IsUiEnabled();
  static bool IsConditionSatisfied(int achievementId);

  void Unlock(int achievementId);
  void CheckRetroactive();
  bool IsUnlocked(int achievementId) const;
  // The local calendar time of the unlock; false (and a zeroed time) when locked.
  bool TryGetUnlockTimeLocal(int achievementId, std::tm& local) const;
  bool TryGetReleasedData(int achievementId, std::shared_ptr<const DataTable_Achievement>& row);
  // The toast object, made on first need; nothing when its template does not load.
  engine::GameObject* EnsureToast();

  // The clock unlocks are stamped with; tests replace it.
  static std::int64_t (*NowUnixSeconds)();

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::GameObject> _toast;
  bool _toastLoadFailed = false;
  std::set<int> _warnedIds;
  bool _warnedNotLocal = false;
};
