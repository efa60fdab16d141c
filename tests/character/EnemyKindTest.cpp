// Each kind's signature behaviour: the Malware's square blast, the Worm's bite, the Trojan's
// split, the Spybot's shots, the Ransom's drain, the Rootkikt's stealth, the firewall
// column's head, the dummy, the Repeater's orbit.
#include <cmath>

#include "game/Character/Enemy/DummyEnemyChatacterBehaviour.h"
#include "game/Character/Enemy/FirewallCharacterBehaviour.h"
#include "game/Character/Enemy/MalwareCharacterBehaviour.h"
#include "game/Character/Enemy/RansomCharacterBehaviour.h"
#include "game/Character/Enemy/RepeaterMovement.h"
#include "game/Character/Enemy/RootkiktCharacterBehaviour.h"
#include "game/Character/Enemy/SpybotCharacterBehaviour.h"
#include "game/Character/Enemy/TrojanCharacterBehaviour.h"
#include "game/Character/Enemy/WormCharacterBehaviour.h"
#include "game/Component/CC/KnockbackComponent.h"
#include "tests/character/CharacterFixture.h"

using engine::Vector3;

namespace {

struct EnemyKindTest : CharacterFixture {
  PlayerCharacterBehaviour* player = nullptr;
  EnemyKindTest() { player = &MakePlayer(1000); }

  // Makes an enemy of the given kind that already has the player as its target, which MakeEnemy
  // alone does not set.
  template <class T>
  T& Kind(Vector3 at, double hp = 100) {
    T& e = MakeEnemy<T>(hp, at);
    e.SetTarget(&player->transform());
    return e;
  }
  // Measured against the 1000 health the fixture gives its player; later hits add up in it.
  double Lost() const { return 1000 - player->currentHealth.ToDouble(); }
};

TEST_F(EnemyKindTest, MalwareBlastIsASquareAndCountsNoKill) {
  // A range of 15 is the side of the square, so it reaches 7.5 on each axis. The first case lies
  // about 10.5 away and a circle of radius 7.5 would miss it. In the last one the player's own
  // radius of 0.4 only brings the gap down to 8.1, still outside.
  const struct {
    Vector3 at;
    bool hits;
  } cases[] = {{{7.4f, 7.4f, 0}, true}, {{0, 7.0f, 0}, true}, {{8.5f, 0, 0}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.x);
    auto& m = Kind<MalwareCharacterBehaviour>(c.at);
    m.explosionRange = 15;
    // Keeps the enemy at the position of its case during the frame before the blast.
    m.moveSpeed = 0;
    engine.Frame();
    // The same player takes the blasts of all cases, so each one compares with the loss before it.
    const double before = Lost();
    m.Explode();
    EXPECT_EQ(Lost() > before, c.hits);
    EXPECT_TRUE(m.IsDead());
    // Lets the dead enemy leave before the next case places its own.
    engine.RunFrames(2);
  }
  EXPECT_EQ(stats->totalKillcount, 0);
}

TEST_F(EnemyKindTest, MalwareChargesNearThePlayerAndKilledWhileChargingNeverBlasts) {
  auto& m = Kind<MalwareCharacterBehaviour>({1.5f, 0, 0});
  m.explosionDelay = 3;
  engine.RunFrames(3);
  EXPECT_TRUE(m.isExploding);
  m.TakeDamage(BigDouble(500));
  // 200 frames are about 3.3 s, longer than the 3 s charge, so a blast that outlived its owner
  // would show up here.
  engine.RunFrames(200);
  EXPECT_EQ(Lost(), 0);
  EXPECT_EQ(stats->totalKillcount, 1);

  auto& n = Kind<MalwareCharacterBehaviour>({1.5f, 0, 0});
  n.explosionDelay = 1;
  // 70 frames are about 1.2 s, enough for the approach to start the charge and for its 1 s to run
  // out.
  engine.RunFrames(70);
  EXPECT_GT(Lost(), 0);  // blasted after its charge
}

TEST_F(EnemyKindTest, WormBitesOnContactThenWaitsItsDelay) {
  // At 0.6 apart the circles already overlap, since their radii add up to 0.9.
  auto& w = Kind<WormCharacterBehaviour>({0.6f, 0, 0});
  w.initialSpeed = 0.001f;  // a surge that never ends and barely moves
  w.speedResetThreshold = -1;
  w.attackDelay = 0.5f;
  engine.RunFrames(4);
  EXPECT_EQ(Lost(), 10);
  // 24 frames make 0.4 s in all, less than the 0.5 s delay. The next 20 bring it to about 0.73 s,
  // which leaves room for a second bite but not for a third.
  engine.RunFrames(20);
  EXPECT_EQ(Lost(), 10);  // still inside the delay
  engine.RunFrames(20);
  EXPECT_EQ(Lost(), 20);
}

TEST_F(EnemyKindTest, TrojanSplitsIntoWeakerChildrenOnceUnlessTheRunIsWon) {
  auto row = std::make_shared<DataTable_Enemy>();
  row->Enemy_Type = EnemyType::Normal;
  row->value_01 = BigDouble(5);
  row->value_02 = BigDouble(0.5);
  row->value_03 = BigDouble(3);
  row->value_04 = BigDouble(0.6);
  row->value_05 = BigDouble(1.2);
  std::vector<TrojanCharacterBehaviour*> children;
  // Children are built with 1 health, so the 60 checked below must come from the split itself: 0.6
  // of the parent's 100. The row's value_03 gives their number, 3.
  manager->sources.createEnemy = [&](const DataTable_Enemy&, Vector3 at) -> EnemyCharacterBehaviour* {
    children.push_back(&MakeEnemy<TrojanCharacterBehaviour>(1, at));
    return children.back();
  };
  auto& t = Kind<TrojanCharacterBehaviour>({3, 0, 0});
  // The row has to be in place before InitStatus, which is why the status is set up a second time
  // after Kind.
  t.SetEnemyData(row, t.enemyStat, 1);
  t.InitStatus();
  engine.Frame();
  t.TakeDamage(BigDouble(1000));
  ASSERT_EQ(children.size(), 3u);
  for (auto* c : children) {
    EXPECT_FALSE(c->canSplit);
    EXPECT_NEAR(c->maxHealth.ToDouble(), 60, 1e-4);
  }
  EXPECT_EQ(stats->totalKillcount, 1);
  children[0]->TakeDamage(BigDouble(1000));
  EXPECT_EQ(stats->totalKillcount, 1);  // a child's death is no kill
  EXPECT_EQ(children.size(), 3u);

  auto& late = Kind<TrojanCharacterBehaviour>({3, 0, 0});
  late.SetEnemyData(row, late.enemyStat, 1);
  late.InitStatus();
  // The run is marked as won before the death, and the list of children must stay at three.
  run->isWin = true;
  late.Die(false);
  EXPECT_EQ(children.size(), 3u);
}

TEST_F(EnemyKindTest, TrojanLeavingTheArenaDisappearsWithoutCredit) {
  // A Ref turns false once its object is destroyed; a plain pointer could not be tested after
  // that.
  engine::Ref<TrojanCharacterBehaviour> t = &Kind<TrojanCharacterBehaviour>({12.5f, 0, 0});
  engine.RunFrames(3);
  EXPECT_FALSE(t);
  EXPECT_EQ(stats->totalKillcount, 0);
}

TEST_F(EnemyKindTest, SpybotFiresOnEnteringItsBandThenAtItsRate) {
  int made = 0;
  // Static, and it refers to a local counter, so the end of the test has to clear it.
  SpybotCharacterBehaviour::projectileTemplate = [&made](Vector3 at) {
    ++made;
    engine::GameObject& go = engine::CreateObject("Shot");
    engine::TransformOf(go).SetPosition(at);
    return &engine::AddComponentTo<SpybotProjectileBehaviour>(go);
  };
  auto& s = Kind<SpybotCharacterBehaviour>({4.5f, 0, 0});
  // With speed, acceleration and noise all at zero the distance stays at 4.5, so the shots depend
  // on time alone.
  s.moveSpeed = 0;
  s.accelerationRate = 0;
  s.noiseAmplitude = 0;
  engine.Frame();
  EXPECT_EQ(s.shots, 1);  // at maintainDistance + 0.5: in the band
  // Frame 120 ends exactly 2 s in, where the second shot is not out yet; two frames more leave
  // room for rounding.
  engine.RunFrames(119);
  EXPECT_EQ(s.shots, 1);
  engine.RunFrames(2);
  EXPECT_EQ(s.shots, 2);  // every 1 / fireRate = 2 s
  SpybotCharacterBehaviour::projectileTemplate = nullptr;
}

TEST_F(EnemyKindTest, SpybotShotHurtsOnlyThePlayerOnce) {
  engine::GameObject& go = engine::CreateObject("Shot");
  engine::SetLayer(go, engine::LayerMask::NameToLayer("EnemyAttack"));
  engine::TransformOf(go).SetPosition({-2, 0, 0});
  auto& col = engine::AddComponentTo<engine::CircleCollider2D>(go);
  col.SetRadius(0.1f);
  col.SetIsTrigger(true);
  auto& shot = engine::AddComponentTo<SpybotProjectileBehaviour>(go);
  // The gap between the two circles is 2 - 0.4 - 0.1 = 1.5 units, which the shot has to cross
  // within the 30 frames below.
  shot.Initialize({1, 0, 0}, 10);
  // Differs from the 10 damage of the enemy standing in the way, so a loss of exactly 7 can only
  // be one hit by this shot.
  shot.damage = BigDouble(7);
  MakeEnemy(100, {-1, 0, 0});  // in the path: passed through
  engine.RunFrames(30);
  EXPECT_EQ(Lost(), 7);
}

TEST_F(EnemyKindTest, RansomDrainsOnItsFirstLatchedFrameThenAtItsRate) {
  auto& r = Kind<RansomCharacterBehaviour>({6.3f, 0, 0});
  r.moveSpeed = 0;
  r.noiseAmplitude = 0;
  engine.Frame();
  EXPECT_TRUE(r.isLatched);  // exactly at attackRange
  EXPECT_EQ(r.drains, 1);
  // 13 frames are about 0.22 s, just past the 0.2 s between drains and far from a third one.
  engine.RunFrames(13);
  EXPECT_EQ(r.drains, 2);  // 0.2 s later
  r.transform().SetPosition({12.5f, 0, 0});
  engine.Frame();
  EXPECT_FALSE(r.isLatched);
}

TEST_F(EnemyKindTest, ASlowRansomWandersByItsDriftAlone) {
  // The run without noise is the control: it shows that the movement in the first run comes from
  // the drift and nothing else.
  for (const float amplitude : {0.3f, 0.0f}) {
    SCOPED_TRACE(amplitude);
    auto& r = Kind<RansomCharacterBehaviour>({0, 6, 0});  // at maintainDistance: no wish to move
    r.moveSpeed = 0;
    r.noiseAmplitude = amplitude;
    engine.RunFrames(30);
    const float moved = (r.transform().position() - Vector3(0, 6, 0)).magnitude();
    if (amplitude > 0) EXPECT_GT(moved, 0.01f);
    else EXPECT_LT(moved, 1e-4f);
    r.Die(false);
    engine.RunFrames(2);
  }
}

TEST_F(EnemyKindTest, RootkiktHidesItsNeighboursAndKillingItBringsThemBack) {
  auto& rk = Kind<RootkiktCharacterBehaviour>({5, 0, 0});
  rk.moveSpeed = 0;
  // One unit from the Rootkikt, while the other enemy is 13 units away. Only this one may be given
  // the stealth component.
  auto& near = MakeEnemy(100, {6, 0, 0});
  auto& far = MakeEnemy(100, {-8, 0, 0});
  engine.RunFrames(2);
  auto* s = near.GetComponent<StealthEffectComponent>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(far.GetComponent<StealthEffectComponent>(), nullptr);
  EXPECT_EQ(rk.GetComponent<StealthEffectComponent>(), nullptr);
  // Hiding is gradual, so half a second passes before the state is read; the return after the kill
  // gets the same time.
  engine.RunFrames(30);
  EXPECT_TRUE(s->IsStealthed());
  rk.TakeDamage(BigDouble(1000));
  engine.RunFrames(30);
  EXPECT_FALSE(s->IsStealthed());
  EXPECT_FLOAT_EQ(s->alpha, 1.0f);
}

TEST_F(EnemyKindTest, OnlyTheHeadFirewallBelowItsSpawnHeightTakesHits) {
  std::vector<FirewallCharacterBehaviour*> column;
  column.reserve(3);
  // The bricks stand at 5, 9.7 and 14.4, so the first one made is the lowest and becomes the head.
  for (int i = 0; i < 3; ++i)
    column.push_back(&MakeEnemy<FirewallCharacterBehaviour>(100, {0, 5.0f + 4.7f * i, 0}));
  engine.Frame();
  EXPECT_FALSE(column[0]->TakeDamage(BigDouble(10)));  // still at its spawn height
  // Lowers the whole column by 1, so that the spawn height no longer protects any brick and only
  // the order in the column decides.
  for (auto* f : column) f->transform().SetPosition(f->transform().position() - Vector3(0, 1, 0));
  engine.Frame();
  EXPECT_FALSE(column[1]->TakeDamage(BigDouble(10)));
  // Refused hits are not counted as damage either, neither this one nor the earlier one on the
  // head.
  EXPECT_EQ(stats->totalDamage, BigDouble::Zero);
  // Leaves 79 of 100 health and gives the first crack effect; the 70 that follow leave 9 and give
  // the second.
  EXPECT_TRUE(column[0]->TakeDamage(BigDouble(21)));
  engine.Frame();
  EXPECT_FLOAT_EQ(column[0]->crackAmount, 0.6f);
  column[0]->TakeDamage(BigDouble(70));  // to 9 %: one more crack effect, not two
  engine.Frame();
  EXPECT_EQ(column[0]->crackEffects, 2);
  column[0]->TakeDamage(BigDouble(100));
  EXPECT_FALSE(column[1]->TakeDamage(BigDouble(1)));  // the broken head stays first until released
  engine.RunFrames(10);                               // released 0.1 s after breaking
  engine.Frame();
  EXPECT_TRUE(column[1]->TakeDamage(BigDouble(1)));
}

// The benchmark's head lookup skips other kinds and broken firewalls.
TEST_F(EnemyKindTest, FirstActiveFirewallSkipsOtherKindsAndTheDead) {
  EXPECT_EQ(manager->GetFirstActiveFirewall(), nullptr);
  MakeEnemy(100, {3, 0, 0});
  auto& first = MakeEnemy<FirewallCharacterBehaviour>(100, {0, 5, 0});
  auto& second = MakeEnemy<FirewallCharacterBehaviour>(100, {0, 10, 0});
  engine.Frame();
  EXPECT_EQ(manager->GetFirstActiveFirewall(), &first);
  // No frame runs between the death and the next lookup, so a dead brick is skipped at once and
  // not only after its removal. Taking hits is stricter: there a broken head keeps its place until
  // it is released.
  first.Die(true);
  EXPECT_EQ(manager->GetFirstActiveFirewall(), &second);
}

TEST_F(EnemyKindTest, FirewallModuleRewardsAreClamped) {
  // A drop id of 0 means no module, whatever the reward. The reward of 1e12 is beyond the range of
  // an int and ends at the fixed maximum.
  const struct {
    double reward;
    int dropId, drops;
  } cases[] = {{2, 5, 2}, {2, 0, 0}, {1e12, 5, FirewallCharacterBehaviour::kMaxModuleRewards}};
  for (const auto& c : cases) {
    SetStats({{StatId::module_reward_default, c.reward}});
    // Each case counts from zero, as the run is shared between them.
    run->moduleBenchmarkDrops = 0;
    auto& f = MakeEnemy<FirewallCharacterBehaviour>(1, {0, 0, 0});
    f.SetModuleDropId(3, c.dropId);
    f.DropItem();
    EXPECT_EQ(run->moduleBenchmarkDrops, c.drops) << c.reward;
  }
}

TEST_F(EnemyKindTest, InvincibleDummyCountsDamageAndAKilledOneCountsAKill) {
  auto& d = MakeEnemy<DummyEnemyChatacterBehaviour>(10);
  d.SetInvincible(true);
  d.TakeDamage(BigDouble(1000));
  // The health stays at 10 while the full 1000 goes into the statistics, not cut to what the dummy
  // had left.
  EXPECT_EQ(d.currentHealth, BigDouble(10));
  EXPECT_EQ(stats->totalDamage, BigDouble(1000));
  d.SetInvincible(false);
  d.TakeDamage(BigDouble(15));
  EXPECT_EQ(stats->totalKillcount, 1);
}

TEST_F(EnemyKindTest, RepeaterOrbitsOncePerSecondFromStraightAbove) {
  auto& orbit = engine::AddComponentTo<RepeaterMovement>(engine::CreateObject("Repeater"));
  // One turn per second at radius 2. SetTarget puts it in place at once, as the check below runs
  // before any frame.
  orbit.SetData(1, 2);
  orbit.SetTarget(&player->transform());
  EXPECT_NEAR(orbit.transform().position().y, 2, 1e-5);
  engine.RunFrames(15);  // a quarter turn counter-clockwise: to the left
  EXPECT_NEAR(orbit.transform().position().x, -2, 1e-3);
  // 15 + 45 frames make one full second, so it is back at the top.
  engine.RunFrames(45);
  EXPECT_NEAR(orbit.transform().position().y, 2, 1e-3);
}

}  // namespace

namespace {

struct BenchmarkModeTest : EnemyKindTest {
  std::vector<FirewallCharacterBehaviour*> bricks;
  BenchmarkModeTest() {
    // Answers any group with a single normal row, so the mode needs no enemy table.
    manager->sources.enemyRows = [](int group) {
      auto r = std::make_shared<DataTable_Enemy>();
      r->GroupID = group;
      r->Enemy_Type = EnemyType::Normal;
      return std::vector<std::shared_ptr<const DataTable_Enemy>>{r};
    };
    // Bricks are collected in the order the mode creates them, which lets the tests check the
    // sorting by index.
    manager->sources.createEnemy = [this](const DataTable_Enemy&, Vector3 at) -> EnemyCharacterBehaviour* {
      bricks.push_back(&MakeEnemy<FirewallCharacterBehaviour>(1, at));
      return bricks.back();
    };
  }
  static std::vector<DataTable_Mode_Benchmark> Rows(int n) {
    std::vector<DataTable_Mode_Benchmark> rows;
    for (int i = n; i >= 1; --i) {  // out of order: the mode sorts them
      DataTable_Mode_Benchmark r;
      r.ID = i * 10;
      r.Level = i;
      r.EnemyID = 500;
      r.Enemy_HP = BigDouble(10);
      rows.push_back(r);
    }
    return rows;
  }
};

TEST_F(BenchmarkModeTest, ColumnOfLevelsThenTheWinOnceItIsGone) {
  manager->InitManager_Benchmark(10, Rows(3), 60);
  // The column travels 21.86 units in the given 60 s, about 0.364 units per second.
  EXPECT_NEAR(manager->benchmark.moveSpeed, 21.86f / 60, 1e-6);
  engine.RunFrames(60);
  EXPECT_TRUE(bricks.empty());  // the 1 s countdown
  engine.RunFrames(6);
  ASSERT_EQ(bricks.size(), 3u);
  // The rows were handed in as levels 3, 2, 1 but the bricks come out as 1, 2, 3, with the higher
  // level above the lower.
  EXPECT_EQ(bricks[2]->benchmarkLevel, 3);
  EXPECT_TRUE(manager->benchmark.isSpawnOver);
  EXPECT_NEAR(bricks[1]->transform().position().y - bricks[0]->transform().position().y, 4.713f, 1e-4);
  // The end of spawning is not enough for a win while bricks are left.
  EXPECT_FALSE(run->isWillWin);
  for (auto* b : bricks) b->Die(true);
  // 0.2 s, longer than the 0.1 s a broken brick takes to be released.
  engine.RunFrames(12);
  EXPECT_TRUE(run->isWillWin);
}

TEST_F(BenchmarkModeTest, BadSetUpsSayWhatTheyDo) {
  engine::LogCapture log;
  manager->InitManager_Benchmark(10, {}, 60);
  // 2 s, well past the 1 s countdown, so bricks would be there if the empty table had started the
  // mode.
  engine.RunFrames(120);
  EXPECT_TRUE(bricks.empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Benchmark table is empty"));
  manager->InitManager_Benchmark(10, Rows(1), 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "descent duration 0 is not positive"));
  // A duration of 0 cannot be divided by, so 60 s is used in its place and the speed equals that
  // of a regular set-up.
  EXPECT_NEAR(manager->benchmark.moveSpeed, 21.86f / 60, 1e-6);
}

}  // namespace

namespace {

// The push reaches a player within 2 units of the brick and sends it straight away.
TEST_F(EnemyKindTest, TheFirewallPushesANearPlayerAway) {
  // A second player with its own health; the run now points to it, while the fixture's first one
  // stays at the origin.
  PlayerCharacterBehaviour& near = MakePlayer(100);
  FirewallCharacterBehaviour& wall = MakeEnemy<FirewallCharacterBehaviour>(100, {0, 0, 0});
  wall.SetTarget(&near.transform());
  near.transform().SetPosition({2.5f, 0, 0});
  wall.HandlePlayerPush();
  EXPECT_EQ(near.GetComponent<KnockbackComponent>(), nullptr) << "out of reach";
  near.transform().SetPosition({1.5f, 0, 0});
  wall.HandlePlayerPush();
  auto* knock = near.GetComponent<KnockbackComponent>();
  ASSERT_NE(knock, nullptr);
  EXPECT_EQ(knock->GetActiveKnockbackCount(), 1);
  // The push is spread over time, so it gets 40 frames to play out before the distance is
  // measured.
  engine.RunFrames(40);
  EXPECT_NEAR(near.transform().position().x, 1.5f + wall.pushForce, 0.3f) << "pushed by pushForce";
  EXPECT_NEAR(near.transform().position().y, 0.0f, 1e-4f);
}

}  // namespace
