/*
 * Writes integers, doubles and floats as text from standard formats such as "F2" or custom
 * patterns such as "#,##0.0". Most paths first turn the value into a Decimal, round its digit
 * string, and then lay the digits out; plain, "D" and "X" integers are written straight from the
 * integer. The Try functions return nothing for a format they refuse. FormatDouble, FormatFloat
 * and FormatInteger report such a format once and fall back to the plain form. A mutex guards the
 * shared set of reported formats.
 */
#include "engine/runtime/NumberFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <unordered_set>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Seventeen significant digits identify any double and nine any float, so those counts read back
// exactly. The smaller counts are the default and hide binary noise such as the tail of 0.1 + 0.2.
constexpr int kDoublePrecision = 15;
constexpr int kDoubleRoundTrip = 17;
constexpr int kFloatPrecision = 7;
constexpr int kFloatRoundTrip = 9;

// A number as the formatter sees it: value = 0.d1d2d3... x 10^scale, digits without
// trailing zeros, no digits for zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  // Place of the decimal point relative to the first digit: 1234.5 is "12345" with scale 4, and
  // 0.0012 is "12" with scale -2.
  int scale = 0;
  // Significant digits the source carried, the threshold for scientific "G" output.
  int precision = kDoublePrecision;

  // Past the end it gives '\0', which the layout code tests to choose between a padding '0' and
  // nothing.
  char Digit(size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
  bool IsZero() const { return digits.empty(); }
};

void TrimTrailingZeros(Decimal& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  // Zero has one form, with no digits, scale 0 and no sign, so the layout code needs no case for
  // negative zero.
  if (n.digits.empty()) {
    n.scale = 0;
    n.negative = false;
  }
}

// The double's value correctly rounded to `significant` digits.
template <class F>
Decimal FromFloating(F value, int significant) {
  Decimal n;
  n.precision = significant;
  n.negative = std::signbit(value);
  if (value == 0) {
    n.negative = false;
    return n;
  }
  char buf[64];
  // The precision counts digits after the point, hence one less than the significant digits.
  // 1234.5 at 15 digits gives "1.23450000000000e+03".
  auto res = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::scientific, significant - 1);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (text[i] >= '0' && text[i] <= '9') n.digits.push_back(text[i]);
  }
  int exp = 0;
  std::string_view expText = text.substr(e + 1);
  // std::from_chars does not accept a leading '+', so it has to go first.
  if (!expText.empty() && expText[0] == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exp);
  // Scientific text has one digit before the point and Decimal has none, so an exponent of 3
  // becomes scale 4.
  n.scale = exp + 1;
  TrimTrailingZeros(n);
  return n;
}

Decimal FromMagnitude(uint64_t magnitude, bool negative) {
  Decimal n;
  n.digits = std::to_string(magnitude);
  // Taken before the zeros are trimmed, so 1200 becomes "12" but keeps scale 4.
  n.scale = static_cast<int>(n.digits.size());
  n.negative = negative;
  n.precision = 19;
  if (magnitude == 0) n.digits.clear();
  TrimTrailingZeros(n);
  return n;
}

// Keeps `pos` digits, rounding the digit string half away from zero. A result of zero
// loses its sign, so -0.001 with "F2" prints "0.00".
void RoundNumber(Decimal& n, int pos) {
  // The position may be zero or negative. At zero the first digit can still round up, so 0.6
  // becomes 1; below zero nothing is left and the result is zero.
  std::string& d = n.digits;
  int i = 0;
  while (i < pos && static_cast<size_t>(i) < d.size()) ++i;
  if (i == pos && static_cast<size_t>(i) < d.size() && d[static_cast<size_t>(i)] >= '5') {
    while (i > 0 && d[static_cast<size_t>(i) - 1] == '9') --i;
    // Nines are dropped while carrying. When nothing remains, as with 9.99 kept to two digits, the
    // number becomes "1" with the scale raised by one, which is 10.
    if (i > 0) {
      ++d[static_cast<size_t>(i) - 1];
    } else {
      ++n.scale;
      d.assign(1, '1');
      i = 1;
    }
  } else {
    while (i > 0 && d[static_cast<size_t>(i) - 1] == '0') --i;
  }
  d.resize(static_cast<size_t>(i));
  if (i == 0) {
    n.scale = 0;
    n.negative = false;
  }
}

// Pads the exponent to minDigits: 5 with three digits and a plus sign gives "E+005".
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
  out.push_back(expChar);
  if (value < 0) {
    out.push_back('-');
    value = -value;
  } else if (positiveSign) {
    out.push_back('+');
  }
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits)
    out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
  out += digits;
}

std::string General(const Decimal& n, int maxDigits, char expChar) {
  std::string out;
  if (n.negative) out.push_back('-');
  int digPos = n.scale;
  bool scientific = false;
  // Decides between plain and scientific form. 0.0001 has scale -3 and stays plain, while 0.00001
  // has scale -4 and prints as "1E-05".
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  size_t dig = 0;
  if (digPos > 0) {
    do {
      out.push_back(n.Digit(dig) ? n.digits[dig++] : '0');
    } while (--digPos > 0);
  } else {
    out.push_back('0');
  }
  if (n.Digit(dig) || digPos < 0) {
    out.push_back('.');
    for (; digPos < 0; ++digPos) out.push_back('0');
    while (n.Digit(dig)) out.push_back(n.digits[dig++]);
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
  return out;
}

// Expects a number already rounded to the wanted decimals, since digits beyond them are simply not
// written.
std::string Fixed(const Decimal& n, int decimals, bool grouping) {
  std::string out;
  if (n.negative) out.push_back('-');
  int digPos = n.scale;
  size_t dig = 0;
  if (digPos > 0) {
    std::string integer;
    do {
      integer.push_back(n.Digit(dig) ? n.digits[dig++] : '0');
    } while (--digPos > 0);
    if (grouping) {
      for (size_t i = 0; i < integer.size(); ++i) {
        // A comma goes wherever the digits still to come are a multiple of three: in "1234567"
        // before the 2 and before the 5.
        if (i > 0 && (integer.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(integer[i]);
      }
    } else {
      out += integer;
    }
  } else {
    out.push_back('0');
  }
  if (decimals > 0) {
    out.push_back('.');
    // A negative scale means zeros between the point and the first digit. For 0.0012 with four
    // decimals, two zeros are written and two places remain for "12".
    if (digPos < 0) {
      int zeros = std::min(-digPos, decimals);
      out.append(static_cast<size_t>(zeros), '0');
      digPos += zeros;
      decimals -= zeros;
    }
    for (; decimals > 0; --decimals) out.push_back(n.Digit(dig) ? n.digits[dig++] : '0');
  }
  return out;
}

// Expects the digits to be rounded to decimals + 1 already. 1234.5 with two decimals arrives as
// "123" with scale 4 and prints as "1.23E+003".
std::string Exponential(const Decimal& n, int decimals, char expChar) {
  std::string out;
  if (n.negative) out.push_back('-');
  size_t dig = 0;
  out.push_back(n.Digit(dig) ? n.digits[dig++] : '0');
  if (decimals > 0) {
    out.push_back('.');
    for (int i = 0; i < decimals; ++i) out.push_back(n.Digit(dig) ? n.digits[dig++] : '0');
  }
  AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, expChar, 3, true);
  return out;
}

// --- custom patterns ------------------------------------------------------------------

bool IsPerMille(std::string_view f, size_t i) { return f.substr(i, 3) == "\xE2\x80\xB0"; }

// Start of section `section` (0 positive, 1 negative, 2 zero); 0 when it is absent or empty.
size_t FindSection(std::string_view f, int section) {
  if (section == 0) return 0;
  size_t i = 0;
  while (i < f.size()) {
    char ch = f[i++];
    // Quoted and escaped text is skipped, so a ';' inside it does not split the pattern.
    if (ch == '\'' || ch == '"') {
      while (i < f.size() && f[i] != ch) ++i;
      if (i < f.size()) ++i;
    } else if (ch == '\\') {
      if (i < f.size()) ++i;
    } else if (ch == ';') {
      if (--section != 0) continue;
      // An empty section counts as absent and falls back to the first, so a negative number with
      // "0;;x" uses "0" and gets its '-' from Custom.
      if (i < f.size() && f[i] != ';') return i;
      return 0;
    }
  }
  return 0;
}

// Works in two passes over one section of the pattern. The first counts the placeholders and finds
// the scaling, which decides how far to round; the second writes literals and digits side by side.
std::string Custom(Decimal n, std::string_view f) {
  size_t section = FindSection(f, n.IsZero() ? 2 : (n.negative ? 1 : 0));
  int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0;
  bool scientific = false, thousandSeps = false;
  int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
  // Runs a second time only if rounding turns the number into zero and zero belongs to another
  // section. The counts start afresh because they describe the new section.
  for (;;) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandCount = 0;
    thousandSeps = false;
    scaleAdjust = 0;
    size_t i = section;
    while (i < f.size() && f[i] != ';') {
      char ch = f[i++];
      switch (ch) {
        case '#': ++digitCount; break;
        case '0':
          // Remembers the first and the last '0' placeholder, between which digits are forced even
          // when the number has none.
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // A comma counts only after a digit placeholder and before the point. Adjacent commas
          // add up in thousandCount; whether they group or divide is settled after the scan.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%': scaleAdjust += 2; break;
        case '\'':
        case '"':
          while (i < f.size() && f[i] != ch) ++i;
          if (i < f.size()) ++i;
          break;
        case '\\':
          if (i < f.size()) ++i;
          break;
        case 'E':
        case 'e':
          if ((i < f.size() && f[i] == '0') ||
              (i + 1 < f.size() && (f[i] == '+' || f[i] == '-') && f[i + 1] == '0')) {
            // Skips the sign and zeros of the exponent, which would otherwise be counted as digit
            // placeholders.
            while (++i < f.size() && f[i] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          if (IsPerMille(f, i - 1)) {
            scaleAdjust += 3;
            // The sign takes three bytes and the first is already consumed.
            i += 2;
          }
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas right before the point divide by a thousand each, so 12000000 with "0,," prints 12.
      // Commas further left, as in "#,##0", turn on grouping.
      if (thousandPos == decimalPos) {
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }
    if (!n.IsZero()) {
      // The scale changes before rounding, so 0.1234 with "0.0%" becomes 12.34 and then prints as
      // "12.3%".
      n.scale += scaleAdjust;
      int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
      RoundNumber(n, pos);
      if (n.IsZero()) {
        size_t zeroSection = FindSection(f, 2);
        // -0.001 with "0.00;(0.00)" rounds to zero, so it leaves the negative section and prints
        // "0.00" without brackets.
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      n.negative = false;
      n.scale = 0;
    }
    break;
  }

  // Both become places relative to the point: "#,##0.0#" gives firstDigit 1, one forced integer
  // digit, and lastDigit -1, one forced decimal.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    digPos = n.scale > decimalPos ? n.scale : decimalPos;
    // Positive when the number has more integer digits than the pattern has places: 1234 with "#"
    // writes three digits ahead of the placeholder. Negative when it has fewer: 5 with "000" fills
    // two places with zeros first.
    adjust = n.scale - decimalPos;
  }

  std::string out;
  // Only the first section gets an automatic sign; a separate negative section shows whatever its
  // own text says.
  if (n.negative && section == 0) out.push_back('-');
  size_t dig = 0;
  bool decimalWritten = false;
  // Positions count down to 1 at the units, so the comma follows the digit at 4, 7, 10 and so on.
  auto groupAfter = [&](int pos) { return thousandSeps && pos > 1 && (pos - 1) % 3 == 0; };

  size_t i = section;
  while (i < f.size() && f[i] != ';') {
    char ch = f[i++];
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      while (adjust > 0) {
        out.push_back(n.Digit(dig) ? n.digits[dig++] : '0');
        if (groupAfter(digPos)) out.push_back(',');
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char c;
        if (adjust < 0) {
          ++adjust;
          c = digPos <= firstDigit ? '0' : '\0';
        } else {
          c = n.Digit(dig) ? n.digits[dig++] : (digPos > lastDigit ? '0' : '\0');
        }
        if (c) {
          out.push_back(c);
          if (groupAfter(digPos)) out.push_back(',');
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point appears only if a decimal is forced or a digit remains, so 5 with "0.##"
        // prints "5".
        if (lastDigit < 0 || (decimalPos < digitCount && n.Digit(dig))) {
          out.push_back('.');
          decimalWritten = true;
        }
        break;
      case ',': break;
      case '%': out.push_back('%'); break;
      case '\'':
      case '"':
        while (i < f.size() && f[i] != ch) out.push_back(f[i++]);
        if (i < f.size()) ++i;
        break;
      case '\\':
        if (i < f.size()) out.push_back(f[i++]);
        break;
      case 'E':
      case 'e': {
        bool positiveSign = false;
        int zeros = 0;
        if (scientific) {
          if (i < f.size() && f[i] == '0') {
            ++zeros;
          } else if (i + 1 < f.size() && f[i] == '+' && f[i + 1] == '0') {
            positiveSign = true;
          } else if (i + 1 < f.size() && f[i] == '-' && f[i + 1] == '0') {
          } else {
            out.push_back(ch);
            break;
          }
          while (++i < f.size() && f[i] == '0') ++zeros;
          // Limits the padding of the exponent, however many zeros the pattern has.
          if (zeros > 10) zeros = 10;
          // The exponent makes up for the integer places already filled: 1234.5 with "0.00E+00"
          // has scale 4 and one place, giving "1.23E+03".
          int exp = n.IsZero() ? 0 : n.scale - decimalPos;
          AppendExponent(out, exp, ch, zeros, positiveSign);
          // Only the first exponent mark carries a number; a later one is copied as text.
          scientific = false;
        } else {
          out.push_back(ch);
          if (i < f.size() && (f[i] == '+' || f[i] == '-')) out.push_back(f[i++]);
          while (i < f.size() && f[i] == '0') out.push_back(f[i++]);
        }
        break;
      }
      default: out.push_back(ch); break;
    }
  }
  return out;
}

// --- dispatch -------------------------------------------------------------------------

struct Standard {
  char letter = 0;  // 0: a custom pattern
  int precision = -1;
};

// A letter followed by at most two digits is a standard format; anything else is custom.
Standard ParseStandard(std::string_view f) {
  if (f.empty()) return {'G', -1};
  char c = f[0];
  bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  // "F2" is a standard format, while "#,##0" and "F123" are custom patterns.
  if (!letter || f.size() > 3) return {};
  int precision = -1;
  for (size_t i = 1; i < f.size(); ++i) {
    if (f[i] < '0' || f[i] > '9') return {};
    // Stays -1 without digits, so "F" can take its default while "F0" asks for no decimals.
    precision = (precision < 0 ? 0 : precision * 10) + (f[i] - '0');
  }
  return {c, precision};
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Standard formats shared by floating and integer numbers; nothing for an invalid letter.
std::optional<std::string> FormatStandardNumber(Decimal n, Standard s, int defaultPrecision) {
  char expChar = s.letter == 'e' || s.letter == 'g' ? 'e' : 'E';
  switch (Upper(s.letter)) {
    case 'G': {
      // A precision of zero means the default here, unlike in "F0".
      int digits = s.precision > 0 ? s.precision : defaultPrecision;
      RoundNumber(n, digits);
      return General(n, digits, expChar);
    }
    case 'F':
    case 'N': {
      int decimals = s.precision >= 0 ? s.precision : 2;
      // Integer digits plus decimals: 1234.567 with "F2" keeps 4 + 2 digits and becomes 1234.57.
      // Rounding can raise the scale, so Fixed must run afterwards.
      RoundNumber(n, n.scale + decimals);
      return Fixed(n, decimals, Upper(s.letter) == 'N');
    }
    case 'E': {
      int decimals = s.precision >= 0 ? s.precision : 6;
      RoundNumber(n, decimals + 1);
      return Exponential(n, decimals, expChar);
    }
    default: return std::nullopt;
  }
}

template <class F>
std::optional<std::string> FormatFloating(F value, std::string_view format, int precision, int roundTrip) {
  // These values are answered before the format is read, so no format is refused for them.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  Standard s = ParseStandard(format);
  if (s.letter == 0) return Custom(FromFloating(value, precision), format);
  char upper = Upper(s.letter);
  if (upper == 'R') {
    // Shortest of the two precisions that reads back as the same value.
    Decimal n = FromFloating(value, precision);
    std::string text = General(n, precision, 'E');
    F back{};
    std::from_chars(text.data(), text.data() + text.size(), back);
    // For the double 0.1 + 0.2, 15 digits give "0.3", which reads back as a different value, so 17
    // digits are used and print 0.30000000000000004.
    if (back != value) {
      n = FromFloating(value, roundTrip);
      text = General(n, roundTrip, 'E');
    }
    return text;
  }
  if (upper == 'G' && s.precision > precision) {
    Decimal n = FromFloating(value, roundTrip);
    RoundNumber(n, s.precision);
    return General(n, s.precision, s.letter == 'g' ? 'e' : 'E');
  }
  // "E" asking for more digits than the pre-rounding keeps (E15 and up on a double, E7
  // and up on a float) starts from the round-trip digits, as the runtime does.
  if (upper == 'E' && s.precision >= precision) {
    return FormatStandardNumber(FromFloating(value, roundTrip), s, roundTrip);
  }
  return FormatStandardNumber(FromFloating(value, precision), s, precision);
}

// Decimal output uses the magnitude and the sign, and hexadecimal uses bitsValue cut to the given
// width.
std::optional<std::string> FormatIntegral(uint64_t magnitude, bool negative, uint64_t bitsValue, int bits,
                                          std::string_view format) {
  Standard s = ParseStandard(format);
  Decimal n = FromMagnitude(magnitude, negative);
  if (s.letter == 0) return Custom(n, format);
  char upper = Upper(s.letter);
  // Bypasses the Decimal route, whose default of 19 digits would round a 20-digit unsigned value.
  if ((upper == 'G' || upper == 'R') && s.precision <= 0) {
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude);
    return text;
  }
  if (upper == 'D') {
    std::string digits = std::to_string(magnitude);
    if (s.precision > 0 && static_cast<int>(digits.size()) < s.precision) {
      digits.insert(0, static_cast<size_t>(s.precision) - digits.size(), '0');
    }
    // Added after padding, so the sign does not count toward the width: -5 with "D3" gives "-005".
    if (negative) digits.insert(digits.begin(), '-');
    return digits;
  }
  if (upper == 'X') {
    // Two's complement of the value's own width, as the runtime prints -1 as "FFFFFFFF".
    uint64_t mask = bits >= 64 ? ~uint64_t{0} : ((uint64_t{1} << bits) - 1);
    std::string hex =
        s.letter == 'x' ? fmt::format("{:x}", bitsValue & mask) : fmt::format("{:X}", bitsValue & mask);
    if (s.precision > 0 && static_cast<int>(hex.size()) < s.precision) {
      hex.insert(0, static_cast<size_t>(s.precision) - hex.size(), '0');
    }
    return hex;
  }
  return FormatStandardNumber(n, s, 19);
}

std::mutex gWarnMutex;
std::unordered_set<std::string> gWarned;

void WarnOnce(std::string_view kind, std::string_view format) {
  // The kind is part of the key, so the same format is reported separately for an integer and a
  // double.
  std::string key = fmt::format("{}|{}", kind, format);
  {
    std::lock_guard<std::mutex> lock(gWarnMutex);
    // The size test keeps the set from growing past 1025 entries; after that, new formats are not
    // reported.
    if (gWarned.size() > 1024 || !gWarned.insert(key).second) return;
  }
  Log::Warning(fmt::format("Invalid number format \"{}\" for a {} value", format, kind));
}

}  // namespace

std::optional<std::string> TryFormatDouble(double value, std::string_view format) {
  return FormatFloating(value, format, kDoublePrecision, kDoubleRoundTrip);
}

std::optional<std::string> TryFormatFloat(float value, std::string_view format) {
  return FormatFloating(value, format, kFloatPrecision, kFloatRoundTrip);
}

std::optional<std::string> TryFormatInteger(int64_t value, std::string_view format, int bits) {
  // Negates in unsigned arithmetic, because the smallest int64 has no positive counterpart and
  // negating it as signed would overflow.
  uint64_t magnitude = value < 0 ? (~static_cast<uint64_t>(value) + 1) : static_cast<uint64_t>(value);
  return FormatIntegral(magnitude, value < 0, static_cast<uint64_t>(value), bits, format);
}

std::optional<std::string> TryFormatUnsigned(uint64_t value, std::string_view format, int bits) {
  return FormatIntegral(value, false, value, bits, format);
}

std::string FormatDouble(double value, std::string_view format) {
  if (auto text = TryFormatDouble(value, format)) return *text;
  WarnOnce("double", format);
  // The empty format is read as "G", which accepts every value, so the result can be dereferenced
  // without a check. The float and integer versions below rely on the same rule.
  return *TryFormatDouble(value, {});
}

std::string FormatFloat(float value, std::string_view format) {
  if (auto text = TryFormatFloat(value, format)) return *text;
  WarnOnce("float", format);
  return *TryFormatFloat(value, {});
}

std::string FormatInteger(int64_t value, std::string_view format) {
  if (auto text = TryFormatInteger(value, format)) return *text;
  WarnOnce("integer", format);
  return *TryFormatInteger(value, {});
}

}  // namespace engine
