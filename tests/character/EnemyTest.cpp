// The enemy base's damage and death rules, the registry's deferred joins and leaves, the
// weighted pick, the spawn ring, and the sector's corrections, cap and single boss.
#include <cmath>

#include "tests/character/CharacterFixture.h"

using engine::Vector3;

namespace {

// Replaces the manager's data and creation hooks with in-memory ones. Enemy rows come from rows,
// and each enemy the manager creates is noted in made. Nothing is taken out of made, so its size
// counts creations and not survivors.
struct EnemyTest : CharacterFixture {
  std::vector<std::shared_ptr<const DataTable_Enemy>> rows;
  std::vector<EnemyCharacterBehaviour*> made;

  EnemyTest() {
    auto row = [](int group, EnemyType type) {
      auto r = std::make_shared<DataTable_Enemy>();
      r->GroupID = group;
      // The ID follows the type, 10 for Normal and 20 for Alter, so one group can hold a row of
      // each.
      r->ID = type == EnemyType::Normal ? 10 : 20;
      r->Enemy_Type = type;
      r->DropCurrency = CurrencyType::Bit;
      return r;
    };
    // Group 10 has both types, group 20 has no Alter row, and group 90 serves as the boss. The
    // tests for skipped spawns and for the boss depend on this layout.
    rows = {row(10, EnemyType::Normal), row(10, EnemyType::Alter), row(20, EnemyType::Normal),
            row(90, EnemyType::Normal)};
    // Filters rows at the time of the call, so a row that a test adds after construction is found
    // as well.
    manager->sources.enemyRows = [this](int group) {
      std::vector<std::shared_ptr<const DataTable_Enemy>> out;
      for (auto& r : rows)
        if (r->GroupID == group) out.push_back(r);
      return out;
    };
    // Ignores the row and makes an enemy with 1 health, so any other maximum seen in a test was
    // set by the manager after creation.
    manager->sources.createEnemy = [this](const DataTable_Enemy&, Vector3 at) -> EnemyCharacterBehaviour* {
      made.push_back(&MakeEnemy(1, at));
      return made.back();
    };
  }

  // A release of 1 makes the entry eligible for the pick; the weighted test uses 0 and 2 as values
  // that do not.
  static DataTable_EnemyGroup Group(int enemy, int share, int release = 1) {
    DataTable_EnemyGroup g;
    g.EnemyID = enemy;
    g.Share = share;
    g.Release = release;
    return g;
  }
};

TEST_F(EnemyTest, DamageAndDeath) {
  EnemyCharacterBehaviour& e = MakeEnemy(100);
  e.isBoss = true;
  engine.Frame();
  // The full 150 is counted although only 100 health was left, so overkill is part of the damage
  // total.
  EXPECT_TRUE(e.TakeDamage(BigDouble(150)));
  EXPECT_EQ(e.currentHealth, BigDouble(-50));  // no floor at 0
  EXPECT_EQ(stats->totalDamage, BigDouble(150));
  EXPECT_EQ(stats->totalKillcount, 1);
  EXPECT_EQ(stats->totalBosskillcount, 1);
  EXPECT_FALSE(e.TakeDamage(BigDouble(5)));  // dead: nothing counted
  EXPECT_EQ(stats->totalDamage, BigDouble(150));

  EnemyCharacterBehaviour& tough = MakeEnemy(100);
  tough.SetInvincible(true);
  // An invincible enemy still reports the hit and adds it to the total, 150 + 1000 = 1150, while
  // its health stays as it was.
  EXPECT_TRUE(tough.TakeDamage(BigDouble(1000)));
  EXPECT_EQ(tough.currentHealth, BigDouble(100));
  EXPECT_EQ(stats->totalDamage, BigDouble(1150));

  EnemyCharacterBehaviour& exact = MakeEnemy(10);
  exact.TakeDamage(BigDouble(10));
  EXPECT_TRUE(exact.IsDead());  // exactly 0 kills
}

TEST_F(EnemyTest, RegistryJoinsOnTheFirstFrameAndLeavesAtDestruction) {
  EnemyCharacterBehaviour& e = MakeEnemy(5);
  EXPECT_EQ(manager->EnemyCount(), 0);
  engine.Frame();
  ASSERT_EQ(manager->EnemyCount(), 1);
  e.TakeDamage(BigDouble(5));
  EXPECT_EQ(manager->EnemyCount(), 1);  // dead but still listed until released
  // Ten frames are about 0.17 s at 60 per second, enough to cover the 0.1 s delay.
  engine.RunFrames(10);                 // 0.1 s of game time, then the release
  EXPECT_EQ(manager->EnemyCount(), 0);
}

TEST_F(EnemyTest, WinSweepKillsWithoutCreditAndSpawnsNothing) {
  for (int i = 0; i < 5; ++i) MakeEnemy(5, {static_cast<float>(i), 0, 0});
  // Enemies join the registry on their first frame, so this must run before the sweep or it would
  // find nobody.
  engine.Frame();
  // The win is set before the sector starts, so the manager's next frame sweeps the listed enemies
  // and does not begin spawning.
  run->isWin = true;
  manager->InitManager_Sector(10, {Group(10, 1)}, DataTable_Mode_Sector{}, true);
  engine.Frame();
  for (const auto& e : manager->GetEnemies()) EXPECT_TRUE(e->IsDead());
  EXPECT_EQ(stats->totalKillcount, 0);
  // Half a second is enough for the dead to be released, and would show any spawn that slipped
  // through.
  engine.RunFrames(30);
  EXPECT_EQ(manager->EnemyCount(), 0);
  EXPECT_TRUE(made.empty());
}

TEST_F(EnemyTest, WeightedPick) {
  // Shares add up to 3 + 0 + 1 = 4. Rolls 0 to 2 fall to enemy 10 and roll 3 to enemy 90; enemy
  // 20, with no share, has no roll that reaches it.
  manager->SetEnemyGroupData(1, {Group(10, 3), Group(20, 0), Group(90, 1)});
  ASSERT_TRUE(manager->PreCalculateWeights());
  EXPECT_EQ(manager->TotalWeight(), 4);
  const int expected[] = {10, 10, 10, 90};
  for (int r = 0; r < 4; ++r) EXPECT_EQ(manager->SelectEnemyFor(r), expected[r]) << r;

  engine::LogCapture log;
  // Both entries have a share but neither has a release of 1, so no weight is left.
  manager->SetEnemyGroupData(7, {Group(10, 3, 0), Group(20, 2, 2)});
  EXPECT_FALSE(manager->PreCalculateWeights());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "No active enemies found in GroupID: 7"));
  // The earlier successful weights must not be used after a failed calculation: the pick returns
  // -1 and logs an error.
  EXPECT_EQ(manager->SelectEnemy(), -1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Weight data is not cached or invalid"));
}

TEST_F(EnemyTest, SpawnRingStaysOutsideTheViewInProportionToTheStrips) {
  int sides = 0, ends = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const Vector3 p = manager->GetRandomSpawnPosition();
    // The view reaches 2.5 from the centre on each axis. A point may be within that on one axis,
    // but not on both.
    ASSERT_FALSE(std::fabs(p.x) < 2.5f && std::fabs(p.y) < 2.5f) << p.x << "," << p.y;
    ASSERT_LE(std::fabs(p.x), 10.0f);
    ASSERT_LE(std::fabs(p.y), 7.5f);
    (std::fabs(p.x) >= 2.5f ? sides : ends)++;
  }
  // The area is 20 by 15 less the 5 by 5 view, or 275. The left and right strips are each 7.5 by
  // 15, together 225, and the two end pieces make up the other 50. With 20000 points the tolerance
  // is over five standard deviations, so chance alone should hardly ever fail it.
  EXPECT_NEAR(sides / static_cast<double>(n), 225.0 / 275.0, 0.015);
  // Without inner bounds the middle is no longer left out. It covers 25 of 300 square units, so
  // 2000 tries are plenty to hit it.
  manager->innerBounds = {0, 0};
  bool inside = false;
  for (int i = 0; i < 2000; ++i) {
    const Vector3 p = manager->GetRandomSpawnPosition();
    inside = inside || (std::fabs(p.x) < 2.5f && std::fabs(p.y) < 2.5f);
  }
  EXPECT_TRUE(inside);
}

TEST_F(EnemyTest, SectorCorrectionsCapAndOneBoss) {
  // One spawn a second with a cap of 100 keeps the cap out of the way until the test lowers it
  // itself.
  SetStats({{StatId::monster_spawn_interval, 1}, {StatId::monster_spawn_max, 100}});
  DataTable_Mode_Sector m;
  m.Correct_Cycle = BigDouble(30);
  m.Enm_HP = BigDouble(10);
  m.Enm_HP_Correct = BigDouble(1.1);
  // A factor of 1 leaves damage and defence unscaled, so only health changes with the cycles.
  m.Enm_DMG_Correct = m.Enm_DEF_Correct = BigDouble(1);
  m.BossAppear = BigDouble(45);
  m.Boss_ID = 90;
  m.Boss_HP = BigDouble(500);
  m.Boss_SizeMultiply = 2.5f;
  manager->InitManager_Sector(10, {Group(10, 1)}, m, false);
  EXPECT_TRUE(run->bossGaugeShown);
  EXPECT_FLOAT_EQ(run->bossAppearTime, 45);

  engine.RunFrames(32 * 60);  // past the first cycle and the spawn after it
  EXPECT_EQ(manager->sector.correctValue, 2);
  // The correction value is the exponent: 10 * 1.1^2 = 12.1 after the first cycle, and 10 * 1.1^3
  // = 13.31 after the second. The newest enemy is read because it was spawned under the current
  // value.
  EXPECT_NEAR(made.back()->enemyStat.maxHp.ToDouble(), 12.1, 1e-4);
  // Now 62 s in, past the second cycle at 60 s and the boss at 45 s. The last enemy made is an
  // ordinary one again.
  engine.RunFrames(30 * 60);
  EXPECT_EQ(manager->sector.correctValue, 3);
  EXPECT_NEAR(made.back()->enemyStat.maxHp.ToDouble(), 13.31, 1e-4);
  EXPECT_EQ(manager->sector.bossSpawnCount, 1);
  ASSERT_TRUE(run->isAppearBoss);
  int bosses = 0;
  for (auto* e : made)
    if (e->isBoss) {
      ++bosses;
      EXPECT_EQ(e->maxHealth, BigDouble(500));
      EXPECT_FLOAT_EQ(e->GetScaleTransform().localScale().x, 2.5f);
    }
  EXPECT_EQ(bosses, 1);

  // At the cap attempts are used up without spawning.
  manager->sector.spawnMax = manager->EnemyCount();
  // Five seconds cover about five spawn intervals, so a count that does not move shows the cap
  // holding.
  const int count = manager->sector.spawnCount;
  engine.RunFrames(5 * 60);
  EXPECT_EQ(manager->sector.spawnCount, count);
}

// Once the player is lost (or the run is otherwise decided) the sector spawns nothing more:
// no boss arrives behind the fail popup. A boss shows its mark, an ordinary enemy never.
TEST_F(EnemyTest, ADecidedRunSpawnsNoBossAndABossShowsItsMark) {
  SetStats({{StatId::monster_spawn_interval, 1}, {StatId::monster_spawn_max, 100}});
  DataTable_Mode_Sector m;
  m.Correct_Cycle = BigDouble(30);
  m.Enm_HP = BigDouble(10);
  m.Enm_HP_Correct = m.Enm_DMG_Correct = m.Enm_DEF_Correct = BigDouble(1);
  m.BossAppear = BigDouble(5);
  m.Boss_ID = 90;
  m.Boss_HP = BigDouble(500);
  m.Boss_SizeMultiply = 2.5f;
  // Replaces the fixture's hook, whose enemies have no mark. Each mark starts hidden, so an active
  // one was switched on by the spawn. This must be in place before the first spawn.
  manager->sources.createEnemy = [this](const DataTable_Enemy&, Vector3 at) -> EnemyCharacterBehaviour* {
    EnemyCharacterBehaviour& e = MakeEnemy(1, at);
    engine::GameObject& mark = engine::CreateObject("BossMark", &e.transform());
    engine::SetActive(mark, false);
    e.obj_BossMark = mark;
    made.push_back(&e);
    return &e;
  };
  manager->InitManager_Sector(10, {Group(10, 1)}, m, false);
  // Three seconds allow ordinary spawns but end before the boss is due at 5 s.
  engine.RunFrames(3 * 60);
  ASSERT_FALSE(made.empty());
  run->isGameOver = true;
  const std::size_t before = made.size();
  engine.RunFrames(5 * 60);  // past the boss's arrival time
  EXPECT_EQ(made.size(), before);
  EXPECT_EQ(manager->sector.bossSpawnCount, 0);
  for (auto* e : made) EXPECT_FALSE(engine::ActiveSelf(*e->obj_BossMark));

  // The same timer, running again, brings the boss (the frozen 5 s are not counted).
  run->isGameOver = false;
  // Counted time is 3 + 3 = 6 s, past the 5 s arrival, so the boss comes now.
  engine.RunFrames(3 * 60);
  ASSERT_EQ(manager->sector.bossSpawnCount, 1);
  for (auto* e : made) EXPECT_EQ(engine::ActiveSelf(*e->obj_BossMark), e->isBoss);
}

TEST_F(EnemyTest, ClearedSectorHasNoBossAndBadDataSkipsOnlyTheSpawn) {
  SetStats({{StatId::monster_spawn_interval, 0.5},
            {StatId::monster_spawn_max, 100},
            {StatId::monster_spawnrate_alter, 2}});  // every roll asks for the Alter row
  DataTable_Mode_Sector m;
  // A cycle of 0 is bad data: it is logged once, and the correction value stays at 1 instead of
  // rising.
  m.Correct_Cycle = BigDouble(0);
  m.BossAppear = BigDouble(0);
  m.Boss_ID = 90;
  engine::LogCapture log;
  // The last argument marks the sector as cleared, which leaves out the boss and its gauge even
  // though a boss ID is set.
  manager->InitManager_Sector(20, {Group(20, 1)}, m, true);
  EXPECT_FALSE(run->bossGaugeShown);
  EXPECT_EQ(log.Count(engine::LogType::Error, "Correct_Cycle"), 1);
  // Two seconds at a 0.5 s interval allow several attempts, and at least two must log the missing
  // row. A failed attempt therefore does not stop the later ones.
  engine.RunFrames(120);
  EXPECT_EQ(manager->sector.correctValue, 1);
  EXPECT_TRUE(made.empty());  // group 20 has no Alter row: each attempt is skipped
  EXPECT_GE(log.Count(engine::LogType::Error, "No enemy row of type 20 in enemy group 20"), 2);
  EXPECT_EQ(manager->sector.bossSpawnCount, 0);
}

TEST_F(EnemyTest, OverclockSpawnsExactlyItsTotalHoweverManyDie) {
  DataTable_Mode_Overclock row;
  row.EnemyGroup_ID = 1;
  row.monster_spawn_interval = 0.05f;
  row.monster_spawn_max = 5;
  // The cap of 5 is far below the total of 40, so the total can be reached only if deaths make
  // room. At 0.05 s each, 40 spawns need about 2 s, and the loop runs for 10.
  row.monster_spawn_total = 40;
  row.Enemy_HP = BigDouble(1);
  manager->gameMode = Enum_GameMode::Mode_Overclock;
  manager->InitManager_Overclock({Group(10, 1)}, row);
  for (int f = 0; f < 600; ++f) {
    engine.Frame();
    for (const auto& e : manager->GetEnemies())
      if (e && !e->IsDead() && f % 7 == 0) e->TakeDamage(BigDouble(5));
  }
  // Both counts must agree: a death frees a place under the cap but gives nothing back to the
  // total.
  EXPECT_EQ(manager->overclock.spawnCount, 40);
  EXPECT_EQ(made.size(), 40u);
}

TEST_F(EnemyTest, TrainingDummyStandsWhereAskedAndMayBeInvincible) {
  auto r = std::make_shared<DataTable_Enemy>();
  r->GroupID = 310;
  r->ID = 10;
  // The lookup reads rows when called, so this late row is available to the dummy spawn.
  rows.push_back(r);
  engine::GameObject& spot = engine::CreateObject("Spot");
  engine::TransformOf(spot).SetPosition({2, 3, 4});
  EnemyCharacterBehaviour* d = manager->SpawnDummyEnemy(250, engine::TransformOf(spot), true);
  ASSERT_NE(d, nullptr);
  // The spot's x and y are kept, while its z of 4 becomes 0.
  EXPECT_EQ(d->transform().position(), Vector3(2, 3, 0));
  EXPECT_EQ(d->maxHealth, BigDouble(250));
  d->TakeDamage(BigDouble(1000));
  EXPECT_EQ(d->currentHealth, BigDouble(250));
}

}  // namespace
