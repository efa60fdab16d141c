// Explosions and grenades frame by frame: burst times, the drop toward the edge, the cycle
// timing and the grenade's slowing throw.
#include <gtest/gtest.h>

#include <cmath>

#include "game/Component/CC/VaccumComponent.h"
#include "tests/weapon/AreaAttackFixture.h"

using namespace weapontest;

namespace {
struct ExplosionTest : AreaTest {
  ExplosionBase& Explosion(WeaponBase& w, const char* function, float scale) {
    engine::GameObject& g = engine::CreateObject("Explosion", &w.transform());
    engine::GameObject& s = engine::CreateObject("Scaler", &engine::TransformOf(g));
    auto& e = engine::AddComponentTo<ExplosionBase>(g);
    e.scaler = &engine::TransformOf(s);
    e.SetOwner(player);
    e.SetFunctionData(w.GetFunctionData(function));
    e.SetScaler(scale);
    return e;
  }
  // Frames until the explosion has placed an area (at most n).
  int UntilPlaced(ExplosionBase& e, int n) {
    for (int i = 1; i <= n; ++i) {
      engine.Frame(0.02f);
      if (!e.placedAreas.empty()) return i;
    }
    return -1;
  }
};
}  // namespace

TEST_F(ExplosionTest, BurstsAtTheDelayAndIntervalWithDamageFallingTowardTheEdge) {
  // Delay 0.1, two extra bursts 0.3 apart at half damage, factor 0.5 at the edge; area 4 wide.
  auto& w = Inert(20, {{590, 0.1}, {610, 2}, {620, 0.3}, {621, 0.5}, {600, 0.5}, {520, -0.5}});
  auto& centre = Enemy({0.0f, 0.0f}, 0.1f);
  auto& half = Enemy({1.0f, 0.0f}, 0.1f);
  auto& edge = Enemy({1.95f, 0.0f}, 0.1f);
  Enemy({2.5f, 0.0f}, 0.1f);  // outside
  auto& e = Explosion(w, "Weapon_explosion", 4.0f);
  ASSERT_TRUE(e.StartExplosion());
  ASSERT_GT(UntilPlaced(e, 60), 0);
  engine::Ref<ExplosionArea> area = e.placedAreas[0];
  std::vector<int> burstFrames;
  int last = 0;
  for (int f = 1; f <= 60 && area; ++f) {
    engine.Frame(0.02f);
    if (area && area->burstCount != last) {
      last = area->burstCount;
      burstFrames.push_back(f);
    }
  }
  // The area's first frame counts 0.02; bursts on the first frame reaching 0.1, +0.3, +0.3.
  ASSERT_EQ(burstFrames.size(), 3u);
  EXPECT_NEAR(burstFrames[0], 5, 1);  // the area wakes in the frame after its placement
  EXPECT_NEAR(burstFrames[1] - burstFrames[0], 15, 1);
  EXPECT_NEAR(burstFrames[2] - burstFrames[1], 15, 1);
  EXPECT_FALSE(area);  // released the frame after its last burst
  // 14 a hit: full, then two extra bursts at half rate.
  EXPECT_NEAR(Taken(centre), 14.0 * (1.0 + 0.5 + 0.5), 1e-3);
  EXPECT_NEAR(Taken(half), 14.0 * 0.75 * 2.0, 1e-3);
  EXPECT_NEAR(Taken(edge), 14.0 * (1.0 - 0.5 * 0.975) * 2.0, 1e-2);
  EXPECT_NEAR(e.lastHitFactor, 1.0f - 0.5f * 0.975f, 1e-4);
}

TEST_F(ExplosionTest, ZeroDelayShowsTheIndicatorFullAndBurstsAtOnce) {
  for (double delay : {0.0, -1.0}) {
    SCOPED_TRACE(delay);
    auto& w = Inert(20, {{590, delay}, {610, 0}, {600, 1.0}, {520, -0.5}});
    auto& target = Enemy({0.0f, 0.0f}, 0.1f);
    auto& e = Explosion(w, "Weapon_explosion", 2.0f);
    e.StartExplosion();
    ASSERT_GT(UntilPlaced(e, 60), 0);
    engine::Ref<ExplosionArea> area = e.placedAreas[0];
    engine::GameObject* indicator = area->explosionWaitIndicator.Get();
    engine.Frame(0.02f);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->burstCount, 1);
    EXPECT_FLOAT_EQ(engine::TransformOf(*indicator).localScale().x, 1.0f);
    EXPECT_NEAR(Taken(target), 14.0, 1e-3);
    engine.Frame(0.02f);
    EXPECT_FALSE(area);
    engine::Destroy(&w.gameObject());
    engine::Destroy(&target.gameObject());
    engine.Frame(0.02f);
  }
}

TEST_F(ExplosionTest, FirstCycleWaitsAnIntervalLaterCyclesPlaceAtOnce) {
  auto& w = Inert(20, {{590, 0.5}, {380, 1.25}});  // final attack speed 2: interval 0.5
  auto& e = Explosion(w, "Weapon_explosion", 2.0f);
  ASSERT_TRUE(e.StartExplosion());
  engine.Frame(0.02f);  // Start -> Progress
  EXPECT_FALSE(e.StartExplosion());
  EXPECT_EQ(e.progression, Enum_Progression::Progress);
  const int first = UntilPlaced(e, 60);
  EXPECT_EQ(first, 25);  // 25 x 0.02 = 0.5
  EXPECT_EQ(e.progression, Enum_Progression::End);
  ASSERT_TRUE(e.StartExplosion());
  engine.Frame(0.02f);  // Start
  engine.Frame(0.02f);  // first Progress frame: the summed time already exceeds the interval
  EXPECT_EQ(e.placedAreas.size(), 2u);
}

TEST_F(ExplosionTest, GrenadeSlowsInTenthSecondStepsThenStops) {
  auto& w = Inert(20, {{520, -0.5}});
  w.AddExtraWeaponData(60);
  w.SetWeaponData(20);
  w.RefreshTotalStat();
  engine::GameObject& g = engine::CreateObject("Grenade");
  auto& e = engine::AddComponentTo<ExplosionBase>(g);
  e.SetOwner(player);
  e.SetGrenade(true);
  e.SetFunctionData(w.GetFunctionData("Extra_Grenade"));
  e.grenade_Speed = 10.0f;
  e.grenade_Decelerate = 3.0f;
  e.grenade_DelayTime = 5.0f;
  engine.Frame(0.025f);
  e.ShootGrenade({0.0f, 100.0f, 0.0f});
  std::vector<float> speeds;
  for (int i = 0; i < 24; ++i) {
    engine.Frame(0.025f);
    if (i % 4 == 3) speeds.push_back(e.GrenadeSpeed());
  }
  // 10, 7, 4, 1 for 0.1 s each: 2.2 units along the throw, then it lies still.
  ASSERT_GE(speeds.size(), 5u);
  EXPECT_FLOAT_EQ(speeds[0], 7.0f);
  EXPECT_FLOAT_EQ(speeds[1], 4.0f);
  EXPECT_FLOAT_EQ(speeds[2], 1.0f);
  EXPECT_FLOAT_EQ(speeds[3], 0.0f);
  EXPECT_NEAR(engine::TransformOf(g).position().y, 2.2f, 0.11f);
  EXPECT_NEAR(engine::TransformOf(g).position().x, 0.0f, 1e-5f);
  // The blink interval shrinks from 0.5 toward 0.1 over the delay.
  EXPECT_NEAR(e.GrenadeBlinkInterval(), 0.5f - 0.4f * (0.625f / 5.0f), 0.01f);
}

TEST_F(ExplosionTest, ModulesPullOnceFromTheFirstFrameAndDropTheArea) {
  tables.AddModule(910, 1, "Vaccum", 3.0, 0.5, 0);
  tables.AddModule(911, 1, "Dropper", 0, 0, 0);
  UseTables();
  auto& w = Inert(20, {{590, 0.3}, {610, 0}, {520, -0.5}}, {{910, 1}, {911, 1}});
  auto& inside = Enemy({1.2f, 0.0f}, 0.1f);
  auto& outside = Enemy({3.0f, 0.0f}, 0.1f);
  auto& e = Explosion(w, "Weapon_explosion", 4.0f);
  EXPECT_TRUE(e.IsVaccum);
  EXPECT_TRUE(e.IsDropper);
  e.StartExplosion();
  ASSERT_GT(UntilPlaced(e, 60), 0);
  ExplosionArea* area = e.placedAreas[0].Get();
  // Detached: moving the explosion leaves the area where it was placed.
  EXPECT_EQ(area->transform().parent(), nullptr);
  e.transform().SetPosition({10.0f, 0.0f, 0.0f});
  engine.Frame(0.02f);
  engine.Frame(0.02f);
  ASSERT_EQ(area->burstCount, 0);  // still waiting, already pulling
  auto* pull = inside.GetComponent<VaccumComponent>();
  ASSERT_NE(pull, nullptr);
  EXPECT_TRUE(pull->IsVaccumActive());
  EXPECT_EQ(outside.GetComponent<VaccumComponent>(), nullptr);
  EXPECT_NEAR(area->transform().position().x, 0.0f, 1e-4f);
  // Once per character per area: the timer is not restarted on later frames.
  const float elapsed = pull->elapsedTime;
  engine.Frame(0.02f);
  EXPECT_GT(pull->elapsedTime, elapsed);
  EXPECT_EQ(area->vaccumEnemySet.size(), 1u);
}

TEST_F(ExplosionTest, GrenadeBurstsAfterItsDelayAndRemovesItself) {
  auto& w = Inert(20, {{520, -0.5}});
  w.AddExtraWeaponData(60);
  w.SetWeaponData(20);
  w.RefreshTotalStat();
  engine::GameObject& g = engine::CreateObject("Grenade");
  engine::GameObject& s = engine::CreateObject("Scaler", &engine::TransformOf(g));
  auto& e = engine::AddComponentTo<ExplosionBase>(g);
  e.scaler = &engine::TransformOf(s);
  e.SetOwner(player);
  e.SetGrenade(true);
  e.SetFunctionData(w.GetFunctionData("Extra_Grenade"));
  e.SetScaler(2.0f);
  e.grenade_Speed = 0.0f;
  e.grenade_DelayTime = 0.2f;
  e.explosion_DelayTime = 0.1f;
  int frame = 0;
  int burstFrame = -1;
  e.onTriggerExplosionShake = [&] { burstFrame = frame; };
  engine::Ref<ExplosionBase> alive(&e);
  engine.Frame(0.02f);
  e.ShootGrenade({1.0f, 0.0f, 0.0f});
  int goneFrame = -1;
  for (frame = 1; frame <= 40 && goneFrame < 0; ++frame) {
    engine.Frame(0.02f);
    if (!alive) goneFrame = frame;
  }
  // 0.2 s countdown, a frame to start, a frame to place, 0.1 s of wait; gone 0.1 s later.
  EXPECT_NEAR(burstFrame, 17, 2);
  EXPECT_NEAR(goneFrame - burstFrame, 5, 1);
}
