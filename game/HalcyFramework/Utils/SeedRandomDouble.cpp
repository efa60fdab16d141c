/*
 * Fills the list with a jittered grid on construction, and appends another on each later shuffle.
 */
#include "game/HalcyFramework/Utils/SeedRandomDouble.h"

#include <stdexcept>

SeedRandomDouble::SeedRandomDouble(int32_t nSeed, int32_t totalCount, double range_min_inclusive,
                                   double range_max_inclusive)
    : SeedRandom(nSeed) {
  ShuffleDoubleList(totalCount, range_min_inclusive, range_max_inclusive);
}

void SeedRandomDouble::ShuffleDoubleList(int32_t totalCount, double min, double max) {
  // The negated test also rejects a NaN bound, which min > max would let through.
  if (!(min <= max)) throw std::invalid_argument("SeedRandomDouble: min must not exceed max");
  AppendJitteredGrid(m_listShuffleData, totalCount, min, max);
}
