/*
 * Draws random BigDoubles for testing and answers shop questions: the cost of the next n
 * purchases, and how many a budget covers. The geometric pair assumes each price is the last times
 * a ratio, the arithmetic pair that each adds a fixed step; in both, the Afford function inverts
 * the Sum function and floors the result. Prices start from the units already owned. Only the
 * random part keeps state, one generator shared by its callers and not locked.
 */
#include "game/HalcyFramework/Utils/BigMath.h"

#include <chrono>
#include <cmath>

#include "engine/runtime/SafeCast.h"

std::mt19937_64& BigMath::Random() {
  static std::mt19937_64 source(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return source;
}

namespace {
double Draw() { return std::generate_canonical<double, 53>(BigMath::Random()); }
}  // namespace

BigDouble BigMath::RandomBigDouble(double absMaxExponent) {
  if (Draw() * 20.0 < 1.0) return BigDouble::Zero;
  double mantissa = Draw() * 10.0;
  if (Draw() * 10.0 < 1.0) mantissa = std::nearbyint(mantissa);
  double s = 2.0 * Draw() - 1.0;
  mantissa *= s > 0 ? 1.0 : (s < 0 ? -1.0 : 0.0);
  int64_t exponent = engine::SaturatingCast<int64_t>(std::floor(Draw() * absMaxExponent * 2.0)) -
                     engine::SaturatingCast<int64_t>(absMaxExponent);
  return BigDouble::Normalize(mantissa, exponent);
}

BigDouble BigMath::SumGeometricSeries(const BigDouble& numItems, const BigDouble& priceStart,
                                      const BigDouble& priceRatio, const BigDouble& currentOwned) {
  // Start 10, ratio 2, 1 owned, 3 bought: 20 x (1 - 8) / (1 - 2) = 140, which is 20 + 40 + 80. The
  // ratio must not be 1, where both differences are zero.
  return priceStart * BigDouble::Pow(priceRatio, currentOwned) *
         (BigDouble::One - BigDouble::Pow(priceRatio, numItems)) / (BigDouble::One - priceRatio);
}

BigDouble BigMath::AffordGeometricSeries(const BigDouble& resourcesAvailable, const BigDouble& priceStart,
                                         const BigDouble& priceRatio, const BigDouble& currentOwned) {
  BigDouble actualStart = priceStart * BigDouble::Pow(priceRatio, currentOwned);
  // Solves the sum for n: with 150 to spend and a first price of 20 at ratio 2, log(8.5) / log(2)
  // is about 3.09, so 3 are affordable.
  double n =
      BigDouble::Log10(resourcesAvailable / actualStart * (priceRatio - BigDouble::One) + BigDouble::One) /
      BigDouble::Log10(priceRatio);
  return BigDouble::Floor(BigDouble(n));
}

BigDouble BigMath::SumArithmeticSeries(const BigDouble& numItems, const BigDouble& priceStart,
                                       const BigDouble& priceAdd, const BigDouble& currentOwned) {
  BigDouble two(2.0);
  return numItems / two *
         (two * (priceStart + currentOwned * priceAdd) + (numItems - BigDouble::One) * priceAdd);
}

BigDouble BigMath::AffordArithmeticSeries(const BigDouble& resourcesAvailable, const BigDouble& priceStart,
                                          const BigDouble& priceAdd, const BigDouble& currentOwned) {
  BigDouble two(2.0);
  // Positive root of (priceAdd / 2)n^2 + bn = resources, so priceAdd must not be zero. With b =
  // 17.5, step 5 and 80 to spend, (33.26 - 17.5) / 5 gives 3.
  BigDouble b = priceStart + currentOwned * priceAdd - priceAdd / two;
  BigDouble root = BigDouble::Sqrt(BigDouble::Pow(b, 2) + priceAdd * resourcesAvailable * two);
  return BigDouble::Floor((root - b) / priceAdd);
}

BigDouble BigMath::EfficiencyOfPurchase(const BigDouble& cost, const BigDouble& currentRpS,
                                        const BigDouble& deltaRpS) {
  return cost / currentRpS + cost / deltaRpS;
}
