// The benchmark's area attack: its telegraph holds while the game is paused, one attack
// hurts the player once however many of its colliders lie inside, an attack with no wait
// hits in the frame it is made, and the object goes after its hit.
#include "engine/physics/ColliderKinds2D.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/Managers/Benchmark_AttackObject.h"
#include "tests/character/CharacterFixture.h"

namespace {

struct BenchmarkAttackTest : CharacterFixture {
  ~BenchmarkAttackTest() override { TimeScaleHelper::instance()->SetIsPaused(false); }

  Benchmark_AttackObject& MakeAttack(engine::Vector3 at) {
    engine::GameObject& go = engine::GameObject::Create("Attack");
    go.transform().SetPosition(at);
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.SetSize({1.0f, 0.6f});
    box.SetIsTrigger(true);
    return go.AddComponent<Benchmark_AttackObject>();
  }
  static double Hp(const PlayerCharacterBehaviour& p) { return p.currentHealth.ToDouble(); }
};

TEST_F(BenchmarkAttackTest, TheTelegraphHoldsWhilePausedAndTheHitLandsOnce) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  // A second collider of the player inside the same bar.
  engine::GameObject& part = engine::GameObject::Create("PlayerPart", &p.transform());
  part.SetTag("Player");
  part.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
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

}  // namespace
