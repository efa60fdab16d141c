// The function-test driver: stat growth over time, state odds, the boss's delay and what it
// clears, and the keys that do nothing without anything to act on.
#include <gtest/gtest.h>

#include "engine/core/AssetStore.h"
#include "engine/core/Component.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "game/Rezal/FunctionTest.h"
#include "game/Rezal/IMonsterStats.h"
#include "tests/rezal/RezalTestKit.h"

namespace {
using engine::GameObject;
using Rezal::FunctionTest;
using Rezal::MonsterState;

// A monster that records the numbers it is given.
struct StatsProbe : rezaltest::Dummy, Rezal::IMonsterStats {
  // Both stay 0 until SetStats is called, so a probe that was spawned but never given its numbers
  // fails the stat checks.
  float health = 0.0f, damage = 0.0f;
  void SetStats(float h, float d) override {
    health = h;
    damage = d;
  }
};

Rezal::MonsterSpawnData Entry(engine::Ref<GameObject> prototype, float weight = 10.0f) {
  Rezal::MonsterSpawnData d;
  d.monsterTemplate = prototype;
  d.spawnProbability = weight;
  return d;
}

// The engine member is built before the constructor body runs, and the body needs it: it registers
// templates and creates the driver object.
struct Driver : ::testing::Test {
  engine::Engine engine;
  FunctionTest* driver = nullptr;

  Driver() {
    engine::ContentRegistry::RegisterTemplate(
        "Test/Rezal/Probe", [](GameObject& root) { engine::AddComponentTo<StatsProbe>(root); });
    // The inert template gets no component at all, so a monster made from it offers no damage
    // interface.
    engine::ContentRegistry::RegisterTemplate("Test/Rezal/Inert", [](GameObject& /*root*/) {});
    driver = &engine::AddComponentTo<FunctionTest>(engine::CreateObject("Driver"));
    // Turns off the opening batch before the first frame runs, so the counts in the tests start
    // from 0.
    driver->initialSpawnCount = 0;
  }
  engine::Ref<GameObject> Probe() { return engine.assets().LoadTemplate("Test/Rezal/Probe"); }
  // Takes two frames: one sees the key go down, the next sees it come up. Without the release, a
  // second Press of the same key would not be a fresh key-down.
  void Press(const char* key) {
    engine.input().Inject({engine::InputDevice::Keyboard, engine::InputEvent::Kind::Down, key});
    engine.Frame();
    engine.input().Inject({engine::InputDevice::Keyboard, engine::InputEvent::Kind::Up, key});
    engine.Frame();
  }
  // Counts the boss too when it is made from the probe template, as it is in the boss test.
  int Count() const { return static_cast<int>(engine::FindObjectsByType<StatsProbe>().size()); }
};

TEST_F(Driver, MonstersGet1_1TimesTheBaseAfter60SecondsAnd1_21TimesAfter120) {
  driver->monsterSpawnList.push_back(Entry(Probe()));
  engine.Frame();
  struct Case {
    int frames;  // since the start
    float factor;
  };
  // Starts at 1 because the frame above has already run. The runs are then 3589, 20 and 3600
  // frames, ending at 59.8 s, 60.2 s and 120.2 s, just to either side of the first growth step and
  // just past the second.
  int ran = 1;
  for (const Case c : {Case{3590, 1.0f}, Case{3610, 1.1f}, Case{7210, 1.21f}}) {
    engine.RunFrames(c.frames - ran);
    ran = c.frames;
    // Growth compounds per full minute: after two steps the factor is 1.1 x 1.1 = 1.21, so health
    // is 121 and damage 30.25.
    GameObject* m = driver->SpawnRandomMonster();
    ASSERT_NE(m, nullptr);
    auto* probe = engine::FindComponent<StatsProbe>(*m);
    EXPECT_NEAR(probe->health, 100.0f * c.factor, 1e-3f) << c.frames;
    EXPECT_NEAR(probe->damage, 25.0f * c.factor, 1e-3f) << c.frames;
    // The template adds no state component itself, so the one found here came with the spawn, and
    // its maximum must match the health the probe was given.
    auto* state = engine::FindComponent<Rezal::MonsterStateComponent>(*m);
    ASSERT_NE(state, nullptr);
    EXPECT_NEAR(state->maxHealth, 100.0f * c.factor, 1e-3f);
  }
}

TEST(FunctionTestStates, ARollPicksTheStateWhoseRunningSumItReachesAndZeroWeightsGiveNormal) {
  const Rezal::MonsterStateChance odds;  // 70, 15, 10, 5
  struct Case {
    float roll;
    MonsterState state;
  };
  // The running sums are 70, 85, 95 and 100, and a sum belongs to the state it closes: 70.0 is
  // still Normal, 70.5 is already Alter, and 95.5 passes 95 and lands on Corrupt.
  for (const Case c : {Case{0.0f, MonsterState::Normal}, Case{70.0f, MonsterState::Normal},
                       Case{70.5f, MonsterState::Alter}, Case{85.0f, MonsterState::Alter},
                       Case{95.0f, MonsterState::Enhance}, Case{95.5f, MonsterState::Corrupt},
                       Case{100.0f, MonsterState::Corrupt}})
    EXPECT_EQ(FunctionTest::StateForRoll(odds, c.roll), c.state) << c.roll;
  const Rezal::MonsterStateChance none{0, 0, 0, 0};
  for (float roll : {0.0f, 50.0f}) EXPECT_EQ(FunctionTest::StateForRoll(none, roll), MonsterState::Normal);
}

TEST_F(Driver, TheBossComesAfterItsDelayOnceClearingTheMonstersAndStoppingAutoSpawn) {
  driver->monsterSpawnList.push_back(Entry(Probe()));
  driver->enableAutoSpawn = true;
  driver->spawnInterval = 0.5f;
  driver->bossData.enableBossSpawn = true;
  driver->bossData.spawnTime = 2.0f;
  driver->bossData.bossTemplate = Probe();
  GameObject& gauge = engine::CreateObject("Gauge");
  GameObject& fill = engine::CreateObject("Fill", &engine::TransformOf(gauge));
  driver->bossGaugeUIContainer = &gauge;
  driver->bossGaugeFillImage = &engine::TransformOf(fill);
  // Hidden by hand first, so finding it active later proves that the driver shows it during the
  // countdown.
  engine::SetActive(gauge, false);
  engine.RunFrames(60);
  EXPECT_TRUE(engine::ActiveSelf(gauge));
  // The fill's x scale is the elapsed share of the delay: 1 s of 2 s gives 0.5. The tolerance of
  // 0.02 covers about two frames of 1/120 each.
  EXPECT_NEAR(engine::TransformOf(fill).localScale().x, 0.5f, 0.02f);
  EXPECT_EQ(Count(), 1) << "a monster at 0.5 s (and at 1 s next)";
  // Brings the total to 119 frames, just short of the 120 that make 2 s; the three frames after it
  // cross the delay.
  engine.RunFrames(59);
  EXPECT_FALSE(driver->isBossSpawned);
  engine.RunFrames(3);
  ASSERT_TRUE(driver->isBossSpawned);
  EXPECT_FALSE(driver->enableAutoSpawn);
  // The count is taken a frame after the boss appears, once the clearing of the older monsters has
  // taken effect.
  engine.Frame();
  ASSERT_EQ(Count(), 1) << "the others cleared: only the boss is left";
  StatsProbe* boss = engine::FindObjectsByType<StatsProbe>().front();
  EXPECT_FLOAT_EQ(boss->health, 5000.0f);
  EXPECT_FLOAT_EQ(boss->transform().localScale().x, 2.0f);
  // Two more seconds would hold four spawn intervals and another full boss delay, so an unchanged
  // count rules out both kinds of spawn.
  engine.RunFrames(120);
  EXPECT_EQ(Count(), 1) << "one boss, and no more auto-spawns";
  // Once the boss is out, the same fill shows its health instead of the countdown: 2500 of 5000
  // gives 0.5.
  driver->spawnedBossState->currentHealth = 2500.0f;
  engine.Frame();
  EXPECT_NEAR(engine::TransformOf(fill).localScale().x, 0.5f, 1e-4f);
  driver->spawnedBossState->currentHealth = 0.0f;
  engine.Frame();
  EXPECT_FALSE(engine::ActiveSelf(gauge));
}

TEST_F(Driver, KeysWithNothingToActOnDoNothing) {
  Press("m");  // no monster list
  EXPECT_EQ(Count(), 0);
  driver->monsterSpawnList.push_back(Entry(Probe(), 0.0f));
  Press("m");  // weights summing to 0
  EXPECT_EQ(Count(), 0);
  // This entry has the default weight of 10 while the probe's stays 0, so the whole weight sits on
  // the inert template.
  driver->monsterSpawnList.push_back(Entry(engine.assets().LoadTemplate("Test/Rezal/Inert")));
  driver->monsterSpawnList.front().spawnProbability = 0.0f;
  Press("m");  // the chosen template has no damage interface: made and removed
  // The driver's own list is checked because Count() looks for probes and would not see an inert
  // object.
  EXPECT_TRUE(driver->spawnedMonsters.empty());
  Press("k");  // no character
  EXPECT_TRUE(driver->spawnedCharacters.empty());
}

TEST_F(Driver, TheKillKeyKillsOneLivingCharacterAndDigitsSpawnTheirTemplate) {
  engine::ContentRegistry::RegisterTemplate(
      "Test/Rezal/Crow", [](GameObject& root) { engine::AddComponentTo<rezaltest::Dummy>(root); });
  driver->characterTemplates.push_back(engine.assets().LoadTemplate("Test/Rezal/Crow"));
  engine.Frame();
  Press("1");
  Press("1");
  Press("2");  // no second template
  // Digit 1 maps to the first template and may be used repeatedly; digit 2 has no entry behind it
  // and adds nothing.
  ASSERT_EQ(driver->spawnedCharacters.size(), 2u);
  Press("k");
  int killed = 0;
  for (auto* d : engine::FindObjectsByType<rezaltest::Dummy>())
    if (!d->damages.empty()) {
      ++killed;
      // The largest float is about 3.4e38, so a hit above 1e38 outweighs any ordinary health
      // value.
      EXPECT_GT(d->damages.front(), 1e38f);
    }
  EXPECT_EQ(killed, 1);
}

TEST_F(Driver, StatusTextsShowTimeMultipliersAndTheLiveCount) {
  auto text = [](const char* name) -> engine::TextMesh& {
    return engine::AddComponentTo<engine::TextMesh>(engine::CreateObject(name));
  };
  engine::TextMesh& time = text("Time");
  engine::TextMesh& mult = text("Mult");
  engine::TextMesh& count = text("Count");
  driver->gameTimeText = &time;
  driver->statMultiplierText = &mult;
  driver->monsterCountText = &count;
  driver->monsterSpawnList.push_back(Entry(Probe()));
  engine.Frame();
  // Spawned by hand so that the live count is 1; auto-spawn is not switched on in this test.
  driver->SpawnRandomMonster();
  engine.RunFrames(3900);  // 65 s
  EXPECT_EQ(time.text(), "01:05");
  // At 65 s one growth step has passed, so both multipliers read 1.10.
  EXPECT_EQ(mult.text(), "x1.10 | x1.10");
  EXPECT_EQ(count.text(), "1/50");
}

}  // namespace
