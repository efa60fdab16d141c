#include "game/HalcyFramework/Utils/DecimalDigits.h"

#include <bit>
#include <charconv>
#include <cstring>

namespace bignum {
namespace {

using u128 = unsigned __int128;

// 10^19 is the largest power of ten that fits 64 bits, so larger ones are products of two entries.
constexpr std::uint64_t kPow10[] = {1ull,
                                    10ull,
                                    100ull,
                                    1000ull,
                                    10000ull,
                                    100000ull,
                                    1000000ull,
                                    10000000ull,
                                    100000000ull,
                                    1000000000ull,
                                    10000000000ull,
                                    100000000000ull,
                                    1000000000000ull,
                                    10000000000000ull,
                                    100000000000000ull,
                                    1000000000000000ull,
                                    10000000000000000ull,
                                    100000000000000000ull,
                                    1000000000000000000ull,
                                    10000000000000000000ull};

constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

u128 Pow10(int k) { return k <= 19 ? u128{kPow10[k]} : u128{kPow10[19]} * kPow10[k - 19]; }

// floor(x * 10^k) and whether the rest is below, at or above one half, for x = m * 2^e.
// Exact: every quantity fits 128 bits for the range ToDigits15 accepts.
std::uint64_t Scaled(std::uint64_t m, int e, int k, int& half) {
  if (k >= 0 && e < 0 && e > -64 && k <= 19) {
    // The usual case, a mantissa in [1, 10) at 14 places: 64-bit halves only.
    const u128 num = u128{m} * kPow10[k];
    const int shift = -e;
    const auto high = static_cast<std::uint64_t>(num >> 64);
    const auto low = static_cast<std::uint64_t>(num);
    // A 128-bit right shift built from two halves. The shift lies in 1..63 here, so neither 64-bit
    // shift reaches the undefined width of 64.
    const std::uint64_t q = (high << (64 - shift)) | (low >> shift);
    if ((high >> shift) != 0) return ~std::uint64_t{0};  // past 64 bits: the caller retries
    const std::uint64_t r = low & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t halfway = std::uint64_t{1} << (shift - 1);
    half = r < halfway ? -1 : (r == halfway ? 0 : 1);
    return q;
  }
  // Reached with k >= 0 when the shift is 64 or more or k is above 19, as for values near 1e-7.
  if (k >= 0 && e < 0) {
    // A power-of-two divisor (the common case: the value is below 2^52): shifts only.
    const u128 num = u128{m} * Pow10(k);
    const int shift = -e;
    const u128 q = num >> shift;
    const u128 r = num - (q << shift);
    const u128 halfway = u128{1} << (shift - 1);
    half = r < halfway ? -1 : (r == halfway ? 0 : 1);
    return static_cast<std::uint64_t>(q);
  }
  // Large values, where e >= 0 or k < 0: the powers go to whichever side keeps both integers
  // whole, and the remainder is doubled so that halving den cannot lose a bit.
  u128 num = m, den = 1;
  if (k >= 0) num *= Pow10(k);
  else den = Pow10(-k);
  if (e >= 0) num <<= e;
  else den <<= -e;
  const u128 q = num / den;
  const u128 r = num - q * den;
  const u128 twice = r * 2;
  half = twice < den ? -1 : (twice == den ? 0 : 1);
  return static_cast<std::uint64_t>(q);
}

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Four digits of n < 10000 at out.
void WriteFour(std::uint32_t n, char* out) {
  std::memcpy(out, kPairs + 2 * (n / 100), 2);
  std::memcpy(out + 2, kPairs + 2 * (n % 100), 2);
}

// 15 digits of q < 10^15, split into independent groups of four so the divisions
// overlap instead of forming one long chain.
void WriteFifteen(std::uint64_t q, char* buf) {
  const auto hi = static_cast<std::uint32_t>(q / 100000000u);  // 7 digits
  const auto lo = static_cast<std::uint32_t>(q % 100000000u);  // 8 digits
  const std::uint32_t top = hi / 10000;                        // 3 digits
  buf[0] = static_cast<char>('0' + top / 100);
  std::memcpy(buf + 1, kPairs + 2 * (top % 100), 2);
  WriteFour(hi % 10000, buf + 3);
  WriteFour(lo / 10000, buf + 7);
  WriteFour(lo % 10000, buf + 11);
}

// Keeps `keep` digits, rounding the digit string half away from zero, as the runtime
// rounds to a pattern.
void RoundAt(Digits15& d, int keep) {
  // A negative count means the value is under a tenth of the last kept place, so it rounds to
  // nothing. A count of zero still has to look at the first digit, since 0.5 rounds to 1.
  if (keep < 0) {
    d.count = 0;
    return;
  }
  if (keep >= d.count) return;
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (up) {
    // The carry drops trailing nines: 1.996 kept to three digits becomes the single digit 2. If
    // all are nines, as in 999.6 kept to three, the result is 1 with the scale one higher.
    int i = keep;
    while (i > 0 && d.digits[i - 1] == '9') --i;
    if (i > 0) {
      ++d.digits[i - 1];
      d.count = i;
    } else {
      d.digits[0] = '1';
      d.count = 1;
      ++d.scale;
    }
  }
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
}

}  // namespace

// The power argument is the caller's estimate of x's decimal exponent and need not be exact. On
// false only the sign in out has been set.
bool ToDigits15(double x, int power, Digits15& out) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  out.negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const double a = x < 0 ? -x : x;
  // Zero, subnormals, infinities and NaN are refused along with magnitudes outside [1e-7, 1e22),
  // which bounds the integers in Scaled.
  if (biased == 0 || biased == 0x7FF || !(a >= 1e-7 && a < 1e22)) return false;
  const std::uint64_t m = (bits & ((1ull << 52) - 1)) | (1ull << 52);
  // 1075 is the exponent bias 1023 plus the 52 fraction bits, making x = m x 2^e with m an
  // integer.
  const int e = biased - 1075;
  constexpr std::uint64_t lo = 100000000000000ull, hi = 1000000000000000ull;
  std::uint64_t q = 0;
  int half = 0;
  // Three tries absorb an estimate up to two off. For 50 with power 0 the first q is 5 x 10^15,
  // too large, so power becomes 1 and q is 500000000000000.
  for (int tries = 0; tries < 3; ++tries) {
    q = Scaled(m, e, 14 - power, half);
    if (q >= hi) {
      ++power;
    } else if (q < lo) {
      --power;
    } else {
      break;
    }
  }
  if (q < lo || q >= hi) return false;
  // Ties go to the even digit: 100000000000000.5 stays at ...000, while 100000000000001.5 goes up
  // to ...002.
  if (half > 0 || (half == 0 && (q & 1) != 0)) ++q;
  if (q == hi) {
    q = lo;
    ++power;
  }
  WriteFifteen(q, out.digits);
  out.digits[15] = '\0';
  int count = 15;
  while (count > 0 && out.digits[count - 1] == '0') --count;
  out.count = count;
  // 1234.5 has power 3 and so scale 4; 0.05 has power -2 and scale -1.
  out.scale = power + 1;
  return true;
}

double ToDouble(const Digits15& d) {
  std::uint64_t q = 0;
  // Missing digits count as zeros, so q stays below 10^15 and converts to a double exactly.
  for (int i = 0; i < 15; ++i) q = q * 10 + static_cast<std::uint64_t>(i < d.count ? d.digits[i] - '0' : 0);
  const int shift = d.scale - 15;
  double v = 0;
  // One correctly rounded operation on exact operands: the nearest double, as parsing gives.
  if (shift <= 0 && shift >= -22) {
    v = static_cast<double>(q) / kExactPowers[-shift];
  } else if (shift > 0 && shift <= 22) {
    v = static_cast<double>(q) * kExactPowers[shift];
  } else {
    char text[kTextBuffer];
    char* end = WriteInteger(static_cast<std::int64_t>(q), text);
    *end++ = 'e';
    end = WriteInteger(shift, end);
    std::from_chars(text, end, v);
  }
  return d.negative ? -v : v;
}

char* WriteGeneral(const Digits15& d, char* out) {
  if (d.count == 0) {
    *out++ = '0';
    return out;
  }
  if (d.negative) *out++ = '-';
  if (d.scale == 1) {
    // One integer digit, the form of every mantissa: a straight copy.
    *out++ = d.digits[0];
    if (d.count > 1) {
      *out++ = '.';
      std::memcpy(out, d.digits + 1, static_cast<size_t>(d.count - 1));
      out += d.count - 1;
    }
    return out;
  }
  int digPos = d.scale;
  // 0.0001 has scale -3 and stays positional; 0.00001 has scale -4 and becomes "1E-05", the
  // exponent padded to two digits below.
  const bool scientific = digPos > 15 || digPos < -3;
  if (scientific) digPos = 1;
  int dig = 0;
  if (digPos > 0) {
    do {
      *out++ = dig < d.count ? d.digits[dig++] : '0';
    } while (--digPos > 0);
  } else {
    *out++ = '0';
  }
  if (dig < d.count || digPos < 0) {
    *out++ = '.';
    for (; digPos < 0; ++digPos) *out++ = '0';
    while (dig < d.count) *out++ = d.digits[dig++];
  }
  if (scientific) {
    int p = d.scale - 1;
    *out++ = 'E';
    *out++ = p < 0 ? '-' : '+';
    if (p < 0) p = -p;
    if (p < 10) *out++ = '0';
    out = WriteInteger(p, out);
  }
  return out;
}

char* WriteGroupedInteger(Digits15 d, char* out) {
  // d is a copy, so rounding here leaves the caller's digits alone. Any digits left afterwards
  // imply a scale of at least 1.
  RoundAt(d, d.scale);
  if (d.count == 0) {
    *out++ = '0';
    return out;
  }
  if (d.negative) *out++ = '-';
  const int length = d.scale;
  for (int i = 0; i < length; ++i) {
    // A comma goes wherever the digits still to come are a multiple of three: 1234567 gets one
    // before the 2 and one before the 5.
    if (i > 0 && (length - i) % 3 == 0) *out++ = ',';
    *out++ = i < d.count ? d.digits[i] : '0';
  }
  return out;
}

char* WriteFixed(Digits15 d, int decimals, char* out) {
  RoundAt(d, d.scale + decimals);
  if (d.count == 0) {
    // A value rounded away loses its sign, so -0.004 at two decimals is "0.00", not "-0.00".
    d.negative = false;
    d.scale = 0;
  }
  if (d.negative) *out++ = '-';
  int digPos = d.scale;
  int dig = 0;
  if (digPos > 0) {
    do {
      *out++ = dig < d.count ? d.digits[dig++] : '0';
    } while (--digPos > 0);
  } else {
    *out++ = '0';
  }
  if (decimals > 0) {
    *out++ = '.';
    // Zeros between the point and the first digit use up decimals too: 0.05 at two places writes
    // one here and then the 5.
    for (; digPos < 0 && decimals > 0; ++digPos, --decimals) *out++ = '0';
    for (; decimals > 0; --decimals) *out++ = dig < d.count ? d.digits[dig++] : '0';
  }
  return out;
}

char* WriteInteger(std::int64_t v, char* out) {
  if (v >= 0 && v < 1000) {  // the powers of ten the game shows
    const auto n = static_cast<std::uint32_t>(v);
    if (n >= 100) {
      *out++ = static_cast<char>('0' + n / 100);
      std::memcpy(out, kPairs + 2 * (n % 100), 2);
      return out + 2;
    }
    if (n >= 10) {
      std::memcpy(out, kPairs + 2 * n, 2);
      return out + 2;
    }
    *out++ = static_cast<char>('0' + n);
    return out;
  }
  // The longest 64-bit integer takes 20 characters with its sign, so the 24 allowed are enough.
  return std::to_chars(out, out + 24, v).ptr;
}

}  // namespace bignum
