#pragma once
// One stat number: a big number with an optional floor and a percentage flag.
// Every field of a stat sheet is one; readers take the effective value through Value().
#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "game/HalcyFramework/Utils/BigDouble.h"

class StatValue {
 public:
  BigDouble minValue;          // the floor
  BigDouble rawValue;          // the raw value; Value() is the floored one
  bool isPercent = false;      // its text carries "%"; GetPercentValue scales it by 0.01
  bool isMinValueSet = false;  // the floor applies

  // Floor 0, raw 0, no percentage, no floor in force.
  StatValue() = default;
  StatValue(const BigDouble& minValue, const BigDouble& value, bool isPercent, bool isMinValueSet);
  // The floor given is in force.
  StatValue(const BigDouble& minValue, const BigDouble& value, bool isPercent);
  // Floor zero, not in force.
  StatValue(const BigDouble& value, bool isPercent);
  explicit StatValue(const BigDouble& value);

  // The raw value lifted to the floor when the floor is in force; no upper bound.
  // A NaN raw value reads unchanged, since no comparison with NaN holds.
  BigDouble Value() const { return (isMinValueSet && rawValue < minValue) ? minValue : rawValue; }
  // Replaces the raw value; floor and flags stay.
  void Value(const BigDouble& raw) { rawValue = raw; }
  BigDouble GetValue() const { return Value(); }

  const BigDouble& MinValue() const { return minValue; }
  // Replaces the floor without putting it in force.
  void MinValue(const BigDouble& floor) { minValue = floor; }
  // Replaces the floor and puts it in force.
  void SetMinValue(const BigDouble& floor);

  // The effective value, times 0.01 for a percentage.
  BigDouble GetPercentValue() const;

  // Orders the effective values. Values of a different floor or percentage kind are
  // still ordered, with one warning, because callers sort mixed lists on purpose.
  int CompareTo(const StatValue& other) const;
  // An empty object orders below (1); anything but a StatValue is an argument error.
  int CompareTo(const std::any& other) const;

  // Floors, raw values and percentage flags equal; whether the floor is in force is not compared.
  bool Equals(const StatValue& other) const;
  bool Equals(const std::any& other) const;
  std::size_t GetHashCode() const;

  // The effective value's text, with "%" after a percentage.
  std::string ToString() const;
  std::string ToString(std::string_view format) const;

 private:
  // Kept for operations that must refuse mixed kinds; the arithmetic deliberately does not
  // use it, since layers of different floors are summed all the time.
  static void ValidateCompatibility(const StatValue& a, const StatValue& b, std::string_view operation);
};

// Raw values are combined without applying the floors. The result takes the left floor when
// it is in force and the right one otherwise, is a percentage when either side is, and always
// has its floor in force: a sum that starts with the base layer keeps the base floor.
StatValue operator+(const StatValue& a, const StatValue& b);
StatValue operator-(const StatValue& a, const StatValue& b);
StatValue operator*(const StatValue& a, const StatValue& b);
StatValue operator/(const StatValue& a, const StatValue& b);

// With a plain number on the right: without a floor in force, the number itself becomes the floor.
StatValue operator+(const StatValue& a, const BigDouble& b);
StatValue operator-(const StatValue& a, const BigDouble& b);
StatValue operator*(const StatValue& a, const BigDouble& b);
StatValue operator/(const StatValue& a, const BigDouble& b);

bool operator<(const StatValue& a, const StatValue& b);
bool operator<=(const StatValue& a, const StatValue& b);
bool operator>(const StatValue& a, const StatValue& b);
bool operator>=(const StatValue& a, const StatValue& b);
inline bool operator==(const StatValue& a, const StatValue& b) { return a.Equals(b); }

template <>
struct std::hash<StatValue> {
  std::size_t operator()(const StatValue& v) const noexcept { return v.GetHashCode(); }
};
