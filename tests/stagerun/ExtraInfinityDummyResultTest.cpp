// The extra-stage, infinity and training result popups: what each kind banks into the save
// and records, what Deploy would start, and pause -> Back banking once.
#include "engine/core/ContentRegistry.h"
#include "engine/platform/DataFolder.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/Managers/ModeInfinityManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/SaveData/SaveGroup.h"
#include "game/UI/Screens/UI_Dummy_Result.h"
#include "game/UI/Screens/UI_ExtraStage_Result.h"
#include "game/UI/Screens/UI_Infinity_Result.h"
#include "tests/character/CharacterFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// Ends or pauses a run in each of three modes and compares the saved currency and clear records
// before and after. The fixture registers popup templates under the addresses the run controller
// opens, so a test only sets the mode and the outcome, runs frames and picks up the popup that
// appeared. Save data outlives a single run, so balances are checked as differences, and a loop
// over several cases builds a new run controller for each pass. One test needs no scene and checks
// the gamepad selection rules directly.
struct Owner : engine::Behaviour {};

struct ExtraInfinityDummyResultTest : CharacterFixture {
  TempFolder dir;
  ExtraInfinityDummyResultTest() {
    // Set before any test touches the save, so that what the runs bank lands in the temporary
    // folder.
    engine::DataFolder::SetOverride(dir.path());
    Register<UI_ExtraStage_Result>({IngameManager::GAME_EXTRA_STAGE_CLEAR_POPUP_PATH,
                                    IngameManager::GAME_EXTRA_STAGE_OVER_POPUP_PATH,
                                    IngameManager::GAME_EXTRA_STAGE_PAUSE_POPUP_PATH});
    Register<UI_Infinity_Result>(
        {IngameManager::GAME_INFINITY_OVER_POPUP_PATH, IngameManager::GAME_INFINITY_PAUSE_POPUP_PATH});
    Register<UI_Dummy_Result>({IngameManager::GAME_DUMMY_STAGE_PAUSE_POPUP_PATH});
  }
  // The pause flag, the scene parameters, the templates and the folder override are global and
  // outlive the fixture; left as they are, they would carry over into the next test.
  ~ExtraInfinityDummyResultTest() override {
    TimeScaleHelper::instance()->SetIsPaused(false);
    SceneParameter::instance()->ExtraStageGroupId = 0;
    SceneParameter::instance()->InfinityId = 0;
    engine::ContentRegistry::Clear();
    engine::DataFolder::SetOverride({});
  }
  template <class T>
  static void Register(std::initializer_list<const char*> addresses) {
    // One popup class serves several addresses, and the address alone decides which of them the
    // run opens.
    for (const char* address : addresses)
      engine::ContentRegistry::RegisterTemplate(address, [](engine::GameObject& root) {
        engine::AddRectTransform(root);
        engine::AddComponentTo<T>(root);
      });
  }
  static double Saved(CurrencyType t) { return SaveDataManager::instance().GetCurrency(t).ToDouble(); }
  template <class T>
  T* Result() const {
    // Gives null both when no popup is open and when one of another class is, so the null checks
    // in the tests also prove the popup's type.
    return dynamic_cast<T*>(run->resultPopup.Get());
  }
};

TEST_F(ExtraInfinityDummyResultTest, ExtraStageWinRecordsTheClearOnceAndFailOffersARetry) {
  struct Case {
    bool win;
    bool deployShown;
  };
  // The failed run goes first: the save is shared by both passes, and a clear recorded by the win
  // would make the check that a failure records none come out wrong.
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    PlayerCharacterBehaviour& p = MakePlayer(100);
    run->gameMode = Enum_GameMode::Mode_ExtraStage;
    run->resultGroupId = 20;
    const double before = Saved(CurrencyType::Byte);
    run->AddCurrency(CurrencyType::Byte, 7);
    // The two ways a run ends here: a win is requested through the flag, a loss follows from the
    // player's death.
    if (c.win) run->isWillWin = true;
    else p.isDead = true;
    engine.RunFrames(2);
    auto* popup = Result<UI_ExtraStage_Result>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Saved(CurrencyType::Byte), before + 7) << "banked when it opens";
    EXPECT_EQ(popup->isActiveDeployButton, c.deployShown) << "no next stage after a win";
    EXPECT_EQ(SaveDataManager::instance().IsClearExtraStage(20), c.win);
    if (!c.win) {
      EXPECT_EQ(popup->deployExtraStageGroupId, 20);
    }
    // A fresh run for the next case.
    engine::Destroy(&run->gameObject());
    engine::Destroy(&p.gameObject());
    engine.Frame();
    // The old controller is destroyed, so the fixture's pointer has to move to the new one before
    // the next pass uses it.
    run = &engine::AddComponentTo<IngameManager>(engine::CreateObject("IngameManager"));
    if (c.win) SaveDataManager::instance().SetExtraStageData(20);  // a second clear adds nothing
  }
  EXPECT_EQ(SaveDataManager::instance().GetClearExtraStages().size(), 1u);
  // A stage the table does not know has no result text: logged, and nothing else is held up.
  engine::LogCapture log;
  EXPECT_EQ(UI_ExtraStage_Result::ResultText(999), "");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "No extra stage 999"));
}

TEST_F(ExtraInfinityDummyResultTest, InfinityFailBanksWithoutAClearAndRetriesTheLevel) {
  SceneParameter::instance()->InfinityId = 30;
  ModeInfinityManager::ModeId = ModeInfinityManager::ResolveModeId(30);
  PlayerCharacterBehaviour& p = MakePlayer(100);
  run->gameMode = Enum_GameMode::Mode_Infinity;
  run->isWillWin = true;  // nothing wins this mode
  const double before = Saved(CurrencyType::Bit);
  run->AddCurrency(CurrencyType::Bit, 11);
  engine.Frame();
  // The win request alone decides nothing in this mode; the run stays open until the player's
  // death ends it as a failure.
  EXPECT_FALSE(run->isWin);
  p.isDead = true;
  engine.Frame();
  auto* popup = Result<UI_Infinity_Result>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->resultType, Enum_ResultType::Fail);
  EXPECT_EQ(Saved(CurrencyType::Bit), before);  // the request after isWillWin was ignored
  EXPECT_EQ(popup->deployInfinityId, 30);
  EXPECT_FALSE(SaveDataManager::instance().IsClearInfinity(30));
  EXPECT_EQ(ModeInfinityManager::ResolveModeId(-4), ModeInfinityManager::DEFAULT_INFINITY_ID);
  // ModeId is static, so the default is put back for the tests that follow.
  ModeInfinityManager::ModeId = ModeInfinityManager::DEFAULT_INFINITY_ID;
}

TEST(ModeResultSelection, GamepadIndexAndSubmit) {
  using C = UI_ModeStageResult::Choice;
  struct Case {
    int index, step;
    bool deploy;
    int next;
    C submitted;  // submit at `next`
  };
  // Index -1 means nothing is selected yet, and the first move lands on 0. With Deploy shown, 0 is
  // Deploy and 1 is Back, and moves stop at either end: 1 + 1 stays 1. Without Deploy, Back is the
  // only choice and sits at 0.
  const Case cases[] = {{-1, 1, true, 0, C::Deploy}, {0, 1, true, 1, C::Back},    {1, 1, true, 1, C::Back},
                        {1, -1, true, 0, C::Deploy}, {0, -1, true, 0, C::Deploy}, {-1, 1, false, 0, C::Back},
                        {0, 1, false, 0, C::Back}};
  for (const Case& c : cases) {
    const int next = UI_ModeStageResult::NavigateIndex(c.index, c.step, c.deploy);
    EXPECT_EQ(next, c.next) << c.index << " " << c.step << " " << c.deploy;
    EXPECT_EQ(UI_ModeStageResult::SubmitChoice(next, c.deploy), c.submitted);
  }
  EXPECT_EQ(UI_ModeStageResult::SubmitChoice(-1, true), C::None) << "nothing before the first move";
  EXPECT_EQ(UI_ModeStageResult::SubmitChoice(-1, false), C::None);
}

TEST_F(ExtraInfinityDummyResultTest, PausedRunsBankOnlyOnBackAndOnce) {
  struct Case {
    Enum_GameMode mode;
    // A pointer to member lets one loop check a different scene parameter for each mode.
    std::int32_t SceneParameter::*parameter;  // cleared by Back, or none
  };
  const Case cases[] = {{Enum_GameMode::Mode_ExtraStage, &SceneParameter::ExtraStageGroupId},
                        {Enum_GameMode::Mode_Infinity, &SceneParameter::InfinityId},
                        {Enum_GameMode::Mode_Dummy, nullptr}};
  for (const Case& c : cases) {
    PlayerCharacterBehaviour& p = MakePlayer(100);
    run->gameMode = c.mode;
    // A value other than 0 is needed here, or the check that Back cleared the parameter would pass
    // without Back doing anything.
    if (c.parameter) SceneParameter::instance()->*c.parameter = 40;
    Owner& owner = engine::AddComponentTo<Owner>(engine::CreateObject("Controller"));
    const double before = Saved(CurrencyType::Bit);
    run->AddCurrency(CurrencyType::Bit, 9);
    run->OpenPausePopup(owner);
    auto* pause = dynamic_cast<UI_ModeStageResult*>(run->PausePopup());
    ASSERT_NE(pause, nullptr) << static_cast<int>(c.mode);
    EXPECT_TRUE(TimeScaleHelper::instance()->IsPaused());
    EXPECT_EQ(Saved(CurrencyType::Bit), before) << "nothing saved while paused";
    pause->OnClickBack();  // the node scene is missing: the stage stays
    pause->OnClickBack();
    // Two clicks add 9 and not 18: the first banks the run, and the second finds it banked
    // already.
    EXPECT_EQ(Saved(CurrencyType::Bit), before + 9) << static_cast<int>(c.mode);
    if (c.parameter) {
      EXPECT_EQ(SceneParameter::instance()->*c.parameter, 0);
    }
    EXPECT_TRUE(run->IsRunBanked());
    pause->PopupClose(0);
    engine.RunFrames(2);
    // Closing the popup lifts the pause; the next pass depends on that, as it expects its own
    // popup to be what stops the time.
    EXPECT_FALSE(TimeScaleHelper::instance()->IsPaused());
    // Banking happens once per run, so the next mode needs a controller that has not banked yet.
    engine::Destroy(&run->gameObject());
    engine::Destroy(&p.gameObject());
    engine::Destroy(&owner.gameObject());
    engine.Frame();
    run = &engine::AddComponentTo<IngameManager>(engine::CreateObject("IngameManager"));
  }
}

}  // namespace
