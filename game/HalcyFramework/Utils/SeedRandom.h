#pragma once
// A deterministic pseudo-random source with its own tiny generator: the same seed and
// the same calls give the same values on every run and platform.
#include <cstddef>
#include <cstdint>
#include <vector>

class SeedRandom {
 public:
  explicit SeedRandom(int32_t nSeed = 0) : seed(nSeed) {}

  // ((seed x 76 + 728) mod 15320) / 15320 in 32-bit arithmetic, then seed + 1.
  // In [0, 1) for non-negative seeds.
  float Random();

  // floor(r x (max - min + 1) + min): max included.
  int32_t RandomRange(int32_t min, int32_t max);
  float RandomRange(float min, float max);
  double RandomRange(double min, double max);

 protected:
  // floor(r x size) kept inside [0, size): negative seeds give negative draws, and a
  // float product can round up to size.
  static size_t PickIndex(float r, size_t size);

  // Appends a shuffled grid of count points over [min, max], each jittered by up to half a
  // step and kept inside the range; a count below 2 has no step and gives points at min.
  template <class T>
  void AppendJitteredGrid(std::vector<T>& out, int32_t count, T min, T max) {
    const T step = count >= 2 ? (max - min) / static_cast<T>(count - 1) : T(0);
    std::vector<T> pool;
    pool.reserve(count > 0 ? static_cast<size_t>(count) : 0);
    for (int32_t i = 0; i < count; ++i) pool.push_back(min + step * static_cast<T>(i));
    const size_t first = out.size();
    while (!pool.empty()) {
      const size_t index = PickIndex(Random(), pool.size());
      out.push_back(pool[index]);
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    for (size_t i = first; i < out.size(); ++i) {
      const T jittered = out[i] - step / T(2) + step * static_cast<T>(Random());
      out[i] = jittered < min ? min : (jittered > max ? max : jittered);
    }
  }

  int32_t seed;
};
