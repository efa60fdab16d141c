// BigDouble's text forms and parser. Machine-number text goes through the engine's
// invariant-culture formatting, so the digits match what the data was written with.
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/SafeCast.h"
#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/HalcyFramework/Utils/DecimalDigits.h"

namespace {

// Beyond this many integer digits the fixed form would be a huge string (an exponent
// can reach 2^63); such values print in the exponential form instead.
constexpr int64_t kMaxFixedDigits = 4096;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) {
    s.remove_prefix(1);
  }
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

// Invariant-culture double reading: optional sign, group commas before the point.
bool ParseDouble(std::string_view text, double& out) {
  text = Trim(text);
  std::string clean;
  clean.reserve(text.size());
  bool seenPoint = false;
  for (char c : text) {
    if (c == '.') seenPoint = true;
    if (c == ',' && !seenPoint) continue;
    clean.push_back(c);
  }
  std::string_view s = clean;
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

template <class Int>
bool ParseInteger(std::string_view text, Int& out) {
  std::string_view s = Trim(text);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto res = std::from_chars(s.data(), s.data() + s.size(), out);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

// "." and `places` zeros, or nothing for no places.
std::string Zeros(int places) {
  std::string text;
  if (places > 0) {
    text.reserve(static_cast<size_t>(places) + 1);
    text.push_back('.');
    text.append(static_cast<size_t>(places), '0');
  }
  return text;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool NormalMantissa(double m) { return (m >= 1.0 && m < 10.0) || (m <= -1.0 && m > -10.0); }

// The general text without a conversion through the runtime's formatter: the same
// digits, from exact integer arithmetic. Null where that path does not reach.
char* FastGeneral(const BigDouble& value, char* out) {
  bignum::Digits15 d;
  const int64_t exponent = value.Exponent();
  if (exponent >= -6 && exponent <= 20) {
    if (!bignum::ToDigits15(value.ToDouble(), static_cast<int>(exponent), d)) return nullptr;
    return bignum::WriteGeneral(d, out);
  }
  if (!NormalMantissa(value.Mantissa()) || !bignum::ToDigits15(value.Mantissa(), 0, d)) return nullptr;
  out = bignum::WriteGeneral(d, out);
  *out++ = 'E';
  if (exponent >= 0) *out++ = '+';
  return bignum::WriteInteger(exponent, out);
}

// "#,##0" for the values whose text needs no round trip through the general form.
char* FastGrouped(const BigDouble& value, char* out) {
  bignum::Digits15 d;
  const int64_t exponent = value.Exponent();
  if (exponent <= 14) {
    const double x = value.ToDouble();
    if (x == 0) {
      *out++ = '0';
      return out;
    }
    if (!bignum::ToDigits15(x, static_cast<int>(exponent), d)) return nullptr;
    return bignum::WriteGroupedInteger(d, out);
  }
  if (exponent <= 20 || !NormalMantissa(value.Mantissa()) || !bignum::ToDigits15(value.Mantissa(), 0, d))
    return nullptr;
  out = bignum::WriteGroupedInteger(d, out);
  *out++ = 'E';
  return bignum::WriteInteger(exponent, out);
}

// The powers of ten the exponential text rounds its mantissa with, computed as that
// text computes them so the rounding is the same to the last bit.
struct MantissaScales {
  double up[2];
  double down[2];
};
const MantissaScales& ExponentialScales() {
  static const MantissaScales scales = [] {
    constexpr int len = BigDouble::MaxSignificantDigits + 1;
    MantissaScales s{};
    for (int d = 0; d < 2; ++d) {
      s.up[d] = std::pow(10.0, len - d);
      s.down[d] = std::pow(10.0, d - len);
    }
    return s;
  }();
  return scales;
}

// The currency text of a normalised value from 1 up to the last unit, without its
// exponential text: that text's mantissa is the 15-digit rounding of the mantissa
// rounded at 18 digits, which is then scaled into its unit and written with two places.
char* FastCurrency(const BigDouble& value, char* out) {
  const double m = value.Mantissa();
  const int64_t power = value.Exponent();
  const auto unitCount = static_cast<int64_t>(BigDouble::BigNumber::CurrencyUnits().size());
  if (!NormalMantissa(m) || power < 0 || power / 3 >= unitCount) return nullptr;
  if (m < 0) *out++ = '-';
  if (power <= 2) return FastGeneral(BigDouble::Truncate(BigDouble::Abs(value)), out);
  const int d = std::abs(m) == 1.0 ? 0 : 1;  // ceil(log10|m|) over [1, 10)
  const MantissaScales& scales = ExponentialScales();
  const double rounded = std::nearbyint(m * scales.up[d]) * scales.down[d];
  bignum::Digits15 digits;
  if (!bignum::ToDigits15(rounded, 0, digits)) return nullptr;
  digits.negative = false;
  const int64_t q = power / 3;
  constexpr double kUnitScale[] = {1.0, 10.0, 100.0};
  const double shown = bignum::ToDouble(digits) * kUnitScale[power - 3 * q];
  if (!bignum::ToDigits15(shown, static_cast<int>(power - 3 * q), digits)) return nullptr;
  char* end = bignum::WriteFixed(digits, 2, out);
  if (end[-1] == '0' && end[-2] == '0') end -= 3;  // whole amounts drop ".00"
  const std::string& unit = BigDouble::BigNumber::CurrencyUnits()[static_cast<size_t>(q)];
  for (char c : unit) *end++ = c;
  return end;
}

}  // namespace

using BigNumber = BigDouble::BigNumber;

std::string BigDouble::ToString() const {
  // The general form of a finite non-zero value, without the format dispatch.
  if (std::isfinite(mantissa) && !IsZero(mantissa) && exponent != ExpLimit && exponent > -ExpLimit) {
    char text[bignum::kTextBuffer];
    if (char* end = FastGeneral(*this, text)) return {text, end};
  }
  return BigNumber::FormatBigDouble(*this, {});
}

std::string BigDouble::ToString(std::string_view format) const {
  return BigNumber::FormatBigDouble(*this, format);
}

std::string BigDouble::ToStringCurrency() const { return BigNumber::FormatCurrencyString(*this); }

BigDouble BigDouble::Parse(std::string_view text) {
  size_t e = text.find('e');
  if (e != std::string_view::npos) {
    std::string_view head = text.substr(0, e);
    std::string_view tail = text.substr(e + 1);
    tail = tail.substr(0, tail.find('e'));
    double m = 0;
    int64_t x = 0;
    if (!ParseDouble(head, m) || !ParseInteger(tail, x)) {
      throw std::invalid_argument("Input string was not in a correct format.");
    }
    return Normalize(m, x);
  }
  if (text == "NaN") return NaN;
  double d = 0;
  if (!ParseDouble(text, d)) throw std::invalid_argument("Input string was not in a correct format.");
  BigDouble r(d);
  if (IsNaN(r)) throw std::invalid_argument("Invalid argument: " + std::string(text));
  return r;
}

void BigNumber::ParseFormatSpecifier(std::string_view format, char& letter, int& precision) {
  precision = -1;
  if (format.empty()) {
    letter = 'R';
    return;
  }
  if (!IsAsciiLetter(format[0])) {
    letter = '\0';
    return;
  }
  letter = format[0];
  if (format.size() == 1) return;
  size_t i = 1;
  int p = 0;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9' && p < 10) {
    p = p * 10 + (format[i] - '0');
    ++i;
  }
  if (i < format.size()) {
    letter = '\0';
    return;
  }
  precision = p;
}

std::string BigNumber::FormatBigDouble(const BigDouble& value, std::string_view format) {
  if (IsNaN(value)) return "NaN";
  if (value.exponent == ExpLimit) return value.mantissa > 0 ? "Infinity" : "-Infinity";
  if (format == "#,##0" && std::isfinite(value.mantissa)) {
    char text[bignum::kTextBuffer];
    if (char* end = FastGrouped(value, text)) return {text, end};
  }
  if (format.find("#,##") != std::string_view::npos) {
    if (value.exponent <= 14) return engine::FormatDouble(value.ToDouble(), format);
    // Too long for the pattern's digits: the general text's mantissa, grouped, with
    // the power written after an "E".
    std::string t = FormatGeneral(value, -1);
    size_t e = t.find('E');
    if (e != std::string::npos) {
      double m = 0;
      int64_t power = 0;
      if (!ParseDouble(std::string_view(t).substr(0, e), m) ||
          !ParseInteger(std::string_view(t).substr(e + 1), power)) {
        return t;
      }
      if (power >= 0 && power <= 14)
        return engine::FormatDouble(m * std::pow(10.0, static_cast<double>(power)), "#,##0");
      return engine::Format("{0:#,##0}E{1}", m, power);
    }
    double d = 0;
    if (ParseDouble(t, d)) return engine::FormatDouble(d, "#,##0");
    return t;
  }
  char letter = 0;
  int precision = -1;
  ParseFormatSpecifier(format, letter, precision);
  switch (letter) {
    case 'E': return FormatExponential(value, precision);
    case 'F': return FormatFixed(value, precision);
    case 'G':
    case 'R': return FormatGeneral(value, precision);
    default: return FormatGeneral(value, -1);
  }
}

std::string BigNumber::FormatGeneral(const BigDouble& value, int places) {
  if (value.exponent <= -ExpLimit || IsZero(value.mantissa)) return "0";
  if (places <= 0 && std::isfinite(value.mantissa)) {
    char text[bignum::kTextBuffer];
    if (char* end = FastGeneral(value, text)) return {text, end};
  }
  std::string format = places <= 0 ? std::string("G") : fmt::format("G{}", places);
  if (value.exponent >= -6 && value.exponent <= 20) return engine::FormatDouble(value.ToDouble(), format);
  return engine::FormatDouble(value.mantissa, format) + "E" + (value.exponent >= 0 ? "+" : "") +
         std::to_string(value.exponent);
}

std::string BigNumber::FormatExponential(const BigDouble& value, int places) {
  if (value.exponent <= -ExpLimit || IsZero(value.mantissa)) {
    std::string text(1, '0');
    text += Zeros(places);
    text += "E+0";
    return text;
  }
  if (!std::isfinite(value.mantissa)) return engine::FormatDouble(value.mantissa);
  int len = places >= 0 ? places + 1 : MaxSignificantDigits + 1;
  int d = engine::SaturatingCast<int>(std::ceil(std::log10(std::abs(value.mantissa))));
  double rounded = std::nearbyint(value.mantissa * std::pow(10.0, len - d)) * std::pow(10.0, d - len);
  std::string text = ToFixed(rounded, std::max(len - d, 0));
  if (places < 0 && text != "0") {
    // Drop the zeros of the fraction only: a mantissa rounded up to "10.000..." must
    // keep its integer zero.
    if (text.find('.') != std::string::npos) {
      while (!text.empty() && text.back() == '0') text.pop_back();
      if (!text.empty() && text.back() == '.') text.pop_back();
    }
  }
  return text + "E" + (value.exponent >= 0 ? "+" : "") + std::to_string(value.exponent);
}

std::string BigNumber::FormatFixed(const BigDouble& value, int places) {
  if (places < 0) places = 17;
  std::string fraction = Zeros(places);
  if (value.exponent <= -ExpLimit || IsZero(value.mantissa)) return fraction.insert(0, 1, '0');
  if (value.exponent < 17) return ToFixed(value.ToDouble(), places);
  if (!std::isfinite(value.mantissa)) return engine::FormatDouble(value.mantissa);
  if (value.exponent >= kMaxFixedDigits) return FormatExponential(value, places);
  std::string digits = engine::FormatDouble(value.mantissa, "G");
  std::string sign;
  if (!digits.empty() && digits[0] == '-') {
    sign = "-";
    digits.erase(0, 1);
  }
  std::erase(digits, '.');
  // Pad the digits (not counting a minus sign) to the value's integer length.
  size_t length = static_cast<size_t>(value.exponent) + 1;
  if (digits.size() < length) digits.append(length - digits.size(), '0');
  return sign + digits + fraction;
}

std::string BigNumber::ToFixed(double value, int places) {
  return engine::FormatDouble(value, fmt::format("F{}", places));
}

const std::vector<std::string>& BigNumber::CurrencyUnits() {
  static const std::vector<std::string> units = [] {
    std::vector<std::string> u;
    u.reserve(103);
    u.emplace_back();
    for (char c = 'a'; c <= 'z'; ++c) u.emplace_back(1, c);
    for (char first = 'a'; u.size() < 103; ++first) {
      for (char second = 'a'; second <= 'z' && u.size() < 103; ++second)
        u.push_back(std::string{first, second});
    }
    return u;
  }();
  return units;
}

std::string BigNumber::FormatCurrencyString(const BigDouble& value) {
  if (value > BigDouble(-1.0) && value < One) return "0";
  if (IsInfinity(value)) return "Infinity";
  {
    char text[bignum::kTextBuffer];
    if (char* end = FastCurrency(value, text)) return {text, end};
  }
  std::string sign = value < Zero ? "-" : "";
  std::string s = FormatBigDouble(value, "E");
  size_t plus = s.find('+');
  if (plus == std::string::npos) return "0";
  std::string_view powerText = std::string_view(s).substr(plus + 1);
  powerText = powerText.substr(0, powerText.find('+'));
  int power = 0;
  if (!ParseInteger(powerText, power)) {
    engine::Log::Warning(
        engine::Format("Failed - ToCurrentString({0}) : partSplit[1] = {1}", value, powerText));
    return "0";
  }
  int q = power / 3;
  const std::vector<std::string>& units = CurrencyUnits();
  // Past the last unit (10^309 and above) the exponential text is the only honest form.
  if (q >= static_cast<int>(units.size())) return s;
  std::string digits;
  if (power <= 2) {
    digits = FormatBigDouble(Truncate(Abs(value)), {});
  } else {
    std::string mantissaText = s.substr(0, plus);
    std::erase(mantissaText, 'E');
    double m = 0;
    ParseDouble(mantissaText, m);
    double shown = std::abs(m) * std::pow(10.0, power - 3 * q);
    digits = engine::FormatDouble(shown, "F");
    size_t at = digits.find(".00");
    if (at != std::string::npos) digits.erase(at, 3);
  }
  return engine::Format("{0}{1}{2}", sign, digits, units[static_cast<size_t>(q)]);
}
