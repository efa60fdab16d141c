/*
 * Looks up, updates and combines whole stat sheets through one table of member pointers,
 * kStatBaseFields. A stat id is turned into a place by StatFieldIndex, and that place indexes the
 * table, so both must keep the same field order. Arithmetic walks the table, applies one StatValue
 * operation per field and returns a new sheet.
 */
#include "game/Stat/StatBase.h"

namespace {

template <typename Op>
StatBase FieldByField(const StatBase& a, const StatBase& b, Op op) {
  StatBase result;
  for (auto field : kStatBaseFields) result.*field = op(a.*field, b.*field);
  return result;
}

template <typename Op>
StatBase EachField(const StatBase& a, const StatValue& right, Op op) {
  StatBase result;
  for (auto field : kStatBaseFields) result.*field = op(a.*field, right);
  return result;
}

}  // namespace

StatBase StatBase::Clone() const { return StatBase() + *this; }

StatValue* StatBase::Field(int statID) {
  const int place = StatFieldIndex(statID);
  // The sign is tested before the cast: -1 as a size_t would index far past the table.
  return place < 0 ? nullptr : &FieldAt(static_cast<std::size_t>(place));
}

const StatValue* StatBase::Field(int statID) const {
  const int place = StatFieldIndex(statID);
  return place < 0 ? nullptr : &FieldAt(static_cast<std::size_t>(place));
}

StatValue& StatBase::FieldAt(std::size_t place) { return this->*kStatBaseFields[place]; }

const StatValue& StatBase::FieldAt(std::size_t place) const { return this->*kStatBaseFields[place]; }

void StatBase::AddStat(int statID, const StatValue& value) {
  // Raw values add up beneath the floor: on a field at raw 0 with floor 0 in force, adding -5
  // reads 0, and adding 8 after that reads 3.
  if (StatValue* field = Field(statID)) *field = *field + value;
}

void StatBase::SetStat(int statID, const StatValue& value) {
  if (StatValue* field = Field(statID)) *field = value;
}

double StatBase::GetStatValue(int statID) const {
  const StatValue* field = Field(statID);
  return field ? field->Value().ToDouble() : 0.0;
}

bool StatBase::Equals(const StatBase&) const { return false; }

StatBase operator+(const StatBase& a, const StatBase& b) {
  return FieldByField(a, b, [](const StatValue& x, const StatValue& y) { return x + y; });
}

StatBase operator-(const StatBase& a, const StatBase& b) {
  return FieldByField(a, b, [](const StatValue& x, const StatValue& y) { return x - y; });
}

StatBase operator*(const StatBase& a, const StatValue& multiplier) {
  // A percent multiplier marks every resulting field as percent, and its raw number is used
  // unscaled.
  return EachField(a, multiplier, [](const StatValue& x, const StatValue& m) { return x * m; });
}

StatBase operator*(const StatValue& multiplier, const StatBase& a) { return a * multiplier; }

StatBase operator/(const StatBase& a, const StatValue& divisor) {
  return EachField(a, divisor, [](const StatValue& x, const StatValue& d) { return x / d; });
}
