#pragma once
// Fast decimal digits of a double for BigDouble's text: the first 15 significant digits
// correctly rounded (ties to even), the same digits the runtime's general format starts
// from, computed with exact integer arithmetic instead of a generic conversion.
//
// The writers put text into a caller's buffer and return its end, so a whole text costs
// one string construction; kTextBuffer characters always suffice.
#include <cstdint>

namespace bignum {

inline constexpr int kTextBuffer = 64;

struct Digits15 {
  char digits[16] = {};  // no trailing zeros; empty for zero
  int count = 0;
  int scale = 0;  // value = 0.d1d2d3... x 10^scale
  bool negative = false;
};

// False for a value outside 1e-7 <= |x| < 1e22 (or not finite); the caller then takes
// the general path. `power` is a guess of floor(log10|x|), off by one at most.
bool ToDigits15(double x, int power, Digits15& out);

// The digits read back as the nearest double, as parsing their text would.
double ToDouble(const Digits15& d);

// The general ("G") text of the digits, as the runtime writes a double.
char* WriteGeneral(const Digits15& d, char* out);
// "#,##0": rounded half away from zero to an integer, grouped by thousands.
char* WriteGroupedInteger(Digits15 d, char* out);
// "F<decimals>": rounded half away from zero to `decimals` places.
char* WriteFixed(Digits15 d, int decimals, char* out);
char* WriteInteger(int64_t v, char* out);

}  // namespace bignum
