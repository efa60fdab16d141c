// The currency rows: the shared amount row and the hub's held balance, which appears once a
// currency has been held and then stays.
#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "engine/ui/Text.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/Currency/UI_Currency_HaveData.h"
#include "game/UI/Currency/UI_Data_Slot.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/TempFolder.h"

namespace {

// Each test gets its own data folder, and the save manager is a shared singleton, so the
// constructor redirects the folder before Initialize runs. The destructor body clears the override
// while the temporary folder still exists, because members are destroyed after it.
struct CurrencyRowsTest : CanvasFixture {
  TempFolder dir;
  CurrencyRowsTest() {
    engine::DataFolder::SetOverride(dir.path());
    SaveDataManager::instance().Initialize();
  }
  ~CurrencyRowsTest() override { engine::DataFolder::SetOverride({}); }

  // Builds a held-balance row with its value label as a child. The returned row can already be
  // inactive: Refresh hides a currency that has never been held, as the Byte test expects.
  UI_Currency_HaveData& Row(CurrencyType type) {
    engine::GameObject& host = engine::CreateUIObject("Row");
    engine::Text& value =
        engine::AddComponentTo<engine::Text>(engine::CreateUIObject("Value", &engine::TransformOf(host)));
    // The host stays inactive until the currency type and label are assigned, so nothing that
    // activation triggers sees a half-filled row.
    engine::SetActive(host, false);
    auto& row = engine::AddComponentTo<UI_Currency_HaveData>(host);
    row.currencyType = type;
    row.t_CurrencyValue = &value;
    engine::SetActive(host, true);
    row.Refresh();
    return row;
  }
};

// The two formats differ on purpose here: the slot puts a space after the x, the held balance does
// not.
TEST(CurrencyText, GroupsThousands) {
  EXPECT_EQ(UI_Data_Slot::ValueText(1234567), "x 1,234,567");
  EXPECT_EQ(UI_Data_Slot::ValueText(0), "x 0");
  EXPECT_EQ(UI_Currency_HaveData::ValueText(1234), "x1,234");
}

TEST_F(CurrencyRowsTest, AHeldCurrencyAppearsAndStaysAtZero) {
  SaveDataManager& saves = SaveDataManager::instance();
  UI_Currency_HaveData& byte = Row(CurrencyType::Byte);
  EXPECT_FALSE(engine::ActiveSelf(byte.gameObject()));
  saves.AddCurrency(CurrencyType::Byte, 5);
  byte.Refresh();
  EXPECT_TRUE(engine::ActiveSelf(byte.gameObject()));
  EXPECT_EQ(byte.t_CurrencyValue->text(), "x5");
  EXPECT_TRUE(saves.GetCurrencyVisible(CurrencyType::Byte));
  // 5 - 5 brings the balance back to 0. The row must stay because visibility follows having been
  // held, not the current amount.
  saves.AddCurrency(CurrencyType::Byte, -5);
  byte.Refresh();
  EXPECT_TRUE(engine::ActiveSelf(byte.gameObject()));
  EXPECT_EQ(byte.t_CurrencyValue->text(), "x0");

  // Bit shows from the start, at 0 too.
  EXPECT_TRUE(engine::ActiveSelf(Row(CurrencyType::Bit).gameObject()));
}

TEST_F(CurrencyRowsTest, AResultRowShowsTheCurrencyAndAmount) {
  engine::GameObject& host = engine::CreateUIObject("Slot");
  auto& slot = engine::AddComponentTo<UI_Data_Slot>(host);
  slot.t_dataName =
      &engine::AddComponentTo<engine::Text>(engine::CreateUIObject("Name", &engine::TransformOf(host)));
  slot.t_dataValue =
      &engine::AddComponentTo<engine::Text>(engine::CreateUIObject("Value", &engine::TransformOf(host)));
  ASSERT_TRUE(slot.SetData(CurrencyType::Cache, 1500));
  EXPECT_EQ(slot.t_dataValue->text(), "x 1,500");
  EXPECT_FALSE(slot.t_dataName->text().empty());
  EXPECT_TRUE(slot.IsInit());
}

// A HUD row is told its total every time it changes anywhere; it writes only real changes,
// and repairs a label something else overwrote.
TEST_F(CurrencyRowsTest, AHudRowRewritesItsAmountOnlyWhenItChanges) {
  engine::GameObject& host = engine::CreateUIObject("Slot");
  auto& slot = engine::AddComponentTo<UI_Data_Slot>(host);
  slot.t_dataValue =
      &engine::AddComponentTo<engine::Text>(engine::CreateUIObject("Value", &engine::TransformOf(host)));
  // The map is empty, so Bit has no entry and the row starts at "x 0". The name label is left
  // unset, and InitData still succeeds.
  OrderedMap<CurrencyType, int> run;
  ASSERT_TRUE(slot.InitData(CurrencyType::Bit, &run));
  EXPECT_EQ(slot.t_dataValue->text(), "x 0");
  // Setting up may itself write the label, so later counts are taken relative to this one.
  const int afterInit = slot.ValueWrites();
  for (int i = 0; i < 3; ++i) slot.SetValue(0);
  EXPECT_EQ(slot.ValueWrites(), afterInit);
  // Going from 0 to 1234 costs one write; repeating 1234 adds none.
  slot.SetValue(1234);
  slot.SetValue(1234);
  EXPECT_EQ(slot.t_dataValue->text(), "x 1,234");
  EXPECT_EQ(slot.ValueWrites(), afterInit + 1);
  // This bypasses SetValue, so the write counter does not move. The same 1234 must then be written
  // again, giving two writes in total: one change and one repair.
  slot.t_dataValue->SetText("tampered");
  slot.SetValue(1234);
  EXPECT_EQ(slot.t_dataValue->text(), "x 1,234");
  EXPECT_EQ(slot.ValueWrites(), afterInit + 2);
}

}  // namespace
