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

}  // namespace
