#pragma once
// A deterministic pseudo-random source with its own tiny generator: the same seed and
// the same calls give the same values on every run and platform.
#include <cstddef>
#include <cstdint>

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

  int32_t seed;
};
