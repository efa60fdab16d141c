// The explosion, corrosion and electric weapons in a stage: their pace at the final attack
// speed, their targets, and the grenade, poison and static extras each pairs with.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "content/characters/CharacterContent.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/SceneQueries.h"
#include "game/Character/Enemy/RepeaterMovement.h"
#include "game/Function/WeaponFunction/Function_Weapon_CorrosionParams.h"
#include "game/Stat/StatId.h"
#include "game/Visual/DebugDamageText.h"
#include "game/Weapon/Weapon_Corrosion.h"
#include "game/Weapon/Weapon_Electric.h"
#include "game/Weapon/Weapon_Explosion.h"
#include "tests/weapon/AreaAttackFixture.h"

using namespace weapontest;

namespace {
constexpr int kAtkSpeedRate = static_cast<int>(StatId::stat_common_atkspeed_rate);
constexpr int kArea = static_cast<int>(StatId::stat_common_area);
constexpr int kPoisonRate = static_cast<int>(StatId::stat_poison_rate);
constexpr int kStaticRate = static_cast<int>(StatId::stat_static_rate);
constexpr int kGrenadeSpeed = static_cast<int>(StatId::stat_grenade_atkspd);
constexpr int kMaxStack = static_cast<int>(StatId::stat_corrosion_maxstack);
constexpr int kDuration = static_cast<int>(StatId::stat_corrosion_duration);
constexpr int kKnockback = static_cast<int>(StatId::stat_common_knockback);

// A weapon kind that also counts the hits its attack objects report, by function name.
template <class W>
struct Counting : W {
  std::map<std::string, int> hits;
  std::map<std::string, std::vector<const BaseCharacterBehaviour*>> struck;
  void OnHitAction(BaseCharacterBehaviour& target, AttackBase& attack) override {
    const std::string name = attack.functionData ? attack.functionData->functionName : std::string();
    ++hits[name];
    struck[name].push_back(&target);
    W::OnHitAction(target, attack);
  }
};

// Uniform draws for the extras' chances, in order; 0.5 once they run out.
std::vector<float>& ChanceDraws() {
  static std::vector<float> d;
  return d;
}
float NextChance() {
  auto& d = ChanceDraws();
  if (d.empty()) return 0.5f;
  const float v = d.front();
  d.erase(d.begin());
  return v;
}

struct KindTest : AreaTest {
  KindTest() {
    ChanceDraws().clear();
    WeaponBase::randomValue = &NextChance;
  }
  ~KindTest() override { WeaponBase::randomValue = &engine::Random::Value; }

  // A weapon of kind W on the player, set up the way the player arms itself.
  template <class W>
  Counting<W>& Kind(int row, std::initializer_list<std::pair<int, double>> stats,
                    const std::vector<int>& extras = {},
                    std::initializer_list<std::pair<int, int>> modules = {}) {
    engine::GameObject& g = engine::CreateObject("Weapon", &player->transform());
    auto& w = engine::AddComponentTo<Counting<W>>(g);
    w.SetOwner(player);
    for (int id : extras) w.AddExtraWeaponData(id);
    w.SetWeaponData(row);
    // No push, so the targets stay where the test put them.
    StatBase base = Sheet({{310, 1.0}, {340, 1.0}, {kAtkSpeedRate, 1.0}, {kKnockback, -0.5}});
    for (const auto& [id, v] : stats) base.SetStat(id, BaseValue(v));
    w.SetStatBase(&base);
    w.SetNodeStat(nullptr);
    w.SetOverclockStat(nullptr);
    for (const auto& [group, id] : modules) w.EquipModuleByData(group, id);
    w.RefreshTotalStat();
    return w;
  }
  // Frames until the condition holds; false when it never did within the limit.
  template <class F>
  bool FramesUntil(F done, int limit = 200) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  template <class T>
  static int Count() {
    return static_cast<int>(engine::FindObjectsByType<T>().size());
  }
};
}  // namespace

// Explosion: one explosion for the stage under the weapon; a burst per 1 / speed seconds.
TEST_F(KindTest, ExplosionWeaponBurstsAtItsAttackSpeed) {
  const struct {
    double rate;
    int expected;  // bursts in 4 s at 1.6 x rate per second
  } cases[] = {{1.0, 6}, {0.5, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    auto& e = Enemy({1.0f, 0.0f}, 0.3f);
    auto& w = Kind<Weapon_Explosion>(20, {{kAtkSpeedRate, c.rate}, {kArea, 4.0}});
    Frames(1);
    ASSERT_TRUE(w.explosion);
    EXPECT_EQ(w.explosion->transform().parent(), &w.transform());
    Frames(199);
    EXPECT_NEAR(w.hits["Weapon_explosion"], c.expected, 1);
    EXPECT_GT(Taken(e), 0.0);
    engine::Destroy(&w.gameObject());
    engine::Destroy(&e.gameObject());
    Frames(1);
  }
}

TEST_F(KindTest, ExplosionWeaponRefusedStaysReadyAndRetriesNextFrame) {
  auto& w = Kind<Weapon_Explosion>(20, {{kArea, 4.0}});
  Frames(1);  // the first start: the cool-down restarts
  ASSERT_TRUE(w.explosion);
  EXPECT_GT(w.currentAttackCoolTime.ToDouble(), 0.9);
  w.currentAttackCoolTime = BigDouble::Zero;
  w.explosion->progression = Enum_Progression::Progress;  // a cycle still running
  Frames(1);
  EXPECT_EQ(w.currentAttackCoolTime.ToDouble(), 0.0);
  w.explosion->progression = Enum_Progression::End;
  Frames(1);
  EXPECT_DOUBLE_EQ(w.currentAttackCoolTime.ToDouble(), 1.0);
}

// Grenade extra: thrown every 1 / grenade attack speed seconds, detached from the player.
TEST_F(KindTest, GrenadesAreThrownOnTheirOwnTimer) {
  auto& w = Kind<Weapon_Explosion>(20, {{kGrenadeSpeed, 2.5}}, {60});
  std::set<const ExplosionBase*> grenades;
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    for (ExplosionBase* e : engine::FindObjectsByType<ExplosionBase>())
      if (e->IsGrenade) {
        grenades.insert(e);
        EXPECT_EQ(e->transform().parent(), nullptr);
        EXPECT_EQ(e->name(), "Grenade");
      }
  }
  EXPECT_EQ(grenades.size(), 5u);  // 2 s at 2.5 a second
  EXPECT_FALSE(w.explosion->IsGrenade);
}

// Corrosion: the field starts once; every enemy inside gains stacks at the field's pulses.
TEST_F(KindTest, CorrosionWeaponStartsItsFieldOnceAndStacksWhatIsInside) {
  auto& inside = Enemy({1.0f, 0.0f}, 0.2f);
  auto& outside = Enemy({8.0f, 0.0f}, 0.2f);
  auto& w = Kind<Weapon_Corrosion>(30, {{kArea, 4.0}, {kMaxStack, 5}, {kDuration, 10.0}});
  Frames(1);
  ASSERT_TRUE(w.corrosion);
  EXPECT_EQ(w.corrosion->transform().parent(), &w.transform());
  EXPECT_FALSE(w.corrosion->StartCorrosion());  // already started by the weapon's first attack
  Frames(125);                                  // 2.5 s at 1.6 pulses a second
  EXPECT_NEAR(w.corrosion->pulseCount, 4, 1);
  auto* c = inside.GetComponent<CorrosionComponent>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetCurrentStack(), w.corrosion->pulseCount);
  EXPECT_EQ(outside.GetComponent<CorrosionComponent>(), nullptr);
  EXPECT_EQ(Count<CorrosionBase>(), 1);
}

// Electric: the closest body in range by surface is struck, once per 1 / speed seconds.
TEST_F(KindTest, ElectricWeaponStrikesTheClosestInRangeAtItsAttackSpeed) {
  auto& big = Enemy({3.0f, 0.0f}, 1.5f);  // surface 1.5 away
  auto& small = Enemy({0.0f, 2.0f}, 0.1f);
  auto& far = Enemy({0.0f, -30.0f}, 0.3f);
  auto& w = Kind<Weapon_Electric>(40, {});
  Frames(100);  // 2 s at 1.6 attacks a second
  // The chain may hop on from its first target; each attack starts at the nearest surface.
  const auto& firsts = w.struck["Weapon_electric"];
  EXPECT_NEAR(std::count(firsts.begin(), firsts.end(), &big), 4, 1);
  EXPECT_GT(Taken(big), 0.0);
  EXPECT_GE(Taken(big), Taken(small));
  EXPECT_EQ(Taken(far), 0.0);
  EXPECT_FALSE(w.repeater);
}

TEST_F(KindTest, ElectricWeaponWithTheRepeaterModulePutsOutOneSatellite) {
  tables.AddModule(910, 1, "Repeater", 2.0, 1.5, 0);
  UseTables();
  RegisterCharacterContent();
  auto& enemy = Enemy({3.0f, 0.0f}, 0.3f);
  // A chain of one hop within 5 units in any direction, at half the damage.
  auto& w =
      Kind<Weapon_Electric>(40, {{660, 1}, {680, 1}, {670, 5.0}, {710, 360.0}, {690, 0.5}}, {}, {{910, 1}});
  Frames(3);
  EXPECT_TRUE(w.IsRepeater);
  EXPECT_FLOAT_EQ(w.repeaterSpeed, 2.0f);
  EXPECT_FLOAT_EQ(w.repeaterRadius, 1.5f);
  ASSERT_TRUE(w.repeater);
  EXPECT_EQ(Count<RepeaterMovement>(), 1);
  // The satellite orbits nearer than the enemy: the weapon strikes it first and the chain
  // runs on from it, and it never loses health.
  Frames(100);
  auto* satellite = engine::FindComponent<EnemyCharacterBehaviour>(*w.repeater);
  ASSERT_NE(satellite, nullptr);
  EXPECT_GT(w.hits["Weapon_electric"], 0);
  EXPECT_GT(std::count(w.struck["Weapon_electric"].begin(), w.struck["Weapon_electric"].end(), satellite), 0);
  EXPECT_FALSE(satellite->isDead);
  EXPECT_GT(Taken(enemy), 0.0);
}

// Static extra: a chance per attack; with two or more in range it skips the electric
// weapon's own target and strikes exactly one other enemy.
TEST_F(KindTest, StaticStrikesOneOtherEnemyOnASuccessfulRoll) {
  auto& first = Enemy({1.0f, 0.0f}, 0.3f);
  Enemy({0.0f, 2.0f}, 0.3f);
  Enemy({-3.0f, 0.0f}, 0.3f);
  auto& w = Kind<Weapon_Electric>(40, {{kStaticRate, 0.5}}, {80});
  // The first success makes the static range finder, which has seen nothing yet; then a
  // failed roll; then a success that strikes.
  ChanceDraws() = {0.1f, 0.9f, 0.1f};
  ASSERT_TRUE(FramesUntil([&] { return w.hits["Weapon_electric"] >= 2; }));
  EXPECT_TRUE(w.realDistanceChecker_Static);
  EXPECT_EQ(w.hits["Extra_Static"], 0);
  ASSERT_TRUE(FramesUntil([&] { return ChanceDraws().empty(); }));
  Frames(2);
  ASSERT_EQ(w.hits["Extra_Static"], 1);
  EXPECT_NE(w.struck["Extra_Static"][0], &first);  // never the electric weapon's own target
  EXPECT_EQ(w.struck["Weapon_electric"][0], &first);
}

TEST_F(KindTest, StaticOnTheCorrosionWeaponRollsOnEveryAttack) {
  Enemy({1.0f, 0.0f}, 0.3f);
  auto& w =
      Kind<Weapon_Corrosion>(30, {{kArea, 4.0}, {kStaticRate, 1.0}, {kMaxStack, 5}, {kDuration, 10.0}}, {80});
  Frames(126);  // attacks at 0, 0.625, 1.25, 1.875 s; the first only makes the range finder
  EXPECT_EQ(w.hits["Extra_Static"], 3);
}

// Poison extra: the poison object is made on the first successful roll only, then reused.
TEST_F(KindTest, PoisonObjectIsMadeOnTheFirstSuccessfulRollAndReused) {
  auto& e = Enemy({1.0f, 0.0f}, 0.3f);
  auto& w = Kind<Weapon_Electric>(40, {{kPoisonRate, 0.5}, {kMaxStack, 5}, {kDuration, 10.0}}, {70});
  ChanceDraws() = {0.9f, 0.1f, 0.2f};
  ASSERT_TRUE(FramesUntil([&] { return w.hits["Weapon_electric"] == 1; }));
  EXPECT_FALSE(w.corrosion_Poison);  // 0.9 is above the chance
  ASSERT_TRUE(FramesUntil([&] { return w.hits["Weapon_electric"] == 2; }));
  ASSERT_TRUE(w.corrosion_Poison);
  const CorrosionBase* made = w.corrosion_Poison.Get();
  EXPECT_TRUE(made->isPoison);
  ASSERT_TRUE(FramesUntil([&] { return w.hits["Weapon_electric"] == 3; }));
  EXPECT_EQ(w.corrosion_Poison.Get(), made);
  EXPECT_EQ(Count<CorrosionBase>(), 1);
  auto* c = e.GetComponent<CorrosionComponent>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetCurrentStack(), 2);
}

// The range circle follows the switch and goes with the weapon.
TEST_F(KindTest, RangeCircleShowsWhileSwitchedOn) {
  auto& w = Kind<Weapon_Electric>(40, {});
  Frames(1);
  ASSERT_TRUE(w.debugDraw);
  EXPECT_EQ(w.debugDraw->lineRenderers.count(WeaponBase::ATTACK_RANGE_CIRCLE_ID), 0u);
  w.showDebug_AttackDistance = true;
  Frames(1);
  ASSERT_EQ(w.debugDraw->lineRenderers.count(WeaponBase::ATTACK_RANGE_CIRCLE_ID), 1u);
  engine::LineRenderer* line = w.debugDraw->lineRenderers[WeaponBase::ATTACK_RANGE_CIRCLE_ID].Get();
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->enabled());
  w.showDebug_AttackDistance = false;
  Frames(1);
  EXPECT_FALSE(line->enabled());
}

// Every address the weapon rows name (attack objects and hit effects) and the damage label
// resolve once the weapon templates are registered, so no hit falls back to nothing.
TEST_F(KindTest, EveryWeaponRowAddressHasATemplate) {
  const char* addresses[] = {"Assets/Content/Prefabs/Weapon/Weapon_Projectile",
                             "Assets/Content/Prefabs/Weapon/Weapon_Projectile_additional",
                             "Assets/Content/Prefabs/Weapon/Weapon_Explosion",
                             "Assets/Content/Prefabs/Weapon/Weapon_Corrosion",
                             "Assets/Content/Prefabs/Weapon/Weapon_Electric",
                             "Assets/Content/Prefabs/Weapon/Weapon_Deadbolt",
                             "Assets/Content/Prefabs/Weapon/Weapon_Grenade",
                             "Assets/Content/Prefabs/Weapon/Weapon_Poison",
                             "Assets/Content/Prefabs/Weapon/Weapon_Static",
                             "Assets/Content/Effect/VFX_Hit_Projectile",
                             "Assets/Content/Effect/VFX_Hit_Explosion",
                             "Assets/Content/Effect/VFX_Corrosion",
                             "Assets/Content/Effect/VFX_Hit_Electric",
                             "Assets/Content/Effect/VFX_Poison",
                             DebugDamageText::kTemplateAddress};
  for (const char* a : addresses) EXPECT_NE(CombatTemplate(a), nullptr) << a;
}

// The explosion weapon's kills start deadbolts too, toward the nearest living enemies.
TEST_F(KindTest, ExplosionKillsLaunchDeadbolts) {
  auto& dying = Enemy({1.0f, 0.0f}, 0.3f, 1.0);
  auto& a = Enemy({6.0f, 0.0f}, 0.3f);
  auto& b = Enemy({-6.0f, 1.0f}, 0.3f);
  auto& w = Kind<Weapon_Explosion>(20, {{kArea, 3.0}, {800, 1.0}, {810, 2}, {580, 0.1}}, {50});
  ASSERT_TRUE(FramesUntil([&] { return dying.isDead; }, 100));
  std::set<const BaseCharacterBehaviour*> targets;
  for (auto* p : ActiveProjectiles())
    if (p->IsDeadboltProjectile) targets.insert(p->target.Get());
  EXPECT_EQ(targets, (std::set<const BaseCharacterBehaviour*>{&a, &b}));
  EXPECT_TRUE(w.explosion->onTargetDead);
}
