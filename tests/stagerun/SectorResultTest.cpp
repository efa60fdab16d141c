// The sector result popup: what each kind banks into the save, pause -> Deploy resumes,
// pause -> Back banks once and ends the run's counting, and the next-sector rule.
#include "engine/core/ContentRegistry.h"
#include "engine/platform/DataFolder.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/Screens/UI_Sector_Result.h"
#include "tests/character/CharacterFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// An empty behaviour that gives the test a distinct owner: its input script is registered under
// this object, and the pause popup is opened on its behalf.
struct Owner : engine::Behaviour {};

struct SectorResultTest : CharacterFixture {
  TempFolder dir;
  SectorResultTest() {
    // The override is in place before any test body runs, so what a popup banks lands in the
    // temporary folder.
    engine::DataFolder::SetOverride(dir.path());
    // Both popup addresses get the same bare object, a rect transform with UI_Sector_Result, which
    // is why the tests may cast whatever popup the run opens to that type.
    for (const char* address :
         {IngameManager::GAME_SECTOR_OVER_POPUP_PATH, IngameManager::GAME_SECTOR_PAUSE_POPUP_PATH})
      engine::ContentRegistry::RegisterTemplate(address, [](engine::GameObject& root) {
        engine::AddRectTransform(root);
        engine::AddComponentTo<UI_Sector_Result>(root);
      });
    // Both the pause popup and the fail popup must offer this same sector for deployment, so the
    // tests below expect 12 from each.
    SceneParameter::instance()->SectorId = 12;
  }
  // The pause flag, the templates and the folder override are global and outlive the fixture, so a
  // test that ends paused would otherwise stop time for the next one. The body runs before dir is
  // destroyed, so the override is gone while its folder still exists.
  ~SectorResultTest() override {
    TimeScaleHelper::instance()->SetIsPaused(false);
    engine::ContentRegistry::Clear();
    engine::DataFolder::SetOverride({});
  }
  // Reads the save through the shared manager. The tests compare differences against an earlier
  // reading, since that manager may already hold an amount, and small whole numbers compare
  // exactly as doubles.
  static double Saved(CurrencyType t) { return SaveDataManager::instance().GetCurrency(t).ToDouble(); }
};

TEST_F(SectorResultTest, PauseDeployResumesAndBackBanksOnce) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  run->player = &p;
  Owner& owner = engine::AddComponentTo<Owner>(engine::CreateObject("Controller"));
  HalcyInputManager& input = *HalcyInputManager::instance();
  input.RegisterInputScript(&owner);
  input.SetInputScriptActive(&owner, true);
  for (int i = 0; i < 6; ++i) engine.Frame();
  const double bitBefore = Saved(CurrencyType::Bit);
  run->AddCurrency(CurrencyType::Bit, 40);

  // Pause, then Deploy: resumed, nothing saved, the tally untouched.
  run->OpenPausePopup(owner);
  auto* pause = static_cast<UI_Sector_Result*>(run->PausePopup());
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(TimeScaleHelper::instance()->IsPaused());
  EXPECT_EQ(pause->deploySectorId, 12);
  pause->OnClickDeploy();
  // The checks wait several frames, so the popup need not be gone, nor the owner's input back, in
  // the same frame as the click.
  for (int i = 0; i < 8; ++i) engine.Frame();
  EXPECT_FALSE(TimeScaleHelper::instance()->IsPaused());
  EXPECT_EQ(run->PausePopup(), nullptr);
  EXPECT_TRUE(input.IsInputScriptActive(&owner));
  EXPECT_EQ(Saved(CurrencyType::Bit), bitBefore);
  // The 40 must still be in the tally here, because the Back further down is expected to bank
  // exactly that amount.
  EXPECT_EQ(run->Currency(CurrencyType::Bit), 40);

  // Pause, then Back: banked once; the node scene is missing, so the stage stays, but the
  // run neither counts nor ends any more, and a second Back adds nothing.
  run->OpenPausePopup(owner);
  pause = static_cast<UI_Sector_Result*>(run->PausePopup());
  ASSERT_NE(pause, nullptr);
  pause->OnClickBack();
  // No frame has run since the click, so the banking has to happen inside OnClickBack itself.
  EXPECT_EQ(Saved(CurrencyType::Bit), bitBefore + 40);
  EXPECT_EQ(SceneParameter::instance()->SectorId, 0);
  EXPECT_TRUE(run->IsRunBanked());
  // The pointer is still usable because no frame has passed since the first click.
  pause->OnClickBack();
  // With the run banked, five more Bit and a dead player must both be ignored: the save stays at
  // +40, not +45 or +85, and the death opens no game over.
  run->AddCurrency(CurrencyType::Bit, 5);
  p.isDead = true;
  engine.Frame();
  EXPECT_EQ(Saved(CurrencyType::Bit), bitBefore + 40);
  EXPECT_FALSE(run->isGameOver);
}

TEST_F(SectorResultTest, FailBanksAndRetriesTheSameSector) {
  PlayerCharacterBehaviour& p = MakePlayer(100);
  run->player = &p;
  engine.Frame();
  const double before = Saved(CurrencyType::Byte);
  run->AddCurrency(CurrencyType::Byte, 7);
  // Setting the flag is enough: the run notices the death in the next frame, opens the fail popup
  // and banks the tally without a button press.
  p.isDead = true;
  engine.Frame();
  auto* fail = static_cast<UI_Sector_Result*>(run->resultPopup.Get());
  ASSERT_NE(fail, nullptr);
  EXPECT_EQ(fail->resultType, Enum_ResultType::Fail);
  EXPECT_EQ(Saved(CurrencyType::Byte), before + 7);
  EXPECT_TRUE(fail->isActiveDeployButton);
  EXPECT_EQ(fail->deploySectorId, 12);
  // The tally is emptied once it is in the save, so the same 7 Byte cannot be added a second time.
  EXPECT_TRUE(run->dict_Currency.empty());
  SceneParameter::instance()->SectorId = -3;
  EXPECT_EQ(UI_Sector_Result::CurrentSectorId(), UI_Sector_Result::DEFAULT_SECTOR_ID) << "negative: unset";
}

// The rows list the currencies in the order the run first collected them, not by id; rows
// left over stay hidden.
TEST_F(SectorResultTest, RowsFollowTheOrderOfCollection) {
  engine::ContentRegistry::Clear();  // this test's fail popup has four bare rows
  engine::ContentRegistry::RegisterTemplate(
      IngameManager::GAME_SECTOR_OVER_POPUP_PATH, [](engine::GameObject& root) {
        engine::AddRectTransform(root);
        auto& popup = engine::AddComponentTo<UI_Sector_Result>(root);
        // Four rows for the three currencies collected below, so exactly one must end up hidden.
        for (int i = 0; i < 4; ++i) {
          engine::GameObject& row = engine::CreateUIObject("Row", &engine::TransformOf(root));
          auto& slot = engine::AddComponentTo<UI_Data_Slot>(row);
          slot.t_dataValue = &engine::AddComponentTo<engine::Text>(
              engine::CreateUIObject("Value", &engine::TransformOf(row)));
          popup.list_DataSlot.emplace_back(&slot);
        }
      });
  PlayerCharacterBehaviour& p = MakePlayer(100);
  run->player = &p;
  engine.Frame();
  // Byte, RAM, Bit is the order of first collection. The second Byte joins its existing entry, 3 +
  // 2 = 5, and does not move it, and the RAM added by force takes its place like the others.
  run->AddCurrency(CurrencyType::Byte, 3);
  run->AddForceCurrency(CurrencyType::RAM, 1);
  run->AddCurrency(CurrencyType::Bit, 9);
  run->AddCurrency(CurrencyType::Byte, 2);
  p.isDead = true;
  engine.Frame();
  auto* popup = static_cast<UI_Sector_Result*>(run->resultPopup.Get());
  ASSERT_NE(popup, nullptr);
  std::vector<std::pair<CurrencyType, std::string>> rows;
  // Only active rows are gathered, so a leftover row left visible would make the list longer and
  // fail the comparison.
  for (const auto& row : popup->list_DataSlot)
    if (engine::ActiveSelf(row->gameObject()))
      rows.emplace_back(row->GetCurrencyType(), row->t_dataValue->text());
  EXPECT_EQ(rows, (std::vector<std::pair<CurrencyType, std::string>>{
                      {CurrencyType::Byte, "x 5"}, {CurrencyType::RAM, "x 1"}, {CurrencyType::Bit, "x 9"}}));
}

TEST(SectorResultRules, NextSectorIsTheFirstHigherIdOneStageOn) {
  // Each pair is a sector id and its stage. From 10 on stage 1, 11 is higher but on the same
  // stage, so 20 is the answer; from 30 there is no stage 4, hence no value.
  const std::vector<std::pair<int, int>> rows = {{10, 1}, {5, 2}, {11, 1}, {20, 2}, {21, 2}, {30, 3}};
  EXPECT_EQ(UI_Sector_Result::NextSectorId(rows, 10), 20) << "5 has the stage but a lower id";
  EXPECT_EQ(UI_Sector_Result::NextSectorId(rows, 21), 30);
  EXPECT_EQ(UI_Sector_Result::NextSectorId(rows, 30), std::nullopt) << "last sector";
  EXPECT_EQ(UI_Sector_Result::NextSectorId(rows, 99), std::nullopt) << "unknown sector";
}

}  // namespace
