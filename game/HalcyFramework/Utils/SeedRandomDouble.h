/*
 * Keeps a list of jittered grid points that the constructor fills and later shuffles extend.
 */
#pragma once
// The double-precision SeedRandomFloat. min must not exceed max (std::invalid_argument).
#include <vector>

#include "game/HalcyFramework/Utils/SeedRandom.h"

class SeedRandomDouble : public SeedRandom {
 public:
  SeedRandomDouble(int32_t nSeed, int32_t totalCount, double range_min_inclusive, double range_max_inclusive);

  void ShuffleDoubleList(int32_t totalCount, double min, double max);

  // A live reference: a later shuffle can invalidate iterators into it.
  const std::vector<double>& Data() const { return m_listShuffleData; }

 private:
  std::vector<double> m_listShuffleData;
};
