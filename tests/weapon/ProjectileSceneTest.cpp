// The projectile weapon in a small stage, frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Random.h"
#include "game/Function/CombatAssets.h"
#include "game/Function/ModuleFunction/Function_Module_Fragment.h"
#include "tests/weapon/SceneFixture.h"

using namespace weapontest;

namespace {
float ZAngle(const ProjectileBase& p) {
  float z = p.transform().eulerAngles().z;
  if (z > 180.0f) z -= 360.0f;
  return z;
}
}  // namespace

TEST_F(SceneTest, PierceAllowsOneHitMoreThanItsCount) {
  for (int pierce : {0, 2}) {
    SCOPED_TRACE(pierce);
    std::vector<EnemyCharacterBehaviour*> row;
    row.reserve(5);
    for (int i = 0; i < 5; ++i) row.push_back(&Enemy({2.0f + 0.8f * static_cast<float>(i), 0.0f}, 0.2f));
    auto& w = Weapon({{510, pierce}});
    Frames(25);  // one shot (the next is 0.625 s away) flies 5 units
    int hit = 0;
    for (auto* e : row) hit += Hits(*e, 14);  // 10 + 4 fixed per hit
    EXPECT_EQ(hit, pierce + 1);
    EXPECT_EQ(Hits(*row[0], 14), 1);
    engine::Destroy(&w.gameObject());
    for (auto* e : row) engine::Destroy(&e->gameObject());
    Frames(40);  // let the shot expire
  }
}

TEST_F(SceneTest, PoolStopsMakingObjectsOnceWarm) {
  Enemy({3.0f, 0.0f}, 0.3f);
  Weapon({{580, 0.4}, {380, 4.0}, {550, 1}});  // short-lived, fast-firing pairs
  Frames(100);
  ASSERT_NE(Pool(), nullptr);
  const auto warm = Pool()->createdCount;
  EXPECT_GT(warm, 0);
  Frames(200);
  EXPECT_EQ(Pool()->createdCount, warm);
}

TEST_F(SceneTest, LifeTimeExpiryReturnsTheShotToThePool) {
  Enemy({6.5f, 0.0f}, 0.1f);
  Weapon({{580, 0.3}, {540, 0.0}, {380, 0.01}});  // a shot that stands still and never reaches
  Frames(3);                                      // the range circle's first report, the shot, its start
  ASSERT_EQ(ActiveProjectiles().size(), 1u);
  Frames(12);  // 0.26 s of its life gone
  EXPECT_EQ(ActiveProjectiles().size(), 1u);
  Frames(4);
  EXPECT_TRUE(ActiveProjectiles().empty());
  EXPECT_EQ(Pool()->idleCount, 1);
}

TEST_F(SceneTest, AFanSpreadsAroundTheAimAndUsesTheAdditionalTemplate) {
  Enemy({4.0f, 0.0f}, 0.3f);
  Weapon({{550, 2}, {560, 15}});
  Frames(3);
  auto shots = ActiveProjectiles();
  ASSERT_EQ(shots.size(), 3u);
  std::vector<float> angles;
  int additional = 0;
  for (auto* p : shots) {
    angles.push_back(ZAngle(*p));
    if (p->PoolTemplate()->name().find("_additional") != std::string::npos) ++additional;
  }
  std::sort(angles.begin(), angles.end());
  // Aimed along +x (z = -90), then +15 and -15 around it.
  EXPECT_NEAR(angles[0], -105.0f, 0.5f);
  EXPECT_NEAR(angles[1], -90.0f, 0.5f);
  EXPECT_NEAR(angles[2], -75.0f, 0.5f);
  EXPECT_EQ(additional, 2);
}

TEST_F(SceneTest, HomingRetargetsToTheNearestEnemyAroundTheShot) {
  auto& far = Enemy({0.0f, 9.0f}, 0.3f);
  auto& near = Enemy({3.0f, 0.0f}, 0.3f);
  auto& outside = Enemy({0.0f, -40.0f}, 0.3f);
  ProjectileBase* shot = Shot({{310, 1.0}, {340, 1.0}, {570, 20.0}, {540, 6.0}});
  shot->Owner = player;
  shot->target = &far;  // the weapon's choice
  Frames(5);            // the first search after the search interval
  EXPECT_EQ(shot->target.Get(), &near);
  Frames(40);
  EXPECT_EQ(Hits(near, 14), 1);
  EXPECT_EQ(Hits(far, 14), 0);
  (void)outside;
}

TEST_F(SceneTest, HomingWithNothingInReachFliesStraightWithoutTarget) {
  auto& far = Enemy({0.0f, 30.0f}, 0.3f);
  ProjectileBase* shot = Shot({{310, 1.0}, {570, 20.0}, {540, 6.0}}, engine::Quaternion::Euler(0, 0, -90));
  shot->target = &far;
  Frames(5);
  // Turned toward the given target at its start, then the search found nobody in reach
  // and dropped it: it flies on straight.
  EXPECT_EQ(shot->target.Get(), nullptr);
  EXPECT_NEAR(shot->transform().position().x, 0.0f, 1e-4f);
  EXPECT_GT(shot->transform().position().y, 0.3f);
}

TEST_F(SceneTest, FragmentsNeverHitTheirParentsVictim) {
  engine::Random::InitState(7);  // fragment directions are random
  tables.AddModule(9, 1, "fragment", 4, 1, 0.5);
  UseTables();
  auto& victim = Enemy({4.0f, 0.0f}, 0.5f);
  // A half ring behind the victim, away from the weapon.
  std::vector<EnemyCharacterBehaviour*> ring;
  for (int i = -3; i <= 3; ++i) {
    const float a = static_cast<float>(i) * 0.45f;
    ring.push_back(&Enemy({4.0f + 1.5f * std::cos(a), 1.5f * std::sin(a)}, 0.6f));
  }
  auto& w = Weapon({{380, 0.01}});
  ASSERT_TRUE(w.EquipModuleByName("fragment", 9, 1));
  EXPECT_FALSE(w.EquipModuleByName("Fragment", 9, 1));
  w.RefreshTotalStat();
  Frames(40);
  EXPECT_EQ(Hits(victim, 14), 1);
  int fragmentHits = 0;
  for (auto* e : ring) fragmentHits += Hits(*e, 7);  // fragments deal half
  EXPECT_GT(fragmentHits, 0);
  for (ProjectileBase* p : engine::FindObjectsByType<ProjectileBase>(true)) {
    if (p->IsFragmentChild) {
      EXPECT_EQ(p->framgmentAvailableCount, 0);
    }
  }
}

TEST_F(SceneTest, AKillWithTheDeadboltSendsShotsToTheNearestLivingEnemies) {
  struct Case {
    double rate;
    std::size_t expectedShots;
  } cases[] = {{0.5, 2}, {0.0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    auto& dying = Enemy({2.0f, 0.0f}, 0.3f, 5.0);
    auto& a = Enemy({2.0f, 3.0f}, 0.3f);
    auto& b = Enemy({2.0f, -4.0f}, 0.3f);
    auto& far = Enemy({2.0f, 20.0f}, 0.3f);
    auto& w = Weapon({{800, c.rate}, {810, 2}, {380, 0.01}, {580, 1.0}}, {50});
    Frames(12);
    ASSERT_TRUE(dying.isDead);
    std::vector<ProjectileBase*> bolts;
    for (auto* p : ActiveProjectiles())
      if (p->IsDeadboltProjectile) bolts.push_back(p);
    ASSERT_EQ(bolts.size(), c.expectedShots);
    if (!bolts.empty()) {
      EXPECT_TRUE((bolts[0]->target.Get() == &a && bolts[1]->target.Get() == &b) ||
                  (bolts[0]->target.Get() == &b && bolts[1]->target.Get() == &a));
    }
    (void)far;
    engine::Destroy(&w.gameObject());
    for (auto* e : {&dying, &a, &b, &far}) engine::Destroy(&e->gameObject());
    Frames(200);
  }
}
