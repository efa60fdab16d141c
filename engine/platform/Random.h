#pragma once
// The game's one random stream (xoshiro128**), seedable with the --seed option so scripted
// runs repeat exactly. The algorithm and the mappings to ranges are our own fixed code, so
// a seed gives the same values with any compiler and standard library. Unseeded, it starts
// from a random seed. Safe to call from any thread (calls are serialised).
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

class Random {
 public:
  static void InitState(std::uint32_t seed);

  // An int in [min, maxExclusive); min when maxExclusive <= min. Unbiased.
  static int Range(int min, int maxExclusive);
  // A float in [min, maxInclusive], both ends reachable.
  static float Range(float min, float maxInclusive);
  // A float in [0, 1], both ends reachable.
  static float Value();
  // A uniform point inside the unit circle (or on its edge).
  static Vector2 InsideUnitCircle();
};

}  // namespace engine
