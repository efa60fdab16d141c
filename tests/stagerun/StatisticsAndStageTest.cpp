// Run statistics, the sector controller's speed and input rules, and the launch's scene
// parameters.
#include <cmath>
#include <limits>
#include <vector>

#include "game/GameFlow/SceneParameter.h"
#include "game/GameFlow/SceneParameterOption.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/Managers/ModeSectorManager.h"
#include "game/Scene/ModeSectorScene.h"
#include "tests/character/CharacterFixture.h"

namespace {

using Stats = CharacterFixture;

TEST_F(Stats, DamageEventsCarryEachAmountAndSurviveAReset) {
  std::vector<double> heard;
  const int a = stats->AddOnTotalDamageChanged([&](const BigDouble& d) { heard.push_back(d.ToDouble()); });
  // The second handler records the negated amount, so the list shows which handler ran and in what
  // order: 5 yields 5 then -5. It also shows that handlers receive the amount just added, 7, and
  // not the running total of 12.
  const int b = stats->AddOnTotalDamageChanged([&](const BigDouble& d) { heard.push_back(-d.ToDouble()); });
  stats->AddTotalDamage(BigDouble(5));
  stats->AddTotalDamage(BigDouble(7));
  EXPECT_EQ(stats->totalDamage, BigDouble(12));
  EXPECT_DOUBLE_EQ(stats->d_TotalDamage, 12);
  EXPECT_EQ(heard, (std::vector<double>{5, -5, 7, -7}));

  stats->AddTotalKillcount(3);
  // The counter is filled to the largest int first, because one more would overflow a signed int,
  // which is undefined behaviour in C++. It has to stay at the limit instead.
  stats->AddTotalBeshotcount(std::numeric_limits<int>::max());
  stats->AddTotalBeshotcount(1);
  stats->UpdateTotalPlayTime(0.5f);
  EXPECT_EQ(stats->totalBeshotcount, std::numeric_limits<int>::max()) << "saturates";
  stats->ResetTotalStatistics();
  EXPECT_EQ(stats->totalDamage, BigDouble(0));
  EXPECT_EQ(stats->totalKillcount + stats->d_TotalKillcount + stats->totalBeshotcount, 0);
  EXPECT_EQ(stats->totalPlayTime, 0.0f);

  heard.clear();
  // The id returned on registration is the handle for removal. With b gone, adding 2 must record 2
  // alone, without -2.
  stats->RemoveOnTotalDamageChanged(b);
  stats->AddTotalDamage(BigDouble(2));
  EXPECT_EQ(heard, std::vector<double>{2}) << "handlers stay after a reset; the removed one is gone";
  // The remaining handler holds the local vector by reference, so it has to be removed before the
  // vector goes out of scope.
  stats->RemoveOnTotalDamageChanged(a);
}

TEST(SectorStage, SpeedAndSectorIdFallBackWhenUnusable) {
  // Each pair is the saved speed and the one played. Positive finite speeds pass unchanged and the
  // rest become 1. Infinity would slip through a plain greater-than-zero test, and NaN compares
  // false with everything, so both need their own cases.
  const std::pair<float, float> speeds[] = {{2.0f, 2.0f},
                                            {1.5f, 1.5f},
                                            {0.0f, 1.0f},
                                            {-3.0f, 1.0f},
                                            {std::numeric_limits<float>::quiet_NaN(), 1.0f},
                                            {std::numeric_limits<float>::infinity(), 1.0f}};
  for (const auto& [saved, played] : speeds) EXPECT_EQ(ModeSectorScene::StageSpeed(saved), played) << saved;
  EXPECT_EQ(ModeSectorManager::ResolveModeId(20), 20);
  EXPECT_EQ(ModeSectorManager::ResolveModeId(0), ModeSectorManager::DEFAULT_SECTOR_ID);
  EXPECT_EQ(ModeSectorManager::ResolveModeId(-5), ModeSectorManager::DEFAULT_SECTOR_ID);
}

TEST_F(Stats, SectorControllerWithdrawsItsInputWhenDestroyed) {
  engine::GameObject& go = engine::CreateObject("Controller");
  auto& controller = engine::AddComponentTo<ModeSectorScene>(go);
  // The controller's input is only expected to be active after a few frames, not straight after
  // the component is added.
  for (int i = 0; i < 7; ++i) engine.Frame();
  HalcyInputManager& input = *HalcyInputManager::instance();
  EXPECT_TRUE(input.IsInputScriptActive(&controller));
  engine::Destroy(&go);
  // One frame runs after Destroy and before the second controller is created, so the two are not
  // set up in the same frame.
  engine.Frame();
  engine::GameObject& other = engine::CreateObject("Next");
  auto& next = engine::AddComponentTo<ModeSectorScene>(other);
  for (int i = 0; i < 7; ++i) engine.Frame();
  EXPECT_TRUE(input.IsInputScriptActive(&next)) << "the destroyed owner left no stale entry";
}

TEST(SceneParameterOption, SetsKnownIdsAndRefusesTheRest) {
  std::string error;
  EXPECT_TRUE(ApplySceneParameterOption("SectorId", "20", error)) << error;
  EXPECT_EQ(SceneParameter::instance()->SectorId, 20);
  // A negative number is accepted as it stands: the option checks the name and the syntax, not the
  // range. Unusable sector ids are replaced later, by ResolveModeId.
  EXPECT_TRUE(ApplySceneParameterOption("OverclockDataId", "-1", error));
  EXPECT_EQ(SceneParameter::instance()->OverclockDataId, -1);
  // The name must match in full and the whole value must be a number, so 12abc is refused despite
  // its leading digits, and so is an empty value.
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
           {"Sector", "1"}, {"SectorId", "x"}, {"SectorId", "12abc"}, {"SectorId", ""}}) {
    // Cleared on each pass so that every refusal has to supply its own message and cannot pass on
    // the previous one.
    error.clear();
    EXPECT_FALSE(ApplySceneParameterOption(name, value, error)) << name << "=" << value;
    EXPECT_FALSE(error.empty());
  }
  // Three of the refused calls named SectorId, yet the value from the first call stands: a refusal
  // must not write anything.
  EXPECT_EQ(SceneParameter::instance()->SectorId, 20);
  // The parameters live in a shared instance, so 20 and -1 would otherwise carry over into later
  // tests.
  SceneParameter::instance()->SectorId = 0;
  SceneParameter::instance()->OverclockDataId = 0;
}

}  // namespace
