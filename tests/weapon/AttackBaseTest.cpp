// The damage step every attack kind shares: one deal, the Impact modules as one, the kill report.
#include <gtest/gtest.h>

#include "game/Function/ModuleFunction/Function_Module_Impact.h"
#include "tests/weapon/SceneFixture.h"

using namespace weapontest;

namespace {
// The tests apply damage directly to enemies through one attack object, without firing a weapon,
// and compare the health left with the kills this listener records. The attack reads its modules
// from a stat shared with the fixture, so a test can equip them after the attack is set up. Splash
// tests run a frame between placing enemies and hitting them, so that physics knows their
// positions.
struct KillCounter : engine::Behaviour, AttackListener {
  int hits = 0;
  std::vector<BaseCharacterBehaviour*> dead;
  void OnHitAction(BaseCharacterBehaviour&, AttackBase&) override { ++hits; }
  void OnTargetDead(BaseCharacterBehaviour& t, AttackBase&) override { dead.push_back(&t); }
};

struct AttackTest : SceneTest {
  KillCounter* listener = nullptr;
  ProjectileBase* attack = nullptr;
  std::shared_ptr<WeaponStat> stat;

  AttackTest() {
    // Range 2 at rate 0.2 and range 3 at rate 0.1 add up to range 5 at rate 0.3 when both levels
    // are equipped.
    tables.AddModule(5, 1, "Impact", 2, 0.2, 0);
    tables.AddModule(5, 2, "Impact", 3, 0.1, 0);
    UseTables();
    listener = &engine::AddComponentTo<KillCounter>(engine::CreateObject("Listener"));
    stat = WeaponStat::FromDataTable(tables.Weapon(10));
    auto f = std::make_shared<Function_Weapon_projectile>();
    f->SetFunctionData(stat);
    attack = &engine::AddComponentTo<ProjectileBase>(engine::CreateObject("Attack"));
    attack->SetFunctionData(f);
    attack->onTargetDead = AttackBase::Listener::Of(listener);
  }
  // The module goes into the stat that the attack's function data already holds; a separate copy
  // of the stat would leave the attack without it.
  std::shared_ptr<Function_Module_Impact> Impact(int level) {
    auto m = std::make_shared<Function_Module_Impact>();
    m->InitModuleStat(5, level);
    stat->EquipModule(m);
    return m;
  }
};
}  // namespace

TEST_F(AttackTest, TwoImpactModulesSplashOnceWithSummedRangeAndRate) {
  Impact(1);
  Impact(2);
  auto& hit = Enemy({0.0f, 0.0f}, 0.3f, 100.0);
  // Alone, the modules would reach only 1 and 1.5 units, short of this enemy, so its damage proves
  // that the ranges are summed before the search.
  auto& inside = Enemy({2.3f, 0.0f}, 0.3f, 100.0);  // within radius 2.5 (range 5)
  auto& outside = Enemy({3.0f, 0.0f}, 0.3f, 100.0);
  engine.Frame(0.02f);
  attack->ApplyDamageToTarget(hit, 8.0f, 2.0f);
  EXPECT_DOUBLE_EQ(hit.currentHealth.ToDouble(), 90.0);
  EXPECT_NEAR(inside.currentHealth.ToDouble(), 100.0 - 10.0 * 0.3, 1e-4);  // once, at rate 0.3
  EXPECT_DOUBLE_EQ(outside.currentHealth.ToDouble(), 100.0);
}

TEST_F(AttackTest, AKillIsReportedOnceAndOnlyForTheHitTarget) {
  Impact(1);
  auto& hit = Enemy({0.0f, 0.0f}, 0.3f, 5.0);
  // The splash radius is 1 here and deals 10 x 0.2 = 2, enough for 1 health.
  auto& neighbour = Enemy({0.5f, 0.0f}, 0.3f, 1.0);
  engine.Frame(0.02f);
  attack->ApplyDamageToTarget(hit, 8.0f, 2.0f);
  EXPECT_TRUE(hit.isDead);
  EXPECT_TRUE(neighbour.isDead);  // the splash killed it, unreported
  ASSERT_EQ(listener->dead.size(), 1u);
  EXPECT_EQ(listener->dead[0], &hit);

  // A hit on a target that already died deals nothing and reports nothing.
  const BigDouble hpBefore = hit.currentHealth;
  attack->ApplyDamageToTarget(hit, 8.0f, 2.0f);
  EXPECT_EQ(listener->dead.size(), 1u);
  EXPECT_DOUBLE_EQ(hit.currentHealth.ToDouble(), hpBefore.ToDouble());
}

TEST_F(AttackTest, NegativeOrNaNAmountsNeverHeal) {
  auto& e = Enemy({0.0f, 0.0f}, 0.3f, 50.0);
  attack->ApplyDamageToTarget(e, -30.0f, 5.0f);
  // NaN compares false with everything, so a plain check for amounts below zero would let it
  // through into the health.
  attack->ApplyDamageToTarget(e, std::numeric_limits<float>::quiet_NaN(), 0.0f);
  EXPECT_DOUBLE_EQ(e.currentHealth.ToDouble(), 50.0);
  EXPECT_EQ(attack->GetTargetLayer(), "");
  attack->SetTargetType(Enum_CharacterType::Enemy);
  EXPECT_EQ(attack->GetTargetLayer(), "EnemyBody");
  attack->PlayAudio(Enum_AttackEvent::Electric_Hit);  // no clip: silent
}

TEST_F(AttackTest, DestroyedWeaponReadsAsNoCallback) {
  auto& e = Enemy({0.0f, 0.0f}, 0.3f, 1.0);
  // Destruction takes effect at the end of a frame, so one must pass before the hit for the
  // listener to be really gone.
  engine::Destroy(&listener->gameObject());
  engine.Frame(0.02f);
  attack->ApplyDamageToTarget(e, 8.0f, 0.0f);
  EXPECT_TRUE(e.isDead);  // no dangling call into the gone weapon
}
