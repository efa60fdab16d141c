// The short-cut text of BigDouble (general form and "#,##0") against the runtime
// formatter's text for the same value, over values that stress the rounding: random
// mantissas over every exponent the game reaches, exact 15-digit ties, halves, and the
// edges of each power of ten.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/runtime/NumberFormat.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

namespace {

// The general text as composed from the runtime formatter alone.
std::string ReferenceGeneral(const BigDouble& v) {
  if (BigDouble::IsZero(v.Mantissa())) return "0";
  if (v.Exponent() >= -6 && v.Exponent() <= 20) return engine::FormatDouble(v.ToDouble(), "G");
  return engine::FormatDouble(v.Mantissa(), "G") + "E" + (v.Exponent() >= 0 ? "+" : "") +
         std::to_string(v.Exponent());
}

// Exponents 15 to 20 keep the round trip through the general text; not compared here.
std::string ReferenceGrouped(const BigDouble& v) {
  if (v.Exponent() <= 14) return engine::FormatDouble(v.ToDouble(), "#,##0");
  const std::string mantissa = engine::FormatDouble(v.Mantissa(), "G");
  return engine::FormatDouble(std::stod(mantissa), "#,##0") + "E" + std::to_string(v.Exponent());
}

// The currency text composed from the exponential text and the runtime formatter, for
// values from 1 up to the last unit.
std::string ReferenceCurrency(const BigDouble& v) {
  const std::string sign = v < BigDouble::Zero ? "-" : "";
  const std::string e = v.ToString("E");
  const size_t plus = e.find('+');
  const int power = std::stoi(e.substr(plus + 1));
  if (power <= 2) return sign + BigDouble::Truncate(BigDouble::Abs(v)).ToString();
  const double m = std::stod(e.substr(0, plus - 1));
  std::string digits = engine::FormatDouble(std::abs(m) * std::pow(10.0, power % 3), "F");
  if (const size_t at = digits.find(".00"); at != std::string::npos) digits.erase(at, 3);
  return sign + digits + BigDouble::BigNumber::CurrencyUnits()[static_cast<size_t>(power / 3)];
}

std::vector<BigDouble> StressValues() {
  std::vector<BigDouble> out;
  std::mt19937_64 g(7);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> power(-8, 320);
  for (int i = 0; i < 20000; ++i) {
    const double m = mantissa(g) * (i % 2 ? -1 : 1);
    out.push_back(BigDouble::FromMantissaExponentNoNormalize(m, power(g)));
  }
  // Plain doubles through the constructor, the way game numbers usually start.
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 0; i < 20000; ++i) out.emplace_back(unit(g) * std::pow(10.0, i % 23 - 6));
  // Exact ties at the 15th digit: odd multiples of 2^-15 have 16 significant digits.
  for (int j = 1; j < 4000; j += 2)
    for (int shift : {0, 3, 10, 20, 40}) out.emplace_back(std::ldexp(32768.0 + j, shift - 15));
  // Halves and near-halves for the integer rounding, both signs.
  for (double base : {0.5, 1.5, 2.5, 999.5, 1234567.5, 99999999999999.5, 0.49999999999999994}) {
    out.emplace_back(base);
    out.emplace_back(-base);
    out.emplace_back(std::nextafter(base, 0.0));
    out.emplace_back(std::nextafter(base, 1e300));
  }
  // Around each power of ten.
  for (int k = -7; k <= 22; ++k) {
    const double p = std::pow(10.0, k);
    for (double x :
         {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), p * 9.999999999999999, p * 9.99999999999999})
      out.emplace_back(x);
  }
  out.push_back(BigDouble::FromMantissaExponentNoNormalize(9.999999999999999, 40));
  out.push_back(BigDouble::FromMantissaExponentNoNormalize(9.9999999999999995, 40));
  out.push_back(BigDouble::FromMantissaExponentNoNormalize(0.5, 30));  // not normalised
  return out;
}

TEST(BigDoubleTextAgreement, GeneralAndGroupedTextMatchTheRuntimeFormatter) {
  int mismatches = 0;
  for (const BigDouble& v : StressValues()) {
    const std::string general = v.ToString();
    const std::string grouped = v.ToString("#,##0");
    if (general != ReferenceGeneral(v) && mismatches++ < 10)
      ADD_FAILURE() << "general of " << v.Mantissa() << "e" << v.Exponent() << ": " << general << " vs "
                    << ReferenceGeneral(v);
    const bool roundTrip = v.Exponent() >= 15 && v.Exponent() <= 20;
    if (!roundTrip && grouped != ReferenceGrouped(v) && mismatches++ < 10)
      ADD_FAILURE() << "grouped of " << v.Mantissa() << "e" << v.Exponent() << ": " << grouped << " vs "
                    << ReferenceGrouped(v);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(BigDoubleTextAgreement, CurrencyTextMatchesTheExponentialText) {
  std::vector<BigDouble> values = StressValues();
  // Mantissas whose 15-digit text rounds up to 10, and amounts that round to whole units.
  for (int64_t power : {0, 2, 3, 5, 7, 299, 300, 308}) {
    for (double m : {1.0, 9.9999999999999995, 9.999999999999998, 9.99999999999999, 9.995, 9.994999999999999,
                     1.0049999999999999, 1.005, 4.5})
      values.push_back(BigDouble::FromMantissaExponentNoNormalize(m, power));
  }
  int mismatches = 0;
  int compared = 0;
  for (const BigDouble& v : values) {
    if (!BigDouble::IsFinite(v.Mantissa()) || BigDouble::Abs(v) < BigDouble::One || v.Exponent() > 308 ||
        std::abs(v.Mantissa()) >= 10.0)
      continue;
    ++compared;
    const std::string text = v.ToStringCurrency();
    if (text != ReferenceCurrency(v) && mismatches++ < 10)
      ADD_FAILURE() << "currency of " << v.Mantissa() << "e" << v.Exponent() << ": " << text << " vs "
                    << ReferenceCurrency(v);
  }
  EXPECT_GT(compared, 20000);
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
