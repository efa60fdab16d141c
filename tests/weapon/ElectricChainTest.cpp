// The electric chain in one frame: falloff by level, the cone, the candidate limit,
// LightningRod, and targets gone before the strike.
#include <gtest/gtest.h>

#include "game/Component/CC/ElectricComponent.h"
#include "game/Component/CC/ElectroMagnetComponent.h"
#include "tests/weapon/AreaAttackFixture.h"

using namespace weapontest;

namespace {
struct ChainTest : AreaTest {
  // Three levels of one target, hops of 5, falloff 0.3, a 90-degree cone, no push.
  WeaponBase& Electric(std::initializer_list<std::pair<int, int>> modules = {}, double angle = 90.0) {
    return Inert(40, {{660, 3}, {680, 1}, {670, 5.0}, {690, 0.3}, {710, angle}, {700, 1.0}, {520, -0.5}},
                 modules);
  }
  ElectricBase& Strike(WeaponBase& w, BaseCharacterBehaviour* target) {
    auto& e = engine::AddComponentTo<ElectricBase>(engine::CreateObject("Electric"));
    e.SetOwner(player);
    e.SetFunctionData(w.GetFunctionData("Weapon_electric"));
    e.SetTarget(target);
    return e;
  }
};
}  // namespace

TEST_F(ChainTest, DamageFallsByLevelAndStopsAfterTheLastLevel) {
  std::vector<EnemyCharacterBehaviour*> line;
  line.reserve(5);
  for (int i = 0; i < 5; ++i) line.push_back(&Enemy({2.0f + 3.0f * static_cast<float>(i), 0.0f}, 0.3f));
  auto& w = Electric();
  Strike(w, line[0]);
  engine.Frame(0.02f);
  const double expected[] = {14.0, 14.0 * 0.3, 14.0 * 0.09, 14.0 * 0.027, 0.0};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(Taken(*line[i]), expected[i], 1e-3) << i;
  // Every member struck is shocked.
  EXPECT_NE(line[3]->GetComponent<ElectricComponent>(), nullptr);
  EXPECT_EQ(line[4]->GetComponent<ElectricComponent>(), nullptr);
}

TEST_F(ChainTest, ConeAndCandidateLimitChooseTheNextLevel) {
  struct Case {
    double angle;
    bool sideChained;
  } cases[] = {{90.0, false}, {0.0, true}, {-5.0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    auto& first = Enemy({2.0f, 0.0f}, 0.2f);
    // 60 degrees off the line player -> first target, 3 units away.
    auto& side = Enemy({2.0f + 1.5f, 2.598f}, 0.2f);
    auto& w = Electric({}, c.angle);
    auto& e = Strike(w, &first);
    engine::Ref<ElectricBase> keep(&e);
    engine.Frame(0.02f);
    EXPECT_EQ(Taken(side) > 0.0, c.sideChained);
    engine::Destroy(&first.gameObject());
    engine::Destroy(&side.gameObject());
    engine::Destroy(&w.gameObject());
    engine.Frame(0.02f);
  }
  // Two candidates at equal hop distance: the one nearer the player makes the level.
  auto& first = Enemy({4.0f, 0.0f}, 0.2f);
  // Both 2.236 from the first; physics sees positions only at a step, so place them at once.
  auto& passedOver = Enemy({6.0f, 1.0f}, 0.2f);  // 6.08 from the player
  auto& chosen = Enemy({5.0f, -2.0f}, 0.2f);     // 5.39 from the player: nearer, so chosen
  auto& w = Inert(40, {{660, 1}, {680, 1}, {670, 5.0}, {690, 0.3}, {710, 0.0}, {520, -0.5}});
  Strike(w, &first);
  engine.Frame(0.02f);
  EXPECT_GT(Taken(chosen), 0.0);
  EXPECT_EQ(Taken(passedOver), 0.0);
}

TEST_F(ChainTest, LightningRodPutsTheWholeChainIntoTheFirstTarget) {
  tables.AddModule(900, 1, "LightningRod", 0, 0, 0);
  UseTables();
  std::vector<EnemyCharacterBehaviour*> line;
  line.reserve(4);
  for (int i = 0; i < 4; ++i) line.push_back(&Enemy({2.0f + 3.0f * static_cast<float>(i), 0.0f}, 0.3f));
  auto& w = Electric({{900, 1}});
  auto& e = Strike(w, line[0]);
  EXPECT_TRUE(e.IsLightningRod);
  engine.Frame(0.02f);
  EXPECT_NEAR(Taken(*line[0]), 14.0 * 1.417, 1e-3);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(Taken(*line[i]), 0.0) << i;
}

TEST_F(ChainTest, ADestroyedTargetFallsBackToTheClosestEnemy) {
  auto& gone = Enemy({1.0f, 0.0f}, 0.2f);
  auto& other = Enemy({3.0f, 0.0f}, 0.2f);
  auto& w = Electric();
  Strike(w, &gone);
  engine::Destroy(&gone.gameObject());
  engine.Frame(0.02f);  // destroyed at the end of this frame, before the strike's first frame
  engine.Frame(0.02f);
  EXPECT_GT(Taken(other), 0.0);
}

TEST_F(ChainTest, ElectroMagnetPullsTheChainTowardTheFirstTargetEvenWithLightningRod) {
  tables.AddModule(900, 1, "LightningRod", 0, 0, 0);
  tables.AddModule(902, 1, "ElectroMagnet", 4.0, 0.5, 0);
  UseTables();
  std::vector<EnemyCharacterBehaviour*> line;
  line.reserve(3);
  for (int i = 0; i < 3; ++i) line.push_back(&Enemy({2.0f + 3.0f * static_cast<float>(i), 0.0f}, 0.3f));
  auto& w = Electric({{900, 1}, {902, 1}});
  Strike(w, line[0]);
  engine.Frame(0.02f);
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Taken(*line[i]), 0.0);
    auto* pull = line[i]->GetComponent<ElectroMagnetComponent>();
    ASSERT_NE(pull, nullptr);
    EXPECT_TRUE(pull->isActive);
    EXPECT_EQ(pull->ownerCharacter.Get(), line[0]);
    EXPECT_FLOAT_EQ(pull->magnetPower, 4.0f);
  }
  EXPECT_EQ(line[0]->GetComponent<ElectroMagnetComponent>(), nullptr);
}
