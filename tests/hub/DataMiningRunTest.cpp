// The converter in the built game, read back with the save tool: the catch-up for an hour
// away in the first frame, deposits by hold, a claim, and the capacity limit.
#include <cmath>
#include <ctime>
#include <string>

#include "tests/hub/HubRun.h"

namespace {

constexpr const char* kMiningButton = "970 680";
constexpr const char* kHoldButton = "710 270";
constexpr const char* kClaimButton = "910 270";

// "yyyy-MM-ddTHH:mm:ss.0000000Z", `secondsAgo` before now.
std::string UtcAgo(long secondsAgo) {
  const std::time_t t = std::time(nullptr) - secondsAgo;
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.0000000Z", &utc);
  return text;
}

class DataMiningRun : public HubRun {
 protected:
  void SetUp() override {
    // The first speed node: 0.5 ticks a second, yield 1, cost 10, 100 per Cache, room for 2,000.
    Save("node", R"({"3010": [{"groupId": 3010, "dataId": 301001}]})");
  }
};

TEST_F(DataMiningRun, AnHourAwayYieldsTheHoursTicksInTheFirstFrame) {
  // More deposited than the maximum (a lowered maximum does not clamp what is in).
  Save("datamining", R"({"inputCapacityNow": 100000.0, "lastSaveTime": ")" + UtcAgo(3600) + R"("})");
  ASSERT_EQ(Play("2 quit\n", 10), "0\n") << State("game.log");
  const auto mined = Dump("datamining");
  ASSERT_TRUE(mined.is_object()) << mined;
  // 0.5 ticks a second for 3600 s (and the second or two the run took to start).
  const double spent = 100000.0 - mined["inputCapacityNow"].get<double>();
  const double ticks = spent / 10;
  EXPECT_GE(ticks, 1800);
  EXPECT_LE(ticks, 1810);
  EXPECT_EQ(ticks, std::floor(ticks));
  EXPECT_EQ(mined["cacheToClaim"].get<double>() * 100 + mined["generatedDataNow"].get<double>(), ticks);
  EXPECT_EQ(mined["cacheToClaim"], 18.0);
  EXPECT_LT(mined["miningTimer"].get<double>(), 2.0);
  EXPECT_EQ(ErrorLines(), "");
}

TEST_F(DataMiningRun, AClockSetBackCatchesUpNothing) {
  Save("datamining", R"({"inputCapacityNow": 500.0, "lastSaveTime": ")" + UtcAgo(-86400) + R"("})");
  ASSERT_EQ(Play("2 quit\n", 10), "0\n");
  EXPECT_EQ(Dump("datamining")["inputCapacityNow"], 500.0);
}

TEST_F(DataMiningRun, HoldingDepositsAShareOfBitsAndAClaimPaysWholeCaches) {
  Save("currency", R"({"10": {"enumId": 10, "currencyValue": 1000.0}, "40": {"enumId": 40, "currencyValue": 3.0}})");
  Save("datamining", R"({"cacheToClaim": 7.0, "lastSaveTime": ")" + UtcAgo(0) + R"("})");
  const std::string script = Click(20, kMiningButton) + "60 mouse move " + kHoldButton +
                             "\n62 mouse down left\n150 mouse up left\n" + Click(160, kClaimButton) + "200 quit\n";
  ASSERT_EQ(Play(script, 220), "0\n") << State("game.log");
  const auto currency = Dump("currency");
  const auto mined = Dump("datamining");
  const double bits = currency["10"]["currencyValue"].get<double>();
  // Each step moves 1 % of the held Bits (at least 1); what is in covers at least what was taken
  // less the rounding of each step, and mining spends 10 a tick.
  EXPECT_LT(bits, 1000.0);
  EXPECT_GT(bits, 800.0);
  EXPECT_GT(mined["inputCapacityNow"].get<double>(), 0.0);
  EXPECT_EQ(currency["40"]["currencyValue"], 10.0);
  EXPECT_EQ(mined["cacheToClaim"], 0.0);
  EXPECT_EQ(ErrorLines(), "");
}

TEST_F(DataMiningRun, ADepositStopsAtTheCapacity) {
  Save("currency", R"({"10": {"enumId": 10, "currencyValue": 100000.0}})");
  // Saved a minute "ahead", so the launch itself catches nothing up.
  Save("datamining", R"({"inputCapacityNow": 1990.0, "lastSaveTime": ")" + UtcAgo(-60) + R"("})");
  const std::string script =
      Click(20, kMiningButton) + "60 mouse move " + kHoldButton + "\n62 mouse down left\n100 mouse up left\n105 quit\n";
  ASSERT_EQ(Play(script, 120), "0\n");
  // 1 % of the Bits is 1,000 but only 10 fit; the second step finds no room (the first
  // mining tick, 2 s in, has not come yet).
  EXPECT_EQ(Dump("datamining")["inputCapacityNow"], 2000.0);
  EXPECT_EQ(Dump("currency")["10"]["currencyValue"], 100000.0 - 10.0);
}

}  // namespace
