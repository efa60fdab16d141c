/*
 * Draws a shuffled pool of consecutive integers, one draw each, then maps them onto the requested
 * range in a second pass.
 */
#include "game/HalcyFramework/Utils/SeedRandomInteger.h"

SeedRandomInteger::SeedRandomInteger(int32_t nSeed, int32_t totalCount, int32_t range_min_inclusive,
                                     int32_t range_max_inclusive)
    : SeedRandom(nSeed) {
  ShuffleIntList(totalCount, range_min_inclusive, range_max_inclusive);
}

void SeedRandomInteger::ShuffleIntList(int32_t _max, int32_t range_min_inclusive,
                                       int32_t range_max_inclusive) {
  std::vector<int32_t> pool;
  pool.reserve(_max > 0 ? static_cast<size_t>(_max) : 0);
  for (int32_t i = 0; i < _max; ++i) pool.push_back(i);
  // Marks where this call's values start, so values from earlier calls are not folded twice.
  size_t first = m_listShuffleData.size();
  while (!pool.empty()) {
    size_t index = PickIndex(Random(), pool.size());
    m_listShuffleData.push_back(pool[index]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
  }
  int64_t width = static_cast<int64_t>(range_max_inclusive) - range_min_inclusive + 1;
  for (size_t i = first; i < m_listShuffleData.size(); ++i) {
    int64_t v = m_listShuffleData[i];
    // With min 5 and max 7 the width is 3, so 4 becomes 5 + 1 = 6. A zero width would divide by
    // zero.
    if (range_max_inclusive > 0 && width != 0) v %= width;
    m_listShuffleData[i] = static_cast<int32_t>(range_min_inclusive + v);
  }
}
