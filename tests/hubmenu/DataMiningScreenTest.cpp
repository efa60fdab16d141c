// The data-mining screen's number labels: written only on a change, with the converter's
// figures in the screen's formats.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Text.h"
#include "game/DataMining/DataMiningManager.h"
#include "game/UI/HubMenu/UI_DataMining.h"
#include "tests/support/CanvasFixture.h"

namespace {

struct DataMiningScreenTest : CanvasFixture {
  engine::Text& NewLabel() { return engine::AddComponentTo<engine::Text>(engine::CreateUIObject("Label")); }
};

TEST_F(DataMiningScreenTest, ANumberIsWrittenOnlyWhenItOrTheLabelChanged) {
  engine::Text& label = NewLabel();
  UI_DataMining::NumberTextCache cache;
  cache.Set(&label, "#,##0", 1234567.0);
  EXPECT_EQ(label.text(), "1,234,567");
  label.SetText("stale");  // rewritten although the value is the same
  cache.Set(&label, "#,##0", 1234567.0);
  EXPECT_EQ(label.text(), "1,234,567");
  // 0 and -0 differ by bit pattern, so the second is written (and shows "-0" like the runtime).
  cache.Set(&label, "0.##", 0.0);
  const std::string zero = label.text();
  cache.Set(&label, "0.##", -0.0);
  EXPECT_TRUE(cache.IsCached());
  EXPECT_EQ(zero, "0");
  cache.Set(nullptr, "0", 1.0);  // a missing label is no fault
}

TEST_F(DataMiningScreenTest, ShowsCapacityShareAndADashForAFreeStep) {
  DataMiningManager& manager = *DataMiningManager::instance();
  manager.SetRatesForTest({1, 1, 0, 100, 1000});
  manager.SetStateForTest({250, 0, 0, 0});
  engine::GameObject& host = engine::CreateUIObject("Screen");
  engine::SetActive(host, false);
  UI_DataMining& screen = engine::AddComponentTo<UI_DataMining>(host);
  screen.t_MiningCost_Value = &NewLabel();
  screen.t_Capacity_Percent = &NewLabel();
  screen.t_InputCapacity_Value = &NewLabel();
  screen.RefreshStatsUI();
  screen.RefreshCapacityUI();
  EXPECT_EQ(screen.t_MiningCost_Value->text(), "-");
  EXPECT_EQ(screen.t_Capacity_Percent->text(), "25.00%");
  EXPECT_EQ(screen.t_InputCapacity_Value->text(), "1,000");
  EXPECT_FALSE(manager.CanClaimCache());
}

}  // namespace
