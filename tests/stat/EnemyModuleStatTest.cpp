/*
 * Checks two stat value types on their own, without an engine, tables or saves. Enemy stats are
 * built from a set of fields, and the test separates what construction works out, the corrected
 * health and the drop flag, from what is merely stored. Module stats are treated as plain values
 * that are compared, combined and printed. The delicate part there is the floor of each stat
 * value, which arithmetic can introduce even where the operands had none.
 */
#include <gtest/gtest.h>

#include "game/Stat/EnemyStat.h"
#include "game/Stat/ModuleStat.h"

namespace {

TEST(EnemyStat, HealthTakesItsCorrectionAndDropsNeedAPositiveAmount) {
  struct Case {
    float hpCorrect;
    int bit, byte, ram;
    double maxHp;
    bool drops;
  };
  // Health is 100 times the correction, so 1.5 gives 150 and 0 gives 0. A single positive amount
  // is enough for a drop, as the lone RAM shows.
  const Case cases[] = {
      {1.5f, 0, 0, 0, 150.0, false},
      {0.0f, 0, 0, 1, 0.0, true},
      {1.0f, 3, 0, 0, 100.0, true},
      {1.0f, -1, -5, -2, 100.0, false},
  };
  for (const Case& c : cases) {
    const EnemyStat stat({.maxHp = 100.0,
                          .hpCorrect = c.hpCorrect,
                          .Dmg = 7.0,
                          .dmgCorrect = -0.5f,
                          .Def = 3.0,
                          .defCorrect = 0.0f,
                          .Resist = 0.25f,
                          .BitValue = c.bit,
                          .ByteValue = c.byte,
                          .RamValue = c.ram});
    EXPECT_DOUBLE_EQ(stat.maxHp.ToDouble(), c.maxHp);
    EXPECT_EQ(stat.IsDropItem, c.drops);
    // Negative amounts are kept as given, -1 in the last case; only the drop flag treats them as
    // nothing.
    EXPECT_EQ(stat.BitValue, c.bit);
    EXPECT_EQ(stat.RamValue, c.ram);
    // Stored as given, odd factors included: the enemy applies them.
    EXPECT_DOUBLE_EQ(stat.Dmg.ToDouble(), 7.0);
    EXPECT_DOUBLE_EQ(stat.Def.ToDouble(), 3.0);
    EXPECT_EQ(stat.dmgCorrect, -0.5f);
    EXPECT_EQ(stat.defCorrect, 0.0f);
    EXPECT_EQ(stat.Resist, 0.25f);
  }
}

TEST(ModuleStat, ZeroConstructorsAndFieldArithmetic) {
  EXPECT_TRUE(ModuleStat::Zero == ModuleStat(BigDouble(), BigDouble(), BigDouble()));
  EXPECT_FALSE(ModuleStat::Zero.stat_v_01.isMinValueSet);
  EXPECT_TRUE(ModuleStat::Zero.Equals(std::any(ModuleStat())));
  // An empty any must compare as unequal and not throw on the failed cast.
  EXPECT_FALSE(ModuleStat::Zero.Equals(std::any()));

  // The last value has floor 1.0 and raw value 0.5, in that argument order, so it reads as 1.0
  // until its raw value exceeds the floor.
  const ModuleStat a(1.0, 2.0, 3.0, StatValue(BigDouble(4.0)), StatValue(BigDouble(5.0), true),
                     StatValue(1.0, 0.5, false));
  // Neither operand's first stat has a floor, yet the sum has one, set to 0. The raw values still
  // add up plainly, 4 + 4 = 8.
  const ModuleStat sum = a + a;
  EXPECT_DOUBLE_EQ(sum.optional_v_03.ToDouble(), 6.0);
  EXPECT_DOUBLE_EQ(sum.stat_v_01.rawValue.ToDouble(), 8.0);
  EXPECT_TRUE(sum.stat_v_01.isMinValueSet);
  EXPECT_DOUBLE_EQ(sum.stat_v_01.minValue.ToDouble(), 0.0);
  EXPECT_TRUE(sum.stat_v_02.isPercent);
  EXPECT_DOUBLE_EQ(sum.stat_v_03.Value().ToDouble(), 1.0);

  const ModuleStat doubled = a * BigDouble(2.0);
  EXPECT_DOUBLE_EQ(doubled.optional_v_01.ToDouble(), 2.0);
  EXPECT_DOUBLE_EQ(doubled.stat_v_01.rawValue.ToDouble(), 8.0);
  EXPECT_DOUBLE_EQ(doubled.stat_v_01.minValue.ToDouble(), 2.0);  // the number became the floor
  EXPECT_DOUBLE_EQ(doubled.stat_v_03.minValue.ToDouble(), 1.0);  // its own floor was in force
  EXPECT_DOUBLE_EQ((a / BigDouble(2.0)).optional_v_02.ToDouble(), 1.0);
  EXPECT_TRUE((a - a) != a);

  EXPECT_EQ(ModuleStat(1.0, 2.0, 3.0, StatValue(BigDouble(4.0)), StatValue(BigDouble(5.0), true),
                       StatValue(BigDouble(6.0)))
                .ToString(),
            "ModuleStat(opt1:1, opt2:2, opt3:3, stat1:4, stat2:5%, stat3:6)");
}

}  // namespace
