#include "game/Stat/StatValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/platform/Log.h"

namespace {

struct Expect {
  double raw;
  double floor;
  bool floorInForce;
  double reads;
};

void ExpectStat(const StatValue& v, const Expect& e) {
  EXPECT_DOUBLE_EQ(v.rawValue.ToDouble(), e.raw);
  EXPECT_DOUBLE_EQ(v.minValue.ToDouble(), e.floor);
  EXPECT_EQ(v.isMinValueSet, e.floorInForce);
  EXPECT_DOUBLE_EQ(v.Value().ToDouble(), e.reads);
}

TEST(StatValue, EffectiveValueIsRawLiftedToFloorWhenInForce) {
  ExpectStat(StatValue(1.0, 0.5, false), {0.5, 1.0, true, 1.0});
  ExpectStat(StatValue(1.0, 3.0, false), {3.0, 1.0, true, 3.0});  // no ceiling
  ExpectStat(StatValue(BigDouble(-2.0)), {-2.0, 0.0, false, -2.0});
  ExpectStat(StatValue(5.0, -1.0, false, false), {-1.0, 5.0, false, -1.0});

  StatValue nan(1.0, std::numeric_limits<double>::quiet_NaN(), false);
  EXPECT_TRUE(std::isnan(nan.Value().ToDouble()));

  StatValue writable(1.0, 0.5, true);
  writable.Value(BigDouble(7.0));
  EXPECT_DOUBLE_EQ(writable.rawValue.ToDouble(), 7.0);
  EXPECT_TRUE(writable.isMinValueSet);
  EXPECT_TRUE(writable.isPercent);

  StatValue floorOnly(BigDouble(-3.0));
  floorOnly.MinValue(BigDouble(2.0));  // replacing the floor does not put it in force
  EXPECT_DOUBLE_EQ(floorOnly.Value().ToDouble(), -3.0);
  floorOnly.SetMinValue(BigDouble(2.0));
  EXPECT_DOUBLE_EQ(floorOnly.Value().ToDouble(), 2.0);
}

TEST(StatValue, SumsCarryTheLeftFloorElseTheRightAndPutItInForce) {
  // (raw -5) + (raw 2): the right's floor zero comes into force, so it reads 0, not -3.
  ExpectStat(StatValue(BigDouble(-5.0)) + StatValue(BigDouble(2.0)), {-3.0, 0.0, true, 0.0});
  ExpectStat(StatValue(1.0, 0.5, false) + StatValue(BigDouble(2.0)), {2.5, 1.0, true, 2.5});
  ExpectStat(StatValue(BigDouble(2.0)) + StatValue(1.0, 0.5, false), {2.5, 1.0, true, 2.5});
  // The operands' floors are not applied before combining: 0.5 + 0.5, not 1 + 1.
  ExpectStat(StatValue(1.0, 0.5, false) + StatValue(1.0, 0.5, false), {1.0, 1.0, true, 1.0});
  ExpectStat(StatValue(1.0, 4.0, false) - StatValue(BigDouble(3.5)), {0.5, 1.0, true, 1.0});
  ExpectStat(StatValue(BigDouble(3.0)) * StatValue(2.0, 4.0, false, false), {12.0, 2.0, true, 12.0});
  ExpectStat(StatValue(BigDouble(3.0)) / StatValue(BigDouble(4.0)), {0.75, 0.0, true, 0.75});

  // With a plain number the number itself becomes the floor when none is in force.
  ExpectStat(StatValue(BigDouble(3.0)) + BigDouble(1.0), {4.0, 1.0, true, 4.0});
  ExpectStat(StatValue(BigDouble(3.0)) - BigDouble(5.0), {-2.0, 5.0, true, 5.0});
  ExpectStat(StatValue(0.0, 3.0, false) * BigDouble(2.0), {6.0, 0.0, true, 6.0});
}

TEST(StatValue, PercentFlagSpreadsThroughSumsAndShowsInText) {
  const StatValue percent(BigDouble(15.0), true);
  const StatValue plain(BigDouble(5.0));
  EXPECT_TRUE((percent + plain).isPercent);
  EXPECT_TRUE((plain + percent).isPercent);
  EXPECT_FALSE((plain + plain).isPercent);
  EXPECT_TRUE((percent * BigDouble(2.0)).isPercent);
  EXPECT_FALSE((plain * BigDouble(2.0)).isPercent);

  EXPECT_EQ((plain + percent).ToString().back(), '%');
  EXPECT_NE(plain.ToString().back(), '%');
  EXPECT_EQ(StatValue(BigDouble(15.0), true).ToString("F2"), "15.00%");

  EXPECT_DOUBLE_EQ(StatValue(BigDouble(50.0), true).GetPercentValue().ToDouble(), 0.5);
  EXPECT_DOUBLE_EQ(StatValue(BigDouble(50.0), false).GetPercentValue().ToDouble(), 50.0);
  // The floor lifts first, then the percentage scales.
  EXPECT_DOUBLE_EQ(StatValue(20.0, 10.0, true).GetPercentValue().ToDouble(), 0.2);
}

TEST(StatValue, EqualityComparesFloorRawAndPercentButNotWhetherTheFloorIsInForce) {
  EXPECT_TRUE(StatValue(1.0, 2.0, false, true).Equals(StatValue(1.0, 2.0, false, false)));
  EXPECT_TRUE(StatValue(1.0, 2.0, false, true) == StatValue(1.0, 2.0, false, false));
  // Raw values, not effective ones: 0.5 and 0.8 both read 1 but differ.
  EXPECT_FALSE(StatValue(1.0, 0.5, false) == StatValue(1.0, 0.8, false));
  EXPECT_FALSE(StatValue(1.0, 2.0, false) == StatValue(0.0, 2.0, false));
  EXPECT_TRUE(StatValue(1.0, 2.0, false) != StatValue(1.0, 2.0, true));

  EXPECT_FALSE(StatValue().Equals(std::any()));
  EXPECT_FALSE(StatValue().Equals(std::any(0)));
  EXPECT_TRUE(StatValue().Equals(std::any(StatValue())));
  // Equal values hash alike, even where the floor in force makes them read differently.
  EXPECT_EQ(StatValue(1.0, 0.5, true, true).GetHashCode(), StatValue(1.0, 0.5, true, false).GetHashCode());
}

TEST(StatValue, OrderingWarnsOnMixedKindsAndStillOrders) {
  engine::LogCapture capture;
  const StatValue percent(0.0, 2.0, true);
  const StatValue plain(0.0, 2.0, false);
  EXPECT_EQ(percent.CompareTo(plain), 0);
  ASSERT_EQ(capture.Messages().size(), 1u);
  EXPECT_EQ(
      capture.Messages()[0].text,
      "서로 다른 타입의 StatValue를 비교하고 있습니다. this(minValue:0, isPercent:True) vs other(minValue:0, "
      "isPercent:False)");

  // Differing floors warn too; whether a floor is in force takes no part in the test.
  capture.Clear();
  EXPECT_EQ(StatValue(1.5, 4.0, false).CompareTo(StatValue(0.0, 4.0, false)), 0);
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                               "this(minValue:1.5, isPercent:False) vs other(minValue:0, isPercent:False)"));
  capture.Clear();
  EXPECT_EQ(StatValue(1.0, 4.0, false, true).CompareTo(StatValue(1.0, 4.0, false, false)), 0);
  EXPECT_TRUE(capture.Messages().empty());

  capture.Clear();
  // Same kind: no warning; effective values are ordered (floor 3 lifts raw 1 above raw 2).
  EXPECT_EQ(StatValue(3.0, 1.0, false).CompareTo(StatValue(3.0, 2.0, false, false)), 1);
  EXPECT_TRUE(StatValue(0.0, 1.0, false) < StatValue(0.0, 2.0, false));
  EXPECT_TRUE(StatValue(0.0, 2.0, false) >= StatValue(0.0, 2.0, false));
  EXPECT_TRUE(capture.Messages().empty());

  EXPECT_EQ(plain.CompareTo(std::any()), 1);
  EXPECT_EQ(plain.CompareTo(std::any(StatValue(0.0, 3.0, false))), -1);
  EXPECT_THROW(plain.CompareTo(std::any(3)), std::invalid_argument);
}

}  // namespace
