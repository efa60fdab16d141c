#include "game/HalcyFramework/Utils/SeedRandomDouble.h"

#include <algorithm>
#include <stdexcept>

SeedRandomDouble::SeedRandomDouble(int32_t nSeed, int32_t totalCount, double range_min_inclusive,
                                   double range_max_inclusive)
    : SeedRandom(nSeed) {
  ShuffleDoubleList(totalCount, range_min_inclusive, range_max_inclusive);
}

void SeedRandomDouble::ShuffleDoubleList(int32_t totalCount, double min, double max) {
  if (!(min <= max)) throw std::invalid_argument("SeedRandomDouble: min must not exceed max");
  double step = totalCount >= 2 ? (max - min) / static_cast<double>(totalCount - 1) : 0.0;
  std::vector<double> pool;
  for (int32_t i = 0; i < totalCount; ++i) pool.push_back(min + step * static_cast<double>(i));
  size_t first = m_listShuffleData.size();
  while (!pool.empty()) {
    size_t index = PickIndex(Random(), pool.size());
    m_listShuffleData.push_back(pool[index]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
  }
  for (size_t i = first; i < m_listShuffleData.size(); ++i) {
    double jittered = m_listShuffleData[i] - step / 2.0 + step * static_cast<double>(Random());
    m_listShuffleData[i] = std::clamp(jittered, min, max);
  }
}
