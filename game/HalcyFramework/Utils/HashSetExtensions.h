#pragma once
// Random picks from a set, by position in its enumeration order.
#include <iterator>
#include <vector>

#include "game/HalcyFramework/Utils/RandomPick.h"

struct HashSetExtensions {
  // Null for an empty set.
  template <class Set>
  static const typename Set::value_type* GetRandomValue(const Set& set) {
    if (set.empty()) return nullptr;
    auto it = set.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(RandomPick::Index(set.size())));
    return &*it;
  }

  template <class Set>
  static std::vector<typename Set::value_type> GetRandomValues(const Set& set, int count) {
    return RandomPick::TakeInRandomOrder(std::vector<typename Set::value_type>(set.begin(), set.end()),
                                         count);
  }
};
