#pragma once
// A seeded, evenly spread sequence of floats: a shuffled grid over [min, max] with each
// point jittered by up to half a step, never leaving the range.
#include <vector>

#include "game/HalcyFramework/Utils/SeedRandom.h"

class SeedRandomFloat : public SeedRandom {
 public:
  SeedRandomFloat(int32_t nSeed, int32_t totalCount, float range_min_inclusive, float range_max_inclusive);

  // A count below 2 has no grid step; it gives that many points at min.
  void ShuffleFloatList(int32_t totalCount, float min, float max);

  const std::vector<float>& Data() const { return m_listShuffleData; }

 private:
  std::vector<float> m_listShuffleData;
};
