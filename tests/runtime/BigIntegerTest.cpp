/*
 * Checks a signed integer of unlimited size through tables of cases. Most values go in as decimal
 * text and come back through ToString, so the expected results can lie far outside int64. The
 * cases cover parsing and its canonical form, multiplying and dividing by an int64, ordering, and
 * grouped output both directly and through engine::Format. Zero, sign changes and the edges
 * between limbs of nine decimal digits get particular attention.
 */
#include "engine/runtime/BigInteger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/runtime/NumberFormat.h"

using engine::BigInteger;

namespace {
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
}  // namespace

TEST(BigInteger, TextRoundTripsThroughInt64AndDecimal) {
  struct Case {
    const char* text;
    const char* canonical;
  };
  const Case cases[] = {
      {"0", "0"},
      {"-0", "0"},
      {"+000123", "123"},
      {"1000000000", "1000000000"},  // exactly one limb boundary
      {"-999999999999999999", "-999999999999999999"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {"-000000000000000000001", "-1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BigInteger(c.text).ToString(), c.canonical) << c.text;
  }
  // The magnitude of the smallest int64 is 2^63, one more than int64 can hold as a positive
  // number, so a plain negation on the way in would overflow.
  EXPECT_EQ(BigInteger(kMin).ToString(), "-9223372036854775808");
  EXPECT_EQ(BigInteger(kMax).ToString(), "9223372036854775807");
  EXPECT_EQ(BigInteger(int64_t{-42}), BigInteger("-42"));
}

TEST(BigInteger, RejectsTextThatIsNotADecimalInteger) {
  for (const char* bad : {"", "-", "+", "12a", " 1", "1.5", "--1", "1e3"}) {
    EXPECT_FALSE(BigInteger::TryParse(bad).has_value()) << '"' << bad << '"';
  }
  // The constructor throws on bad text, whereas TryParse reports it with an empty optional.
  EXPECT_THROW(BigInteger("x"), std::invalid_argument);
}

TEST(BigInteger, MultiplyAndDivideCarrySignsAndTruncateTowardZero) {
  struct Case {
    const char* value;
    int64_t factor;
    int64_t divisor;
    const char* result;
  };
  const Case cases[] = {
      {"7", 1, 2, "3"},
      {"-7", 1, 2, "-3"},  // toward zero, not floor
      {"7", -1, 2, "-3"},
      {"-7", -1, -2, "-3"},
      {"-1", 1, 1000, "0"},  // no negative zero left behind
      {"5", 0, 3, "0"},
      // Beyond int64, with carries across limbs in both directions.
      {"9223372036854775807", 9223372036854775807, 1, "85070591730234615847396907784232501249"},
      {"-9223372036854775808", -9223372036854775807 - 1, 1, "85070591730234615865843651857942052864"},
      {"85070591730234615847396907784232501249", 1, 9223372036854775807, "9223372036854775807"},
      {"100000000000000000000000000001", 1, -1000000000, "-100000000000000000000"},
      {"999999999999999999999", 1001, 1000, "1000999999999999999998"},
  };
  for (const Case& c : cases) {
    // The product is formed first and then divided, so the cut happens once: 999999999999999999999
    // x 1001 / 1000 drops a remainder of 999 instead of rounding up.
    EXPECT_EQ((BigInteger(c.value) * c.factor / c.divisor).ToString(), c.result)
        << c.value << " x " << c.factor << " / " << c.divisor;
  }
  EXPECT_EQ((BigInteger(kMin) / -1).ToString(), "9223372036854775808");  // overflows int64, not here
  EXPECT_EQ((BigInteger(kMin) / kMin).ToString(), "1");
  EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
}

TEST(BigInteger, OrdersBySignThenMagnitude) {
  // 999999999 and 1000000000 sit on either side of a limb boundary, so their order depends on the
  // number of limbs. Among negatives the larger magnitude must come first.
  const BigInteger ascending[] = {BigInteger("-100000000000000000000"),
                                  BigInteger(-1000000000),
                                  BigInteger(-2),
                                  BigInteger(0),
                                  BigInteger(999999999),
                                  BigInteger(1000000000),
                                  BigInteger("100000000000000000000")};
  for (size_t i = 0; i < std::size(ascending); ++i) {
    for (size_t j = 0; j < std::size(ascending); ++j) {
      // Every pair is compared both ways round and with itself, and the array index gives the
      // expected order.
      EXPECT_EQ(ascending[i] <=> ascending[j], i <=> j)
          << ascending[i].ToString() << " vs " << ascending[j].ToString();
    }
  }
}

TEST(BigInteger, GroupedTextAndFormatHook) {
  struct Case {
    const char* value;
    const char* grouped;
  };
  const Case cases[] = {
      {"0", ""},  // every digit of "#,###" is optional
      {"5", "5"},
      {"999", "999"},
      {"1000", "1,000"},
      {"-1234567", "-1,234,567"},
      {"123456789012345678901234567890", "123,456,789,012,345,678,901,234,567,890"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BigInteger(c.value).ToString("#,###"), c.grouped) << c.value;
  }
  const BigInteger big("-12345678901234567890");
  // An empty format and "G" both mean plain digits without grouping.
  EXPECT_EQ(big.ToString(""), "-12345678901234567890");
  EXPECT_EQ(big.ToString("G"), "-12345678901234567890");
  // The hook passes the text after the colon on to the number, so zero under "#,###" leaves the
  // last brackets empty.
  EXPECT_EQ(engine::Format("[{0}] [{0:#,###}] [{1:#,###}]", big, BigInteger(0)),
            "[-12345678901234567890] [-12,345,678,901,234,567,890] []");
}
