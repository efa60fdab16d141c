#include "game/HalcyFramework/Utils/DecimalDigits.h"

#include <bit>
#include <cstring>

namespace bignum {
namespace {

using u128 = unsigned __int128;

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

u128 Pow10(int k) { return k <= 19 ? u128{kPow10[k]} : u128{kPow10[19]} * kPow10[k - 19]; }

// floor(x * 10^k) and whether the rest is below, at or above one half, for x = m * 2^e.
// Exact: every quantity fits 128 bits for the range ToDigits15 accepts.
std::uint64_t Scaled(std::uint64_t m, int e, int k, int& half) {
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

}  // namespace

bool ToDigits15(double x, int power, Digits15& out) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  out.negative = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  const double a = x < 0 ? -x : x;
  if (biased == 0 || biased == 0x7FF || !(a >= 1e-7 && a < 1e22)) return false;
  const std::uint64_t m = (bits & ((1ull << 52) - 1)) | (1ull << 52);
  const int e = biased - 1075;
  constexpr std::uint64_t lo = 100000000000000ull, hi = 1000000000000000ull;
  std::uint64_t q = 0;
  int half = 0;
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
  if (half > 0 || (half == 0 && (q & 1) != 0)) ++q;
  if (q == hi) {
    q = lo;
    ++power;
  }
  char buf[16];
  for (int i = 14; i >= 0; --i) {
    buf[i] = static_cast<char>('0' + q % 10);
    q /= 10;
  }
  int count = 15;
  while (count > 0 && buf[count - 1] == '0') --count;
  std::memcpy(out.digits, buf, static_cast<size_t>(count));
  out.count = count;
  out.scale = power + 1;
  return true;
}

void AppendGeneral(const Digits15& d, std::string& out) {
  if (d.count == 0) {
    out.push_back('0');
    return;
  }
  if (d.negative) out.push_back('-');
  int digPos = d.scale;
  const bool scientific = digPos > 15 || digPos < -3;
  if (scientific) digPos = 1;
  int dig = 0;
  if (digPos > 0) {
    do {
      out.push_back(dig < d.count ? d.digits[dig++] : '0');
    } while (--digPos > 0);
  } else {
    out.push_back('0');
  }
  if (dig < d.count || digPos < 0) {
    out.push_back('.');
    for (; digPos < 0; ++digPos) out.push_back('0');
    while (dig < d.count) out.push_back(d.digits[dig++]);
  }
  if (scientific) {
    int p = d.scale - 1;
    out.push_back('E');
    out.push_back(p < 0 ? '-' : '+');
    if (p < 0) p = -p;
    if (p < 10) out.push_back('0');
    char buf[8];
    int n = 0;
    do {
      buf[n++] = static_cast<char>('0' + p % 10);
      p /= 10;
    } while (p > 0);
    while (n > 0) out.push_back(buf[--n]);
  }
}

void AppendGroupedInteger(Digits15 d, std::string& out) {
  // Round the digit string at the decimal point, halves away from zero.
  int keep = d.scale;
  if (keep < 0 || d.count == 0) {
    out.push_back('0');
    return;
  }
  if (keep < d.count) {
    bool up = d.digits[keep] >= '5';
    d.count = keep;
    if (up) {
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
  if (d.count == 0) {
    out.push_back('0');
    return;
  }
  if (d.negative) out.push_back('-');
  const int length = d.scale;
  for (int i = 0; i < length; ++i) {
    if (i > 0 && (length - i) % 3 == 0) out.push_back(',');
    out.push_back(i < d.count ? d.digits[i] : '0');
  }
}

}  // namespace bignum
