/*
 * Builds the grid on construction and appends another per later call, spending two draws a point:
 * one for order, one for jitter.
 */
#include "game/HalcyFramework/Utils/SeedRandomFloat.h"

SeedRandomFloat::SeedRandomFloat(int32_t nSeed, int32_t totalCount, float range_min_inclusive,
                                 float range_max_inclusive)
    : SeedRandom(nSeed) {
  ShuffleFloatList(totalCount, range_min_inclusive, range_max_inclusive);
}

void SeedRandomFloat::ShuffleFloatList(int32_t totalCount, float min, float max) {
  AppendJitteredGrid(m_listShuffleData, totalCount, min, max);
}
