// The chain lightning's levels, falloff, bolt starts, cone and re-hits, and the shock it leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "game/Rezal/Weapons/ChainLightningWeapon.h"
#include "game/Rezal/Weapons/ShockEffect.h"
#include "tests/rezal/RezalTestKit.h"

namespace {
using engine::Vector3;
using rezaltest::Dummy;
using rezaltest::MakeEnemy;

// The weapon stands at the origin and is fired by Attack(), so each test decides when a strike
// happens.
struct ChainLightning : ::testing::Test {
  engine::Engine engine;
  Rezal::ChainLightningWeapon* weapon = nullptr;

  ChainLightning() {
    auto& g = engine::CreateObject("Weapon");
    weapon = &engine::AddComponentTo<Rezal::ChainLightningWeapon>(g);
    weapon->enemyLayerMask = rezaltest::EnemyMask();
    weapon->attackSpeed = 0.0f;  // the tests strike by hand
  }
  // The strikes of one attack as (target position, damage, bolt start).
  const std::vector<Rezal::ChainLightningWeapon::Strike>& Attack() {
    // Runs a frame first so that enemies made or destroyed since the last one are settled before
    // the weapon looks for targets. The returned list belongs to the weapon, so read it before
    // attacking again.
    engine.Frame();
    weapon->TriggerAttack();
    return weapon->lastAttack();
  }
};

// The enemies stand 2 apart. The first can reach 4 units to the third but not 6 to the fourth, so
// the fourth bolt has to start at the second enemy.
TEST_F(ChainLightning, FourLevelsFallOffByThirtyPercentAndEachBoltStartsAtItsFirstFinder) {
  std::vector<Dummy*> line;
  for (int i = 1; i <= 5; ++i) line.push_back(&MakeEnemy({2.0f * static_cast<float>(i), 0, 0}));
  const auto& strikes = Attack();
  ASSERT_EQ(strikes.size(), 4u) << "the first target and three chain levels";
  // Each level keeps 0.7 of the one before: 10, 7, 4.9, 3.43.
  const float expected[] = {10.0f, 7.0f, 4.9f, 3.43f};
  // A root's parent is the first struck enemy that found it: the first enemy found both the
  // second and the third, the second found the fourth.
  const float boltFrom[] = {0.0f, 2.0f, 2.0f, 4.0f};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(strikes[i].target.Get(), &line[i]->transform());
    EXPECT_NEAR(strikes[i].damage, expected[i], 1e-4f);
    EXPECT_NEAR(strikes[i].boltStart.x, boltFrom[i], 1e-5f);
    ASSERT_EQ(line[i]->damages.size(), 1u);
    EXPECT_NEAR(line[i]->damages[0], expected[i], 1e-4f);
    EXPECT_EQ(line[i]->stuns, std::vector<bool>{true});
    EXPECT_NEAR(line[i]->knockback.x, 1.0f, 1e-5f) << "knocked straight away from the weapon";
  }
  EXPECT_TRUE(line[4]->damages.empty()) << "a fifth enemy is beyond maxChainCount";
}

// An angle limit of zero turns the cone off, since these enemies stand well to the side. Five
// strikes are made here against four above, so the chain limit counts levels and not strikes.
TEST_F(ChainLightning, TwoEnemiesOfOneLevelEachKeepTheirOwnParent) {
  weapon->targetsPerChain = 2;
  weapon->chainAngleLimit = 0.0f;
  Dummy& r0 = MakeEnemy({3, 0, 0});
  Dummy& a = MakeEnemy({5, 2, 0});
  Dummy& b = MakeEnemy({5, -2, 0});
  Dummy& c = MakeEnemy({7, 5, 0});
  Dummy& d = MakeEnemy({7, -5, 0});
  const auto& strikes = Attack();
  ASSERT_EQ(strikes.size(), 5u);
  // Looks a strike up by its target because the order inside a level is not part of what is
  // tested.
  auto startOf = [&](const Dummy& t) {
    for (const auto& s : strikes)
      if (s.target.Get() == &t.transform()) return s.boltStart;
    ADD_FAILURE() << "not struck";
    return Vector3();
  };
  EXPECT_EQ(startOf(a).x, r0.transform().position().x);
  EXPECT_EQ(startOf(b).x, r0.transform().position().x);
  // The two possible parents share x = 5, so only y tells them apart. Enemy c is about 3.6 from a
  // and 7.3 from b.
  EXPECT_EQ(startOf(c).y, a.transform().position().y) << "c was found by a";
  EXPECT_EQ(startOf(d).y, b.transform().position().y) << "d was found by b";
  EXPECT_NEAR(c.total(), 4.9f, 1e-4f);
}

// The 90 degrees are the full width, 45 to either side of the line from weapon to first enemy, and
// the edge itself counts as inside.
TEST_F(ChainLightning, TheConeOf90DegreesTakesAnEnemyAt45AndDropsOneAt46) {
  struct Case {
    float degrees;
    bool chained;
  };
  for (const Case cs : {Case{45.0f, true}, Case{46.0f, false}, Case{-45.0f, true}, Case{120.0f, false}}) {
    // Enemies of the previous case would be struck as well, so they are cleared, and a frame
    // passes before new ones are made.
    for (auto* t : engine::FindObjectsByType<Dummy>()) engine::Destroy(&t->gameObject());
    engine.Frame();
    MakeEnemy({2, 0, 0});
    const float rad = cs.degrees * 3.14159265f / 180.0f;
    // The distance stays 3 in each case, so only the angle decides. Even at 120 degrees this enemy
    // is 2.65 from the weapon, further than the other at 2, so the first target does not change.
    Dummy& side = MakeEnemy({2.0f + 3.0f * std::cos(rad), 3.0f * std::sin(rad), 0});
    Attack();
    EXPECT_EQ(!side.damages.empty(), cs.chained) << cs.degrees << " degrees off the incoming direction";
  }
}

// The cone must be off here, because a bolt from an enemy to itself has no direction to compare.
TEST_F(ChainLightning, ReHitsWithoutAConeStrikeTheSameEnemyAgainAtTheLowerDamage) {
  weapon->canRehitSameTarget = true;
  weapon->chainAngleLimit = 0.0f;
  Dummy& near = MakeEnemy({2, 0, 0});
  Dummy& far = MakeEnemy({4, 0, 0});
  Attack();
  // Each level's nearest candidate to the weapon is the first enemy itself.
  ASSERT_EQ(near.damages.size(), 4u);
  EXPECT_NEAR(near.damages[3], 3.43f, 1e-4f);
  EXPECT_TRUE(far.damages.empty());
}

// At two strikes a second the strikes fall on frames 1, 31, 61 and 91. Each comes before the last
// shock's 1 s is over, so the enemy is never freed in between and must not be stunned again.
TEST_F(ChainLightning, AShockedEnemyIsStunnedOnceAndFreedShockDurationAfterTheLastStrike) {
  weapon->attackSpeed = 2.0f;  // a strike every 0.5 s, each shock lasting 1 s
  Dummy& enemy = MakeEnemy({2, 0, 0});
  int frames = 0;
  // The frame limit turns a weapon that never strikes into a failed check instead of an endless
  // loop.
  while (enemy.damages.size() < 4 && frames < 120) {
    engine.Frame();
    ++frames;
  }
  EXPECT_NEAR(frames, 91, 1) << "strikes every 30 frames from the first";
  EXPECT_EQ(enemy.stuns, std::vector<bool>{true}) << "later strikes only extend the shock";
  // Stops new strikes only; the shock sits on the enemy and runs out by itself. The checks at 57
  // and 63 frames lie either side of its 60.
  weapon->SetEnabled(false);
  engine.RunFrames(57);  // 0.95 s after the last strike
  EXPECT_EQ(enemy.stuns.size(), 1u);
  EXPECT_NE(enemy.GetComponent<Rezal::ShockEffect>(), nullptr);
  engine.RunFrames(6);  // 1.05 s
  EXPECT_EQ(enemy.stuns, (std::vector<bool>{true, false}));
  EXPECT_EQ(enemy.GetComponent<Rezal::ShockEffect>(), nullptr);
}

}  // namespace
