/*
 * Presents an overclock result and works out which level Deploy starts. InitResult looks up the
 * played level's table row, and on a win it lists the stat bonuses, picks the next level and
 * records the clear. The chosen id waits in deployOverclockId until the base popup calls
 * WriteDeployParameter. Back goes through ClearParameter instead.
 */
#include "game/UI/Screens/UI_Overclock_Result.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/Achievement/AchievementConditions.h"
#include "game/Achievement/AchievementManager.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/SaveData/SaveDataManager.h"

std::optional<int> UI_Overclock_Result::NextLevelId(const std::vector<std::pair<int, int>>& idAndLevel,
                                                    int currentId) {
  const auto current = std::find_if(idAndLevel.begin(), idAndLevel.end(),
                                    [currentId](const auto& row) { return row.first == currentId; });
  if (current == idAndLevel.end()) return std::nullopt;
  // Both tests must hold, and the level must be exactly one higher. With rows (11, 1), (12, 2),
  // (13, 4), id 11 leads to 12, but 12 leads nowhere because no row has level 3.
  for (const auto& [id, level] : idAndLevel)
    if (id > currentId && level == current->second + 1) return id;
  return std::nullopt;
}

std::string UI_Overclock_Result::FormatStatValue(float value) {
  // Two decimals are always printed, so trimming zeros stops at the point at the latest: 100.00
  // becomes "100." and then "100", keeping its own zeros, and 0.50 becomes "0.5".
  std::string s = fmt::format("{:.2f}", value);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.001 prints as "-0.00" and is trimmed to "-0".
  if (s == "-0") s = "0";
  return s;
}

void UI_Overclock_Result::InitResult(Enum_ResultType type, const StageResultData& data) {
  resultType = type;
  const int groupId = data.groupId;
  const int modeId = data.dataId;
  DataTableLoader& tables = DataTableLoader::instance();
  const auto& groups = tables.Mode_Overclock();
  const auto group = groups.find(groupId);
  const DataTable_Mode_Overclock* row = nullptr;
  if (group != groups.end())
    if (auto r = group->second.find(modeId); r != group->second.end()) row = r->second.get();
  // A missing row is only logged, since Fail and Pause need nothing but the ids; Win stops early
  // without it and records no clear.
  if (!row)
    engine::Log::Error(
        fmt::format("[UI_Overclock_Result] No overclock level {} in group {}", modeId, groupId));
  // The played level is the default target; only a win with a next level replaces it.
  deployOverclockId = modeId;
  deployOverclockGroupId = groupId;
  switch (type) {
    case Enum_ResultType::Pause:
      isActiveDeployButton = true;
      TimeScaleHelper::instance()->SetIsPaused(true);
      break;
    case Enum_ResultType::Fail: isActiveDeployButton = true; break;
    case Enum_ResultType::Win: {
      if (!row) break;
      const auto& stats = tables.Stat();
      const std::pair<int, BigDouble> bonuses[] = {{row->stat_ID_01, row->stat_v_01},
                                                   {row->stat_ID_02, row->stat_v_02},
                                                   {row->stat_ID_03, row->stat_v_03},
                                                   {row->stat_ID_04, row->stat_v_04}};
      for (const auto& [statId, value] : bonuses) {
        // A stat id of zero or less marks a bonus column as unused, so it is skipped without an
        // error.
        if (statId <= 0) continue;
        auto s = stats.find(statId);
        if (s == stats.end()) {
          engine::Log::Error(fmt::format("[UI_Overclock_Result] No stat row {}", statId));
          continue;
        }
        const std::string text = FormatStatValue(static_cast<float>(value.ToDouble()));
        list_StatSlot.emplace_back(statId, text);
        if (onShowStat) onShowStat(GlobalText::GetGlobal(s->second->name), text);
      }
      std::vector<std::pair<int, int>> levels;
      // A non-null row proves that the group was found, so group can be dereferenced here. The
      // candidates come from this group alone.
      for (const auto& [id, r] : group->second) levels.emplace_back(r->ID, r->Level);
      const std::optional<int> next = NextLevelId(levels, modeId);
      isActiveDeployButton = next.has_value();
      if (next) deployOverclockId = *next;
      // Stored before the all-clear check so that this level can count. It records the played
      // modeId, not deployOverclockId, which may already name the next level.
      SaveDataManager::instance().SetOverlockdata(groupId, modeId);
      if (AchievementConditions::IsAllOverclockClear())
        if (AchievementManager* achievements = AchievementManager::instance()) achievements->Unlock(20);
      break;
    }
    case Enum_ResultType::None: break;
  }
  // The cases break instead of returning, so the view learns the button state for each result
  // type, even when a win had no table row.
  if (onDeployShown) onDeployShown(isActiveDeployButton);
}

void UI_Overclock_Result::WriteDeployParameter() {
  SceneParameter::instance()->OverclockDataId = deployOverclockId;
}

void UI_Overclock_Result::ClearParameter() {
  SceneParameter::instance()->OverclockGroupId = 0;
  SceneParameter::instance()->OverclockDataId = 0;
}
