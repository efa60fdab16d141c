#pragma once
// A seeded shuffle of 0 .. totalCount - 1, folded into [min, max].
#include <vector>

#include "game/HalcyFramework/Utils/SeedRandom.h"

class SeedRandomInteger : public SeedRandom {
 public:
  SeedRandomInteger(int32_t nSeed, int32_t totalCount, int32_t range_min_inclusive,
                    int32_t range_max_inclusive);

  // Appends the shuffled pool 0 .. _max - 1, each value v becoming min + (v mod (max - min + 1))
  // when max > 0, else min + v.
  void ShuffleIntList(int32_t _max, int32_t range_min_inclusive, int32_t range_max_inclusive);

  const std::vector<int32_t>& Data() const { return m_listShuffleData; }

 private:
  std::vector<int32_t> m_listShuffleData;
};
