#pragma once
// BigDouble: the game's number for quantities that outgrow a double (health, damage,
// stats, table numbers, stored currency). A 16-byte value: a double mantissa and an
// int64 power of ten, so the range reaches far past 1e308 with double precision kept.
//
// Normal form: 1 <= |mantissa| < 10, zero is (0, 0), non-finite values keep a NaN or
// infinite mantissa. Every operation is pure and allocates nothing.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

enum class MidpointRounding { ToEven, AwayFromZero };

class BigDouble {
 public:
  static constexpr double Tolerance = 1e-18;
  static constexpr int MaxSignificantDigits = 17;
  static constexpr int64_t ExpLimit = std::numeric_limits<int64_t>::max();
  static constexpr int DoubleExpMax = 308;
  static constexpr int DoubleExpMin = -324;
  static constexpr int IndexOf0 = 323;

  static const BigDouble Zero;
  static const BigDouble One;
  static const BigDouble NaN;
  static const BigDouble PositiveInfinity;
  static const BigDouble NegativeInfinity;

  // --- construction -------------------------------------------------------------
  constexpr BigDouble() = default;
  BigDouble(double mantissa, int64_t exponent);
  // Implicit from machine numbers, as the game writes `BigDouble hp = 100;`.
  BigDouble(double value);                                           // NOLINT(google-explicit-constructor)
  BigDouble(float value) : BigDouble(static_cast<double>(value)) {}  // NOLINT
  template <std::integral T>
  BigDouble(T value) : BigDouble(static_cast<double>(value)) {}  // NOLINT

  static constexpr BigDouble FromMantissaExponentNoNormalize(double mantissa, int64_t exponent) {
    BigDouble r;
    r.mantissa = mantissa;
    r.exponent = exponent;
    return r;
  }
  static BigDouble Normalize(double mantissa, int64_t exponent);

  double Mantissa() const { return mantissa; }
  int64_t Exponent() const { return exponent; }

  // Entry k + 323 is the double nearest 10^k, for k in -323..308.
  static double PowersOf10Lookup(int64_t power);

  // --- tests ----------------------------------------------------------------------
  // Inline: every comparison, sum and text starts with these.
  static bool IsNaN(const BigDouble& v) { return std::isnan(v.mantissa); }
  static bool IsInfinity(const BigDouble& v) { return std::isinf(v.mantissa); }
  static bool IsPositiveInfinity(const BigDouble& v);
  static bool IsNegativeInfinity(const BigDouble& v);
  // Below the smallest subnormal in magnitude: zero of either sign.
  static bool IsZero(double d) { return d == 0.0; }
  static bool IsFinite(double d) { return std::isfinite(d); }
  static bool IsInteger(double d);
  static bool AreEqual(double a, double b);

  // --- arithmetic -----------------------------------------------------------------
  static BigDouble Add(const BigDouble& left, const BigDouble& right);
  static BigDouble Subtract(const BigDouble& left, const BigDouble& right);
  static BigDouble Multiply(const BigDouble& left, const BigDouble& right);
  static BigDouble Divide(const BigDouble& left, const BigDouble& right);
  static BigDouble Reciprocate(const BigDouble& v);
  static BigDouble Negate(const BigDouble& v) {
    return FromMantissaExponentNoNormalize(-v.mantissa, v.exponent);
  }
  static BigDouble Abs(const BigDouble& v);
  // -1, 0 or 1; a NaN value gives 0.
  static int Sign(const BigDouble& v);

  friend BigDouble operator+(const BigDouble& a, const BigDouble& b) { return Add(a, b); }
  friend BigDouble operator-(const BigDouble& a, const BigDouble& b) { return Subtract(a, b); }
  friend BigDouble operator*(const BigDouble& a, const BigDouble& b) { return Multiply(a, b); }
  friend BigDouble operator/(const BigDouble& a, const BigDouble& b) { return Divide(a, b); }
  BigDouble operator-() const { return Negate(*this); }
  BigDouble& operator+=(const BigDouble& o) { return *this = Add(*this, o); }
  BigDouble& operator-=(const BigDouble& o) { return *this = Subtract(*this, o); }
  BigDouble& operator*=(const BigDouble& o) { return *this = Multiply(*this, o); }
  BigDouble& operator/=(const BigDouble& o) { return *this = Divide(*this, o); }
  BigDouble& operator++() { return *this = Add(*this, One); }
  BigDouble& operator--() { return *this = Subtract(*this, One); }
  BigDouble operator++(int) {
    BigDouble old = *this;
    ++*this;
    return old;
  }
  BigDouble operator--(int) {
    BigDouble old = *this;
    --*this;
    return old;
  }

  // --- rounding -------------------------------------------------------------------
  static BigDouble Round(const BigDouble& v);  // halves to even
  static BigDouble Round(const BigDouble& v, MidpointRounding mode);
  static BigDouble Floor(const BigDouble& v);
  static BigDouble Ceiling(const BigDouble& v);
  static BigDouble Truncate(const BigDouble& v);

  // --- ordering and equality ------------------------------------------------------
  // Every ordering test with a NaN operand is false; NaN != NaN is true.
  friend bool operator<(const BigDouble& a, const BigDouble& b) { return Less(a, b); }
  friend bool operator>(const BigDouble& a, const BigDouble& b) { return Greater(a, b); }
  friend bool operator<=(const BigDouble& a, const BigDouble& b) {
    return !IsNaN(a) && !IsNaN(b) && !Greater(a, b);
  }
  friend bool operator>=(const BigDouble& a, const BigDouble& b) {
    return !IsNaN(a) && !IsNaN(b) && !Less(a, b);
  }
  friend bool operator==(const BigDouble& a, const BigDouble& b) { return a.Equals(b); }
  friend bool operator!=(const BigDouble& a, const BigDouble& b) { return !a.Equals(b); }

  bool Equals(const BigDouble& other) const;
  bool Equals(const BigDouble& other, double tolerance) const;
  // -1, 0 or 1 for sorting; NaN sorts below every number.
  int CompareTo(const BigDouble& other) const;
  size_t GetHashCode() const;

  static BigDouble Max(const BigDouble& left, const BigDouble& right);
  static BigDouble Min(const BigDouble& left, const BigDouble& right);

  // --- logarithms, powers, roots --------------------------------------------------
  static double AbsLog10(const BigDouble& v);
  static double Log10(const BigDouble& v);
  static double Ln(const BigDouble& v);
  static double Log2(const BigDouble& v);
  static double Log(const BigDouble& v, double base);
  static double Log(const BigDouble& v, const BigDouble& base);
  static BigDouble Pow10(int64_t power);
  static BigDouble Pow10(double power);
  static bool Is10(const BigDouble& v);
  static BigDouble Pow(const BigDouble& v, int64_t power);
  static BigDouble Pow(const BigDouble& v, int power) { return Pow(v, static_cast<int64_t>(power)); }
  static BigDouble Pow(const BigDouble& v, double power);
  static BigDouble Pow(const BigDouble& v, const BigDouble& power);
  static BigDouble Exp(const BigDouble& v);
  static BigDouble Sqrt(const BigDouble& v);
  static BigDouble Cbrt(const BigDouble& v);
  static BigDouble Sinh(const BigDouble& v);
  static BigDouble Cosh(const BigDouble& v);
  static BigDouble Tanh(const BigDouble& v);
  static double Asinh(const BigDouble& v);
  static double Acosh(const BigDouble& v);
  static double Atanh(const BigDouble& v);
  static BigDouble Factorial(const BigDouble& v);

  // --- conversions ----------------------------------------------------------------
  double ToDouble() const;
  float ToFloat() const;
  // Integer conversions saturate at the type's bounds; NaN gives 0.
  int64_t ToLong() const;
  int32_t ToInt() const;
  int32_t ToRoundInt() const;  // through float, halves to even
  int32_t ToCeilInt() const;
  int32_t ToFloorInt() const;

  // --- text -----------------------------------------------------------------------
  std::string ToString() const;
  // Also the formatting hook of engine::Format, so "{0:#,##0}" works on a BigDouble.
  std::string ToString(std::string_view format) const;
  std::string ToStringCurrency() const;
  // Throws std::invalid_argument for text that is no number.
  static BigDouble Parse(std::string_view text);

  // The text forms; static like the rest of the type's library. An empty format is
  // "no format" (the general form).
  struct BigNumber {
    static std::string FormatBigDouble(const BigDouble& value, std::string_view format);
    // letter 'R' for no format, '\0' for a custom one; precision -1 when absent.
    static void ParseFormatSpecifier(std::string_view format, char& letter, int& precision);
    static std::string FormatGeneral(const BigDouble& value, int places);
    static std::string FormatExponential(const BigDouble& value, int places);
    static std::string FormatFixed(const BigDouble& value, int places);
    static std::string ToFixed(double value, int places);
    static std::string FormatCurrencyString(const BigDouble& value);
    // "", "a" .. "z", "aa" .. "cx": the unit of each power of a thousand.
    static const std::vector<std::string>& CurrencyUnits();
  };

  // --- instance-call forms (value.Op(other)) --------------------------------------
  BigDouble Abs() const { return Abs(*this); }
  BigDouble Negate() const { return Negate(*this); }
  int Sign() const { return Sign(*this); }
  BigDouble Round() const { return Round(*this); }
  BigDouble Floor() const { return Floor(*this); }
  BigDouble Ceiling() const { return Ceiling(*this); }
  BigDouble Truncate() const { return Truncate(*this); }
  BigDouble Add(const BigDouble& o) const { return Add(*this, o); }
  BigDouble Subtract(const BigDouble& o) const { return Subtract(*this, o); }
  BigDouble Multiply(const BigDouble& o) const { return Multiply(*this, o); }
  BigDouble Divide(const BigDouble& o) const { return Divide(*this, o); }
  BigDouble Reciprocate() const { return Reciprocate(*this); }
  BigDouble Max(const BigDouble& o) const { return Max(*this, o); }
  BigDouble Min(const BigDouble& o) const { return Min(*this, o); }
  double AbsLog10() const { return AbsLog10(*this); }
  double Log10() const { return Log10(*this); }
  double Log(double base) const { return Log(*this, base); }
  double Log(const BigDouble& base) const { return Log(*this, base); }
  double Log2() const { return Log2(*this); }
  double Ln() const { return Ln(*this); }
  BigDouble Exp() const { return Exp(*this); }
  BigDouble Sinh() const { return Sinh(*this); }
  BigDouble Cosh() const { return Cosh(*this); }
  BigDouble Tanh() const { return Tanh(*this); }
  double Asinh() const { return Asinh(*this); }
  double Acosh() const { return Acosh(*this); }
  double Atanh() const { return Atanh(*this); }
  BigDouble Pow(int64_t p) const { return Pow(*this, p); }
  BigDouble Pow(int p) const { return Pow(*this, p); }
  BigDouble Pow(double p) const { return Pow(*this, p); }
  BigDouble Pow(const BigDouble& p) const { return Pow(*this, p); }
  BigDouble Factorial() const { return Factorial(*this); }
  BigDouble Sqrt() const { return Sqrt(*this); }
  BigDouble Cbrt() const { return Cbrt(*this); }
  BigDouble Sqr() const { return Pow(*this, static_cast<int64_t>(2)); }

 private:
  static bool Less(const BigDouble& a, const BigDouble& b);
  static bool Greater(const BigDouble& a, const BigDouble& b);
  static BigDouble PowInternal(const BigDouble& v, double power);

  // 10^-gap for the gaps a sum aligns over; the same correctly rounded doubles as the
  // power table.
  static constexpr double kAlignPowers[MaxSignificantDigits + 1] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,
                                                                    1e-6,  1e-7,  1e-8,  1e-9,  1e-10, 1e-11,
                                                                    1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17};

  double mantissa = 0.0;
  int64_t exponent = 0;
};

inline constexpr BigDouble BigDouble::Zero = BigDouble::FromMantissaExponentNoNormalize(0.0, 0);
inline constexpr BigDouble BigDouble::One = BigDouble::FromMantissaExponentNoNormalize(1.0, 0);
inline constexpr BigDouble BigDouble::NaN =
    BigDouble::FromMantissaExponentNoNormalize(std::numeric_limits<double>::quiet_NaN(), 0);
inline constexpr BigDouble BigDouble::PositiveInfinity =
    BigDouble::FromMantissaExponentNoNormalize(std::numeric_limits<double>::infinity(), 0);
inline constexpr BigDouble BigDouble::NegativeInfinity =
    BigDouble::FromMantissaExponentNoNormalize(-std::numeric_limits<double>::infinity(), 0);

// Inline: comparisons and sums are the inner loops of stat and damage code.
inline bool BigDouble::Less(const BigDouble& a, const BigDouble& b) {
  // Two positive values of different powers, the usual case, need one test.
  if ((a.mantissa > 0) & (b.mantissa > 0) & (a.exponent != b.exponent)) return a.exponent < b.exponent;
  if (IsNaN(a) || IsNaN(b)) return false;
  if (IsZero(a.mantissa)) return b.mantissa > 0;
  if (IsZero(b.mantissa)) return a.mantissa < 0;
  if (a.exponent == b.exponent) return a.mantissa < b.mantissa;
  if (a.mantissa > 0) return b.mantissa > 0 && a.exponent < b.exponent;
  return b.mantissa > 0 || a.exponent > b.exponent;
}

// The mirror of Less in every case, zeros, NaN and infinities included.
inline bool BigDouble::Greater(const BigDouble& a, const BigDouble& b) { return Less(b, a); }

inline BigDouble BigDouble::Add(const BigDouble& left, const BigDouble& right) {
  if (IsZero(left.mantissa)) return right;
  if (IsZero(right.mantissa)) return left;
  if (!std::isfinite(left.mantissa) || !std::isfinite(right.mantissa)) {
    return BigDouble(left.mantissa + right.mantissa);
  }
  const BigDouble& bigger = left.exponent >= right.exponent ? left : right;
  const BigDouble& smaller = left.exponent >= right.exponent ? right : left;
  int64_t gap = 0;
  if (__builtin_sub_overflow(bigger.exponent, smaller.exponent, &gap) || gap > MaxSignificantDigits)
    return bigger;
  // Align both mantissas at 14 integer digits and round: sums of integers stay exact
  // and x + (-x) is exactly zero.
  double s = (1e14 * bigger.mantissa) + ((1e14 * smaller.mantissa) * kAlignPowers[gap]);
  const int64_t power =
      bigger.exponent < std::numeric_limits<int64_t>::min() + 14 ? -ExpLimit : bigger.exponent - 14;
  return Normalize(std::nearbyint(s), power);
}

template <>
struct std::hash<BigDouble> {
  size_t operator()(const BigDouble& v) const noexcept { return v.GetHashCode(); }
};
