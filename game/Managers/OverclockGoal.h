#pragma once
// The goal of an overclock level, chosen by its row's `function` text, and the rule that
// turns the run's counters into an outcome. Unknown texts mean no goal: nothing is ever
// decided and the run ends only by death or by leaving it.
//
//   OverclockGoal goal = OverclockGoal::FromRow(row);
//   if (goal.Check({kills, playTime, hits}) == GoalOutcome::Next) run->isWillWin = true;
#include <string>

struct DataTable_Mode_Overclock;

enum class GoalKind { None, Killall, KillallTime, Time, BeshotTime };
enum class GoalOutcome { None, Next, Fail };

struct GoalCounters {
  int kills = 0;
  float time = 0.0f;
  int hits = 0;
};

struct OverclockGoal {
  GoalKind kind = GoalKind::None;
  int Goal_killcount = 0;
  float Goal_countdown = 0.0f;
  int Goal_beshotcount = 0;

  static GoalKind KindOf(const std::string& function);
  static OverclockGoal FromRow(const DataTable_Mode_Overclock& row);
  // Time limits are checked before the counts: running out of time with the last kill is a
  // fail, surviving the time with the last allowed hit is a win.
  GoalOutcome Check(const GoalCounters& c) const;
};
