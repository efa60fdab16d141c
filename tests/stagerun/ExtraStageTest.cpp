// The extra stage: the goal rule of every phase kind, the phase spawner at fixed frames
// (the opening wait, bosses in column order, the running spawn total) and the mode manager
// running the phases in order with the statistics counted afresh per phase.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentRegistry.h"
#include "engine/platform/DataFolder.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/Managers/ExtraStageGoal.h"
#include "game/Managers/ExtraStageManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Scene/ExtraStageScene.h"
#include "game/UI/Screens/UI_ExtraPhaseShiftPopup.h"
#include "game/UI/Screens/UI_ExtraStage_Result.h"
#include "tests/character/CharacterFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// Tests the stage from the inside out: first the goal check as a plain function of targets and
// counts, then the spawner fed with hand-made rows, then the phase manager, and last the scene
// controller on top of it. The fixtures build on each other and share the enemy manager, the run
// controller, the statistics and the list of enemies made. A phase opens with a wait, the wait's
// end sets up the goal and resets the statistics, and meeting the goal starts the next phase. Time
// is counted in frames of 1/60 second, so the frame numbers follow from the seconds in the rows.
TEST(StageGoal, EachKindsRule) {
  using K = StageGoalKind;
  using O = StageGoalOutcome;
  struct Case {
    const char* what;
    K kind;
    StageGoalCounters goal, now;
    O expected;
  };
  // Targets and current counts use the same struct, and a target is reached on equality. The order
  // of the checks decides when two limits fall in one frame: both timed kinds look at the time
  // first, which fails the race at 10 of 10 seconds even with all 5 kills, but passes the survival
  // phase even with all 15 hits taken.
  const Case cases[] = {
      {"kills short", K::Killall, {.killcount = 40}, {.killcount = 39}, O::None},
      {"kills reached", K::Killall, {.killcount = 40}, {.killcount = 40}, O::Next},
      {"race won in time",
       K::KillallTime,
       {.killcount = 5, .countdown = 10},
       {.killcount = 5, .countdown = 9.9f},
       O::Next},
      {"race: time and kills in one frame fail",
       K::KillallTime,
       {.killcount = 5, .countdown = 10},
       {.killcount = 5, .countdown = 10},
       O::Fail},
      {"race running",
       K::KillallTime,
       {.killcount = 5, .countdown = 10},
       {.killcount = 4, .countdown = 3},
       O::None},
      {"survive short", K::Time, {.countdown = 60}, {.countdown = 59.9f}, O::None},
      {"survived", K::Time, {.countdown = 60}, {.countdown = 60}, O::Next},
      {"hit limit before time",
       K::BeshotTime,
       {.countdown = 30, .beshotcount = 15},
       {.countdown = 12, .beshotcount = 15},
       O::Fail},
      // The hit limit counts only while the time is not reached: surviving moves on.
      {"time and hit limit in one frame",
       K::BeshotTime,
       {.countdown = 30, .beshotcount = 15},
       {.countdown = 30, .beshotcount = 15},
       O::Next},
      {"hits under the limit",
       K::BeshotTime,
       {.countdown = 30, .beshotcount = 15},
       {.countdown = 29, .beshotcount = 14},
       O::None},
      {"one boss of two", K::Killallboss, {.bosskillcount = 2}, {.bosskillcount = 1}, O::None},
      {"both bosses", K::Killallboss, {.bosskillcount = 2}, {.bosskillcount = 2}, O::Next},
      {"no bosses at all", K::Killallboss, {.bosskillcount = 0}, {}, O::Next},
      {"no goal", K::None, {}, {.killcount = 999, .countdown = 999}, O::None},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckStageGoal(c.kind, c.goal, c.now), c.expected) << c.what;

  EXPECT_EQ(StageGoalKindOf("BeshotTime"), K::BeshotTime);
  EXPECT_EQ(StageGoalKindOf("killall"), K::None) << "names are case-sensitive";
  DataTable_Mode_ExtraStage row;
  // Column 2 stays unset and column 4 is negative, so of the four only 30 and 20 count as bosses.
  row.Boss_ID_01 = 30;
  row.Boss_ID_03 = 20;
  row.Boss_ID_04 = -1;
  row.killcount = 7;
  EXPECT_EQ(StageGoalTargetsOf(K::Killallboss, row).bosskillcount, 2) << "only ids above 0 count";
  // Only the counter that belongs to the kind is copied: the row's 7 kills do not become a target
  // of a boss phase.
  EXPECT_EQ(StageGoalTargetsOf(K::Killallboss, row).killcount, 0);
  EXPECT_EQ(StageGoalTargetsOf(K::Killall, row).killcount, 7);
}

struct ExtraStageFixture : CharacterFixture {
  std::vector<EnemyCharacterBehaviour*> made;
  ExtraStageFixture() {
    manager->sources.enemyRows = [](int group) {
      auto r = std::make_shared<DataTable_Enemy>();
      r->GroupID = group;
      // Matches the EnemyID in Group(), so that the group's single entry finds this row.
      r->ID = 10;
      r->Enemy_Type = EnemyType::Normal;
      return std::vector<std::shared_ptr<const DataTable_Enemy>>{r};
    };
    manager->sources.createEnemy = [this](const DataTable_Enemy&,
                                          engine::Vector3 at) -> EnemyCharacterBehaviour* {
      made.push_back(&MakeEnemy(1, at));
      return made.back();
    };
  }
  static std::vector<DataTable_EnemyGroup> Group() {
    DataTable_EnemyGroup g;
    g.EnemyID = 10;
    g.Share = 1;
    g.Release = 1;
    return {g};
  }
  // Counts the bosses ever made, since the list is filled at creation and never shortened.
  int Bosses() const {
    int n = 0;
    for (auto* e : made)
      if (e->isBoss) ++n;
    return n;
  }
};

TEST_F(ExtraStageFixture, BossesComeInColumnOrderAfterTheWait) {
  DataTable_Mode_ExtraStage row;
  row.wait_time = 0.5f;
  row.monster_spawn_interval = 0;  // no regular enemies
  row.Boss_ID_01 = 30;
  // The appearance times are out of column order on purpose, 30, 10 and 20 seconds, to tell
  // spawning by column from spawning by time.
  row.BossAppear_01 = BigDouble(30);
  row.Boss_ID_02 = 50;
  row.BossAppear_02 = BigDouble(10);
  row.Boss_ID_03 = 20;
  row.BossAppear_03 = BigDouble(20);
  row.Boss_HP_01 = BigDouble(900);
  row.Boss_SizeMultiply_01 = 2;
  int waitEnds = 0;
  manager->SetExtraStageWaitTimeEndAction([&] { ++waitEnds; });
  manager->InitManager_ExtraStage(Group(), row);
  EXPECT_EQ(manager->gameMode, Enum_GameMode::Mode_ExtraStage);
  EXPECT_TRUE(run->isWaitTime);
  // Half a second is 30 frames: after 29 the wait still runs, and after 31 it is over. The frame
  // left on either side keeps float rounding from deciding the test.
  engine.RunFrames(29);
  EXPECT_TRUE(run->isWaitTime);
  EXPECT_EQ(waitEnds, 0);
  engine.RunFrames(2);
  EXPECT_FALSE(run->isWaitTime);
  EXPECT_EQ(waitEnds, 1);
  EXPECT_TRUE(run->bossGaugeShown);
  EXPECT_FLOAT_EQ(run->bossAppearTime, 10) << "the gauge runs to the earliest boss";

  // The first column's boss (30 s) holds back the earlier ones behind it.
  engine.RunFrames(30 * 60 - 3);
  // Nearly 30 seconds after the wait, the bosses of columns 2 and 3 are long due at 10 and 20
  // seconds, yet none has come. The next three frames carry the clock past 30.
  EXPECT_EQ(Bosses(), 0);
  engine.RunFrames(3);
  EXPECT_EQ(Bosses(), 1);
  EXPECT_EQ(made[0]->maxHealth, BigDouble(900));
  engine.Frame();
  // With the first boss out, both others are overdue, so they follow on consecutive frames and not
  // together.
  EXPECT_EQ(Bosses(), 2) << "one boss a frame";
  engine.Frame();
  EXPECT_EQ(Bosses(), 3);
  // One more second shows that the columns are used up and no boss comes twice.
  engine.RunFrames(60);
  EXPECT_EQ(Bosses(), 3);
  EXPECT_EQ(waitEnds, 1);
}

TEST_F(ExtraStageFixture, TheSpawnTotalCapsTheCountSinceTheStageBegan) {
  DataTable_Mode_ExtraStage row;
  row.wait_time = 0;
  row.monster_spawn_interval = 0.05f;
  row.monster_spawn_max = 100;
  row.monster_spawn_total = 5;
  row.Enemy_HP = BigDouble(3);
  manager->InitManager_ExtraStage(Group(), row);
  // Two seconds at a 0.05 second interval leave room for about 40 attempts, and the limit of 100
  // is far off, so only the total of 5 can stop the spawning.
  engine.RunFrames(120);
  EXPECT_EQ(manager->extraStage.spawnCount, 5);
  EXPECT_EQ(made.size(), 5u);
  EXPECT_EQ(Bosses(), 0);

  row.monster_spawn_total = 8;  // the next phase: three more
  // Setting up the next phase does not reset the spawn count, so a total of 8 after 5 spawned
  // allows 3 more. A row's total therefore has to include the phases before it.
  manager->InitManager_ExtraStage(Group(), row);
  engine.RunFrames(120);
  EXPECT_EQ(manager->extraStage.spawnCount, 8);
  EXPECT_EQ(made.size(), 8u);

  row.monster_spawn_max = 0;  // at the cap attempts are used without spawning
  row.monster_spawn_total = 20;
  manager->InitManager_ExtraStage(Group(), row);
  engine.RunFrames(120);
  EXPECT_EQ(made.size(), 8u);
}

struct ExtraStageManagerTest : ExtraStageFixture {
  TempFolder dir;
  ExtraStageManager* stage = nullptr;
  // Handed out by the lambda in Start() each time it is called, so a test may replace or edit the
  // list as long as it does so before the manager asks for its phases.
  std::vector<DataTable_Mode_ExtraStage> phases;

  ExtraStageManagerTest() {
    engine::DataFolder::SetOverride(dir.path());
    run->gameMode = Enum_GameMode::Mode_ExtraStage;
    // Has to match the group that Start() serves; any other id gets an empty list, which is how a
    // missing stage is set up.
    SceneParameter::instance()->ExtraStageGroupId = 10;
    engine::ContentRegistry::RegisterTemplate(IngameManager::GAME_EXTRA_STAGE_CLEAR_POPUP_PATH,
                                              [](engine::GameObject& root) {
                                                engine::AddRectTransform(root);
                                                engine::AddComponentTo<UI_ExtraStage_Result>(root);
                                              });
    phases = {Phase(10, "Killall"), Phase(20, "BeshotTime"), Phase(30, "Killallboss")};
    // Phase 10 needs 2 kills, and phase 20 needs 1 second and allows no more than 0 hits before
    // that. Phase 30 gets no boss columns, so its target is 0 and already met.
    phases[0].killcount = 2;
    phases[1].countdown = 1;
    phases[1].beshot_count = 1;
  }
  ~ExtraStageManagerTest() override {
    SceneParameter::instance()->ExtraStageGroupId = 0;
    engine::ContentRegistry::Clear();
    engine::DataFolder::SetOverride({});
  }
  static DataTable_Mode_ExtraStage Phase(int id, const char* function) {
    DataTable_Mode_ExtraStage r;
    r.GroupID = 10;
    r.ID = id;
    r.function = function;
    r.wait_time = 0.25f;
    return r;
  }
  // Installs the data sources and the wait's end action, both of which must be there before the
  // first ChangeNextDataId. The phases do not start here; the caller decides when.
  ExtraStageManager& Start() {
    engine::GameObject& go = engine::CreateObject("ExtraStageManager");
    stage = &engine::AddComponentTo<ExtraStageManager>(go);
    stage->sources.phases = [this](int group) {
      return group == 10 ? phases : std::vector<DataTable_Mode_ExtraStage>{};
    };
    stage->sources.enemyGroup = [](int) { return Group(); };
    // What the stage's scene controller does when a phase's wait ends.
    manager->SetExtraStageWaitTimeEndAction([this] { stage->InitFunction(); });
    return *stage;
  }
  // The 0.25 second wait is 15 frames, so 20 frames end it with a few to spare.
  void Wait() { engine.RunFrames(20); }
};

TEST_F(ExtraStageManagerTest, PhasesRunInOrderCountingAfreshAndTheLastOneWins) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  ExtraStageManager& m = Start();
  std::vector<int> started;
  // Installed before the first phase starts, or id 10 would be missing from the recorded order.
  m.SetDataIdChangedAction([&](int id) { started.push_back(id); });
  m.ChangeNextDataId();
  EXPECT_EQ(m.currentDataId(), 10);
  stats->AddTotalKillcount(5);  // kills during the opening wait do not count
  Wait();
  EXPECT_EQ(stats->totalKillcount, 0) << "the goal set-up resets the statistics";
  EXPECT_EQ(m.currentDataId(), 10);
  // The target is 2 kills, so the first leaves the phase running and the second ends it at the
  // next check.
  stats->AddTotalKillcount(1);
  engine.Frame();
  EXPECT_EQ(m.currentDataId(), 10);
  stats->AddTotalKillcount(1);
  engine.Frame();
  EXPECT_EQ(m.currentDataId(), 20);
  EXPECT_EQ(stats->totalKillcount, 2) << "kept until the next phase's wait ends";

  // A hit limit on a phase that also reaches its time moves on instead of failing.
  Wait();
  EXPECT_EQ(stats->totalKillcount, 0);
  stats->AddTotalBeshotcount(1);
  // Both counters are raised before a single frame, so one check sees the hit limit and the time
  // reached together.
  stats->UpdateTotalPlayTime(1.0f);
  engine.Frame();
  EXPECT_EQ(m.currentDataId(), 30);
  EXPECT_FALSE(run->isWillGameOver);

  // No boss columns: the last phase is met at its first check after the wait.
  Wait();
  engine.Frame();
  EXPECT_EQ(started, (std::vector<int>{10, 20, 30}));
  EXPECT_TRUE(run->isWin);
  EXPECT_FALSE(run->isGameOver);
  EXPECT_FALSE(p.isDead);
  EXPECT_TRUE(SaveDataManager::instance().IsClearExtraStage(10)) << "the clear popup records the stage";
  // Calls after the last phase are harmless to the index: it is at the phase count already and
  // does not grow further.
  for (int i = 0; i < 3; ++i) m.ChangeNextDataId();
  EXPECT_EQ(m.dataIdIndex, m.PhaseCount()) << "the index stops at the phase count";
}

TEST_F(ExtraStageManagerTest, AHitLimitBeforeTheTimeFailsAndAMissingStageStartsNothing) {
  MakePlayer(100);
  // The second phase exists only to show that it is not entered; without it, staying at 20 would
  // prove little.
  phases = {Phase(20, "BeshotTime"), Phase(30, "Time")};
  phases[0].countdown = 5;
  phases[0].beshot_count = 2;
  ExtraStageManager& m = Start();
  m.ChangeNextDataId();
  Wait();
  stats->AddTotalBeshotcount(2);
  engine.RunFrames(2);  // the request, then the run controller's decision
  EXPECT_TRUE(run->isGameOver);
  EXPECT_EQ(m.currentDataId(), 20);
  // Ten seconds are past the 5 second target, which would start phase 30 if the goal were still
  // being checked.
  stats->UpdateTotalPlayTime(10);
  engine.RunFrames(3);
  EXPECT_EQ(m.currentDataId(), 20) << "a lost run starts no further phase";

  // The first manager goes before the second is made, so that only the one for the missing stage
  // is at work.
  engine::Destroy(&m.gameObject());
  engine.Frame();
  SceneParameter::instance()->ExtraStageGroupId = 99;
  ExtraStageManager& missing = Start();
  engine::LogCapture log;
  missing.ChangeNextDataId();
  missing.ChangeNextDataId();
  // Two calls, one error: the missing stage is reported the first time only.
  EXPECT_EQ(log.Count(engine::LogType::Error, "has no phases"), 1);
  EXPECT_FALSE(run->isWillWin) << "a stage that does not exist is not won";
}

TEST_F(ExtraStageManagerTest, TheControllerShowsTheGoalAfterTheWaitAndItsCountdownStopsAtZero) {
  MakePlayer(100);
  const char* banner = "Assets/Content/Prefabs/UI/UI_ExtraPhaseShift_01";
  engine::ContentRegistry::RegisterTemplate(banner, [](engine::GameObject& root) {
    engine::AddRectTransform(root);
    engine::AddComponentTo<UI_ExtraPhaseShiftPopup>(root);
  });
  phases = {Phase(10, "KillallTime")};
  phases[0].wait_time = 0.5f;
  phases[0].wait_anim = banner;
  phases[0].countdown = 1;
  // Out of reach on purpose, so the 1 second countdown decides the run.
  phases[0].killcount = 99;
  // The test does not call ChangeNextDataId itself; the phase is under way once the controller is
  // active and a frame has run.
  Start();
  auto text = [](const char* name) -> engine::Text& {
    return engine::AddComponentTo<engine::Text>(engine::CreateUIObject(name));
  };
  engine::GameObject& panel = engine::CreateUIObject("KillallTimePanel");
  engine::GameObject& host = engine::CreateObject("Controller");
  // Kept inactive while the widgets are assigned, so the controller finds them when it is
  // activated.
  engine::SetActive(host, false);
  auto& controller = engine::AddComponentTo<ExtraStageScene>(host);
  controller.stageClearFunction.ui_KillallTime = {&panel,           nullptr,       nullptr,
                                                  &text("current"), &text("goal"), &text("time")};
  const CType_KillallTime& p = controller.stageClearFunction.ui_KillallTime;
  engine::SetActive(host, true);
  engine.Frame();
  EXPECT_EQ(controller.stageFunction, "KillallTime");
  EXPECT_FALSE(engine::ActiveSelf(panel)) << "hidden during the opening wait";
  EXPECT_NE(controller.extraPhaseShiftPopup.Get(), nullptr) << "the banner shows the wait";
  stats->AddTotalKillcount(3);
  // Together with the frame before, 41 frames have run against a wait of 30, which leaves the
  // countdown with most of its second still to go.
  engine.RunFrames(40);
  EXPECT_TRUE(engine::ActiveSelf(panel));
  EXPECT_EQ(controller.extraPhaseShiftPopup.Get(), nullptr) << "closed when the wait ends";
  EXPECT_EQ(p.t_value_goal->text(), "99");
  // The 3 kills from the opening wait are gone, so the 2 added next are all that the widget shows.
  EXPECT_EQ(stats->totalKillcount, 0);
  stats->AddTotalKillcount(2);
  engine.RunFrames(30);
  EXPECT_EQ(p.t_value_current->text(), "2");
  EXPECT_GT(stats->totalPlayTime, 0.4f);
  // The text has one decimal, so rounding can move it by up to 0.05 from the exact rest; the
  // tolerance is just above that.
  EXPECT_NEAR(std::stof(p.t_value_time->text()), 1 - stats->totalPlayTime, 0.051f)
      << "the countdown runs with the play time counted since the wait's end";
  // Two more seconds run well past the 1 second countdown, so a display without a lower bound
  // would have gone negative by now.
  engine.RunFrames(120);
  EXPECT_EQ(p.t_value_time->text(), "0.0") << "never below zero";
  EXPECT_TRUE(run->isGameOver) << "the time ran out before the kills";
}

}  // namespace
