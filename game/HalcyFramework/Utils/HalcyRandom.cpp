/*
 * Draws its numbers from one generator, created on first use and seeded from the clock. InitState
 * reseeds that same generator, so a sequence repeats only if the draws after it come in the same
 * order.
 */
#include "game/HalcyFramework/Utils/HalcyRandom.h"

#include <chrono>
#include <cmath>
#include <random>

namespace {

std::mt19937& Stream() {
  static std::mt19937 stream(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return stream;
}

// 24 random bits over 2^24 - 1: every float in [0, 1] with both ends reachable.
float Unit() { return static_cast<float>(Stream()() >> 8) / 16777215.0f; }

}  // namespace

int HalcyRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes its upper end, hence the - 1: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int64_t> dist(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
  return static_cast<int>(dist(Stream()));
}

float HalcyRandom::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Unit();
}

float HalcyRandom::Value() { return Unit(); }

engine::Vector2 HalcyRandom::InsideUnitCircle() {
  for (;;) {
    float x = Unit() * 2.0f - 1.0f;
    float y = Unit() * 2.0f - 1.0f;
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

void HalcyRandom::InitState(uint32_t seed) { Stream().seed(seed); }
