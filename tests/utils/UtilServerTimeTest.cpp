#include "game/HalcyFramework/Utils/UtilServerTime.h"

#include <gtest/gtest.h>

#include "tests/support/ZoneGuard.h"

#include <cstdlib>
#include <ctime>
#include <string>

using engine::DateTime;

TEST(UtilServerTime, FollowsTheServerClockAndZone) {
  ZoneGuard zone("XYZ-5:30");  // half-hour zone east of UTC
  EXPECT_EQ(UtilServerTime::GetLocalGMT(), 5);
  EXPECT_EQ(UtilServerTime::ConvertFromUnixTimestamp(90.0, 2), DateTime(1970, 1, 1, 2, 1, 30));

  int64_t now = DateTime::UtcNow().ToUnixSeconds();
  UtilServerTime::SetServerTime(static_cast<double>(now), 0);
  // The epoch carries no zone, so the server clock reads the device's universal time.
  int64_t drift = UtilServerTime::NowServerTime() -
                  DateTime::SpecifyKind(DateTime::UtcNow(), engine::DateTimeKind::Local);
  EXPECT_LT(std::abs(drift), 2 * DateTime::TicksPerSecond);

  UtilServerTime::SetServerTime(static_cast<double>(now), 3);
  drift = UtilServerTime::NowServerTime() - DateTime::UtcNow().AddHours(3);
  EXPECT_LT(std::abs(drift), 2 * DateTime::TicksPerSecond);
  EXPECT_EQ(UtilServerTime::GetTimeStampToServerTime(0), DateTime(1970, 1, 1, 3, 0, 0));
  // Server zone +3 against the device's whole-hour +5: two hours back.
  EXPECT_EQ(UtilServerTime::GetTimeStampToLocalTime(0), DateTime(1970, 1, 1, 5, 0, 0));
  int64_t stamp = UtilServerTime::NowServerTimeStamp();
  EXPECT_EQ(UtilServerTime::NowServerTimeStamp(60) - stamp, 60);

  UtilServerTime::SetServerTime(static_cast<double>(now), 0);
}
