#pragma once
// A 64-bit range draw from any random bit generator.
#include <cstdint>
#include <random>

struct Random_Extensions {
  // min + (a non-negative 64-bit draw mod (max - min)). Done in unsigned arithmetic, so
  // the most negative draw and ranges wider than int64 cannot overflow; max <= min gives min.
  template <std::uniform_random_bit_generator G>
  static int64_t Range(G& random, int64_t min, int64_t max) {
    uint64_t bits = 0;  // eight bytes, the first the lowest
    for (int i = 0; i < 8; ++i) bits |= (static_cast<uint64_t>(random() - G::min()) & 0xFF) << (8 * i);
    if (static_cast<int64_t>(bits) < 0) bits = ~bits + 1;  // negation
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(max) - static_cast<uint64_t>(min);
    return static_cast<int64_t>(static_cast<uint64_t>(min) + bits % span);
  }
};
