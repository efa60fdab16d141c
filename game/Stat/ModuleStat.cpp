/*
 * Implements module value blocks as six independent slots: three big numbers and three stat
 * values. The shorter constructors delegate to the full one, and the arithmetic operators pass a
 * small lambda to one of two helpers that visit the slots and build a new block, leaving the
 * operands unchanged. Equality, hashing, text and both helpers spell the slots out by hand, so a
 * new field has to be added to each of them.
 */
#include "game/Stat/ModuleStat.h"

#include <fmt/format.h>

// Default members are all-zero, so this needs no other static and is safe at start-up.
const ModuleStat ModuleStat::Zero{};

ModuleStat::ModuleStat(const BigDouble& optionalV01, const BigDouble& optionalV02,
                       const BigDouble& optionalV03, const StatValue& statV01, const StatValue& statV02,
                       const StatValue& statV03)
    : optional_v_01(optionalV01),
      optional_v_02(optionalV02),
      optional_v_03(optionalV03),
      stat_v_01(statV01),
      stat_v_02(statV02),
      stat_v_03(statV03) {}

// The zeros are wrapped in StatValue explicitly so that the call selects the six-argument
// constructor with its mixed types.
ModuleStat::ModuleStat(const BigDouble& optionalV01, const BigDouble& optionalV02,
                       const BigDouble& optionalV03)
    : ModuleStat(optionalV01, optionalV02, optionalV03, StatValue(BigDouble()), StatValue(BigDouble()),
                 StatValue(BigDouble())) {}

ModuleStat::ModuleStat(const StatValue& statV01, const StatValue& statV02, const StatValue& statV03)
    : ModuleStat(BigDouble(), BigDouble(), BigDouble(), statV01, statV02, statV03) {}

// Slots are compared by position, so two blocks holding the same values in different slots are
// unequal.
bool ModuleStat::Equals(const ModuleStat& other) const {
  return optional_v_01 == other.optional_v_01 && optional_v_02 == other.optional_v_02 &&
         optional_v_03 == other.optional_v_03 && stat_v_01.Equals(other.stat_v_01) &&
         stat_v_02.Equals(other.stat_v_02) && stat_v_03.Equals(other.stat_v_03);
}

bool ModuleStat::Equals(const std::any& other) const {
  // The pointer form of any_cast yields null for an empty any or another held type, where the
  // reference form would throw; both cases compare as unequal.
  const auto* module = std::any_cast<ModuleStat>(&other);
  return module != nullptr && Equals(*module);
}

// Uses the same six fields as Equals; hashing a field that Equals ignores would let equal blocks
// land in different buckets. It is also called from a noexcept std::hash operator, where an
// escaping exception would terminate the process.
std::size_t ModuleStat::GetHashCode() const {
  std::size_t hash = optional_v_01.GetHashCode();
  for (std::size_t part : {optional_v_02.GetHashCode(), optional_v_03.GetHashCode(), stat_v_01.GetHashCode(),
                           stat_v_02.GetHashCode(), stat_v_03.GetHashCode()}) {
    // Multiplication binds tighter than the xor, so each step is (hash * 397) ^ part and the order
    // of the fields counts. Two parts 1 and 2 give 397 ^ 2 = 399, while 2 and 1 give 794 ^ 1 =
    // 795.
    hash = hash * 397u ^ part;
  }
  return hash;
}

std::string ModuleStat::ToString() const {
  return fmt::format("ModuleStat(opt1:{}, opt2:{}, opt3:{}, stat1:{}, stat2:{}, stat3:{})",
                     optional_v_01.ToString(), optional_v_02.ToString(), optional_v_03.ToString(),
                     stat_v_01.ToString(), stat_v_02.ToString(), stat_v_03.ToString());
}

namespace {

// The operation is called with a pair of BigDoubles and with a pair of StatValues, so it must be
// generic, and its results must fit the six-argument constructor in this slot order.
template <typename Op>
ModuleStat Each(const ModuleStat& a, const ModuleStat& b, Op op) {
  return ModuleStat(op(a.optional_v_01, b.optional_v_01), op(a.optional_v_02, b.optional_v_02),
                    op(a.optional_v_03, b.optional_v_03), op(a.stat_v_01, b.stat_v_01),
                    op(a.stat_v_02, b.stat_v_02), op(a.stat_v_03, b.stat_v_03));
}

// Applies the same number to all six slots: with multiplication by 2, a first free value of 3
// becomes 6 and each stat value is multiplied by 2 through its own operator.
template <typename Op>
ModuleStat EachWithNumber(const ModuleStat& a, const BigDouble& b, Op op) {
  return ModuleStat(op(a.optional_v_01, b), op(a.optional_v_02, b), op(a.optional_v_03, b),
                    op(a.stat_v_01, b), op(a.stat_v_02, b), op(a.stat_v_03, b));
}

}  // namespace

ModuleStat operator+(const ModuleStat& a, const ModuleStat& b) {
  return Each(a, b, [](const auto& x, const auto& y) { return x + y; });
}
ModuleStat operator-(const ModuleStat& a, const ModuleStat& b) {
  return Each(a, b, [](const auto& x, const auto& y) { return x - y; });
}
ModuleStat operator*(const ModuleStat& a, const ModuleStat& b) {
  return Each(a, b, [](const auto& x, const auto& y) { return x * y; });
}
// Divides slot by slot, so a block used as divisor needs a meaningful value in each slot,
// including those its module leaves at the default zero.
ModuleStat operator/(const ModuleStat& a, const ModuleStat& b) {
  return Each(a, b, [](const auto& x, const auto& y) { return x / y; });
}
ModuleStat operator*(const ModuleStat& a, const BigDouble& b) {
  return EachWithNumber(a, b, [](const auto& x, const BigDouble& y) { return x * y; });
}
ModuleStat operator/(const ModuleStat& a, const BigDouble& b) {
  return EachWithNumber(a, b, [](const auto& x, const BigDouble& y) { return x / y; });
}
