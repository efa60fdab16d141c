/*
 * Checks a decimal number type that stores a double mantissa and an int64 exponent, so its value
 * is mantissa x 10^exponent and can go far beyond double range. The tests are mostly tables of
 * inputs and expected results run through a loop, followed by single checks for NaN, infinity and
 * overflow. Inputs are built either through the constructors, which normalise, or through a helper
 * that stores the two parts as given. Results that must be exact are compared with plain equality,
 * while roots and logarithms get a tolerance. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/HalcyFramework/Utils/BigDouble.h"

namespace {

// Skips normalisation, so a test can hold parts the constructors would change, such as a mantissa
// of 1e300, or exponents that no double can express. For ordinary values the caller must pass a
// mantissa already in [1, 10) by magnitude.
BigDouble Raw(double m, int64_t e) { return BigDouble::FromMantissaExponentNoNormalize(m, e); }

// Compares both parts exactly, with no tolerance. A NaN mantissa can never pass, since NaN equals
// nothing, and -0.0 passes as 0.0, so those two cases need isnan and signbit instead.
void ExpectParts(const BigDouble& v, double m, int64_t e, const char* what) {
  EXPECT_EQ(v.Mantissa(), m) << what;
  EXPECT_EQ(v.Exponent(), e) << what;
}

// Only for failure messages: std::to_string prints six decimals, so mantissas that differ further
// down look the same here.
std::string Text(const BigDouble& v) {
  return std::to_string(v.Mantissa()) + "e" + std::to_string(v.Exponent());
}

constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

// The normal form has a mantissa magnitude in [1, 10), with the sign on the mantissa: 250 becomes
// 2.5 and 2, -0.004 becomes -4 and -3. Zero is the exception and is held as 0 with exponent 0.
TEST(BigDoubleNormalize, ConstructionGivesNormalForm) {
  struct Case {
    double value;
    double mantissa;
    int64_t exponent;
  };
  const Case cases[] = {
      {-0.0, 0.0, 0}, {0.0, 0.0, 0}, {250.0, 2.5, 2},   {-0.004, -4.0, -3},
      {1.0, 1.0, 0},  {9.5, 9.5, 0}, {1e308, 1.0, 308},
  };
  for (const Case& c : cases) {
    BigDouble v(c.value);
    EXPECT_EQ(v.Mantissa(), c.mantissa) << c.value;
    EXPECT_EQ(v.Exponent(), c.exponent) << c.value;
    // The equality above treats -0.0 and 0.0 as the same, so the dropped sign of zero needs its
    // own check.
    EXPECT_FALSE(std::signbit(BigDouble(-0.0).Mantissa()));
  }
  ExpectParts(BigDouble(0.0, 99), 0.0, 0, "zero drops its exponent");
  // 25 x 10^3 shifts one digit to 2.5, and that one is added to the given exponent: 3 + 1 = 4.
  ExpectParts(BigDouble(25.0, 3), 2.5, 4, "mantissa carried into the exponent");
  EXPECT_TRUE(std::isnan(BigDouble(std::nan(""), 7).Mantissa()));
  EXPECT_EQ(BigDouble(std::nan(""), 7).Exponent(), 7);  // non-finite values keep their exponent
  EXPECT_TRUE(BigDouble::IsNaN(BigDouble(std::nan(""))));
  EXPECT_TRUE(BigDouble::IsPositiveInfinity(BigDouble(kInf)));
  EXPECT_TRUE(BigDouble::IsNegativeInfinity(BigDouble(-kInf)));
}

// For 999.9999999999999 a log10 rounded to 3 would give 0.9999999999999999 x 10^3; the expected
// form is 9.999999999999999 x 10^2.
TEST(BigDoubleNormalize, MantissaLandsInRangeWhenLog10RoundsAcrossAnInteger) {
  // log10 of each of these rounds to an exact integer, which would leave the mantissa
  // at 0.999... without the correction step.
  for (double value : {999.9999999999999, 0.09999999999999999, 9.999999999999999e-5, 99999.99999999999,
                       -999.9999999999999, 999999999999999.9}) {
    BigDouble v(value);
    EXPECT_GE(std::abs(v.Mantissa()), 1.0) << value;
    EXPECT_LT(std::abs(v.Mantissa()), 10.0) << value;
    // Compared as a ratio so that one tolerance, a few units in the last place, suits values from
    // 1e-5 up to 1e15.
    EXPECT_NEAR(v.ToDouble() / value, 1.0, 1e-15) << value;
  }
  // The smallest double is about 4.94e-324. Its power of ten, 1e-324, is itself too small for a
  // double and rounds to zero, so dividing by it directly cannot give the mantissa.
  BigDouble smallest(std::numeric_limits<double>::denorm_min());
  EXPECT_GE(smallest.Mantissa(), 1.0);
  EXPECT_LT(smallest.Mantissa(), 10.0);
  EXPECT_EQ(smallest.Exponent(), -324);
}

// Subnormal and near-subnormal mantissas: the powers of ten down there are inexact, so a
// plain division left mantissas below 1 that normalised again to another value.
TEST(BigDoubleNormalize, TinyValuesNormaliseExactlyAndReadBackUnchanged) {
  const double denormMin = std::numeric_limits<double>::denorm_min();
  for (double value : {9.88e-322, -9.88e-322, denormMin, 2 * denormMin, 1e-310, 4.9e-309,
                       std::numeric_limits<double>::min(), 2.5e-300, 1e-323, 9.999999999999999e-320}) {
    const BigDouble v(value, 0);
    EXPECT_GE(std::abs(v.Mantissa()), 1.0) << value;
    EXPECT_LT(std::abs(v.Mantissa()), 10.0) << value;
    // Feeds the parts back through the normalising constructor. A value already in normal form
    // must come out bit for bit the same, or copying a number through its parts would make it
    // drift.
    const BigDouble again(v.Mantissa(), v.Exponent());
    EXPECT_EQ(again.Mantissa(), v.Mantissa()) << value << ": normalising twice changes it";
    EXPECT_EQ(again.Exponent(), v.Exponent()) << value;
    EXPECT_EQ(v.ToDouble(), value) << value;
  }
  EXPECT_EQ(BigDouble(9.88e-322, 0).Exponent(), -322);
  // 9.99e-324 is about 2.02 times the smallest double, so the nearest representable value is twice
  // it.
  EXPECT_EQ(Raw(9.99, -324).ToDouble(), 2 * denormMin) << "rounded, not clamped to the smallest";
}

// Sums are compared exactly. Working on aligned integers makes 1e14 + 1 come out as
// 100000000000001, and adding mantissas 1 and 2 at the same exponent gives exactly 3, where plain
// doubles give 0.30000000000000004 for 0.1 + 0.2.
TEST(BigDoubleAdd, AlignsAtFourteenDigitsAndDropsFarAddends) {
  struct Case {
    BigDouble left, right;
    double mantissa;
    int64_t exponent;
    const char* what;
  };
  const Case cases[] = {
      {Raw(1, 18), Raw(1, 0), 1.0, 18, "gap of 18 returns the bigger unchanged"},
      {Raw(1, 17), Raw(1, 0), 1.0, 17, "addend below the 14-digit alignment"},
      {Raw(1, 14), Raw(1, 0), 1.00000000000001, 14, "last aligned digit survives"},
      {Raw(1, 0), Raw(1, 14), 1.00000000000001, 14, "order of operands does not matter"},
      {BigDouble(299), BigDouble(18), 3.17, 2, "integer sums are exact"},
      {Raw(1, -1), Raw(2, -1), 3.0, -1, "0.1 + 0.2 is exactly 0.3"},
      {BigDouble(123.456), BigDouble(-123.456), 0.0, 0, "x + (-x) is exactly zero"},
      {BigDouble(5), BigDouble::Zero, 5.0, 0, "zero operand returns the other"},
      {BigDouble(-3), BigDouble(1), -2.0, 0, "mixed signs"},
      {BigDouble(9.5), BigDouble(0.5), 1.0, 1, "carry into the next power"},
  };
  for (const Case& c : cases) ExpectParts(c.left + c.right, c.mantissa, c.exponent, c.what);

  EXPECT_TRUE(BigDouble::IsNaN(BigDouble::PositiveInfinity + BigDouble::NegativeInfinity));
  // Infinity must win by its mantissa, even against a finite operand with a large exponent of its
  // own.
  EXPECT_TRUE(BigDouble::IsPositiveInfinity(BigDouble::PositiveInfinity + BigDouble(Raw(1, 500))));
  ExpectParts(BigDouble(1000) - BigDouble(1), 9.99, 2, "subtraction");
  BigDouble counter = 41;
  ++counter;
  ExpectParts(counter, 4.2, 1, "increment");
}

TEST(BigDoubleMultiply, ProductsQuotientsAndZeroDivisors) {
  ExpectParts(BigDouble(2) * BigDouble(5), 1.0, 1, "2 x 5");
  // The mantissas give 20 and the exponents 600; normalising turns that into 2 and 601.
  ExpectParts(Raw(4, 300) * Raw(5, 300), 2.0, 601, "beyond double range");
  ExpectParts(BigDouble(1) / BigDouble(4), 2.5, -1, "quotient");
  ExpectParts(BigDouble::Zero * Raw(3, 50), 0.0, 0, "zero product");
  BigDouble byZero = BigDouble(5) / BigDouble::Zero;
  // Division by zero does not throw: the sign of the dividend picks the infinity, and zero over
  // zero is NaN.
  EXPECT_TRUE(BigDouble::IsPositiveInfinity(byZero));
  EXPECT_EQ(byZero.Exponent(), 0);
  EXPECT_TRUE(BigDouble::IsNegativeInfinity(BigDouble(-5) / BigDouble::Zero));
  EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Zero / BigDouble::Zero));
  // Exponent sums that leave the int64 range saturate instead of wrapping.
  BigDouble huge = Raw(1, BigDouble::ExpLimit - 1) * Raw(1, BigDouble::ExpLimit - 1);
  EXPECT_EQ(huge.Exponent(), BigDouble::ExpLimit);
}

// Exponents alone do not decide the order. Between negatives the larger exponent is the smaller
// number (-1e5 < -1e3), and zero, stored with exponent 0, must still sort below 1e-30.
TEST(BigDoubleOrdering, ComparisonOperatorsFollowSignsAndExponents) {
  struct Case {
    BigDouble a, b;
    bool less, greater, equal;
  };
  const BigDouble nan = BigDouble::NaN;
  const Case cases[] = {
      {BigDouble::Zero, Raw(-1, 5), false, true, false},
      {Raw(-1, 5), Raw(-1, 3), true, false, false},
      {Raw(1, 3), Raw(9, 2), false, true, false},
      {Raw(-9, 2), Raw(1, -3), true, false, false},
      {BigDouble(7), BigDouble(7), false, false, true},
      {BigDouble::Zero, BigDouble::Zero, false, false, true},
      {nan, BigDouble(1), false, false, false},
      {BigDouble(1), nan, false, false, false},
      {nan, nan, false, false, false},
      {BigDouble::PositiveInfinity, BigDouble::PositiveInfinity, false, false, true},
      {Raw(-2, 4), Raw(-3, 4), false, true, false},
      {Raw(-1, 9), Raw(1, 2), true, false, false},
      {Raw(1, 9), Raw(-1, 12), false, true, false},
      {BigDouble(-1), BigDouble::Zero, true, false, false},
      {BigDouble::Zero, Raw(1, -30), true, false, false},
  };
  for (const Case& c : cases) {
    std::string what = Text(c.a) + " vs " + Text(c.b);
    EXPECT_EQ(c.a < c.b, c.less) << what;
    EXPECT_EQ(c.a > c.b, c.greater) << what;
    EXPECT_EQ(c.a == c.b, c.equal) << what;
    EXPECT_EQ(c.a != c.b, !c.equal) << what;
    bool anyNaN = BigDouble::IsNaN(c.a) || BigDouble::IsNaN(c.b);
    // With a NaN operand both <= and >= must be false, so neither can be written as the negation
    // of the opposite strict comparison, which would give true.
    EXPECT_EQ(c.a <= c.b, !anyNaN && !c.greater) << what;
    EXPECT_EQ(c.a >= c.b, !anyNaN && !c.less) << what;
  }
  // These are neighbouring doubles, which shows that equality has no built-in tolerance; Equals
  // takes one explicitly.
  EXPECT_NE(BigDouble(1.0), BigDouble(1.0000000000000002));
  EXPECT_TRUE(BigDouble(100) > 99);  // machine numbers convert implicitly
}

// std::sort needs a strict weak ordering. The < operator does not give one once NaN is present, so
// CompareTo places NaN below the numbers and equal to itself.
TEST(BigDoubleOrdering, CompareToSortsMixedValues) {
  std::vector<BigDouble> values = {Raw(3, 400),  BigDouble(-2), BigDouble::Zero, BigDouble(0.5),
                                   Raw(-1, 50),  BigDouble(20), BigDouble::NaN,  BigDouble(-0.25),
                                   BigDouble(2), Raw(5, -30)};
  std::sort(values.begin(), values.end(),
            [](const BigDouble& a, const BigDouble& b) { return a.CompareTo(b) < 0; });
  EXPECT_TRUE(BigDouble::IsNaN(values[0]));  // NaN sorts below every number
  const BigDouble expected[] = {Raw(-1, 50),    BigDouble(-2), BigDouble(-0.25), BigDouble::Zero, Raw(5, -30),
                                BigDouble(0.5), BigDouble(2),  BigDouble(20),    Raw(3, 400)};
  // Index 0 holds the NaN, checked apart because it never equals itself, so the expected list
  // starts one place later.
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(values[i + 1], expected[i]) << i;
  EXPECT_EQ(BigDouble(4).CompareTo(BigDouble(4)), 0);
  EXPECT_EQ(Raw(-1, 3).CompareTo(Raw(-1, 2)), -1);
  EXPECT_EQ(BigDouble::NaN.CompareTo(BigDouble::NaN), 0);
}

TEST(BigDoubleOrdering, MaxMinEqualityWithToleranceAndHash) {
  // NaN is passed first to Max and second to Min, so it has to win from either position.
  EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Max(BigDouble::NaN, BigDouble(1))));
  EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Min(BigDouble(1), BigDouble::NaN)));
  EXPECT_EQ(BigDouble::Max(BigDouble(3), Raw(1, 1)), Raw(1, 1));
  EXPECT_EQ(BigDouble::Min(BigDouble(3), Raw(1, 1)), BigDouble(3));
  // The tolerance is relative: a difference of 1 is far above 0.01 but only 0.1% of 1000, while
  // 1100 is off by about 10%.
  EXPECT_TRUE(BigDouble(1000).Equals(BigDouble(1001), 0.01));
  EXPECT_FALSE(BigDouble(1000).Equals(BigDouble(1100), 0.01));
  EXPECT_FALSE(BigDouble::NaN.Equals(BigDouble::NaN, 1.0));
  // Equal values hash alike, whatever zero sign or infinite exponent they carry.
  EXPECT_EQ(BigDouble::Zero.GetHashCode(), Raw(-0.0, 0).GetHashCode());
  EXPECT_EQ(Raw(kInf, 5), BigDouble::PositiveInfinity);
  EXPECT_EQ(Raw(kInf, 5).GetHashCode(), BigDouble::PositiveInfinity.GetHashCode());
  // The standard hash must agree with GetHashCode, and 250 and (2.5, 2) are the same value after
  // normalising.
  EXPECT_EQ(std::hash<BigDouble>{}(BigDouble(250)), BigDouble(2.5, 2).GetHashCode());
}

// Captureless lambdas convert to the plain function pointer type, which lets one table hold all
// five operations; a lambda with a capture would not fit. Default rounding sends halves to the
// even neighbour: 2.5 to 2, 3.5 to 4, 0.5 to 0. Inputs below 1 in magnitude have a negative
// exponent yet must still reach -1, 0 or 1, and values such as 1.5e17 are already whole and come
// back unchanged.
TEST(BigDoubleRounding, RoundFloorCeilingTruncate) {
  using Fn = BigDouble (*)(const BigDouble&);
  auto round = [](const BigDouble& v) { return BigDouble::Round(v); };
  auto away = [](const BigDouble& v) { return BigDouble::Round(v, MidpointRounding::AwayFromZero); };
  auto floor = [](const BigDouble& v) { return BigDouble::Floor(v); };
  auto ceiling = [](const BigDouble& v) { return BigDouble::Ceiling(v); };
  auto truncate = [](const BigDouble& v) { return BigDouble::Truncate(v); };
  struct Case {
    const char* name;
    Fn fn;
    BigDouble in;
    BigDouble out;
  };
  const Case cases[] = {
      {"Round 2.5", round, BigDouble(2.5), BigDouble(2)},
      {"Round 3.5", round, BigDouble(3.5), BigDouble(4)},
      {"Round -2.5", round, BigDouble(-2.5), BigDouble(-2)},
      {"Round 0.05", round, BigDouble(0.05), BigDouble::Zero},
      {"Round 0.5", round, BigDouble(0.5), BigDouble::Zero},
      {"Round 0.7", round, BigDouble(0.7), BigDouble(1)},
      {"Round (1.5, 17)", round, Raw(1.5, 17), Raw(1.5, 17)},
      {"Round away 2.5", away, BigDouble(2.5), BigDouble(3)},
      {"Round away -0.5", away, BigDouble(-0.5), BigDouble(-1)},
      {"Floor -0.05", floor, BigDouble(-0.05), BigDouble(-1)},
      {"Floor 0.05", floor, BigDouble(0.05), BigDouble::Zero},
      {"Floor -2.5", floor, BigDouble(-2.5), BigDouble(-3)},
      {"Ceiling 0.05", ceiling, BigDouble(0.05), BigDouble(1)},
      {"Ceiling -0.05", ceiling, BigDouble(-0.05), BigDouble::Zero},
      {"Ceiling 2.1", ceiling, BigDouble(2.1), BigDouble(3)},
      {"Truncate 0.9", truncate, BigDouble(0.9), BigDouble::Zero},
      {"Truncate -7.9", truncate, BigDouble(-7.9), BigDouble(-7)},
      {"Truncate (1.23, 20)", truncate, Raw(1.23, 20), Raw(1.23, 20)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.name;
  EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Floor(BigDouble::NaN)));
}

TEST(BigDoublePowers, RootsPowersAndLogarithms) {
  // 40 has an odd exponent, which does not halve evenly, so the leftover factor of sqrt(10) goes
  // into the mantissa: 2 x 3.1623 = 6.3246.
  BigDouble root = BigDouble::Sqrt(Raw(4, 1));
  EXPECT_EQ(root.Exponent(), 0);
  EXPECT_NEAR(root.Mantissa(), 6.32455532033676, 1e-13);
  EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Sqrt(BigDouble(-4))));
  EXPECT_NEAR(BigDouble::Sqrt(BigDouble(0.001)).ToDouble(), std::sqrt(0.001), 1e-15);

  // Cube roots of values with a negative exponent scale the right way.
  struct Cube {
    BigDouble in;
    double out;
  };
  for (const Cube& c : {Cube{BigDouble(0.1), 0.46415888336127786}, Cube{BigDouble(0.01), 0.21544346900318834},
                        Cube{BigDouble(0.001), 0.1}, Cube{BigDouble(-8000), -20.0},
                        Cube{BigDouble(1e10), 2154.4346900318836}}) {
    EXPECT_NEAR(BigDouble::Cbrt(c.in).ToDouble() / c.out, 1.0, 1e-14) << c.in.ToDouble();
  }

  // Powers of negative bases keep the sign their parity gives.
  EXPECT_EQ(BigDouble::Pow(BigDouble(-2), 3), BigDouble(-8));
  EXPECT_EQ(BigDouble::Pow(BigDouble(-50), 2), BigDouble(2500));  // -50 is not ten
  EXPECT_EQ(BigDouble::Pow(BigDouble(-3), 4.0), BigDouble(81));
  // 2^1025 is past the largest double, so the result has to come from another route that still
  // keeps the odd power's minus sign. Its log10 is about 308.55.
  BigDouble odd = BigDouble::Pow(BigDouble(-2), 1025);  // the mantissa alone overflows
  EXPECT_LT(odd, BigDouble::Zero);
  EXPECT_NEAR(BigDouble::AbsLog10(odd), 1025 * std::log10(2.0), 1e-9);
  // The same power passed as a floating-point number must also be recognised as odd.
  BigDouble oddD = BigDouble::Pow(BigDouble(-2), 1025.0);
  EXPECT_LT(oddD, BigDouble::Zero);
  EXPECT_NEAR(BigDouble::AbsLog10(oddD), 1025 * std::log10(2.0), 1e-9);
  // A fractional power of a negative base is NaN, even near one third where a real root exists;
  // Cbrt is the call that accepts negatives.
  EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Pow(BigDouble(-8), 1.0 / 3.0)));
  BigDouble tiny = BigDouble::Pow(BigDouble(5), -500);  // the mantissa alone underflows
  // 500 x log10(5) is about 349.485, and the floor of its negative is -350, leaving a mantissa of
  // about 3.27.
  EXPECT_EQ(tiny.Exponent(), -350);
  EXPECT_NEAR(BigDouble::Log10(tiny), -500 * std::log10(5.0), 1e-9);
  EXPECT_EQ(BigDouble::Pow(BigDouble(10), 400), Raw(1, 400));
  EXPECT_NEAR(BigDouble::Pow(Raw(2, 100), 2.5).AbsLog10(), 2.5 * (100 + std::log10(2.0)), 1e-9);
  EXPECT_NEAR(BigDouble::Pow(BigDouble(2), BigDouble(0.5)).ToDouble(), std::sqrt(2.0), 1e-15);

  // Logarithms come back as plain doubles, since even 1e500 has a log10 of only 500.
  EXPECT_DOUBLE_EQ(BigDouble::Log10(Raw(1, 500)), 500.0);
  EXPECT_TRUE(std::isnan(BigDouble::Log10(BigDouble(-1))));
  EXPECT_NEAR(BigDouble::Ln(BigDouble(std::exp(3.0))), 3.0, 1e-12);
  EXPECT_NEAR(BigDouble::Log2(BigDouble(1024)), 10.0, 1e-12);
  EXPECT_NEAR(BigDouble::Log(BigDouble(81), 3.0), 4.0, 1e-12);
  EXPECT_TRUE(std::isnan(BigDouble::Log(BigDouble(81), 0.0)));
  EXPECT_EQ(BigDouble::Pow10(2.5).Exponent(), 2);
  EXPECT_NEAR(BigDouble::Exp(BigDouble(1)).ToDouble(), 2.718281828459045, 1e-12);
  EXPECT_NEAR(BigDouble::Tanh(BigDouble(0.5)).ToDouble(), std::tanh(0.5), 1e-12);
  EXPECT_NEAR(BigDouble::Asinh(BigDouble(2)), std::asinh(2.0), 1e-12);
  // NaN is expected at the pole, unlike std::atanh, which returns infinity there.
  EXPECT_TRUE(std::isnan(BigDouble::Atanh(BigDouble(1))));
  // Factorial is held only to one part in a million, much looser than its neighbours, so it should
  // not be relied on for exact integers.
  EXPECT_NEAR(BigDouble::Factorial(BigDouble(10)).ToDouble() / 3628800.0, 1.0, 1e-6);
  EXPECT_EQ(BigDouble(3).Sqr(), BigDouble(9));
}

// The unnormalised rows check that the mantissa's own size is counted: 1e300 with exponent 0,
// squared, must give 1 and 600.
TEST(BigDoublePowers, IntegerPowersOfNonFiniteAndUnnormalisedBases) {
  // Each of these once retried the overflowing mantissa by squaring the base, which
  // never ends for an infinite or far-out-of-range mantissa.
  struct Case {
    BigDouble base;
    int64_t power;
    BigDouble out;
  };
  const Case cases[] = {
      {BigDouble::PositiveInfinity, 3, BigDouble::PositiveInfinity},
      {BigDouble::NegativeInfinity, 3, BigDouble::NegativeInfinity},
      {BigDouble::NegativeInfinity, 2, BigDouble::PositiveInfinity},
      {BigDouble::PositiveInfinity, -2, BigDouble::Zero},
      {Raw(1e300, 0), 2, Raw(1, 600)},
      {Raw(-1e300, 0), 3, Raw(-1, 900)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BigDouble::Pow(c.base, c.power), c.out) << Text(c.base) << "^" << c.power;
  EXPECT_TRUE(BigDouble::IsPositiveInfinity(BigDouble::PositiveInfinity.Sqr()));
  EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Pow(BigDouble::NaN, 2)));
  // The most negative exponent splits into thirds without overflowing.
  BigDouble cube = BigDouble::Cbrt(Raw(8, std::numeric_limits<int64_t>::min()));
  // The lowest int64 is 3 x -3074457345618258603 + 1. The leftover 1 multiplies the mantissa by 10
  // before the root, so the result is cbrt(80) = 2 x 2.1544.
  EXPECT_EQ(cube.Exponent(), -3074457345618258603);
  EXPECT_NEAR(cube.Mantissa(), 2 * 2.154434690031884, 1e-12);
}

// Near the bottom of the range values round to the nearest double: 3e-324 is over half the
// smallest one and becomes it, while 9.99e-325 becomes zero. A value within rounding noise of an
// integer snaps to it, but 3.000000001 is far enough away to stay.
TEST(BigDoubleConvert, ToDoubleSnapsIntegersAndClampsRange) {
  struct Case {
    BigDouble in;
    double out;
  };
  // Results are compared exactly, so one row expects the product 1.5 * 0.1; the literal 0.15 is a
  // different double.
  const Case cases[] = {
      {Raw(1, 309), kInf},
      {Raw(-1, 309), -kInf},
      {Raw(9.99, -325), 0.0},
      {Raw(3, -324), std::numeric_limits<double>::denorm_min()},
      {Raw(3.0000000000000004, 0), 3.0},
      {Raw(3.000000001, 0), 3.000000001},
      {Raw(1.5, -1), 1.5 * 0.1},
      {Raw(1.2345, 4), 12345.0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.in.ToDouble(), c.out) << c.in.Mantissa() << "e" << c.in.Exponent();
  EXPECT_TRUE(std::isnan(BigDouble::NaN.ToDouble()));

  // Float has its own narrower limits: 1e39 exceeds its maximum of about 3.4e38, and 1e-46 is less
  // than half its smallest value, about 1.4e-45.
  EXPECT_EQ(Raw(1, 39).ToFloat(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(Raw(1, 38).ToFloat(), 1e38f);
  EXPECT_EQ(Raw(1, -46).ToFloat(), 0.0f);
}

// ToInt cuts toward zero, ToRoundInt sends halves to even, and the other two go up or down, so
// -2.5 gives -2, -2, -2 and -3. Casting an out-of-range or NaN double to an integer is undefined
// in C++, so such inputs have fixed results: the nearer limit, or 0 for NaN.
TEST(BigDoubleConvert, IntegerConversionsRoundAndSaturate) {
  constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
  struct Case {
    BigDouble in;
    int32_t toInt, toRoundInt, toCeil, toFloor;
  };
  const Case cases[] = {
      {BigDouble(2.5), 2, 2, 3, 2},
      {BigDouble(3.5), 3, 4, 4, 3},
      {BigDouble(-2.5), -2, -2, -2, -3},
      {BigDouble(-2.7), -2, -3, -2, -3},
      {Raw(3, 9), kIntMax, kIntMax, kIntMax, kIntMax},
      {Raw(-3, 9), kIntMin, kIntMin, kIntMin, kIntMin},
      {Raw(1, 400), kIntMax, kIntMax, kIntMax, kIntMax},
      {BigDouble::NegativeInfinity, kIntMin, kIntMin, kIntMin, kIntMin},
      {BigDouble::NaN, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    double d = c.in.ToDouble();
    EXPECT_EQ(c.in.ToInt(), c.toInt) << d;
    EXPECT_EQ(c.in.ToRoundInt(), c.toRoundInt) << d;
    EXPECT_EQ(c.in.ToCeilInt(), c.toCeil) << d;
    EXPECT_EQ(c.in.ToFloorInt(), c.toFloor) << d;
  }
  // ToLong saturates at the int64 limits, not the int32 ones, so 12500000000 passes through whole.
  EXPECT_EQ(Raw(1, 30).ToLong(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(Raw(-1, 30).ToLong(), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(Raw(1.25, 10).ToLong(), 12500000000);
  // Through float: 16,777,217 is not representable and comes back as its neighbour.
  EXPECT_EQ(BigDouble(16777217).ToRoundInt(), 16777216);
}
