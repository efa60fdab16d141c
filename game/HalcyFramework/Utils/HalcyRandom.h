#pragma once
// The shared random stream that the toolbox's random picks draw from (one stream, so a
// seeded run reproduces). Same calls as the engine's random service: Range with an
// exclusive integer end and inclusive float ends, and a point inside the unit circle.
#include <cstdint>

#include "engine/math/Vector2.h"

class HalcyRandom {
 public:
  // [minInclusive, maxExclusive); max <= min gives min.
  static int Range(int minInclusive, int maxExclusive);
  // [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static float Value();  // [0, 1]
  static engine::Vector2 InsideUnitCircle();
  static void InitState(uint32_t seed);
};
