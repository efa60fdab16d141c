#pragma once
// Cost functions of incremental purchases over BigDouble, and a random BigDouble.
#include <cstdint>
#include <random>

#include "game/HalcyFramework/Utils/BigDouble.h"

class BigMath {
 public:
  // The shared source of RandomBigDouble (its own stream; tests may reseed it).
  static std::mt19937_64& Random();

  // Zero one time in twenty; otherwise a mantissa in [1, 10) (an integer one time in ten)
  // of random sign and an exponent in [-absMaxExponent, absMaxExponent).
  static BigDouble RandomBigDouble(double absMaxExponent);

  static BigDouble SumGeometricSeries(const BigDouble& numItems, const BigDouble& priceStart,
                                      const BigDouble& priceRatio, const BigDouble& currentOwned);
  static BigDouble AffordGeometricSeries(const BigDouble& resourcesAvailable, const BigDouble& priceStart,
                                         const BigDouble& priceRatio, const BigDouble& currentOwned);
  static BigDouble SumArithmeticSeries(const BigDouble& numItems, const BigDouble& priceStart,
                                       const BigDouble& priceAdd, const BigDouble& currentOwned);
  static BigDouble AffordArithmeticSeries(const BigDouble& resourcesAvailable, const BigDouble& priceStart,
                                          const BigDouble& priceAdd, const BigDouble& currentOwned);
  static BigDouble EfficiencyOfPurchase(const BigDouble& cost, const BigDouble& currentRpS,
                                        const BigDouble& deltaRpS);
};
