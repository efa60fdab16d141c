// The benchmark's area attack: its telegraph holds while the game is paused, one attack
// hurts the player once however many of its colliders lie inside, an attack with no wait
// hits in the frame it is made, and the object goes after its hit. The scheduler attacks
// only while the head of the wall can be hit, and the head reaching the bottom ends the run.
#include "engine/core/ContentRegistry.h"
#include "engine/physics/ColliderKinds2D.h"
#include "game/Character/Enemy/FirewallCharacterBehaviour.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/Managers/Benchmark_AttackFunction.h"
#include "game/Managers/Benchmark_AttackObject.h"
#include "tests/character/CharacterFixture.h"

namespace {

struct BenchmarkAttackTest : CharacterFixture {
  ~BenchmarkAttackTest() override { TimeScaleHelper::instance()->SetIsPaused(false); }

  Benchmark_AttackObject& MakeAttack(engine::Vector3 at) {
    engine::GameObject& go = engine::CreateObject("Attack");
    engine::TransformOf(go).SetPosition(at);
    auto& box = engine::AddComponentTo<engine::BoxCollider2D>(go);
    box.SetSize({1.0f, 0.6f});
    box.SetIsTrigger(true);
    return engine::AddComponentTo<Benchmark_AttackObject>(go);
  }
  static double Hp(const PlayerCharacterBehaviour& p) { return p.currentHealth.ToDouble(); }
};

TEST_F(BenchmarkAttackTest, TheTelegraphHoldsWhilePausedAndTheHitLandsOnce) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  // A second collider of the player inside the same bar.
  engine::GameObject& part = engine::CreateObject("PlayerPart", &p.transform());
  engine::SetTag(part, "Player");
  engine::AddComponentTo<engine::CircleCollider2D>(part).SetRadius(0.3f);
  engine.Frame();
  Benchmark_AttackObject& attack = MakeAttack({0, 0, 0});
  engine::Ref<Benchmark_AttackObject> ref(&attack);
  attack.Initialize(BigDouble(10), 4.0f, 0.5f);
  EXPECT_EQ(attack.Range(), 4.0f);
  EXPECT_EQ(attack.transform().localScale().x, 4.0f) << "the bar's length is its x scale";
  TimeScaleHelper::instance()->SetIsPaused(true);
  for (int i = 0; i < 120; ++i) engine.Frame();
  EXPECT_FALSE(attack.HasHit()) << "two paused seconds do not end a half-second telegraph";
  TimeScaleHelper::instance()->SetIsPaused(false);
  for (int i = 0; i < 36; ++i) engine.Frame();
  ASSERT_TRUE(ref.IsAlive());
  EXPECT_TRUE(attack.HasHit());
  EXPECT_DOUBLE_EQ(Hp(p), 90.0) << "one hit for two colliders";
  for (int i = 0; i < 30; ++i) engine.Frame();
  EXPECT_FALSE(ref.IsAlive()) << "gone after its hit";
}

TEST_F(BenchmarkAttackTest, NoWaitHitsAtOnceAndAMissLeavesThePlayerWhole) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  engine.Frame();
  Benchmark_AttackObject& miss = MakeAttack({20, 0, 0});
  miss.Initialize(BigDouble(10), 3.0f, 0.0f);
  EXPECT_TRUE(miss.HasHit());
  Benchmark_AttackObject& hit = MakeAttack({0, 0, 0});
  hit.Initialize(BigDouble(25), 3.0f, 0.0f);
  EXPECT_TRUE(hit.HasHit());
  EXPECT_DOUBLE_EQ(Hp(p), 75.0);
}

struct BenchmarkWallTest : BenchmarkAttackTest {
  BenchmarkWallTest() {
    engine::ContentRegistry::RegisterTemplate("Test/BenchmarkAttack", [](engine::GameObject& root) {
      engine::AddComponentTo<engine::BoxCollider2D>(root).SetSize({1.0f, 0.6f});
      engine::AddComponentTo<Benchmark_AttackObject>(root);
    });
  }
  ~BenchmarkWallTest() override { engine::ContentRegistry::Clear(); }

  // A firewall of benchmark level 10 (attacks every 2.92 to 4.4 s), made at y 5.
  FirewallCharacterBehaviour& MakeHead() {
    auto& wall = MakeEnemy<FirewallCharacterBehaviour>(1e9, {0, 5, 0});
    wall.benchmarkModeId = 10;
    return wall;
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.Frame();
  }
};

TEST_F(BenchmarkWallTest, AttacksComeOnlyWhileTheHeadCanBeHit) {
  MakePlayer(1e6);
  auto& scheduler = engine::AddComponentTo<Benchmark_AttackFunction>(manager->gameObject());
  scheduler.attackTemplate = "Test/BenchmarkAttack";
  FirewallCharacterBehaviour& wall = MakeHead();
  Seconds(10);
  EXPECT_EQ(scheduler.attacksFired, 0) << "at its spawn height the head cannot be hit";
  wall.transform().SetPosition({0, 3, 0});
  Seconds(10);
  EXPECT_GE(scheduler.attacksFired, 2);
  EXPECT_LE(scheduler.attacksFired, 4);
}

TEST_F(BenchmarkWallTest, TheHeadReachingTheBottomOverrunsThePlayer) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  run->gameMode = Enum_GameMode::Mode_Benchmark;
  FirewallCharacterBehaviour& wall = MakeHead();
  Seconds(0.5f);
  EXPECT_FALSE(run->isGameOver);
  wall.transform().SetPosition({0, FirewallCharacterBehaviour::EndPositionY, 0});
  engine.Frame();
  EXPECT_TRUE(p.isDead);
  EXPECT_TRUE(run->isGameOver) << "lost in the same frame";
}

}  // namespace
