// The corrosion field: pulse timing at a given attack speed, stacks and their ticks, the
// DustExplosion burst that clears them, and ticks after the field is gone.
#include <gtest/gtest.h>

#include "engine/physics/ColliderKinds2D.h"
#include "tests/weapon/AreaAttackFixture.h"

using namespace weapontest;

namespace {
struct FieldTest : AreaTest {
  // Max stack 3, a tick every 0.25 s, 10 s duration, attack speed 2 (a pulse every 0.5 s).
  WeaponBase& Corrosion(std::initializer_list<std::pair<int, int>> modules = {}) {
    return Inert(30, {{630, 3}, {650, 0.25}, {640, 10.0}, {380, 1.25}, {520, -0.5}}, modules);
  }
  CorrosionBase& Field(WeaponBase& w, float radius) {
    engine::GameObject& g = engine::CreateObject("Corrosion", &w.transform());
    engine::GameObject& area = engine::CreateObject("Area", &engine::TransformOf(g));
    engine::SetLayer(area, engine::LayerMask::NameToLayer("PlayerAttack"));
    auto& c = engine::AddComponentTo<engine::CircleCollider2D>(area);
    c.SetRadius(radius);
    c.SetIsTrigger(true);
    auto& f = engine::AddComponentTo<CorrosionBase>(g);
    f.areaCollider = &c;
    f.SetOwner(player);
    f.SetFunctionData(w.GetFunctionData("Weapon_corrosion"));
    return f;
  }
  static int Stack(EnemyCharacterBehaviour& e) {
    auto* c = e.GetComponent<CorrosionComponent>();
    return c ? c->GetCurrentStack() : 0;
  }
};
}  // namespace

TEST_F(FieldTest, PulsesEveryPeriodAndStacksUpToTheMaximum) {
  auto& inside = Enemy({1.0f, 0.0f}, 0.2f);
  auto& outside = Enemy({5.0f, 0.0f}, 0.2f);
  auto& w = Corrosion();
  auto& f = Field(w, 2.0f);
  ASSERT_TRUE(f.StartCorrosion());
  EXPECT_FALSE(f.StartCorrosion());
  engine.Frame(0.02f);  // Start
  std::vector<int> pulseFrames;
  for (int i = 1; i <= 80; ++i) {
    const int before = f.pulseCount;
    engine.Frame(0.02f);
    if (f.pulseCount != before) pulseFrames.push_back(i);
  }
  ASSERT_GE(pulseFrames.size(), 3u);
  EXPECT_EQ(pulseFrames[0], 25);
  // Each period starts at its pulse frame, so the frame time past the period is dropped.
  EXPECT_NEAR(pulseFrames[1] - pulseFrames[0], 25, 1);
  EXPECT_NEAR(pulseFrames[2] - pulseFrames[1], 25, 1);
  EXPECT_EQ(Stack(inside), 3);
  EXPECT_EQ(Stack(outside), 0);
  EXPECT_GT(Taken(inside), 0.0);
  EXPECT_EQ(Taken(outside), 0.0);
}

TEST_F(FieldTest, ATickDealsStackTimesTheHitAndNamesTheStack) {
  auto& e = Enemy({1.0f, 0.0f}, 0.2f);
  auto& w = Corrosion();
  auto& f = Field(w, 2.0f);
  EXPECT_NEAR(f.onCorrosionTickAction(3, &e).ToDouble(), 42.0, 1e-3);
  EXPECT_NEAR(Taken(e), 42.0, 1e-3);
}

TEST_F(FieldTest, DustExplosionClearsTheStacksAtTheMaximum) {
  tables.AddModule(901, 1, "DustExplosion", 1.0, 0, 0);
  UseTables();
  auto& e = Enemy({1.0f, 0.0f}, 0.2f);
  auto& w = Corrosion({{901, 1}});
  auto& f = Field(w, 2.0f);
  f.ProcessHit(e.gameObject());
  f.ProcessHit(e.gameObject());
  EXPECT_EQ(Stack(e), 2);
  const double before = Taken(e);
  f.ProcessHit(e.gameObject());  // reaches the maximum: a blast of 3 x 10 x 1, and the stacks are gone
  EXPECT_EQ(Stack(e), 0);
  EXPECT_NEAR(Taken(e) - before, 30.0, 1e-3);
  f.ProcessHit(e.gameObject());  // starts over
  EXPECT_EQ(Stack(e), 1);
}

TEST_F(FieldTest, TicksAfterTheFieldIsGoneAreSkippedAndPoisonNeverPulses) {
  auto& e = Enemy({1.0f, 0.0f}, 0.2f);
  auto& w = Corrosion();
  auto& f = Field(w, 2.0f);
  f.ProcessHit(e.gameObject());
  engine::Destroy(&f.gameObject());
  engine.Frame(0.02f);
  const double before = Taken(e);
  for (int i = 0; i < 30; ++i) engine.Frame(0.02f);
  EXPECT_EQ(Taken(e), before);

  auto& p = Field(w, 2.0f);
  p.SetPoison(true);
  EXPECT_FALSE(p.StartCorrosion());
  for (int i = 0; i < 60; ++i) engine.Frame(0.02f);
  EXPECT_EQ(p.pulseCount, 0);
}

TEST_F(FieldTest, AKillingTickSpreadsStacksToLivingNeighboursOnly) {
  tables.AddModule(903, 1, "Contagion", 0.5, 4.0, 5);  // half the stacks, a circle 4 across, 5 enemies
  UseTables();
  auto& dying = Enemy({1.0f, 0.0f}, 0.2f, 20.0);
  auto& near = Enemy({2.0f, 0.0f}, 0.2f);
  auto& far = Enemy({6.0f, 0.0f}, 0.2f);
  auto& w = Corrosion({{903, 1}});
  auto& f = Field(w, 0.5f);
  engine.Frame(0.02f);
  f.onCorrosionTickAction(3, &dying);  // 42 against 20 health
  EXPECT_TRUE(dying.isDead);
  EXPECT_EQ(Stack(near), 2);  // round-half-to-even of 1.5
  EXPECT_EQ(Stack(far), 0);
  // The spread stacks tick through this field.
  auto* c = near.GetComponent<CorrosionComponent>();
  ASSERT_NE(c, nullptr);
  EXPECT_NEAR(c->onCorrosionTickAction(2, &near).ToDouble(), 28.0, 1e-3);
}

TEST_F(FieldTest, ContagionReachesAtMostItsCountAndSkipsTheDead) {
  tables.AddModule(904, 1, "Contagion", 1.0, 6.0, 2);  // all the stacks, a circle 6 across, 2 enemies
  UseTables();
  auto& dying = Enemy({0.0f, 2.0f}, 0.2f, 20.0);
  auto& dead = Enemy({0.5f, 2.0f}, 0.2f, 1.0);
  dead.TakeDamage(BigDouble(5.0));
  ASSERT_TRUE(dead.isDead);
  EnemyCharacterBehaviour* living[] = {&Enemy({1.0f, 2.0f}, 0.2f), &Enemy({-1.0f, 2.0f}, 0.2f),
                                       &Enemy({0.0f, 3.0f}, 0.2f), &Enemy({0.0f, 1.0f}, 0.2f)};
  auto& w = Corrosion({{904, 1}});
  auto& f = Field(w, 0.1f);
  engine.Frame(0.02f);
  f.onCorrosionTickAction(3, &dying);
  ASSERT_TRUE(dying.isDead);
  int reached = 0;
  for (EnemyCharacterBehaviour* e : living) {
    const int s = Stack(*e);
    EXPECT_TRUE(s == 0 || s == 3);
    reached += s > 0 ? 1 : 0;
  }
  EXPECT_EQ(reached, 2);
  EXPECT_EQ(Stack(dead), 0);
}
