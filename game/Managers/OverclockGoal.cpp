/*
 * Turns a level's table row into a goal and judges the run's counters against it. FromRow copies
 * the limits that the chosen kind uses and leaves the others at zero; Check reads the same limits
 * and changes nothing, so it can be called repeatedly.
 */
#include "game/Managers/OverclockGoal.h"

#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"

GoalKind OverclockGoal::KindOf(const std::string& function) {
  // The match is exact and case-sensitive, so "killall" gives None.
  if (function == "Killall") return GoalKind::Killall;
  if (function == "KillallTime") return GoalKind::KillallTime;
  if (function == "Time") return GoalKind::Time;
  if (function == "BeshotTime") return GoalKind::BeshotTime;
  return GoalKind::None;
}

OverclockGoal OverclockGoal::FromRow(const DataTable_Mode_Overclock& row) {
  OverclockGoal g;
  g.kind = KindOf(row.function.value_or(""));
  switch (g.kind) {
    case GoalKind::Killall: g.Goal_killcount = row.killcount; break;
    case GoalKind::KillallTime:
      g.Goal_killcount = row.killcount;
      g.Goal_countdown = row.countdown;
      break;
    case GoalKind::Time: g.Goal_countdown = row.countdown; break;
    case GoalKind::BeshotTime:
      g.Goal_beshotcount = row.beshot_count;
      g.Goal_countdown = row.countdown;
      break;
    case GoalKind::None: break;
  }
  return g;
}

GoalOutcome OverclockGoal::Check(const GoalCounters& c) const {
  switch (kind) {
    case GoalKind::Killall: return c.kills >= Goal_killcount ? GoalOutcome::Next : GoalOutcome::None;
    case GoalKind::KillallTime:
      // With a limit of 60 and 20 kills needed, the 20th kill at 59.9 gives Next, but at 60 it
      // gives Fail.
      if (c.time >= Goal_countdown) return GoalOutcome::Fail;
      return c.kills >= Goal_killcount ? GoalOutcome::Next : GoalOutcome::None;
    case GoalKind::Time: return c.time >= Goal_countdown ? GoalOutcome::Next : GoalOutcome::None;
    case GoalKind::BeshotTime:
      // With a limit of 30 and 3 hits, the third hit at 29 gives Fail; at 30 the time has already
      // won.
      if (c.time >= Goal_countdown) return GoalOutcome::Next;
      return c.hits >= Goal_beshotcount ? GoalOutcome::Fail : GoalOutcome::None;
    case GoalKind::None: break;
  }
  return GoalOutcome::None;
}
