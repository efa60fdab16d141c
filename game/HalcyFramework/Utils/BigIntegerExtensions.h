#pragma once
// Scaling of big integers by a float factor, to a thousandth of precision.
#include "engine/runtime/BigInteger.h"

struct BigIntegerExtensions {
  // value x n / 1000, n being fValue x 1000 rounded half to even, the division truncating
  // toward zero. Logs the product as information.
  static engine::BigInteger Multiply(const engine::BigInteger& value, float fValue);
};
