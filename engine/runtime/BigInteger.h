#pragma once
// An arbitrary-precision signed integer for values that outgrow int64 (currency totals,
// scaled rewards). Only the operations the game needs: scaling by a machine integer,
// comparison and text. Sign and magnitude, magnitude in base-10^9 limbs so decimal text
// in and out is cheap.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BigInteger {
 public:
  BigInteger() = default;
  BigInteger(int64_t value);  // NOLINT: an int64 is a BigInteger
  // Decimal text with an optional leading '+' or '-'; throws std::invalid_argument
  // when the text is not one.
  explicit BigInteger(std::string_view text);
  // Nothing when the text is not a decimal integer.
  static std::optional<BigInteger> TryParse(std::string_view text);

  BigInteger operator*(int64_t factor) const;
  // Truncates toward zero, as integer division does; throws std::domain_error on zero.
  BigInteger operator/(int64_t divisor) const;

  bool IsZero() const { return limbs_.empty(); }
  int Sign() const { return IsZero() ? 0 : (negative_ ? -1 : 1); }

  friend bool operator==(const BigInteger&, const BigInteger&) = default;
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

  // Plain decimal digits, '-' for negatives.
  std::string ToString() const;
  // "" and "G" give the plain digits; "#,###" groups digits by thousands and gives the
  // empty string for zero, as the runtime's custom pattern does. Any other format falls
  // back to the plain digits. This is the hook engine::Format calls.
  std::string ToString(std::string_view format) const;

 private:
  static constexpr uint32_t kBase = 1'000'000'000;
  void Trim();

  bool negative_ = false;
  std::vector<uint32_t> limbs_;  // least significant first; empty means zero
};

}  // namespace engine
