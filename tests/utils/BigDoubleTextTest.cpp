/*
 * Tables of values, formats and expected texts drive BigDouble's conversion to text and back.
 * Formatting is checked through ToString, through engine::Format placeholders and through the
 * currency form, which replaces powers of a thousand with letter units. The format-specifier
 * parser is also called directly, and Parse is checked for the mantissa and exponent it yields as
 * well as for the texts it rejects. The tables mix ordinary doubles with mantissa and exponent
 * pairs far outside the range of a double.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

namespace {
// Skips normalization, so the pair reaches the formatter exactly as written. The caller must
// therefore pass a mantissa whose size is already in [1, 10). It also allows values such as 1e309
// that no finite double could carry into a constructor.
BigDouble Raw(double m, int64_t e) { return BigDouble::FromMantissaExponentNoNormalize(m, e); }
}  // namespace

TEST(BigDoubleText, EveryFormatFamily) {
  struct Case {
    BigDouble value;
    const char* format;
    const char* text;
  };
  // The general form turns exponential at 1E+15. Grouping patterns also turn exponential for large
  // values, but write no plus sign and round the mantissa to a whole number without renormalizing
  // it, so 9.6e25 becomes 10E25.
  const Case cases[] = {
      // General form (no format, "G", "R", unknown letters, custom patterns without grouping).
      {BigDouble::Zero, "", "0"},
      {Raw(1.5, 21), "", "1.5E+21"},
      {BigDouble(1234.5), "", "1234.5"},
      {BigDouble(12345), "", "12345"},
      {BigDouble(0.5), "", "0.5"},
      {Raw(1, 15), "", "1E+15"},
      {Raw(2, -7), "", "2E-7"},
      {BigDouble(12345), "G3", "1.23E+04"},
      {BigDouble(12345), "R", "12345"},
      {BigDouble(12345), "N2", "12345"},
      {BigDouble(1.5), "0.00", "1.5"},
      {BigDouble::NaN, "F2", "NaN"},
      {BigDouble::PositiveInfinity, "", "Infinity"},
      {Raw(1, BigDouble::ExpLimit), "", "Infinity"},
      {Raw(-1, BigDouble::ExpLimit), "#,##0", "-Infinity"},
      // Grouping patterns.
      {BigDouble(1234567.8), "#,##0", "1,234,568"},
      {Raw(1.23456789, 17), "#,##0", "1E17"},
      {Raw(9.6, 25), "#,##0", "10E25"},
      {Raw(1.5, 15), "#,##0", "2E15"},
      {Raw(1.2, -20), "#,##0.##", "0"},
      {BigDouble(1234.567), "#,##0.##", "1,234.57"},
      // Exponential form.
      {BigDouble(2500), "E", "2.5E+3"},
      {BigDouble(2500), "E2", "2.50E+3"},
      {BigDouble::Zero, "E0", "0E+0"},
      {BigDouble::Zero, "E2", "0.00E+0"},
      {Raw(-1.25, -8), "E", "-1.25E-8"},
      {Raw(9.999999999999998, 3), "E", "10E+3"},  // rounded up, its integer zero kept
      // Fixed form.
      {Raw(1.5, 20), "F2", "150000000000000000000.00"},
      {Raw(-1.5, 20), "F0", "-150000000000000000000"},
      {BigDouble(12.345), "F2", "12.35"},
      {BigDouble(1.5), "F", "1.50000000000000000"},
      {BigDouble::Zero, "F3", "0.000"},
      {Raw(1, 100000), "F1", "1.00E+100000"},  // no 100,000-digit string
  };
  for (const Case& c : cases) {
    // A failure prints the raw mantissa and exponent instead of calling ToString, so the value can
    // be identified even when formatting is what broke.
    EXPECT_EQ(c.value.ToString(c.format), c.text)
        << c.value.Mantissa() << "e" << c.value.Exponent() << " " << c.format;
  }
  EXPECT_EQ(BigDouble(42).ToString(), "42");
  // The text after the colon in a placeholder reaches BigDouble as its format; a placeholder
  // without one gets the general form.
  EXPECT_EQ(engine::Format("{0:#,##0} / {1}", BigDouble(1234567), Raw(1.5, 21)), "1,234,567 / 1.5E+21");
}

TEST(BigDoubleText, FormatSpecifierParsing) {
  struct Case {
    const char* format;
    char letter;
    int precision;
  };
  // A precision of -1 means none was given. Text that is not one letter plus at most two digits
  // yields the letter '\0', an empty text counts as 'R', and the case of the letter is kept.
  const Case cases[] = {
      {"", 'R', -1},      {"F", 'F', -1},      {"F2", 'F', 2},   {"F12", 'F', 12},
      {"F123", '\0', -1}, {"#,##0", '\0', -1}, {"Fx", '\0', -1}, {"e5", 'e', 5},
  };
  for (const Case& c : cases) {
    // Both outputs start at values no case expects, so a parser that leaves one of them unwritten
    // fails.
    char letter = 'x';
    int precision = 99;
    BigDouble::BigNumber::ParseFormatSpecifier(c.format, letter, precision);
    EXPECT_EQ(letter, c.letter) << c.format;
    EXPECT_EQ(precision, c.precision) << c.format;
  }
}

TEST(BigDoubleText, CurrencyTextUsesThousandUnits) {
  struct Case {
    BigDouble value;
    const char* text;
  };
  // The unit index is the exponent divided by three, and the remainder stays in the number:
  // 1.5e100 has 100 = 33 x 3 + 1, giving 15 and unit 33, "ag". Below 1000 the fraction is dropped,
  // so 7.9 reads "7".
  const Case cases[] = {
      {BigDouble(12345), "12.35a"},
      {BigDouble(999), "999"},
      {BigDouble(-5000), "-5a"},
      {BigDouble(1000), "1a"},
      {BigDouble(100000), "100a"},
      {BigDouble(0.5), "0"},
      {BigDouble(-0.5), "0"},
      {BigDouble(7.9), "7"},
      {Raw(1.5, 100), "15ag"},
      {Raw(1, 308), "100cx"},
      {Raw(1, 309), "1E+309"},  // past the unit table: no crash, the exponential text
      {Raw(-2.5, 400), "-2.5E+400"},
      {BigDouble::PositiveInfinity, "Infinity"},
      {BigDouble::NegativeInfinity, "Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.ToStringCurrency(), c.text) << c.value.ToString();
  {
    // A power past int32 cannot name a unit: "0" and the warning with the value.
    engine::LogCapture capture;
    EXPECT_EQ(Raw(5, 9000000000).ToStringCurrency(), "0");
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                                 "Failed - ToCurrentString(5E+9000000000) : partSplit[1] = 9000000000"));
  }
  // Two-letter units start at index 27, and each first letter spans 26 entries, so "ba" is 27 + 26
  // = 53. The last index, 102, covers exponents 306 to 308.
  const auto& units = BigDouble::BigNumber::CurrencyUnits();
  ASSERT_EQ(units.size(), 103u);
  EXPECT_EQ(units[26], "z");
  EXPECT_EQ(units[27], "aa");
  EXPECT_EQ(units[53], "ba");
  EXPECT_EQ(units[102], "cx");
}

TEST(BigDoubleText, ParseReadsBothNotations) {
  struct Case {
    const char* text;
    double mantissa;
    int64_t exponent;
  };
  // Parsed values come out normalized: "25e2" becomes 2.5 and 3. "1e400" must keep its exponent
  // apart from the mantissa, since it would overflow a double. Surrounding spaces are accepted.
  const Case cases[] = {
      {"2.5e3", 2.5, 3}, {"25e2", 2.5, 3},  {"1234.5", 1.2345, 3}, {"-0.004", -4, -3},
      {"1e400", 1, 400}, {"2.5E3", 2.5, 3}, {" 7 ", 7, 0},
  };
  for (const Case& c : cases) {
    BigDouble v = BigDouble::Parse(c.text);
    // Scaling by powers of ten can leave a rounding error in the mantissa, so it is compared
    // within a few units in the last place, while the exponent must match exactly.
    EXPECT_DOUBLE_EQ(v.Mantissa(), c.mantissa) << c.text;
    EXPECT_EQ(v.Exponent(), c.exponent) << c.text;
  }
  EXPECT_TRUE(BigDouble::IsNaN(BigDouble::Parse("NaN")));
  for (const char* bad : {"1e", "abc", "", "e5", "1.2.3"}) {
    EXPECT_THROW(BigDouble::Parse(bad), std::invalid_argument) << bad;
  }
}
