#pragma once
// The value block of one module level: the three free values and the three stat values of a
// module row. The stat ids stay with the module function that holds the block.
#include <any>
#include <cstddef>
#include <functional>
#include <string>

#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/Stat/StatValue.h"

struct ModuleStat {
  BigDouble optional_v_01;
  BigDouble optional_v_02;
  BigDouble optional_v_03;
  StatValue stat_v_01;
  StatValue stat_v_02;
  StatValue stat_v_03;

  // All zero: free values zero, stat values of zero without a floor in force.
  static const ModuleStat Zero;

  ModuleStat() = default;
  ModuleStat(const BigDouble& optionalV01, const BigDouble& optionalV02, const BigDouble& optionalV03,
             const StatValue& statV01, const StatValue& statV02, const StatValue& statV03);
  // Stat values of zero, not percentages, no floor in force.
  ModuleStat(const BigDouble& optionalV01, const BigDouble& optionalV02, const BigDouble& optionalV03);
  // Free values zero.
  ModuleStat(const StatValue& statV01, const StatValue& statV02, const StatValue& statV03);

  bool Equals(const ModuleStat& other) const;
  bool Equals(const std::any& other) const;
  std::size_t GetHashCode() const;
  // "ModuleStat(opt1:.., opt2:.., opt3:.., stat1:.., stat2:.., stat3:..)"
  std::string ToString() const;
};

// Field by field: free values with the big-number operation, stat values with the StatValue one.
ModuleStat operator+(const ModuleStat& a, const ModuleStat& b);
ModuleStat operator-(const ModuleStat& a, const ModuleStat& b);
ModuleStat operator*(const ModuleStat& a, const ModuleStat& b);
ModuleStat operator/(const ModuleStat& a, const ModuleStat& b);
ModuleStat operator*(const ModuleStat& a, const BigDouble& b);
ModuleStat operator/(const ModuleStat& a, const BigDouble& b);

inline bool operator==(const ModuleStat& a, const ModuleStat& b) { return a.Equals(b); }

template <>
struct std::hash<ModuleStat> {
  std::size_t operator()(const ModuleStat& v) const noexcept { return v.GetHashCode(); }
};
