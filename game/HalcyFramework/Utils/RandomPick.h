#pragma once
// Shared helpers of the collection extensions: a pick index from the shared stream and
// the clock-seeded ordering that GetRandomValues uses.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <random>
#include <vector>

#include "engine/platform/Random.h"

namespace RandomPick {

// A random index in [0, count); count must be positive and fit an int.
inline size_t Index(size_t count) {
  return static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count)));
}

// The first `count` elements after ordering them by one fresh number each from a
// generator seeded from the clock (not the shared stream); fewer when there are fewer.
template <class T>
std::vector<T> TakeInRandomOrder(std::vector<T> items, int count) {
  std::mt19937 generator(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  std::vector<std::pair<uint32_t, size_t>> keys;
  keys.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(generator() >> 1, i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> out;
  size_t n = count <= 0 ? 0 : std::min(items.size(), static_cast<size_t>(count));
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) out.push_back(items[keys[i].second]);
  return out;
}

}  // namespace RandomPick
