#include "game/HalcyFramework/Utils/BigDouble.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/runtime/SafeCast.h"

namespace {

constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();
constexpr int kPowerCount = 632;

// Parsed from decimal text so every entry is the correctly rounded power of ten;
// repeated multiplication would drift in the last bits.
const std::array<double, kPowerCount>& PowerTable() {
  static const std::array<double, kPowerCount> table = [] {
    std::array<double, kPowerCount> t{};
    for (int i = 0; i < kPowerCount; ++i) {
      std::string text = "1e" + std::to_string(i - BigDouble::IndexOf0);
      t[i] = std::strtod(text.c_str(), nullptr);
    }
    return t;
  }();
  return table;
}

// Divides m by 10^k; k = -324 reaches below the table, so scale m up first.
double ScaleDown(double m, int64_t k) {
  if (k == -324) return (m * 10.0) / BigDouble::PowersOf10Lookup(-323);
  return m / BigDouble::PowersOf10Lookup(k);
}

int CompareDoubles(double a, double b) {
  // NaN sorts below every number and equal to NaN, as a sort key needs.
  if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
  if (std::isnan(b)) return 1;
  return a < b ? -1 : (a > b ? 1 : 0);
}

// Exponent arithmetic saturates: the game's values never come near the int64 range,
// and a wrapped exponent would be undefined behaviour besides a wrong value.
int64_t AddExponents(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? BigDouble::ExpLimit : -BigDouble::ExpLimit;
  return r;
}

int64_t MulExponents(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_mul_overflow(a, b, &r))
    return ((a < 0) != (b < 0)) ? -BigDouble::ExpLimit : BigDouble::ExpLimit;
  return r;
}

int64_t NegateExponent(int64_t e) {
  return e == std::numeric_limits<int64_t>::min() ? BigDouble::ExpLimit : -e;
}

// Below this magnitude the powers of ten in the table are subnormal (or nearly so) and
// dividing or multiplying by them loses most of their digits; values there go through the
// exact decimal text instead.
constexpr double kInexactPowerLimit = 1e-290;
constexpr int kInexactPowerExponent = -290;

// |m| * 10^-k in [1, 10) from m's exact decimal expansion (glibc prints every digit), parsed
// back correctly rounded. Only for the rare tiny values, so the long text does not matter.
BigDouble NormalizeTiny(double m, int64_t e) {
  std::array<char, 1100> text{};
  std::snprintf(text.data(), text.size(), "%.800e", m);
  char* mark = std::strchr(text.data(), 'e');
  const long long k = std::strtoll(mark + 1, nullptr, 10);
  *mark = '\0';
  double mantissa = std::strtod(text.data(), nullptr);
  int64_t power = k;
  // 9.99...9 (more nines than a double holds) rounds to 10: the nearest value is 1e(k+1).
  if (std::abs(mantissa) >= 10.0) {
    mantissa = mantissa > 0 ? 1.0 : -1.0;
    ++power;
  }
  return BigDouble::FromMantissaExponentNoNormalize(mantissa, AddExponents(e, power));
}

// mantissa * 10^exponent for tiny results, correctly rounded through decimal text.
double TinyToDouble(double mantissa, int64_t exponent) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%.17e", mantissa);
  char* mark = std::strchr(text.data(), 'e');
  const long long k = std::strtoll(mark + 1, nullptr, 10);
  *mark = '\0';
  std::array<char, 96> number{};
  std::snprintf(number.data(), number.size(), "%se%lld", text.data(), k + static_cast<long long>(exponent));
  return std::strtod(number.data(), nullptr);
}

double FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return static_cast<double>(q);
}

}  // namespace

// --- construction -------------------------------------------------------------------

BigDouble::BigDouble(double m, int64_t e) { *this = Normalize(m, e); }

BigDouble::BigDouble(double value) {
  if (std::isnan(value)) {
    *this = NaN;
  } else if (std::isinf(value)) {
    *this = value > 0 ? PositiveInfinity : NegativeInfinity;
  } else if (IsZero(value)) {
    *this = Zero;
  } else {
    *this = Normalize(value, 0);
  }
}

double BigDouble::PowersOf10Lookup(int64_t power) {
  return PowerTable()[static_cast<size_t>(power + IndexOf0)];
}

BigDouble BigDouble::Normalize(double m, int64_t e) {
  if (m >= 1.0 && m < 10.0) return FromMantissaExponentNoNormalize(m, e);
  if (!std::isfinite(m)) return FromMantissaExponentNoNormalize(m, e);
  if (IsZero(m)) return Zero;
  // Products and quotients of normal mantissas land within one power of ten of 1, and
  // sums (aligned at 14 digits) at 1e14 or 1e15; those need no logarithm, and the
  // division below is the same one the general path makes.
  double a = std::abs(m);
  if (a < kInexactPowerLimit) return NormalizeTiny(m, e);
  int64_t k;
  if (a >= 1.0 && a < 10.0) {
    k = 0;
  } else if (a >= 10.0 && a < 100.0) {
    k = 1;
  } else if (a >= 0.1 && a < 1.0) {
    k = -1;
  } else if (a >= 1e14 && a < 1e15) {
    k = 14;
  } else if (a >= 1e15 && a < 1e16) {
    k = 15;
  } else {
    k = static_cast<int64_t>(std::floor(std::log10(a)));
  }
  double scaled = ScaleDown(m, k);
  // log10 can round across an integer (log10(999.9999999999999) is exactly 3), which
  // would leave the mantissa at 0.999... or 10; step the power once to land in [1, 10).
  if (std::abs(scaled) >= 10.0 && k < DoubleExpMax) {
    ++k;
    scaled = ScaleDown(m, k);
  } else if (std::abs(scaled) < 1.0 && k > -324) {
    --k;
    scaled = ScaleDown(m, k);
  }
  return FromMantissaExponentNoNormalize(scaled, AddExponents(e, k));
}

// --- tests --------------------------------------------------------------------------

bool BigDouble::IsPositiveInfinity(const BigDouble& v) { return std::isinf(v.mantissa) && v.mantissa > 0; }
bool BigDouble::IsNegativeInfinity(const BigDouble& v) { return std::isinf(v.mantissa) && v.mantissa < 0; }
bool BigDouble::IsInteger(double d) { return IsZero(std::abs(std::fmod(d, 1.0))); }
bool BigDouble::AreEqual(double a, double b) { return std::abs(a - b) < Tolerance; }

// --- arithmetic ---------------------------------------------------------------------

BigDouble BigDouble::Subtract(const BigDouble& left, const BigDouble& right) {
  return Add(left, Negate(right));
}

BigDouble BigDouble::Multiply(const BigDouble& left, const BigDouble& right) {
  return Normalize(left.mantissa * right.mantissa, AddExponents(left.exponent, right.exponent));
}

BigDouble BigDouble::Divide(const BigDouble& left, const BigDouble& right) {
  return Multiply(left, Reciprocate(right));
}

BigDouble BigDouble::Reciprocate(const BigDouble& v) {
  return Normalize(1.0 / v.mantissa, NegateExponent(v.exponent));
}

BigDouble BigDouble::Abs(const BigDouble& v) {
  return FromMantissaExponentNoNormalize(std::abs(v.mantissa), v.exponent);
}

int BigDouble::Sign(const BigDouble& v) {
  if (v.mantissa > 0) return 1;
  if (v.mantissa < 0) return -1;
  return 0;
}

// --- rounding -----------------------------------------------------------------------

BigDouble BigDouble::Round(const BigDouble& v) { return Round(v, MidpointRounding::ToEven); }

BigDouble BigDouble::Round(const BigDouble& v, MidpointRounding mode) {
  if (IsNaN(v)) return v;
  if (v.exponent < -1) return Zero;
  if (v.exponent < 17) {
    double d = v.ToDouble();
    return BigDouble(mode == MidpointRounding::ToEven ? std::nearbyint(d) : std::round(d));
  }
  return v;
}

BigDouble BigDouble::Floor(const BigDouble& v) {
  if (IsNaN(v)) return v;
  if (v.exponent < -1) return Sign(v) >= 0 ? Zero : Negate(One);
  if (v.exponent < 17) return BigDouble(std::floor(v.ToDouble()));
  return v;
}

BigDouble BigDouble::Ceiling(const BigDouble& v) {
  if (IsNaN(v)) return v;
  if (v.exponent < -1) return Sign(v) > 0 ? One : Zero;
  if (v.exponent < 17) return BigDouble(std::ceil(v.ToDouble()));
  return v;
}

BigDouble BigDouble::Truncate(const BigDouble& v) {
  if (IsNaN(v)) return v;
  if (v.exponent < 0) return Zero;
  if (v.exponent < 17) return BigDouble(std::trunc(v.ToDouble()));
  return v;
}

// --- ordering and equality ----------------------------------------------------------

bool BigDouble::Equals(const BigDouble& other) const {
  if (IsNaN(*this) || IsNaN(other)) return false;
  if (IsInfinity(*this) || IsInfinity(other)) {
    return IsInfinity(*this) && IsInfinity(other) && (mantissa > 0) == (other.mantissa > 0);
  }
  return exponent == other.exponent && AreEqual(mantissa, other.mantissa);
}

bool BigDouble::Equals(const BigDouble& other, double tolerance) const {
  if (IsNaN(*this) || IsNaN(other)) return false;
  if (IsInfinity(*this) || IsInfinity(other)) {
    return IsInfinity(*this) && IsInfinity(other) && (mantissa > 0) == (other.mantissa > 0);
  }
  return Abs(*this - other) <= Max(Abs(*this), Abs(other)) * BigDouble(tolerance);
}

int BigDouble::CompareTo(const BigDouble& other) const {
  if (IsZero(mantissa) || IsZero(other.mantissa) || !std::isfinite(mantissa) ||
      !std::isfinite(other.mantissa)) {
    return CompareDoubles(mantissa, other.mantissa);
  }
  if (mantissa > 0 && other.mantissa < 0) return 1;
  if (mantissa < 0 && other.mantissa > 0) return -1;
  int c = exponent < other.exponent ? -1 : (exponent > other.exponent ? 1 : 0);
  if (c == 0) return CompareDoubles(mantissa, other.mantissa);
  return mantissa > 0 ? c : -c;
}

size_t BigDouble::GetHashCode() const {
  // Equal values must hash alike: zeros of either sign, and infinities whatever
  // exponent they carry.
  double m = IsZero(mantissa) ? 0.0 : mantissa;
  int64_t e = std::isfinite(mantissa) ? exponent : 0;
  return std::hash<double>{}(m * 397.0) ^ std::hash<int64_t>{}(e);
}

BigDouble BigDouble::Max(const BigDouble& left, const BigDouble& right) {
  if (IsNaN(left) || IsNaN(right)) return NaN;
  return left > right ? left : right;
}

BigDouble BigDouble::Min(const BigDouble& left, const BigDouble& right) {
  if (IsNaN(left) || IsNaN(right)) return NaN;
  return left > right ? right : left;
}

// --- logarithms, powers, roots ------------------------------------------------------

double BigDouble::AbsLog10(const BigDouble& v) {
  return std::log10(std::abs(v.mantissa)) + static_cast<double>(v.exponent);
}

double BigDouble::Log10(const BigDouble& v) {
  return std::log10(v.mantissa) + static_cast<double>(v.exponent);
}

double BigDouble::Ln(const BigDouble& v) { return 2.302585092994046 * Log10(v); }

double BigDouble::Log2(const BigDouble& v) { return 3.321928094887362 * Log10(v); }

double BigDouble::Log(const BigDouble& v, double base) {
  if (IsZero(base)) return std::numeric_limits<double>::quiet_NaN();
  return (2.302585092994046 / std::log(base)) * Log10(v);
}

double BigDouble::Log(const BigDouble& v, const BigDouble& base) { return Log(v, base.ToDouble()); }

BigDouble BigDouble::Pow10(int64_t power) { return FromMantissaExponentNoNormalize(1.0, power); }

BigDouble BigDouble::Pow10(double power) {
  if (IsInteger(power)) return Pow10(engine::SaturatingCast<int64_t>(power));
  return Normalize(std::pow(10.0, std::fmod(power, 1.0)), engine::SaturatingCast<int64_t>(std::trunc(power)));
}

bool BigDouble::Is10(const BigDouble& v) {
  // Exactly ten: a test of (mantissa - 1) alone would also accept every mantissa
  // below 1, negatives included.
  return v.exponent == 1 && std::abs(v.mantissa - 1.0) < kSmallestSubnormal;
}

namespace {
bool IsOdd(double p) { return std::abs(std::fmod(p, 2.0)) == 1.0; }
}  // namespace

BigDouble BigDouble::Pow(const BigDouble& v, int64_t power) {
  if (Is10(v)) return Pow10(power);
  double m = std::pow(v.mantissa, static_cast<double>(power));
  // An infinite base has nothing to rescue: squaring it stays infinite and would recurse
  // without end.
  if (!std::isfinite(v.mantissa)) return Normalize(m, MulExponents(v.exponent, power));
  // The mantissa alone may overflow or underflow while the true result is in range.
  bool lost = std::isinf(m) || (IsZero(m) && !IsZero(v.mantissa));
  if (lost) {
    // Squared from normal form, so the square's mantissa stays below 100 and the
    // retry cannot come back here.
    BigDouble square = Pow(Normalize(v.mantissa, v.exponent), static_cast<int64_t>(2));
    BigDouble r = Pow(square, static_cast<double>(power) * 0.5);
    return (v.mantissa < 0 && (power % 2 != 0)) ? Negate(r) : r;
  }
  return Normalize(m, MulExponents(v.exponent, power));
}

BigDouble BigDouble::Pow(const BigDouble& v, double power) {
  bool integral = IsInteger(power);
  if (v.mantissa < 0 && !integral) return NaN;
  if (Is10(v) && integral) return Pow10(power);
  if (v.mantissa < 0) {
    // Work on the magnitude and restore the sign from the power's parity, so the
    // logarithm paths never see a negative mantissa.
    BigDouble r = PowInternal(Abs(v), power);
    return IsOdd(power) ? Negate(r) : r;
  }
  return PowInternal(v, power);
}

BigDouble BigDouble::Pow(const BigDouble& v, const BigDouble& power) { return Pow(v, power.ToDouble()); }

BigDouble BigDouble::PowInternal(const BigDouble& v, double power) {
  if (IsNaN(v) || std::isnan(power)) return NaN;
  double t = static_cast<double>(v.exponent) * power;
  constexpr double kInt64Range = 9223372036854775808.0;  // 2^63
  if (IsInteger(t) && std::isfinite(t) && std::abs(t) < kInt64Range) {
    double m = std::pow(v.mantissa, power);
    if (std::isfinite(m) && (!IsZero(m) || IsZero(v.mantissa))) {
      return Normalize(m, static_cast<int64_t>(t));
    }
  }
  double ti = std::trunc(t);
  double m = std::pow(10.0, power * std::log10(v.mantissa) + (t - ti));
  if (std::isfinite(m) && !IsZero(m)) return Normalize(m, engine::SaturatingCast<int64_t>(ti));
  BigDouble r = Pow10(power * AbsLog10(v));
  if (Sign(v) == -1 && AreEqual(std::fmod(power, 2.0), 1.0)) return Negate(r);
  return r;
}

BigDouble BigDouble::Exp(const BigDouble& v) { return Pow(BigDouble(2.718281828459045), v); }

BigDouble BigDouble::Sqrt(const BigDouble& v) {
  if (v.mantissa < 0) return NaN;
  if (v.exponent % 2 != 0) {
    return Normalize(std::sqrt(v.mantissa) * 3.16227766016838, static_cast<int64_t>(FloorDiv(v.exponent, 2)));
  }
  return Normalize(std::sqrt(v.mantissa), v.exponent / 2);
}

BigDouble BigDouble::Cbrt(const BigDouble& v) {
  double sign = v.mantissa < 0 ? -1.0 : 1.0;
  double m = sign * std::pow(std::abs(v.mantissa), 0.3333333333333333);
  // Split the power as 3q + r with r in 0..2 (floor division), so a negative
  // exponent scales by 10^(r/3) upwards from 10^q rather than the wrong way.
  int64_t q = v.exponent / 3;
  int64_t r = v.exponent % 3;
  if (r < 0) {  // computed this way so even the most negative exponent cannot overflow
    r += 3;
    --q;
  }
  if (r == 1) m *= 2.154434690031884;
  if (r == 2) m *= 4.641588833612779;
  return Normalize(m, q);
}

BigDouble BigDouble::Sinh(const BigDouble& v) { return (Exp(v) - Exp(-v)) / BigDouble(2.0); }
BigDouble BigDouble::Cosh(const BigDouble& v) { return (Exp(v) + Exp(-v)) / BigDouble(2.0); }
BigDouble BigDouble::Tanh(const BigDouble& v) { return Sinh(v) / Cosh(v); }

double BigDouble::Asinh(const BigDouble& v) {
  return Ln(v + Sqrt(Pow(v, static_cast<int64_t>(2)) + BigDouble(1.0)));
}

double BigDouble::Acosh(const BigDouble& v) {
  return Ln(v + Sqrt(Pow(v, static_cast<int64_t>(2)) - BigDouble(1.0)));
}

double BigDouble::Atanh(const BigDouble& v) {
  if (Abs(v) >= One) return std::numeric_limits<double>::quiet_NaN();
  return 0.5 * Ln((v + BigDouble(1.0)) / (One - v));
}

BigDouble BigDouble::Factorial(const BigDouble& v) {
  double n = v.ToDouble() + 1.0;
  double base = n / 2.718281828459045 * std::sqrt(n * std::sinh(1.0 / n) + 1.0 / (810.0 * std::pow(n, 6.0)));
  return Pow(BigDouble(base), n) * BigDouble(std::sqrt(6.283185307179586 / n));
}

// --- conversions --------------------------------------------------------------------

double BigDouble::ToDouble() const {
  if (std::isnan(mantissa)) return std::numeric_limits<double>::quiet_NaN();
  if (exponent > DoubleExpMax) {
    return mantissa > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
  }
  if (exponent < DoubleExpMin) return 0.0;
  if (exponent < kInexactPowerExponent && std::isfinite(mantissa)) return TinyToDouble(mantissa, exponent);
  double r = mantissa * PowersOf10Lookup(exponent);
  if (!std::isfinite(r) || exponent < 0) return r;
  // Integers up to float noise come back exact.
  double n = std::nearbyint(r);
  return std::abs(n - r) < 1e-10 ? n : r;
}

float BigDouble::ToFloat() const {
  if (std::isnan(mantissa)) return std::numeric_limits<float>::quiet_NaN();
  if (exponent >= 39) {
    return mantissa > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  }
  if (exponent < -45) return 0.0f;
  return static_cast<float>(ToDouble());
}

int64_t BigDouble::ToLong() const { return engine::SaturatingCast<int64_t>(ToDouble()); }

int32_t BigDouble::ToInt() const { return engine::SaturatingCast<int32_t>(ToDouble()); }

int32_t BigDouble::ToRoundInt() const {
  return engine::SaturatingCast<int32_t>(std::nearbyint(static_cast<double>(ToFloat())));
}

int32_t BigDouble::ToCeilInt() const { return engine::SaturatingCast<int32_t>(std::ceil(ToFloat())); }

int32_t BigDouble::ToFloorInt() const { return engine::SaturatingCast<int32_t>(std::floor(ToFloat())); }
