/*
 * Checks how numbers turn into text, both alone under a format string and as items of a composite
 * pattern. The cases sit in tables of inputs and expected texts, and a loop compares them row by
 * row, so a new rule usually needs only a new row. The placeholder tests also capture the log,
 * because a bad placeholder stays in the text and is warned about once, however often its pattern
 * is used.
 */
#include "engine/runtime/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/platform/Log.h"

using engine::Format;
using engine::FormatDouble;
using engine::FormatFloat;
using engine::FormatInteger;
using engine::LogCapture;
using engine::LogType;

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}

// The pre-rounding decides cases such as 1.005, whose nearest double lies slightly below it.
// Rounded straight to two places it would give 1.00; taken to fifteen digits first it is
// 1.00500000000000 again, and the half then goes up to 1.01.
TEST(NumberFormat, DoublesFollowTheRuntimeRules) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  };
  // In custom patterns, semicolons split the positive, negative and zero sections. The zero
  // section is chosen after rounding: -0.4 under "0;(0);zero" rounds to 0 and prints "zero", not
  // "(0)". A comma after the last digit place divides by a thousand, so 1234567 under "#,##0,"
  // becomes 1234.567 and prints 1,235.
  const Case cases[] = {
      // Fifteen-digit pre-rounding, then halves away from zero.
      {12.345, "F2", "12.35"},
      {1.005, "F2", "1.01"},
      {2.5, "F0", "3"},
      {-2.5, "F0", "-3"},
      {0.125, "F2", "0.13"},
      {-0.001, "F2", "0.00"},
      {1234.5, "F1", "1234.5"},
      {7.0, "F", "7.00"},
      {1e20, "F1", "100000000000000000000.0"},
      // General: 15 digits, scientific from 1E+15 and below 1E-04.
      {1e15, "G", "1E+15"},
      {1.5e15, "", "1.5E+15"},
      {1e14, "G", "100000000000000"},
      {0.0001, "G", "0.0001"},
      {0.00001, "G", "1E-05"},
      {0.1 + 0.2, "G", "0.3"},
      {0.1 + 0.2, "G17", "0.30000000000000004"},
      {0.1 + 0.2, "R", "0.30000000000000004"},
      {0.5, "R", "0.5"},
      {1.0 / 3.0, "", "0.333333333333333"},
      {-1.5, "G", "-1.5"},
      {-0.0, "G", "0"},
      {123456.0, "G5", "1.2346E+05"},
      {1.5e-7, "g", "1.5e-07"},
      // Scientific standard form: six decimals, three exponent digits.
      {1234.5678, "E", "1.234568E+003"},
      {1234.5678, "E2", "1.23E+003"},
      {-0.0001, "e3", "-1.000e-004"},
      {0.0, "E2", "0.00E+000"},
      {0.1, "E14", "1.00000000000000E-001"},    // fifteen digits: pre-rounded
      {0.1, "E16", "1.0000000000000001E-001"},  // more: the round-trip digits
      {1234567.891, "N", "1,234,567.89"},
      {1234567.891, "N0", "1,234,568"},
      // Custom patterns.
      {1234567.8, "#,##0", "1,234,568"},
      {-1234.5, "#,##0", "-1,235"},
      {0.0, "#,##0", "0"},
      {1500.0, "#,###", "1,500"},
      {0.0, "#,###", ""},
      {5.0, "00", "05"},
      {123.0, "00", "123"},
      {7.0, "000", "007"},
      {1.25, "0.0", "1.3"},
      {0.35, "0.0", "0.4"},
      {2.0, "0.##", "2"},
      {2.345, "0.##", "2.35"},
      {0.5, "0.##", "0.5"},
      {12.5, "#00.0", "12.5"},
      {5.0, "#00", "05"},
      {1234.0, "#,#00", "1,234"},
      {1234.56, "#,##0.##", "1,234.56"},
      {0.123, "0.0%", "12.3%"},
      {9.995, "0.00", "10.00"},   // carry through every digit
      {999.5, "#,##0", "1,000"},  // carry adds a group
      {-0.05, "0.0", "-0.1"},
      {0.5, "00.00", "00.50"},
      {0.5, "#.##", ".5"},
      {123456789.0, "#,##0.00", "123,456,789.00"},
      {1234567.0, "#,##0,", "1,235"},
      {-5.0, "0;(0)", "(5)"},
      {0.0, "0;(0);zero", "zero"},
      {-0.4, "0;(0);zero", "zero"},
      {5.0, "'#'0", "#5"},
      {5.0, "\\#0", "#5"},
      {12345.0, "0.00E+00", "1.23E+04"},
      {0.0012, "0.0e0", "1.2e-3"},
      // Non-finite values print the same under every format.
      {std::nan(""), "F2", "NaN"},
      {kInf, "#,##0", "Infinity"},
      {-kInf, "G", "-Infinity"},
  };
  // EXPECT_EQ lets the loop run on after a failure, so one run reports each broken row, named by
  // the value and format streamed here.
  for (const Case& c : cases)
    EXPECT_EQ(FormatDouble(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(NumberFormat, FloatsRoundToSevenDigitsIntegersKeepAll) {
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  EXPECT_EQ(FormatFloat(12.345f, "F2"), "12.35");
  // A float has 24 bits of precision, so this literal is already 16777216 before the call; seven
  // digits then give 1.677722E+07.
  EXPECT_EQ(FormatFloat(16777217.0f), "1.677722E+07");
  // 2.25 is exact in binary, so this is a true half: away from zero gives 2.3, where rounding to
  // even would give 2.2.
  EXPECT_EQ(FormatFloat(2.25f, "F1"), "2.3");
  EXPECT_EQ(FormatFloat(0.1f, "R"), "0.1");
  EXPECT_EQ(FormatFloat(0.1f, "E6"), "1.000000E-001");
  // Nine digits are more than the seven of pre-rounding, so the float's stored value, about
  // 0.10000000149, shows through.
  EXPECT_EQ(FormatFloat(0.1f, "E8"), "1.00000001E-001");

  struct Case {
    int64_t value;
    const char* format;
    const char* text;
  };
  // D pads the digits alone, so the sign comes on top of the width: -5 under D3 is -005. The row
  // of seventeen nines is beyond what a double holds exactly; a detour through double would print
  // 100,000,000,000,000,000.
  const Case cases[] = {
      {5, "D2", "05"},
      {-5, "D3", "-005"},
      {1500, "#,###", "1,500"},
      {12345, "", "12345"},
      {42, "F2", "42.00"},
      {1234567, "N0", "1,234,567"},
      {5, "0.0", "5.0"},
      {255, "X", "FF"},
      {255, "x4", "00ff"},
      {std::numeric_limits<int64_t>::max(), "G", "9223372036854775807"},
      {std::numeric_limits<int64_t>::min(), "D", "-9223372036854775808"},
      {99999999999999999, "#,##0", "99,999,999,999,999,999"},  // no 15-digit rounding
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatInteger(c.value, c.format), c.text) << c.value << " " << c.format;
  EXPECT_EQ(Format("{0:X}", -1), "FFFFFFFF");  // an int's own width
  // This value does not fit int64_t; read as signed it would print -1.
  EXPECT_EQ(Format("{0}", std::numeric_limits<uint64_t>::max()), "18446744073709551615");
}

namespace {
// Stands for a type that formats itself. Format hands it the text after the colon, so "{0:N2}"
// with the value 7 gives "hooked:", then "N2", then "7".
struct Hooked {
  int value;
  std::string ToString(std::string_view format) const {
    return "hooked:" + std::string(format) + std::to_string(value);
  }
};
}  // namespace

TEST(CompositeFormat, ItemsAlignmentEscapesAndHooks) {
  struct Case {
    // Holds the finished result, because the arguments differ in number and type from row to row
    // and could not share one table column.
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {Format("{0} and {1}", 1, "two"), "1 and two"},
      {Format("{1}{0}{1}", 'a', std::string("b")), "bab"},
      {Format("{0:#,##0} pts", 1234567), "1,234,567 pts"},
      {Format("{0:0.0}%", 12.34), "12.3%"},
      {Format("{{0}} {0}", 5), "{0} 5"},
      {Format("{0,5}|{0,-5}|", 42), "   42|42   |"},
      {Format("{0}", true), "True"},
      {Format("{0:F1}", 2.25f), "2.3"},
      {Format("{0:00}:{1:00}", 3, 7), "03:07"},
      {Format("{0:N2}", Hooked{7}), "hooked:N27"},
      {Format("no items"), "no items"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(CompositeFormat, BadPlaceholdersStayLiteralAndLogOnce) {
  struct Case {
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {"value {1}!", "value {1}!"},        // past the arguments
      {"open {0", "open {0"},              // never closed
      {"name {x} here", "name {x} here"},  // no index
      {"lone } brace {0}", "lone } brace 9"},
      {"{0:D2} on a double", "{0:D2} on a double"},
      {"{0:Q}", "{0:Q}"},
      {"{0,x}", "{0,x}"},
  };
  for (const Case& c : cases) {
    // A new capture for each row keeps the warnings of one pattern out of the next one's count.
    LogCapture capture;
    EXPECT_EQ(Format(c.pattern, 9.0), c.expected) << c.pattern;
    // The second call must return the same text but add no second warning, which the count of 1
    // below checks.
    EXPECT_EQ(Format(c.pattern, 9.0), c.expected) << c.pattern;
    EXPECT_EQ(capture.Count(LogType::Warning, "Bad placeholder"), 1) << c.pattern;
  }
  LogCapture capture;
  EXPECT_EQ(Format("first {3} second", 1), "first {3} second");
  EXPECT_EQ(Format("first {3} second", 1), "first {3} second");
  // Searching for the pattern itself shows that the warning quotes the whole pattern, so its
  // source can be found.
  EXPECT_EQ(capture.Count(LogType::Warning, "first {3} second"), 1);
}
