/*
 * Checks a date-time stored as a count of 100 ns ticks from the start of year 1 together with a
 * kind: UTC, local or unspecified. The cases go from calendar fields to ticks and back, through
 * Unix time and zone conversion, and from text to ISO form. The zone test sets its own time zone
 * first, since its results would otherwise depend on the machine.
 */
#include "engine/runtime/DateTime.h"

#include <gtest/gtest.h>

#include "tests/support/ZoneGuard.h"

#include <cstdlib>
#include <ctime>
#include <string>

using engine::DateTime;
using engine::DateTimeKind;

TEST(DateTime, CalendarFieldsAndTicksAgree) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
    int64_t ticks;
  };
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 0},
      {1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks},
      {2000, 2, 29, 12, 30, 15, 250, 630'874'242'152'500'000},
      {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9'999},
  };
  // A millisecond is 10,000 ticks, so the last row, at 999 ms, falls 9,999 ticks short of the
  // maximum.
  for (const Case& c : cases) {
    DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
    EXPECT_EQ(t.Ticks(), c.ticks) << c.y;
    EXPECT_EQ(t.Year(), c.y);
    EXPECT_EQ(t.Month(), c.mo);
    EXPECT_EQ(t.Day(), c.d);
    EXPECT_EQ(t.Hour(), c.h);
    EXPECT_EQ(t.Minute(), c.mi);
    EXPECT_EQ(t.Second(), c.s);
    EXPECT_EQ(t.Millisecond(), c.ms);
  }
  EXPECT_EQ(DateTime(2001, 2, 29).Ticks(), 0);  // not a leap year: the minimum date-time
  EXPECT_EQ(DateTime(-5).Ticks(), 0);           // ticks clamp
  EXPECT_EQ(DateTime::MaxValue().AddDays(3).Ticks(), DateTime::MaxTicks);
  EXPECT_EQ(DateTime(2020, 1, 1).AddSeconds(1.5).Millisecond(), 500);
}

TEST(DateTime, UnixSecondsAndZoneConversion) {
  // POSIX zone strings count hours west of UTC, which is why nine hours east is written as -9.
  ZoneGuard zone("XYZ-9");  // nine hours east of UTC, no daylight saving
  DateTime utc = DateTime::FromUnixSeconds(1'700'000'000);
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc.ToString(), "2023-11-14 22:13:20");
  EXPECT_EQ(utc.ToUnixSeconds(), 1'700'000'000);

  DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  // Subtraction works on the stored ticks and ignores the kinds, so the same instant in two zones
  // differs by the offset.
  EXPECT_EQ(local - utc, 9 * DateTime::TicksPerHour);
  EXPECT_EQ(local.ToUnixSeconds(), 1'700'000'000);  // the same instant
  EXPECT_EQ(local.ToUniversalTime(), utc);
  // A time that is already local is returned as it is, not shifted a second time.
  EXPECT_EQ(local.ToLocalTime(), local);
  // An unspecified time reads as local for the universal conversion and as
  // universal for the local one.
  DateTime wall = DateTime::SpecifyKind(local, DateTimeKind::Unspecified);
  EXPECT_EQ(wall.ToUniversalTime(), utc);
  EXPECT_EQ(wall.ToUnixSeconds(), 1'700'000'000);
  EXPECT_EQ(DateTime::SpecifyKind(utc, DateTimeKind::Unspecified).ToLocalTime(), local);

  EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToUnixSeconds(), -1);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToUnixSeconds(), -1);  // rounds down
  DateTime now = DateTime::UtcNow();
  DateTime localNow = DateTime::Now();
  // The clock is read twice, so the two values may differ slightly; a second is allowed.
  EXPECT_LT(std::abs(localNow.ToUniversalTime() - now), DateTime::TicksPerSecond);
}

TEST(DateTime, ParseReadsTheInvariantForms) {
  struct Case {
    const char* text;
    bool ok;
    const char* iso;
  };
  const Case cases[] = {
      {"2024-03-05", true, "2024-03-05T00:00:00.0000000"},
      {"2024-03-05 07:08:09", true, "2024-03-05T07:08:09.0000000"},
      {"2024-03-05T07:08:09.1234567Z", true, "2024-03-05T07:08:09.1234567Z"},
      {"03/05/2024 07:08", true, "2024-03-05T07:08:00.0000000"},
      {"2024-02-30", false, ""},
      {"2024-03-05 25:00", false, ""},
      {"yesterday", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    auto parsed = DateTime::Parse(c.text);
    // Stops the test on a mismatch, because the lines below read the parsed value. The ISO text
    // ends in Z for UTC input and has no suffix when the text names no zone.
    ASSERT_EQ(parsed.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(parsed->ToIsoString(), c.iso) << c.text;
    }
  }
}
