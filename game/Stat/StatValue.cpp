/*
 * Does arithmetic, comparison and text for a number that carries a floor and a percent flag.
 * Arithmetic works on raw values and leaves the floor to be applied when Value() is read, while
 * comparison and text use that effective value. Equality and hashing go by the stored floor, raw
 * value and percent flag instead.
 */
#include "game/Stat/StatValue.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/Log.h"

namespace {

const char* FlagText(bool flag) { return flag ? "True" : "False"; }

// Left floor when in force, else the right operand's floor, whatever its flag says.
StatValue Combined(const StatValue& a, const StatValue& b, const BigDouble& raw) {
  // The result's floor is in force even when neither operand's was, so in a chain of sums it wins
  // over the floors of later right operands.
  return StatValue(a.isMinValueSet ? a.minValue : b.minValue, raw, a.isPercent || b.isPercent, true);
}

StatValue CombinedWithNumber(const StatValue& a, const BigDouble& b, const BigDouble& raw) {
  // With no floor in force on the left, the number itself becomes the floor: raw 2 minus 5 gives
  // raw -3 over floor 5, which reads 5.
  return StatValue(a.isMinValueSet ? a.minValue : b, raw, a.isPercent, true);
}

}  // namespace

StatValue::StatValue(const BigDouble& floor, const BigDouble& value, bool percent, bool floorSet)
    : minValue(floor), rawValue(value), isPercent(percent), isMinValueSet(floorSet) {}

StatValue::StatValue(const BigDouble& floor, const BigDouble& value, bool percent)
    : StatValue(floor, value, percent, true) {}

StatValue::StatValue(const BigDouble& value, bool percent) : StatValue(BigDouble(), value, percent, false) {}

StatValue::StatValue(const BigDouble& value) : StatValue(BigDouble(), value, false, false) {}

void StatValue::SetMinValue(const BigDouble& floor) {
  minValue = floor;
  isMinValueSet = true;
}

// The floor applies before scaling, so it is in the same unit as the raw value: 50 percent gives
// 0.5.
BigDouble StatValue::GetPercentValue() const { return Value() * BigDouble(isPercent ? 0.01 : 1.0); }

int StatValue::CompareTo(const StatValue& other) const {
  // A mismatch is only logged; the comparison goes on, and 50 percent against plain 50 gives 0.
  if (minValue != other.minValue || isPercent != other.isPercent) {
    engine::Log::Warning(fmt::format(
        "서로 다른 타입의 StatValue를 비교하고 있습니다. this(minValue:{}, isPercent:{}) vs "
        "other(minValue:{}, isPercent:{})",
        minValue.ToString(), FlagText(isPercent), other.minValue.ToString(), FlagText(other.isPercent)));
  }
  // Two values under the same floor in force can tie here yet differ in Equals: raw 0.5 and 0.7
  // under floor 1 both read 1.
  return Value().CompareTo(other.Value());
}

int StatValue::CompareTo(const std::any& other) const {
  if (!other.has_value()) return 1;
  // The pointer form of any_cast gives null for another held type, so the throw below is reached
  // instead of std::bad_any_cast.
  if (const auto* stat = std::any_cast<StatValue>(&other)) return CompareTo(*stat);
  throw std::invalid_argument("비교 대상이 StatValue 타입이 아닙니다.");
}

bool StatValue::Equals(const StatValue& other) const {
  return minValue == other.minValue && rawValue == other.rawValue && isPercent == other.isPercent;
}

bool StatValue::Equals(const std::any& other) const {
  const auto* stat = std::any_cast<StatValue>(&other);
  return stat != nullptr && Equals(*stat);
}

std::size_t StatValue::GetHashCode() const {
  // The raw value, not the effective one: Equals ignores whether the floor is in force, and
  // values it calls equal must hash alike (raw 0.5 under floor 1 reads 1 or 0.5 by that flag).
  std::size_t hash = minValue.GetHashCode();
  // Multiplying before the xor makes position count, so swapping floor and raw value generally
  // changes the hash.
  hash = hash * 397u ^ rawValue.GetHashCode();
  return hash * 397u ^ (isPercent ? 1u : 0u);
}

std::string StatValue::ToString() const {
  std::string text = Value().ToString();
  if (isPercent) text += "%";
  return text;
}

std::string StatValue::ToString(std::string_view format) const {
  std::string text = Value().ToString(format);
  if (isPercent) text += "%";
  return text;
}

void StatValue::ValidateCompatibility(const StatValue& a, const StatValue& b, std::string_view operation) {
  std::string message;
  // Floors are checked first, so a pair that differs in both reports only the floor.
  if (a.minValue != b.minValue) {
    message = fmt::format("StatValue {} 연산 실패: minValue가 다릅니다. ({} != {})", operation,
                          a.minValue.ToString(), b.minValue.ToString());
  } else if (a.isPercent != b.isPercent) {
    message = fmt::format("StatValue {} 연산 실패: isPercent가 다릅니다. ({} != {})", operation,
                          FlagText(a.isPercent), FlagText(b.isPercent));
  } else {
    return;
  }
  engine::Log::Error(message);
  throw std::invalid_argument(message);
}

StatValue operator+(const StatValue& a, const StatValue& b) {
  // The raw operands are added, not the effective ones: raw -3 under floor 0 plus 5 gives 2, not
  // 5.
  return Combined(a, b, a.rawValue + b.rawValue);
}
StatValue operator-(const StatValue& a, const StatValue& b) {
  return Combined(a, b, a.rawValue - b.rawValue);
}
StatValue operator*(const StatValue& a, const StatValue& b) {
  return Combined(a, b, a.rawValue * b.rawValue);
}
StatValue operator/(const StatValue& a, const StatValue& b) {
  return Combined(a, b, a.rawValue / b.rawValue);
}

StatValue operator+(const StatValue& a, const BigDouble& b) {
  return CombinedWithNumber(a, b, a.rawValue + b);
}
StatValue operator-(const StatValue& a, const BigDouble& b) {
  return CombinedWithNumber(a, b, a.rawValue - b);
}
StatValue operator*(const StatValue& a, const BigDouble& b) {
  return CombinedWithNumber(a, b, a.rawValue * b);
}
StatValue operator/(const StatValue& a, const BigDouble& b) {
  return CombinedWithNumber(a, b, a.rawValue / b);
}

// Each of these goes through CompareTo, so a mismatched pair logs its warning here too.
bool operator<(const StatValue& a, const StatValue& b) { return a.CompareTo(b) < 0; }
bool operator<=(const StatValue& a, const StatValue& b) { return a.CompareTo(b) <= 0; }
bool operator>(const StatValue& a, const StatValue& b) { return a.CompareTo(b) > 0; }
bool operator>=(const StatValue& a, const StatValue& b) { return a.CompareTo(b) >= 0; }
