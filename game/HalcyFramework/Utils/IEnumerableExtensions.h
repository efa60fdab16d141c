#pragma once
// A random element of any sequence, by position in its enumeration order.
#include <iterator>
#include <ranges>

#include "game/HalcyFramework/Utils/RandomPick.h"

struct IEnumerableExtensions {
  // Null for an empty sequence.
  template <std::ranges::forward_range Range>
  static auto GetRandomValue(Range& sequence) -> decltype(&*std::ranges::begin(sequence)) {
    auto count = std::ranges::distance(sequence);
    if (count <= 0) return nullptr;
    auto it = std::ranges::begin(sequence);
    std::advance(it, static_cast<std::ptrdiff_t>(RandomPick::Index(static_cast<size_t>(count))));
    return &*it;
  }
};
