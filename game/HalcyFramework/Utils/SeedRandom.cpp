/*
 * Derives each draw from the current seed alone and then steps the seed, so every range call uses
 * up exactly one draw.
 */
#include "game/HalcyFramework/Utils/SeedRandom.h"

#include <cmath>
#include <cstddef>

#include "engine/runtime/SafeCast.h"

float SeedRandom::Random() {
  // Wrap-around arithmetic through unsigned, as signed overflow is undefined in C++.
  int32_t mixed = static_cast<int32_t>(static_cast<uint32_t>(seed) * 76u + 728u);
  // The remainder takes the sign of mixed: seed 0 gives 728 / 15320, while seed -10 gives -32 /
  // 15320.
  int32_t remainder = mixed % 15320;
  seed = static_cast<int32_t>(static_cast<uint32_t>(seed) + 1u);
  return static_cast<float>(remainder) / 15320.0f;
}

int32_t SeedRandom::RandomRange(int32_t min, int32_t max) {
  float r = Random();
  float width = static_cast<float>(static_cast<int64_t>(max) - min + 1);
  return engine::SaturatingCast<int32_t>(std::floor(r * width + static_cast<float>(min)));
}

float SeedRandom::RandomRange(float min, float max) { return (max - min) * Random() + min; }

double SeedRandom::RandomRange(double min, double max) {
  return (max - min) * static_cast<double>(Random()) + min;
}

// size must be at least 1, since size - 1 would wrap for 0.
size_t SeedRandom::PickIndex(float r, size_t size) {
  int64_t i = engine::SaturatingCast<int64_t>(std::floor(r * static_cast<float>(size)));
  if (i < 0) return 0;
  if (static_cast<size_t>(i) >= size) return size - 1;
  return static_cast<size_t>(i);
}
