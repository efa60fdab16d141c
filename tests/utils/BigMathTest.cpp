/*
 * Checks the price-series formulas on sums small enough to add by hand, and the random BigDouble
 * generator on bounds that hold for each nonzero draw.
 */
#include "game/HalcyFramework/Utils/BigMath.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(BigMath, PurchaseSeries) {
  // 10, 20, 40: three items from none owned at ratio 2.
  EXPECT_NEAR(BigMath::SumGeometricSeries(3, 10, 2, 0).ToDouble(), 70.0, 1e-9);
  // One item is already owned, so the series starts at 20: 20 + 40 = 60.
  EXPECT_NEAR(BigMath::SumGeometricSeries(2, 10, 2, 1).ToDouble(), 60.0, 1e-9);
  EXPECT_EQ(BigMath::AffordGeometricSeries(75, 10, 2, 0), BigDouble(3));
  // Three items cost 70, so 69 buys only two.
  EXPECT_EQ(BigMath::AffordGeometricSeries(69, 10, 2, 0), BigDouble(2));
  // 5, 8, 11, 14: an arithmetic price rising by 3.
  EXPECT_NEAR(BigMath::SumArithmeticSeries(4, 5, 3, 0).ToDouble(), 38.0, 1e-9);
  EXPECT_EQ(BigMath::AffordArithmeticSeries(38, 5, 3, 0), BigDouble(4));
  EXPECT_EQ(BigMath::AffordArithmeticSeries(37, 5, 3, 0), BigDouble(3));
  // 100 / 10 + 100 / 5 = 30.
  EXPECT_NEAR(BigMath::EfficiencyOfPurchase(100, 10, 5).ToDouble(), 30.0, 1e-9);
}

TEST(BigMath, RandomBigDoubleStaysInItsRange) {
  // A fixed seed keeps the zero count below repeatable.
  BigMath::Random().seed(11);
  int zeros = 0;
  for (int i = 0; i < 2000; ++i) {
    BigDouble v = BigMath::RandomBigDouble(50);
    // Zero has no mantissa in [1, 10), so it is counted apart.
    if (v == BigDouble::Zero) {
      ++zeros;
      continue;
    }
    EXPECT_GE(std::abs(v.Mantissa()), 1.0);
    EXPECT_LT(std::abs(v.Mantissa()), 10.0);
    EXPECT_GE(v.Exponent(), -51);  // a mantissa below 1 moves one power down
    EXPECT_LT(v.Exponent(), 50);
  }
  EXPECT_GT(zeros, 40);  // about one in twenty
  EXPECT_LT(zeros, 200);
}
