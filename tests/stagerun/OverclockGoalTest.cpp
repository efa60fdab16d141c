// The overclock goal rules of every goal kind, the level ids the mode manager plays, and the
// goal check turning the run statistics into the run controller's outcome.
#include <string>

#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/Managers/OverclockManager.h"
#include "tests/character/CharacterFixture.h"

namespace {

// Tests the overclock goal first as a pure rule and then inside a run. This helper fills a table
// row with all three targets and lets FromRow keep those its kind uses; Check then compares them
// with the counters. In the fixture tests, OverclockManager copies the run statistics into its
// counters each frame and raises a request on the run controller, which turns it into a win or a
// game over. The level ids come from SceneParameter, a singleton that the fixture has to reset.
OverclockGoal Goal(const std::string& function, int kills, float countdown, int hits) {
  DataTable_Mode_Overclock row;
  row.function = function;
  row.killcount = kills;
  row.countdown = countdown;
  row.beshot_count = hits;
  return OverclockGoal::FromRow(row);
}

// Reaching a target exactly counts as reaching it: 60 s ends the time while 59.9 s does not. Both
// kinds with a second target test the time first, which settles the ties: 50 kills at 60 s is a
// fail for KillallTime, and 20 hits at 60 s is a win for BeshotTime.
TEST(OverclockGoal, EachKindDecidesOnItsCounters) {
  struct Case {
    const char* function;
    // In the order kills, seconds, hits.
    GoalCounters counters;
    GoalOutcome expected;
  };
  // Targets of every case: 50 kills, 60 s, 20 hits.
  const Case cases[] = {
      {"Killall", {49, 999, 999}, GoalOutcome::None},
      {"Killall", {50, 0, 0}, GoalOutcome::Next},
      {"KillallTime", {50, 59.9f, 0}, GoalOutcome::Next},
      {"KillallTime", {50, 60, 0}, GoalOutcome::Fail},  // the last kill as time runs out: a fail
      {"KillallTime", {10, 61, 0}, GoalOutcome::Fail},
      {"KillallTime", {10, 30, 0}, GoalOutcome::None},
      {"Time", {0, 59.9f, 999}, GoalOutcome::None},
      {"Time", {0, 60, 0}, GoalOutcome::Next},
      {"BeshotTime", {0, 30, 19}, GoalOutcome::None},
      {"BeshotTime", {0, 30, 20}, GoalOutcome::Fail},
      {"BeshotTime", {0, 60, 20}, GoalOutcome::Next},  // surviving the time with the last hit: a win
      {"Killallboss", {999, 999, 999}, GoalOutcome::None},
      {"", {999, 999, 999}, GoalOutcome::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Goal(c.function, 50, 60, 20).Check(c.counters), c.expected)
        << c.function << " kills " << c.counters.kills << " time " << c.counters.time << " hits "
        << c.counters.hits;
}

// The row always carries 50, 60 and 20, so a target left at 0 shows that FromRow skipped a column
// its kind does not use.
TEST(OverclockGoal, TakesOnlyTheTargetsOfItsKind) {
  const OverclockGoal killall = Goal("Killall", 50, 60, 20);
  EXPECT_EQ(killall.kind, GoalKind::Killall);
  EXPECT_EQ(killall.Goal_killcount, 50);
  EXPECT_EQ(killall.Goal_countdown, 0.0f);
  const OverclockGoal time = Goal("Time", 50, 60, 20);
  EXPECT_EQ(time.Goal_killcount, 0);
  EXPECT_EQ(time.Goal_countdown, 60.0f);
  const OverclockGoal beshot = Goal("BeshotTime", 50, 60, 20);
  EXPECT_EQ(beshot.Goal_beshotcount, 20);
  EXPECT_EQ(beshot.Goal_killcount, 0);
  EXPECT_EQ(Goal("killall", 50, 60, 20).kind, GoalKind::None) << "the texts are case-sensitive";
}

struct OverclockManagerTest : CharacterFixture {
  ~OverclockManagerTest() override {
    SceneParameter::instance()->OverclockGroupId = 0;
    SceneParameter::instance()->OverclockDataId = 0;
  }
};

TEST_F(OverclockManagerTest, IdsComeFromTheSceneParametersAndAreRemembered) {
  OverclockManager& mode = engine::AddComponentTo<OverclockManager>(engine::CreateObject("Mode"));
  // The component's own group is the fallback, used until a positive scene parameter has been
  // seen.
  mode._GroupId = 30;
  EXPECT_EQ(mode.GroupId(), 30) << "unset: the scene's group";
  EXPECT_EQ(mode.DataId(), OverclockManager::DEFAULT_LEVEL_ID);
  SceneParameter::instance()->OverclockGroupId = 20;
  SceneParameter::instance()->OverclockDataId = 40;
  // Reading the id is also what stores it, as no frame runs in this test. That is why the unset
  // parameters below give 20 and 40 and not the fallbacks.
  EXPECT_EQ(mode.GroupId(), 20);
  EXPECT_EQ(mode.DataId(), 40);
  SceneParameter::instance()->OverclockGroupId = -5;  // as unset as 0
  SceneParameter::instance()->OverclockDataId = 0;
  EXPECT_EQ(mode.GroupId(), 20) << "the last parameter seen stays";
  EXPECT_EQ(mode.DataId(), 40);
}

TEST_F(OverclockManagerTest, TheGoalCheckRequestsTheOutcomeAndTheRunTakesIt) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  run->player = &p;
  run->gameMode = Enum_GameMode::Mode_Overclock;
  OverclockManager& mode = engine::AddComponentTo<OverclockManager>(engine::CreateObject("Mode"));
  engine.Frame();
  // Assigned after the first frame, so that a goal prepared at start-up cannot replace it. With 2
  // of 3 hits and 10 of 30 s, the next frame decides nothing.
  mode.goal = Goal("BeshotTime", 0, 30, 3);
  stats->AddTotalBeshotcount(2);
  stats->UpdateTotalPlayTime(10);
  engine.Frame();
  EXPECT_FALSE(run->isWillGameOver);
  EXPECT_EQ(mode.current_beshotcount, 2);
  stats->AddTotalBeshotcount(1);
  engine.Frame();
  // One frame lets the goal check raise the request, and the second lets the run controller take
  // it, whichever of the two updates first.
  engine.Frame();
  EXPECT_TRUE(run->isWillGameOver) << "the hit limit reached";
  EXPECT_TRUE(run->isGameOver) << "the run controller took the request";
  EXPECT_FALSE(run->isWin);
}

TEST_F(OverclockManagerTest, ALevelWithoutARowHasNoGoal) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  run->player = &p;
  run->gameMode = Enum_GameMode::Mode_Overclock;
  SceneParameter::instance()->OverclockGroupId = 999;
  OverclockManager& mode = engine::AddComponentTo<OverclockManager>(engine::CreateObject("Mode"));
  // Enough kills to end the level at once if a kill goal had been set by mistake.
  stats->AddTotalKillcount(10000);
  for (int i = 0; i < 3; ++i) engine.Frame();
  EXPECT_EQ(mode.goal.kind, GoalKind::None);
  EXPECT_FALSE(run->isWillWin || run->isWillGameOver || run->isWin || run->isGameOver);
  EXPECT_EQ(run->resultGroupId, 999) << "the result is still told which level was played";
}

}  // namespace
