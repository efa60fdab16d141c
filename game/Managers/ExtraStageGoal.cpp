/*
 * Turns a phase's function text into a goal kind, picks that kind's targets from the row, and
 * compares the run's counters with them. The functions keep no state, so the caller holds the
 * kind, the targets and the counters, and must pass the same kind to both later steps.
 */
#include "game/Managers/ExtraStageGoal.h"

#include "game/DataTable/Rows/DataTable_Mode_ExtraStage.h"

StageGoalKind StageGoalKindOf(std::string_view function) {
  if (function == "Killall") return StageGoalKind::Killall;
  if (function == "KillallTime") return StageGoalKind::KillallTime;
  if (function == "Time") return StageGoalKind::Time;
  if (function == "BeshotTime") return StageGoalKind::BeshotTime;
  if (function == "Killallboss") return StageGoalKind::Killallboss;
  return StageGoalKind::None;
}

StageGoalCounters StageGoalTargetsOf(StageGoalKind kind, const DataTable_Mode_ExtraStage& row) {
  // Targets the kind does not use stay 0, and CheckStageGoal does not read them for that kind.
  StageGoalCounters goal;
  switch (kind) {
    case StageGoalKind::Killall: goal.killcount = row.killcount; break;
    case StageGoalKind::KillallTime:
      goal.killcount = row.killcount;
      goal.countdown = row.countdown;
      break;
    case StageGoalKind::Time: goal.countdown = row.countdown; break;
    case StageGoalKind::BeshotTime:
      goal.beshotcount = row.beshot_count;
      goal.countdown = row.countdown;
      break;
    case StageGoalKind::Killallboss:
      // Boss columns of 0 or below are unused: ids 101, 0, 102, 0 give a target of 2.
      for (int id : {row.Boss_ID_01, row.Boss_ID_02, row.Boss_ID_03, row.Boss_ID_04})
        if (id > 0) ++goal.bosskillcount;
      break;
    case StageGoalKind::None: break;
  }
  return goal;
}

StageGoalOutcome CheckStageGoal(StageGoalKind kind, const StageGoalCounters& goal,
                                const StageGoalCounters& current) {
  switch (kind) {
    case StageGoalKind::Killall:
      // A target of 0 is already met at 0 kills, so such a phase moves on at its first check.
      return current.killcount >= goal.killcount ? StageGoalOutcome::Next : StageGoalOutcome::None;
    case StageGoalKind::KillallTime:
      // The time is tested first: with targets of 30 kills and 60 seconds, 30 kills at 60.0 is a
      // Fail, while 30 kills at 59.9 is Next.
      if (current.countdown >= goal.countdown) return StageGoalOutcome::Fail;
      return current.killcount >= goal.killcount ? StageGoalOutcome::Next : StageGoalOutcome::None;
    case StageGoalKind::Time:
      return current.countdown >= goal.countdown ? StageGoalOutcome::Next : StageGoalOutcome::None;
    case StageGoalKind::BeshotTime:
      // The time is tested first here too, so at the time limit the outcome is Next even if the
      // hit limit was reached in that frame.
      if (current.countdown >= goal.countdown) return StageGoalOutcome::Next;
      return current.beshotcount >= goal.beshotcount ? StageGoalOutcome::Fail : StageGoalOutcome::None;
    case StageGoalKind::Killallboss:
      return current.bosskillcount >= goal.bosskillcount ? StageGoalOutcome::Next : StageGoalOutcome::None;
    case StageGoalKind::None: break;
  }
  return StageGoalOutcome::None;
}
