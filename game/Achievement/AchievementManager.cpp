/*
 * Turns an achievement id into a stored unlock and, on mobile, a queued toast. Unlock goes through
 * the table check, the already-unlocked check and the save write in that order, and asks for a
 * toast only once the write reports success. CheckRetroactive sends ids whose conditions already
 * hold down the same path. The toast object is separate from the record, so a toast that cannot be
 * loaded does not stop an unlock.
 */
#include "game/Achievement/AchievementManager.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "game/Achievement/AchievementConditions.h"
#include "game/Achievement/UI_Achievement_Toast.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/SaveData/SaveDataManager.h"

using engine::Log;

namespace {
std::int64_t SystemNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}
}  // namespace

std::int64_t (*AchievementManager::NowUnixSeconds)() = &SystemNow;

bool AchievementManager::IsUiEnabled() { return MobilePlatform::IsMobile(); }

void AchievementManager::Awake() {
  SetDontDestroy(true);
  // Making the toast here starts its firstToastDelay at startup instead of at the first unlock.
  if (IsUiEnabled()) EnsureToast();
}

bool AchievementManager::IsConditionSatisfied(int achievementId) {
  switch (achievementId) {
    case 20: return AchievementConditions::IsAllOverclockClear();
    case 30: return AchievementConditions::IsAllSectorClear();
    case 40: return AchievementConditions::IsAllExtraStageClear();
    case 60: return AchievementConditions::IsGameClear();
    // An id without a condition counts as unsatisfied, so a retroactive check would leave it
    // locked.
    default: return false;
  }
}

bool AchievementManager::TryGetReleasedData(int achievementId,
                                            std::shared_ptr<const DataTable_Achievement>& row) {
  // Cleared first, so a caller that passes in a used pointer does not keep the old row when the
  // result is false.
  row.reset();
  const auto& table = DataTableLoader::instance().Achievement();
  auto it = table.find(achievementId);
  if (it != table.end() && it->second) {
    if (it->second->Release > 0) {
      row = it->second;
      return true;
    }
    // insert().second is true only when the id is new to the set, so each id warns once, whichever
    // of the two warnings it meets first.
    if (_warnedIds.insert(achievementId).second)
      Log::Warning(
          fmt::format("[AchievementManager] 업적 {}의 Release가 {}(공개 안 됨)라 달성 처리하지 않습니다.",
                      achievementId, it->second->Release));
    return false;
  }
  // Reached when the id has no entry or its row is null.
  if (_warnedIds.insert(achievementId).second)
    Log::Warning(fmt::format(
        "[AchievementManager] 업적 ID {}가 업적 테이블(achievement.bytes)에 없어 달성 처리하지 않습니다.",
        achievementId));
  return false;
}

bool AchievementManager::IsUnlocked(int achievementId) const {
  return SaveDataManager::instance().IsAchievementUnlocked(achievementId);
}

bool AchievementManager::TryGetUnlockTimeLocal(int achievementId, std::tm& local) const {
  local = std::tm{};
  std::int64_t seconds = 0;
  if (!SaveDataManager::instance().TryGetAchievementUnlockTime(achievementId, seconds)) return false;
  const std::time_t t = static_cast<std::time_t>(seconds);
  localtime_r(&t, &local);
  return true;
}

void AchievementManager::Unlock(int achievementId) {
  std::shared_ptr<const DataTable_Achievement> row;
  if (!TryGetReleasedData(achievementId, row)) return;
  SaveDataManager& save = SaveDataManager::instance();
  // A repeated call ends here, which keeps the first unlock time and shows no second toast.
  if (save.IsAchievementUnlocked(achievementId)) return;
  // When the save refuses the write, nothing is logged and no toast is queued.
  if (!save.SetAchievementUnlocked(achievementId, NowUnixSeconds())) return;
  Log::Info(
      fmt::format("[AchievementManager] 업적 {} 달성 ({})", achievementId, row->steam_api_name.value_or("")));
  if (!IsUiEnabled()) return;
  if (engine::GameObject* toast = EnsureToast())
    if (auto* queue = engine::FindComponent<UI_Achievement_Toast>(*toast)) queue->Enqueue(achievementId);
}

void AchievementManager::CheckRetroactive() {
  for (const int id : RETROACTIVE_IDS) {
    if (IsUnlocked(id)) continue;
    bool satisfied = false;
    // Caught per id, so a condition that throws skips only that achievement and the later ids are
    // still checked.
    try {
      satisfied = IsConditionSatisfied(id);
    } catch (const std::exception& e) {
      Log::Warning(
          fmt::format("[AchievementManager] 업적 {}의 조건을 확인하지 못했습니다: {}", id, e.what()));
      continue;
    }
    if (satisfied) Unlock(id);
  }
}

engine::GameObject* AchievementManager::EnsureToast() {
  if (_toast) return _toast.Get();
  // A failed load is not tried again by this manager, so later unlocks skip the toast without
  // another load or warning.
  if (_toastLoadFailed) return nullptr;
  engine::Ref<engine::GameObject> prototype;
  try {
    prototype = ResourceLoader::instance()->LoadTemplate(TOAST_TEMPLATE_PATH);
  } catch (const std::exception& e) {
    // Falls through to the null check below, so an exception and an empty result both set the
    // failure flag.
    Log::Warning(std::string("[AchievementManager] 토스트 프리팹을 불러오다 오류: ") + e.what());
  }
  if (!prototype) {
    _toastLoadFailed = true;
    Log::Warning(std::string("[AchievementManager] 토스트 프리팹을 불러오지 못해 획득 토스트를 보이지 "
                             "않습니다 (달성 기록은 남음): ") +
                 TOAST_TEMPLATE_PATH);
    return nullptr;
  }
  // Parented to this manager, which is kept across scene loads, so the toast stays with it.
  _toast = engine::Instantiate(prototype, &transform());
  return _toast.Get();
}
