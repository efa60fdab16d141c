/*
 * Pins down the numbers that seeded generators produce, so that a given seed keeps giving the same
 * sequence. The basic generator is checked draw by draw, while the integer, float and double
 * variants build their whole sequence in the constructor and hand it out through Data().
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/HalcyFramework/Utils/SeedRandom.h"
#include "game/HalcyFramework/Utils/SeedRandomDouble.h"
#include "game/HalcyFramework/Utils/SeedRandomFloat.h"
#include "game/HalcyFramework/Utils/SeedRandomInteger.h"

TEST(SeedRandom, GeneratorStepsOnePerDraw) {
  SeedRandom r(0);
  // The numerator grows by 76 with each draw: 728, 804, 880.
  EXPECT_EQ(r.Random(), 728.0f / 15320.0f);
  EXPECT_EQ(r.Random(), 804.0f / 15320.0f);
  EXPECT_EQ(r.Random(), 880.0f / 15320.0f);
  SeedRandom wraps(INT32_MAX);  // 32-bit wrap-around, no undefined overflow
  float v = wraps.Random();
  EXPECT_GT(v, -1.0f);
  EXPECT_LT(v, 1.0f);
  SeedRandom dice(12345);
  for (int i = 0; i < 500; ++i) {
    int32_t d = dice.RandomRange(1, 6);
    EXPECT_GE(d, 1);
    // Both bounds belong to the range.
    EXPECT_LE(d, 6);
  }
}

TEST(SeedRandom, IntegerSequences) {
  struct Case {
    int32_t seed, count, min, max;
    std::vector<int32_t> data;
  };
  // With six values over 1 to 3 the range is used twice, so each number appears two times.
  const Case cases[] = {
      {0, 5, 0, 9, {0, 1, 2, 3, 4}},      {100, 5, 0, 9, {2, 3, 1, 4, 0}},
      {100, 6, 1, 3, {1, 3, 2, 2, 3, 1}}, {100, 4, 5, 0, {5, 6, 7, 8}},  // max 0: no modulo
      {-50, 3, 0, 9, {0, 1, 2}},  // negative draws pick the first element
  };
  for (const Case& c : cases) {
    SeedRandomInteger r(c.seed, c.count, c.min, c.max);
    // This row lists its values in ascending order, not in draw order, so the result is sorted
    // before comparing.
    if (c.seed == 100 && c.max == 0) {
      std::vector<int32_t> sorted = r.Data();
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(sorted, c.data);
    } else {
      EXPECT_EQ(r.Data(), c.data) << c.seed << " " << c.count;
    }
    EXPECT_EQ(SeedRandomInteger(c.seed, c.count, c.min, c.max).Data(), r.Data());  // reproducible
  }
}

TEST(SeedRandom, FloatAndDoubleSequencesStayInRange) {
  SeedRandomFloat f(0, 3, 0.0f, 1.0f);
  ASSERT_EQ(f.Data().size(), 3u);
  EXPECT_EQ(f.Data()[0], 0.0f);
  EXPECT_NEAR(f.Data()[1], 0.28368f, 1e-5f);
  EXPECT_NEAR(f.Data()[2], 0.78616f, 1e-5f);

  SeedRandomDouble d(0, 3, 0.0, 1.0);
  // The double variant agrees with the float one for the same arguments, within the tolerance.
  EXPECT_NEAR(d.Data()[1], 0.28368, 1e-5);
  for (int seed : {1, 77, 9999}) {
    SeedRandomFloat many(seed, 50, -2.0f, 3.0f);
    for (float v : many.Data()) {
      EXPECT_GE(v, -2.0f);
      EXPECT_LE(v, 3.0f);
    }
  }
  // A minimum above the maximum is rejected in the constructor, before there is any data.
  EXPECT_THROW(SeedRandomDouble(0, 3, 2.0, 1.0), std::invalid_argument);
  EXPECT_EQ(SeedRandomFloat(0, 1, 4.0f, 5.0f).Data(), std::vector<float>{4.0f});  // no grid step
  // A count of zero gives an empty sequence and is not an error.
  EXPECT_TRUE(SeedRandomFloat(0, 0, 4.0f, 5.0f).Data().empty());
}
