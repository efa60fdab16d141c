/*
 * Holds a sign and a magnitude of nine decimal digits per limb, least significant limb first. Zero
 * has no limbs and is never negative; comparison and printing depend on that form, so parsing and
 * arithmetic finish with Trim to restore it. Multiplication and division take a 64-bit operand and
 * work limb by limb through 128-bit intermediates.
 */
#include "engine/runtime/BigInteger.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

namespace {

// |value| without overflow for INT64_MIN.
uint64_t Magnitude(int64_t value) {
  // Unsigned subtraction wraps, so -5 gives 5 and INT64_MIN gives 2^63.
  return value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

}  // namespace

BigInteger::BigInteger(int64_t value) : negative_(value < 0) {
  // Zero adds no limbs; 5000000001 is stored as 1, then 5.
  for (uint64_t m = Magnitude(value); m != 0; m /= kBase) limbs_.push_back(static_cast<uint32_t>(m % kBase));
}

BigInteger::BigInteger(std::string_view text) {
  auto parsed = TryParse(text);
  if (!parsed) throw std::invalid_argument(fmt::format("not a decimal integer: \"{}\"", text));
  *this = std::move(*parsed);
}

// One sign is accepted, but a sign alone is not a number. Leading zeros are allowed, and "-000"
// becomes plain zero.
std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
  BigInteger result;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    result.negative_ = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  // Nine digits per limb, taken from the least significant end.
  for (size_t end = text.size(); end > 0;) {
    // "12345678901" yields 345678901 first, then 12.
    const size_t begin = end >= 9 ? end - 9 : 0;
    uint32_t limb = 0;
    for (size_t i = begin; i < end; ++i) limb = limb * 10 + static_cast<uint32_t>(text[i] - '0');
    result.limbs_.push_back(limb);
    end = begin;
  }
  result.Trim();
  return result;
}

void BigInteger::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  if (limbs_.empty()) negative_ = false;  // one zero, never "-0"
}

BigInteger BigInteger::operator*(int64_t factor) const {
  const uint64_t m = Magnitude(factor);
  BigInteger result;
  if (m == 0 || IsZero()) return result;
  result.negative_ = negative_ != (factor < 0);
  // A limb times a 64-bit factor plus carry needs up to ~94 bits.
  unsigned __int128 carry = 0;
  for (uint32_t limb : limbs_) {
    const unsigned __int128 product = static_cast<unsigned __int128>(limb) * m + carry;
    result.limbs_.push_back(static_cast<uint32_t>(product % kBase));
    carry = product / kBase;
  }
  // The remaining carry can exceed one limb, because the factor may have up to 19 digits.
  for (; carry != 0; carry /= kBase) result.limbs_.push_back(static_cast<uint32_t>(carry % kBase));
  result.Trim();
  return result;
}

BigInteger BigInteger::operator/(int64_t divisor) const {
  if (divisor == 0) throw std::domain_error("BigInteger division by zero");
  const uint64_t m = Magnitude(divisor);
  BigInteger result;
  // The sign is kept apart from the magnitude, so the quotient rounds towards zero: -7 / 2 is -3.
  // For -1 / 2, Trim clears the sign.
  result.negative_ = negative_ != (divisor < 0);
  result.limbs_.resize(limbs_.size());
  // Long division from the most significant limb; the remainder stays below m < 2^64.
  unsigned __int128 remainder = 0;
  for (size_t i = limbs_.size(); i-- > 0;) {
    const unsigned __int128 current = remainder * kBase + limbs_[i];
    // Fits in a limb: the remainder is below m, so current is below m * kBase.
    result.limbs_[i] = static_cast<uint32_t>(current / m);
    remainder = current % m;
  }
  result.Trim();
  return result;
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
  if (a.negative_ != b.negative_)
    return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
  // Same sign: compare magnitudes, reversed for negatives.
  std::strong_ordering magnitude = a.limbs_.size() <=> b.limbs_.size();
  // More limbs means a larger magnitude only because Trim leaves no zero limbs on top; equal
  // counts are decided from the top limb down.
  for (size_t i = a.limbs_.size(); magnitude == 0 && i-- > 0;) magnitude = a.limbs_[i] <=> b.limbs_[i];
  if (!a.negative_) return magnitude;
  // Swapping the operands reverses the order: -5 has the greater magnitude than -3, so it is less.
  return 0 <=> magnitude;
}

std::string BigInteger::ToString() const {
  if (IsZero()) return "0";
  std::string text = negative_ ? "-" : "";
  text += fmt::format("{}", limbs_.back());
  // Lower limbs are padded to nine digits, or 5000000001 would print as "51".
  for (size_t i = limbs_.size() - 1; i-- > 0;) text += fmt::format("{:09}", limbs_[i]);
  return text;
}

std::string BigInteger::ToString(std::string_view format) const {
  // Only this pattern groups digits; other formats print plainly.
  if (format != "#,###") return ToString();
  if (IsZero()) return {};  // every digit of the pattern is optional
  const std::string digits = negative_ ? ToString().substr(1) : ToString();
  std::string text = negative_ ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits left are a multiple of three: 1234567 gets one with six left
    // and one with three, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

}  // namespace engine
