#include "engine/platform/Random.h"

#include <algorithm>
#include <mutex>
#include <random>

namespace engine {

namespace {

// xoshiro128** 1.1 (Blackman and Vigna), 128-bit state.
class Xoshiro128 {
 public:
  void Seed(std::uint32_t seed) {
    // SplitMix64 spreads the 32-bit seed over the state; it never yields an all-zero state.
    std::uint64_t x = seed;
    for (int i = 0; i < 2; ++i) {
      x += 0x9E3779B97F4A7C15ull;
      std::uint64_t z = x;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      z ^= z >> 31;
      s_[2 * i] = static_cast<std::uint32_t>(z);
      s_[2 * i + 1] = static_cast<std::uint32_t>(z >> 32);
    }
  }

  std::uint32_t Next() {
    const std::uint32_t result = Rotl(s_[1] * 5u, 7) * 9u;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
  }

 private:
  static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  std::uint32_t s_[4] = {};
};

struct Stream {
  std::mutex mutex;
  Xoshiro128 generator;
  bool seeded = false;

  std::uint32_t Next() {
    if (!seeded) {
      generator.Seed(std::random_device{}());
      seeded = true;
    }
    return generator.Next();
  }
  // [0, 1] in 2^24 even steps: every value is an exact float.
  float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777215.0f); }
  float Between(float a, float b) {
    const float t = Unit();
    // This form reaches both ends exactly and cannot overflow for far-apart ends.
    const float v = a * (1.0f - t) + b * t;
    return std::clamp(v, std::min(a, b), std::max(a, b));
  }
};

Stream& TheStream() {
  static Stream stream;
  return stream;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
  Stream& s = TheStream();
  std::lock_guard lock(s.mutex);
  s.generator.Seed(seed);
  s.seeded = true;
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  Stream& s = TheStream();
  std::lock_guard lock(s.mutex);
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Lemire's multiply-and-reject: no modulo bias, rarely more than one draw.
  std::uint64_t m = static_cast<std::uint64_t>(s.Next()) * span;
  auto low = static_cast<std::uint32_t>(m);
  if (low < span) {
    const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(s.Next()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

float Random::Range(float min, float maxInclusive) {
  Stream& s = TheStream();
  std::lock_guard lock(s.mutex);
  return s.Between(min, maxInclusive);
}

float Random::Value() {
  Stream& s = TheStream();
  std::lock_guard lock(s.mutex);
  return s.Unit();
}

Vector2 Random::InsideUnitCircle() {
  Stream& s = TheStream();
  std::lock_guard lock(s.mutex);
  // Rejection from the enclosing square keeps the density uniform (about 1.27 tries).
  for (;;) {
    const float x = s.Between(-1.0f, 1.0f);
    const float y = s.Between(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

}  // namespace engine
