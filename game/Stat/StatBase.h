#pragma once
// The stat sheet: every stat the game knows, one StatValue field per stat id, each also addressed by
// its stat id. A builder fills a sheet with SetStat/AddStat and then hands it out; from then
// on it is only read, shared as a StatSheet. A rebuild makes new sheets and swaps the
// reference, so a holder of an older sheet goes on reading the one it holds.
#include <array>
#include <cstddef>
#include <memory>

#include "game/Stat/StatId.h"
#include "game/Stat/StatSheet.h"
#include "game/Stat/StatValue.h"

class StatBase {
 public:
#define HALCY_STAT_MEMBER(name, id) StatValue name;
  HALCY_STAT_FIELDS(HALCY_STAT_MEMBER)
#undef HALCY_STAT_MEMBER

  // Every field at the default StatValue.
  StatBase() = default;

  // An empty sheet plus this one: raw values, floors and flags carried over, but every
  // field's floor comes out in force (a field without one now reads no lower than its floor).
  StatBase Clone() const;

  // field = field + value. An id that names no stat is ignored.
  void AddStat(int statID, const StatValue& value);
  // field = value, floor and flags included. An id that names no stat is ignored.
  void SetStat(int statID, const StatValue& value);
  // The field's effective value as a double (BigDouble::ToDouble); 0.0 for an id that names
  // no stat. Percentages come back unscaled.
  double GetStatValue(int statID) const;

  // Sheets are told apart by identity, never by content: this is false even for itself.
  bool Equals(const StatBase& other) const;

  // The field of a stat id, or null when the id names no stat.
  StatValue* Field(int statID);
  const StatValue* Field(int statID) const;
  // The field at a 0-based place in field order (the order of kStatIdList).
  StatValue& FieldAt(std::size_t place);
  const StatValue& FieldAt(std::size_t place) const;
};

// The fields in field order, for one straight pass over a sheet.
inline constexpr std::array<StatValue StatBase::*, kStatCount> kStatBaseFields = {
#define HALCY_STAT_MEMBER_POINTER(name, id) &StatBase::name,
    HALCY_STAT_FIELDS(HALCY_STAT_MEMBER_POINTER)
#undef HALCY_STAT_MEMBER_POINTER
};

// Field by field with the StatValue operation, the left field on the left: each makes one new
// sheet and changes neither operand. The game sums layers with + only.
StatBase operator+(const StatBase& a, const StatBase& b);
StatBase operator-(const StatBase& a, const StatBase& b);
StatBase operator*(const StatBase& a, const StatValue& multiplier);
// The sheet's field stays the left operand, so floors come from the sheet as with a * m.
StatBase operator*(const StatValue& multiplier, const StatBase& a);
StatBase operator/(const StatBase& a, const StatValue& divisor);
