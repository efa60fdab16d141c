// The overclock and benchmark result popups: what each kind saves (an overclock never banks
// currency; the benchmark saves modules and its damage record), pause -> Back, the next
// level rule, the stat value text, the benchmark's bonus draws and its module pick.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/ContentRegistry.h"
#include "engine/platform/DataFolder.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/Ingame/BenchmarkModulePick.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/Screens/UI_Benchmark_Result.h"
#include "game/UI/Screens/UI_Overclock_Result.h"
#include "tests/character/CharacterFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// Checks the two popups at two levels. Some tests add a popup to a bare object and call InitResult
// by hand; others set up the run controller, let it open its pause popup from a registered
// template, and press that popup's buttons. In both, the verdict comes from reading
// SaveDataManager before and after, so the fixture redirects the data folder and resets the
// singletons it touched. The remaining tests feed the static rules, such as the next level, the
// damage record and the weighted module pick, with plain values and need no engine objects.
struct Owner : engine::Behaviour {};

// Builds the 64-bit pair that benchmark records are compared with; first is the best damage,
// second the last run's.
std::pair<std::int64_t, std::int64_t> Record(std::int64_t high, std::int64_t last) { return {high, last}; }

struct ModeResultTest : CharacterFixture {
  TempFolder dir;
  ModeResultTest() {
    // As a member, dir exists before this body runs and is removed only after the destructor body,
    // so the override never outlives the folder.
    engine::DataFolder::SetOverride(dir.path());
    // Both addresses build the same component type, which is what makes the static_cast of
    // run->PausePopup() in the tests valid.
    for (const char* address :
         {IngameManager::GAME_OVERCLOCK_CLEAR_POPUP_PATH, IngameManager::GAME_OVERCLOCK_PAUSE_POPUP_PATH})
      engine::ContentRegistry::RegisterTemplate(address, [](engine::GameObject& root) {
        engine::AddRectTransform(root);
        engine::AddComponentTo<UI_Overclock_Result>(root);
      });
    for (const char* address :
         {IngameManager::GAME_BENCHMARK_OVER_POPUP_PATH, IngameManager::GAME_BENCHMARK_PAUSE_POPUP_PATH})
      engine::ContentRegistry::RegisterTemplate(address, [](engine::GameObject& root) {
        engine::AddRectTransform(root);
        engine::AddComponentTo<UI_Benchmark_Result>(root);
      });
  }
  ~ModeResultTest() override {
    // The pause flag sits in a process-wide singleton, and a test may end with its pause popup
    // still open; without this reset the next test could start paused.
    TimeScaleHelper::instance()->SetIsPaused(false);
    engine::ContentRegistry::Clear();
    engine::DataFolder::SetOverride({});
    SceneParameter::instance()->OverclockGroupId = 0;
    SceneParameter::instance()->OverclockDataId = 0;
  }
  static double SavedBits() { return SaveDataManager::instance().GetCurrency(CurrencyType::Bit).ToDouble(); }
  static std::size_t SavedModules() { return SaveDataManager::instance().GetInventoryModules().size(); }

  // Opens a popup without any run behind it: only the mode, group and level are filled in, and
  // InitResult does its saving before the reference is returned.
  UI_Overclock_Result& OverclockPopup(Enum_ResultType type, int group, int level) {
    auto& popup = engine::AddComponentTo<UI_Overclock_Result>(engine::CreateObject("Popup"));
    StageResultData data;
    data.gameMode = Enum_GameMode::Mode_Overclock;
    data.groupId = group;
    data.dataId = level;
    popup.InitResult(type, data);
    return popup;
  }
};

// The win looks up the level after the one just cleared: 10 offers 20 and 40 offers 50. Level 50
// is the last, so the button is off and the deploy id stays at 50. The popup's bonus list holds a
// single entry each time.
TEST_F(ModeResultTest, OverclockWinRecordsTheClearListsItsBonusAndOffersTheNextLevel) {
  const double bits = SavedBits();
  struct Case {
    int level;
    bool hasNext;
    int deploy;
  };
  for (const Case& c : {Case{10, true, 20}, Case{40, true, 50}, Case{50, false, 50}}) {
    UI_Overclock_Result& win = OverclockPopup(Enum_ResultType::Win, 10, c.level);
    EXPECT_TRUE(SaveDataManager::instance().IsClearOverclock(10, c.level)) << c.level;
    EXPECT_EQ(win.isActiveDeployButton, c.hasNext) << c.level;
    EXPECT_EQ(win.deployOverclockId, c.deploy) << c.level;
    ASSERT_EQ(win.list_StatSlot.size(), 1u);
    EXPECT_EQ(win.list_StatSlot[0], std::make_pair(300, std::string("2")));
  }
  EXPECT_EQ(SavedBits(), bits) << "an overclock banks no currency";
  // Uses another group than the wins above, so that a clear recorded there cannot be mistaken for
  // one recorded by this fail.
  UI_Overclock_Result& fail = OverclockPopup(Enum_ResultType::Fail, 20, 30);
  EXPECT_TRUE(fail.isActiveDeployButton);
  EXPECT_EQ(fail.deployOverclockId, 30) << "a fail retries the level";
  EXPECT_TRUE(fail.list_StatSlot.empty());
  EXPECT_FALSE(SaveDataManager::instance().IsClearOverclock(20, 30));
}

TEST_F(ModeResultTest, OverclockPauseDeployResumesAndBackBanksNothingAndClearsBothIds) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  run->player = &p;
  run->gameMode = Enum_GameMode::Mode_Overclock;
  run->resultGroupId = 10;
  run->resultDataId = 20;
  SceneParameter::instance()->OverclockGroupId = 10;
  SceneParameter::instance()->OverclockDataId = 20;
  Owner& owner = engine::AddComponentTo<Owner>(engine::CreateObject("Controller"));
  engine.Frame();
  // Gives Back something it could bank; with an empty tally, an unchanged balance afterwards would
  // prove nothing.
  run->AddCurrency(CurrencyType::Bit, 40);
  const double bits = SavedBits();
  // Deploy resumes.
  run->OpenPausePopup(owner);
  ASSERT_NE(run->PausePopup(), nullptr);
  static_cast<UI_Overclock_Result*>(run->PausePopup())->OnClickDeploy();
  // The close is given several frames before the pause flag and the popup pointer are read.
  for (int i = 0; i < 3; ++i) engine.Frame();
  EXPECT_FALSE(TimeScaleHelper::instance()->IsPaused());
  EXPECT_EQ(run->PausePopup(), nullptr);
  // Back leaves.
  run->OpenPausePopup(owner);
  // Casting a null pointer yields null, so the assertion below still catches a popup that failed
  // to open.
  auto* pause = static_cast<UI_Overclock_Result*>(run->PausePopup());
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(TimeScaleHelper::instance()->IsPaused());
  // A pause offers the level being played, 20, and not the one after it.
  EXPECT_EQ(pause->deployOverclockId, 20);
  pause->OnClickBack();
  EXPECT_EQ(SavedBits(), bits);
  EXPECT_FALSE(SaveDataManager::instance().IsClearOverclock(10, 20));
  // Both ids must return to 0, because OverclockManager takes any positive id it finds here as the
  // level to play.
  EXPECT_EQ(SceneParameter::instance()->OverclockGroupId, 0);
  EXPECT_EQ(SceneParameter::instance()->OverclockDataId, 0);
}

// Rows are pairs of id and level. Id 10 has level 1, so the candidates at level 2 are 20 and 5,
// and 20 is chosen. Id 30 already has the highest level and 99 has no row, so both give nullopt.
// Stat texts are rounded to two decimals without trailing zeros: 1.256 becomes 1.26 and 0.5 stays
// 0.5.
TEST(OverclockResultRules, NextLevelAndStatText) {
  const std::vector<std::pair<int, int>> rows = {{10, 1}, {30, 3}, {20, 2}, {5, 2}};
  EXPECT_EQ(UI_Overclock_Result::NextLevelId(rows, 10), 20) << "a lower id of the next level is not offered";
  EXPECT_EQ(UI_Overclock_Result::NextLevelId(rows, 30), std::nullopt);
  EXPECT_EQ(UI_Overclock_Result::NextLevelId(rows, 99), std::nullopt);
  const std::pair<float, const char*> texts[] = {
      {12, "12"}, {0.5f, "0.5"}, {0.03f, "0.03"}, {1.256f, "1.26"}, {0, "0"}};
  for (const auto& [value, text] : texts) EXPECT_EQ(UI_Overclock_Result::FormatStatValue(value), text);
}

TEST_F(ModeResultTest, BenchmarkFailSavesEachModuleAndKeepsTheBestRecord) {
  // The old best of 5000 is above this run's 1234, so the two halves of the record must part: the
  // best stays and the last goes from 100 to 1234.
  SaveDataManager::instance().SetBenchmarkData(5000, 100);
  stats->AddTotalDamage(BigDouble(1234.9));
  // Maps a module group to the number of modules earned from it.
  std::map<int, int> modules = {{160, 2}, {99999, 1}};
  const std::size_t before = SavedModules();
  auto& popup = engine::AddComponentTo<UI_Benchmark_Result>(engine::CreateObject("Popup"));
  StageResultData data;
  // The result data holds only a pointer, so the map has to stay alive through the InitResult
  // call.
  data.modules = &modules;
  popup.InitResult(Enum_ResultType::Fail, data);
  EXPECT_EQ(SavedModules(), before + 2) << "two of group 160; the unknown group yields none";
  for (const auto& m : SaveDataManager::instance().GetInventoryModules())
    if (m->groupId == 160) {
      EXPECT_EQ(m->dataId, 10) << "the group's lowest id";
    }
  EXPECT_EQ(SaveDataManager::instance().GetBenchmarkData(), Record(5000, 1234));
  EXPECT_EQ(UI_Benchmark_Result::NextRecord(100, 250), Record(250, 250));
}

// The HUD's damage readout and the saved record read the total through one rounding.
TEST(BenchmarkDamageRecord, TruncatesTowardZeroAndSaturates) {
  // Negative totals and NaN give 0. 1e30 lies far beyond the 64-bit range, where a plain cast
  // would be undefined, so it is held at INT64_MAX.
  const struct {
    double total;
    std::int64_t record;
  } cases[] = {{23761.6, 23761}, {1234.9, 1234}, {0.4, 0}, {-5, 0}, {std::nan(""), 0}, {1e30, INT64_MAX}};
  for (const auto& c : cases) EXPECT_EQ(UI_Benchmark_Result::DamageRecord(c.total), c.record) << c.total;
}

// The bonus is drawn at the first pause and belongs to the run, not to the popup:
// module_reward_add of 2 gives two modules, and the second pause still lists 2 rather than 4. They
// reach the inventory only through Back.
TEST_F(ModeResultTest, BenchmarkBonusDrawsOnceAndPauseBackSavesModulesButNoRecord) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  SetStats(
      {{StatId::stat_common_hp_base, 100}, {StatId::stat_common_hp_rate, 1}, {StatId::module_reward_add, 2}});
  run->player = &p;
  run->gameMode = Enum_GameMode::Mode_Benchmark;
  // Any record write would show here, since the 900 damage dealt below beats the stored 70 in both
  // halves.
  SaveDataManager::instance().SetBenchmarkData(70, 70);
  stats->AddTotalDamage(BigDouble(900));
  Owner& owner = engine::AddComponentTo<Owner>(engine::CreateObject("Controller"));
  engine.Frame();
  const std::size_t before = SavedModules();

  run->OpenPausePopup(owner);
  auto* pause = static_cast<UI_Benchmark_Result*>(run->PausePopup());
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->list_modules.size(), 2u) << "the bonus draws of group 80, listed unsaved";
  EXPECT_EQ(SavedModules(), before);
  pause->PopupClose(265);
  engine.Frame();
  run->OpenPausePopup(owner);
  // Fetched anew, because the popup behind the old pointer has been closed.
  pause = static_cast<UI_Benchmark_Result*>(run->PausePopup());
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->list_modules.size(), 2u) << "a second pause draws nothing more";
  pause->OnClickBack();
  EXPECT_EQ(SavedModules(), before + 2);
  EXPECT_EQ(SaveDataManager::instance().GetBenchmarkData(), Record(70, 70));
  pause->OnClickBack();  // still here (no node scene in the test): nothing is saved twice
  EXPECT_EQ(SavedModules(), before + 2);
}

// A row's weight is its own share plus the correction of its kind: 0+10, 5+3 and 0+0, in total 18.
// Rolls 0 to 9 therefore land on 150 and rolls 10 to 17 on 160. Without corrections only 160 has
// weight, so even roll 0 passes over the first row.
TEST(BenchmarkModulePick, SharesAndKindCorrectionsWeighTheDraw) {
  const std::vector<BenchmarkModuleCandidate> rows = {
      {150, 0, AttackType::Projectile}, {160, 5, AttackType::Common}, {170, 0, AttackType::Electric}};
  BenchmarkShareCorrection c;
  c.Set(AttackType::Projectile, 10);  // projectile unlocked
  c.common = 3;
  EXPECT_EQ(BenchmarkModuleTotal(rows, c), 18);
  EXPECT_EQ(PickBenchmarkModule(rows, c, 0), 150);
  EXPECT_EQ(PickBenchmarkModule(rows, c, 9), 150);
  EXPECT_EQ(PickBenchmarkModule(rows, c, 10), 160);
  EXPECT_EQ(PickBenchmarkModule(rows, c, 17), 160) << "the electric row weighs 0 while locked";
  EXPECT_EQ(PickBenchmarkModule(rows, BenchmarkShareCorrection{}, 0), 160);
  const std::vector<BenchmarkModuleCandidate> zero = {{150, 0, AttackType::Projectile},
                                                      {160, 0, AttackType::Common}};
  EXPECT_EQ(PickBenchmarkModule(zero, {}, 0), 150) << "all weights 0: the first row";
  EXPECT_EQ(PickBenchmarkModule({}, c, 0), std::nullopt);
}

}  // namespace
