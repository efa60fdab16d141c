/*
 * Runs an overclock level from its table row. Start settles the group and level, passes them to
 * the run controller, loads the row, starts the enemy manager and builds the goal. From then on
 * Update copies the run statistics and turns the goal's outcome into a flag on the run controller.
 */
#include "game/Managers/OverclockManager.h"

#include <fmt/format.h>

#include <vector>

#include "engine/platform/Log.h"
#include "game/Character/EnemyManager.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"

std::int32_t OverclockManager::GroupId() {
  // The parameter is copied into the field, so the choice outlasts it: after a group id of 3, a
  // later 0 still returns 3.
  if (const std::int32_t id = SceneParameter::instance()->OverclockGroupId; id > 0) _GroupId = id;
  return _GroupId;
}

std::int32_t OverclockManager::DataId() {
  if (const std::int32_t id = SceneParameter::instance()->OverclockDataId; id > 0) _ModeId = id;
  return _ModeId;
}

std::optional<DataTable_Mode_Overclock> OverclockManager::FindRow(std::int32_t groupId,
                                                                  std::int32_t levelId) {
  const auto& groups = DataTableLoader::instance().Mode_Overclock();
  auto g = groups.find(groupId);
  if (g == groups.end()) return std::nullopt;
  auto r = g->second.find(levelId);
  if (r == g->second.end()) return std::nullopt;
  // Returns a copy, so the caller's row does not depend on the table's storage.
  return *r->second;
}

void OverclockManager::Start() {
  const std::int32_t group = GroupId();
  const std::int32_t level = DataId();
  // The ids are stored before the row is looked up, so the run controller has them even when the
  // lookup fails.
  if (IngameManager* run = IngameManager::instance()) {
    run->resultGroupId = group;
    run->resultDataId = level;
  }
  modeOverclockData = FindRow(group, level);
  if (!modeOverclockData) {
    engine::Log::Error(fmt::format(
        "[OverclockManager] No overclock level {} in group {}; the stage spawns nothing and has no goal.",
        level, group));
    // The goal keeps its default kind, None, so FunctionCheck returns at once in later frames.
    return;
  }
  if (EnemyManager* enemies = EnemyManager::Current()) {
    std::vector<DataTable_EnemyGroup> groupRows;
    const auto& groups = DataTableLoader::instance().EnemyGroup();
    if (auto g = groups.find(modeOverclockData->EnemyGroup_ID); g != groups.end())
      for (const auto& [id, r] : g->second) groupRows.push_back(*r);
    enemies->gameMode = Enum_GameMode::Mode_Overclock;
    enemies->InitManager_Overclock(std::move(groupRows), *modeOverclockData);
  } else {
    // The goal is still set up after this error, so a time goal can be decided without enemies.
    engine::Log::Error("[OverclockManager] The overclock scene has no enemy manager.");
  }
  InitFunction();
}

void OverclockManager::InitFunction() {
  // The counters start with the scene; unlike the extra stage nothing is reset here.
  current_killcount = 0;
  current_countdown = 0.0f;
  current_beshotcount = 0;
  goal = modeOverclockData ? OverclockGoal::FromRow(*modeOverclockData) : OverclockGoal{};
}

void OverclockManager::FunctionCheck() {
  if (goal.kind == GoalKind::None) return;
  const StatisticsManager* stats = StatisticsManager::instance();
  IngameManager* run = IngameManager::instance();
  // Without statistics or a run controller the check is skipped for this frame and tried again in
  // the next.
  if (!stats || !run) return;
  // The counters are overwritten from the statistics at each check, so values written to them
  // elsewhere do not last.
  current_killcount = stats->totalKillcount;
  current_countdown = stats->totalPlayTime;
  current_beshotcount = stats->totalBeshotcount;
  switch (goal.Check({current_killcount, current_countdown, current_beshotcount})) {
    case GoalOutcome::Next: run->isWillWin = true; break;
    case GoalOutcome::Fail: run->isWillGameOver = true; break;
    // An undecided check leaves both flags alone and does not withdraw an earlier request.
    case GoalOutcome::None: break;
  }
}
