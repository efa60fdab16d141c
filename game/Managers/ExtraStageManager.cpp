/*
 * Moves an extra stage through its phases and ends it with a win or a fail. ChangeNextDataId loads
 * the phases on first use, steps the index and starts the enemies. InitFunction then has to set
 * the goal, and FunctionCheck, run each frame, compares the statistics with it and calls
 * ChangeNextDataId again when it is met. The end of the run is passed to the run manager through
 * its isWillWin and isWillGameOver flags.
 */
#include "game/Managers/ExtraStageManager.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "game/Character/EnemyManager.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/ExDataTableLoader.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"

namespace {
std::vector<DataTable_Mode_ExtraStage> TablePhases(int group) {
  std::vector<DataTable_Mode_ExtraStage> rows;
  const auto& phases = ExDataTableLoader::ExData_Mode_ExtraStage();
  // An unknown group gives an empty list, which ChangeNextDataId reports as a stage without
  // phases.
  if (auto it = phases.find(group); it != phases.end())
    for (const auto& row : it->second)
      if (row) rows.push_back(*row);
  return rows;
}

std::vector<DataTable_EnemyGroup> TableEnemyGroup(int group) {
  std::vector<DataTable_EnemyGroup> rows;
  const auto& groups = DataTableLoader::instance().EnemyGroup();
  if (auto it = groups.find(group); it != groups.end())
    for (const auto& [id, row] : it->second)
      if (row) rows.push_back(*row);
  return rows;
}
}  // namespace

void ExtraStageManager::Awake() {
  CreateInstance();
  // Sources set before Awake are kept; just the empty ones get the table readers.
  if (!sources.phases) sources.phases = TablePhases;
  if (!sources.enemyGroup) sources.enemyGroup = TableEnemyGroup;
}

int ExtraStageManager::GroupId() {
  const int id = SceneParameter::instance()->ExtraStageGroupId;
  // Kept in _GroupId, so later calls still give this group if the parameter goes back to 0.
  if (id > 0) _GroupId = id;
  return _GroupId;
}

int ExtraStageManager::currentDataId() const {
  // The index is -1 before the first phase and equals the phase count after the last, so both ends
  // need the check.
  if (dataIdIndex < 0 || dataIdIndex >= PhaseCount()) return -1;
  return phases_[static_cast<std::size_t>(dataIdIndex)].ID;
}

void ExtraStageManager::LoadPhases() {
  if (loaded_) return;
  // Set before reading, so an empty result is not read again and the phase list stays fixed from
  // here on.
  loaded_ = true;
  phases_ = sources.phases ? sources.phases(GroupId()) : TablePhases(GroupId());
}

void ExtraStageManager::ChangeNextDataId() {
  LoadPhases();
  IngameManager* run = IngameManager::instance();
  if (run) run->resultGroupId = GroupId();  // the result popups report this stage
  if (phases_.empty()) {
    // Winning a stage that does not exist would record its clear.
    if (!missingLogged_)
      engine::Log::Error(
          fmt::format("[ExtraStageManager] Extra stage {} has no phases; nothing starts.", GroupId()));
    missingLogged_ = true;
    return;
  }
  if (run) run->SetBossGauge(false);
  // With 3 phases the index goes from -1 to 0, 1, 2 and then 3, where the win is declared. The
  // condition keeps further calls from raising it past 3.
  if (dataIdIndex < PhaseCount()) ++dataIdIndex;
  if (dataIdIndex < PhaseCount()) {
    modeExtraStageData = phases_[static_cast<std::size_t>(dataIdIndex)];
    const int id = currentDataId();
    engine::Log::Info(
        fmt::format("[ExtraStageManager] Phase {} starts ({} of {})", id, dataIdIndex + 1, PhaseCount()));
    if (EnemyManager* enemies = EnemyManager::Current()) {
      const int group = modeExtraStageData.EnemyGroup_ID;
      enemies->InitManager_ExtraStage(sources.enemyGroup ? sources.enemyGroup(group) : TableEnemyGroup(group),
                                      modeExtraStageData);
    }
    // Called after the index, the row and the enemies are set, so the action can already read the
    // new phase from this manager.
    if (onDataIdChanged) onDataIdChanged(id);
    debug_currentDataId = id;
    return;
  }
  if (run) run->isWillWin = true;
}

void ExtraStageManager::InitFunction() {
  StatisticsManager* stats = StatisticsManager::instance();
  // Without the reset, 30 kills from one phase would clear a following target of 20 at once.
  if (stats) stats->ResetTotalStatistics();
  // A row without function text gets the kind None, whose check returns None, so FunctionCheck
  // does not end that phase.
  goalKind = StageGoalKindOf(modeExtraStageData.function.value_or(""));
  goal = StageGoalTargetsOf(goalKind, modeExtraStageData);
  current = StageGoalCounters{};
  engine::Log::Info(fmt::format(
      "[ExtraStageManager] Phase {} goal {}: counting from kills {}, hits {}, time {:.1f}", currentDataId(),
      modeExtraStageData.function.value_or("-"), stats ? stats->totalKillcount : 0,
      stats ? stats->totalBeshotcount : 0, stats ? stats->totalPlayTime : 0.0f));
}

void ExtraStageManager::FunctionCheck() {
  IngameManager* run = IngameManager::instance();
  // During the wait the goal may still be the previous phase's, because ChangeNextDataId does not
  // replace it.
  if (run && run->isWaitTime) return;
  // A decided run stays decided: no phase starts behind its result popup.
  if (run && (run->isWin || run->isGameOver)) return;
  if (dataIdIndex < 0 || dataIdIndex >= PhaseCount()) return;
  if (StatisticsManager* stats = StatisticsManager::instance()) {
    current.killcount = stats->totalKillcount;
    // Despite its name, countdown counts up: it is the play time since the last reset.
    current.countdown = stats->totalPlayTime;
    current.beshotcount = stats->totalBeshotcount;
    current.bosskillcount = stats->totalBosskillcount;
  }
  switch (CheckStageGoal(goalKind, goal, current)) {
    case StageGoalOutcome::Next:
      engine::Log::Info(fmt::format("[ExtraStageManager] Phase {} cleared: kills {}, hits {}, time {:.1f}",
                                    currentDataId(), current.killcount, current.beshotcount,
                                    current.countdown));
      ChangeNextDataId();
      break;
    case StageGoalOutcome::Fail:
      // Just the flag is set, so this repeats each frame until isGameOver or isWin stops the
      // checks above.
      if (run) run->isWillGameOver = true;
      break;
    case StageGoalOutcome::None: break;
  }
}

void ExtraStageManager::Update() { FunctionCheck(); }
