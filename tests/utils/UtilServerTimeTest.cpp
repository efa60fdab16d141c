#include "game/HalcyFramework/Utils/UtilServerTime.h"

#include <gtest/gtest.h>

#include "tests/support/ZoneGuard.h"

using engine::DateTime;

namespace {

// The device's universal clock, moved by the test.
DateTime deviceNow;
DateTime ReadDeviceClock() { return deviceNow; }

class UtilServerTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    deviceNow = DateTime(2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc);
    UtilServerTime::SetClock(&ReadDeviceClock);
  }
  void TearDown() override {
    UtilServerTime::SetServerTime(static_cast<double>(deviceNow.ToUnixSeconds()), 0);
    UtilServerTime::SetClock(nullptr);
  }
  ZoneGuard zone_{"XYZ-5:30"};  // half-hour zone east of UTC
};

}  // namespace

TEST_F(UtilServerTimeTest, ServerClockKeepsItsOffsetAndZoneAsTheDeviceClockRuns) {
  EXPECT_EQ(UtilServerTime::GetLocalGMT(), 5);  // whole hours, truncated
  const int64_t device = deviceNow.ToUnixSeconds();

  struct Case {
    const char* name;
    int64_t serverAhead;  // seconds the server's clock is ahead of the device's
    int32_t gmt;
  };
  const Case cases[] = {{"same clock, universal zone", 0, 0},
                        {"server 100 s ahead, zone +3", 100, 3},
                        {"server 2 h behind, zone -8", -7200, -8}};
  for (const Case& c : cases) {
    deviceNow = DateTime::FromUnixSeconds(device);
    const int64_t server = device + c.serverAhead;
    UtilServerTime::SetServerTime(static_cast<double>(server), c.gmt);
    // The server's wall time: its epoch seconds in its own zone.
    EXPECT_EQ(UtilServerTime::NowServerTime(),
              UtilServerTime::ConvertFromUnixTimestamp(static_cast<double>(server), c.gmt))
        << c.name;
    deviceNow = deviceNow.AddSeconds(90);
    EXPECT_EQ(UtilServerTime::NowServerTime(),
              UtilServerTime::ConvertFromUnixTimestamp(static_cast<double>(server + 90), c.gmt))
        << c.name;
    // Stamps read the server's wall time as a device-local one (the device zone is +5:30).
    const int64_t stamp = UtilServerTime::NowServerTimeStamp();
    EXPECT_EQ(stamp, server + 90 + c.gmt * 3600 - 5 * 3600 - 1800) << c.name;
    EXPECT_EQ(UtilServerTime::NowServerTimeStamp(60), stamp + 60) << c.name;
    // A server stamp in the server's zone, and moved by the whole-hour zone difference.
    EXPECT_EQ(UtilServerTime::GetTimeStampToServerTime(0), DateTime(1970, 1, 1, 0, 0, 0).AddHours(c.gmt))
        << c.name;
    EXPECT_EQ(UtilServerTime::GetTimeStampToLocalTime(0), DateTime(1970, 1, 1, 5, 0, 0)) << c.name;
  }
  EXPECT_EQ(UtilServerTime::ConvertFromUnixTimestamp(90.0, 2), DateTime(1970, 1, 1, 2, 1, 30));
}
