#pragma once
// The goal rules of a stage phase, by the row's `function` text: what is counted from zero,
// the targets taken from the row, and the outcome a check on the run's counters gives.
//
//   const auto kind = StageGoalKindOf(*row.function);
//   switch (CheckStageGoal(kind, StageGoalTargetsOf(kind, row), counters)) { ... }
#include <string_view>

struct DataTable_Mode_ExtraStage;

enum class StageGoalKind { None, Killall, KillallTime, Time, BeshotTime, Killallboss };

// Exact, case-sensitive names; any other text is a phase without a goal.
StageGoalKind StageGoalKindOf(std::string_view function);

struct StageGoalCounters {
  int killcount = 0;
  float countdown = 0;  // play time, seconds
  int beshotcount = 0;
  int bosskillcount = 0;
};

enum class StageGoalOutcome { None, Next, Fail };

// The targets of a phase row: kills, time, hits, and the number of its boss columns in use.
StageGoalCounters StageGoalTargetsOf(StageGoalKind kind, const DataTable_Mode_ExtraStage& row);

// Comparisons are >=. Running out of time fails a kill race even when the last kill comes in
// the same frame; a hit limit counts only while the time is not reached, so surviving to the
// end always moves on.
StageGoalOutcome CheckStageGoal(StageGoalKind kind, const StageGoalCounters& goal,
                                const StageGoalCounters& current);
