/*
 * Checks that a stat sheet reaches the same field by numeric id, by position and by named member.
 * The first test holds kStatIdList to an expected list of ids, then uses it to turn positions into
 * ids. Other tests write by id, then read the stored raw value from the field or the effective
 * value through GetStatValue; the two differ when a floor in force lies above the raw value.
 * Sheets are built inside each test, so no state carries over.
 */
#include "game/Stat/StatBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "game/Stat/DebugStatBase.h"
#include "game/Weapon/Kinds/WeaponKinds.h"

namespace {

// Both ends are included when the last id lies on the step: 10 to 580 by 10 appends 58 ids. The
// step must be positive, or the loop would not move towards its end.
void AppendRange(std::vector<int>& ids, int from, int to, int step) {
  for (int id = from; id <= to; id += step) ids.push_back(id);
}

// The place where the member pointer matches in kStatBaseFields is also the place of its id in
// kStatIdList, so the two arrays must stay parallel. A field not found yields -1, which the id
// comparison would report as a mismatch.
int StatIdOfField(StatValue StatBase::*field) {
  for (std::size_t place = 0; place < kStatCount; ++place) {
    if (kStatBaseFields[place] == field) return kStatIdList[place].id;
  }
  return -1;
}

// The stat ids in field order, written from the design's compact description rather than
// from the field list, so a mistyped or misplaced id in that list shows up here. The weapon
// kinds' unlock stats come from the kind table: each kind's, in kind order, after 9999.
std::vector<int> ExpectedIdsInFieldOrder() {
  std::vector<int> ids;
  AppendRange(ids, 10, 580, 10);
  AppendRange(ids, 581, 586, 1);
  AppendRange(ids, 590, 620, 10);
  AppendRange(ids, 621, 626, 1);
  AppendRange(ids, 630, 650, 10);
  AppendRange(ids, 651, 655, 1);
  AppendRange(ids, 660, 710, 10);
  AppendRange(ids, 711, 715, 1);
  ids.push_back(9999);
  for (const WeaponKind& kind : WeaponKinds()) ids.push_back(StatIdOfField(kind.unlock));
  ids.push_back(14000);
  AppendRange(ids, 15000, 15070, 10);
  ids.push_back(16000);
  ids.push_back(17000);
  AppendRange(ids, 20000, 20040, 10);
  AppendRange(ids, 21000, 21050, 10);
  // Field order is not numeric order: 800 follows 21050, so this list must not be sorted.
  ids.push_back(800);
  ids.push_back(810);
  AppendRange(ids, 900, 950, 10);
  ids.push_back(1000);
  AppendRange(ids, 1100, 1120, 10);
  AppendRange(ids, 22000, 22030, 10);
  return ids;
}

// Near misses around the real ids: 587 and 589 fall in the gap between 586 and 590, 716 follows
// 715, and 22040 is one step past 22030.
constexpr int kNotStatIds[] = {0, -10, 587, 589, 716, 9998, 14010, 22040};

TEST(StatBase, EveryStatIdAddressesItsOwnField) {
  const std::vector<int> expected = ExpectedIdsInFieldOrder();
  // Stops on a length mismatch, because the loop below indexes expected up to kStatCount.
  ASSERT_EQ(expected.size(), kStatCount);
  for (std::size_t place = 0; place < kStatCount; ++place) {
    ASSERT_EQ(kStatIdList[place].id, expected[place]) << "place " << place + 1;
  }

  // Writing through each id touches its own place and no other, and reads back by id.
  for (std::size_t place = 0; place < kStatCount; ++place) {
    const int id = kStatIdList[place].id;
    StatBase sheet;
    // The id doubles as the stored value, so a misplaced write shows whose it was. For id 10 the
    // field becomes 10, then 11 after AddStat, while the rest of this fresh sheet must stay 0.
    sheet.SetStat(id, StatValue(BigDouble(static_cast<double>(id))));
    sheet.AddStat(id, StatValue(BigDouble(1.0)));
    for (std::size_t other = 0; other < kStatCount; ++other) {
      const double expect = other == place ? id + 1.0 : 0.0;
      ASSERT_EQ(sheet.FieldAt(other).rawValue.ToDouble(), expect)
          << "id " << id << " touched place " << other + 1;
    }
    EXPECT_EQ(sheet.GetStatValue(id), id + 1.0);
  }
}

TEST(StatBase, IdsLandInTheNamedFields) {
  struct Case {
    int id;
    StatValue StatBase::*field;
  };
  const Case cases[] = {
      {10, &StatBase::monster_spawn_interval},
      {290, &StatBase::stat_common_damage_base},
      {586, &StatBase::stat_projectile_damage_cycle},
      {640, &StatBase::stat_corrosion_duration},
      {9999, &StatBase::use_weapon_count},
      {15070, &StatBase::module_benchmark_DescentDuration},
      {21050, &StatBase::resource_datamining_capacity},
      {800, &StatBase::stat_deadbolt_rate},
      {1120, &StatBase::stat_static_chaintarget},
      {22000, &StatBase::unlock_weapon_extra_deadbolt},
      {22030, &StatBase::unlock_weapon_extra_static},
  };
  for (const Case& c : cases) {
    StatBase sheet;
    sheet.SetStat(c.id, StatValue(1.0, 7.0, true));
    EXPECT_DOUBLE_EQ((sheet.*c.field).rawValue.ToDouble(), 7.0) << c.id;
    EXPECT_TRUE((sheet.*c.field).isPercent) << c.id;
    EXPECT_TRUE((sheet.*c.field).isMinValueSet) << c.id;
  }
  // The extras' stats sit between the data-mining capacity and the extra unlocks.
  EXPECT_EQ(StatFieldIndex(21050) + 1, StatFieldIndex(800));
  EXPECT_EQ(StatFieldIndex(1120) + 1, StatFieldIndex(22000));
  EXPECT_EQ(kStatIdList[StatFieldIndex(800)].name, "stat_deadbolt_rate");
}

TEST(StatBase, IdsThatNameNoStatAreIgnored) {
  StatBase sheet;
  // Stat 300 is a witness: it holds 1 while the bad ids try to write 9, and the loop over all
  // places confirms that nothing changed.
  sheet.SetStat(300, StatValue(BigDouble(1.0)));
  for (int id : kNotStatIds) {
    EXPECT_FALSE(IsStatId(id)) << id;
    sheet.SetStat(id, StatValue(BigDouble(9.0)));
    sheet.AddStat(id, StatValue(BigDouble(9.0)));
    EXPECT_EQ(sheet.GetStatValue(id), 0.0) << id;
  }
  for (std::size_t place = 0; place < kStatCount; ++place) {
    EXPECT_EQ(sheet.FieldAt(place).rawValue.ToDouble(), kStatIdList[place].id == 300 ? 1.0 : 0.0);
  }
  StatBase empty;
  for (const StatIdInfo& info : kStatIdList) EXPECT_EQ(empty.GetStatValue(info.id), 0.0);
}

TEST(StatBase, AddStatAccumulatesAndFloorsFollowTheFieldRules) {
  StatBase sheet;
  sheet.AddStat(300, StatValue(BigDouble(2.0)));
  sheet.AddStat(300, StatValue(BigDouble(2.0)));
  EXPECT_EQ(sheet.stat_common_damage_add.rawValue.ToDouble(), 4.0);
  EXPECT_EQ(sheet.GetStatValue(300), 4.0);

  sheet.SetStat(10, StatValue(1.0, 0.5, false));
  sheet.SetStat(20, StatValue(BigDouble(-2.0)));
  EXPECT_EQ(sheet.GetStatValue(10), 1.0);
  EXPECT_EQ(sheet.GetStatValue(20), -2.0);
  // The copy puts every stored floor in force: the field without one now reads 0.
  const StatBase copy = sheet.Clone();
  EXPECT_EQ(copy.GetStatValue(10), 1.0);
  // The raw -2 survives the copy; only the effective reading rises to 0.
  EXPECT_EQ(copy.monster_spawn_max.rawValue.ToDouble(), -2.0);
  EXPECT_EQ(copy.GetStatValue(20), 0.0);
}

TEST(StatBase, SheetOperatorsMakeNewSheetsFieldByField) {
  StatBase a;
  StatBase b;
  a.SetStat(430, StatValue(1.0, 0.5, false));  // floor in force
  b.SetStat(430, StatValue(BigDouble(2.0)));   // no floor in force
  b.SetStat(440, StatValue(BigDouble(3.0), true));

  // Raw values are combined before a floor applies: 0.5 + 2 gives 2.5, where adding effective
  // values would give 3.
  const StatBase sum = a + b;
  EXPECT_EQ(sum.stat_common_hp_base.rawValue.ToDouble(), 2.5);
  EXPECT_EQ(sum.stat_common_hp_base.minValue.ToDouble(), 1.0);
  EXPECT_EQ(sum.GetStatValue(430), 2.5);
  EXPECT_TRUE(sum.stat_common_hp_add.isPercent);
  EXPECT_TRUE(sum.monster_spawn_interval.isMinValueSet);  // untouched fields too
  // Neither operand changed.
  EXPECT_EQ(a.stat_common_hp_base.rawValue.ToDouble(), 0.5);
  EXPECT_EQ(b.stat_common_hp_base.rawValue.ToDouble(), 2.0);
  EXPECT_FALSE(b.stat_common_hp_base.isMinValueSet);

  const StatBase difference = b - a;
  EXPECT_EQ(difference.stat_common_hp_base.rawValue.ToDouble(), 1.5);
  EXPECT_EQ(difference.stat_common_hp_base.minValue.ToDouble(), 1.0);  // b had none in force

  const StatValue m(BigDouble(3.0));
  // Operand order does not matter here because m has no floor in force: for stat 430 both products
  // take a's floor of 1, and elsewhere both keep a floor of 0.
  const StatBase left = a * m;
  const StatBase right = m * a;
  for (std::size_t place = 0; place < kStatCount; ++place) {
    EXPECT_TRUE(left.FieldAt(place).Equals(right.FieldAt(place))) << place;
  }
  EXPECT_EQ(left.stat_common_hp_base.rawValue.ToDouble(), 1.5);
  EXPECT_EQ(left.stat_common_hp_base.minValue.ToDouble(), 1.0);
  EXPECT_EQ((a / StatValue(BigDouble(2.0))).stat_common_hp_base.rawValue.ToDouble(), 0.25);

  EXPECT_FALSE(a.Equals(a));
}

TEST(StatBase, ReadsByIdConvertLikeBigDoubleToDouble) {
  struct Case {
    BigDouble stored;
    double expected;
  };
  // The first value is beyond the range of a double. The next two bracket the snapping distance:
  // 1e-7 away from 3 a value is kept, 1e-11 away it becomes 3.
  const Case cases[] = {
      {BigDouble(1.0, 400), std::numeric_limits<double>::infinity()},
      {BigDouble(2.9999999), 2.9999999},
      {BigDouble(2.99999999999), 3.0},
      {BigDouble(0.99999999999), 0.99999999999},  // below 1 is never snapped
  };
  for (const Case& c : cases) {
    StatBase sheet;
    sheet.SetStat(490, StatValue(c.stored));
    EXPECT_EQ(sheet.GetStatValue(490), c.expected);
  }
  StatBase sheet;
  sheet.SetStat(350, StatValue(BigDouble(0.15), true));
  EXPECT_EQ(sheet.GetStatValue(350), 0.15);  // percentages come back unscaled
}

TEST(DebugStatBase, MirrorsEffectiveValues) {
  DebugStatBase debug;
  // Starts nonzero, so a refresh that skipped zero stats would leave 5 behind.
  debug.stat_common_pierce = 5.0;
  debug.FromStatBase(StatBase());
  EXPECT_EQ(debug.stat_common_pierce, 0.0);

  StatBase sheet;
  // Raw 1 lies below the floor of 4, so reading 4 shows that the effective value is mirrored, not
  // the raw one.
  sheet.SetStat(510, StatValue(4.0, 1.0, false));
  sheet.SetStat(22030, StatValue(BigDouble(1.0)));
  debug.FromStatBase(sheet);
  EXPECT_EQ(debug.stat_common_pierce, 4.0);
  EXPECT_EQ(debug.unlock_weapon_extra_static, 1.0);
  EXPECT_EQ(debug.monster_spawn_interval, 0.0);
}

}  // namespace
