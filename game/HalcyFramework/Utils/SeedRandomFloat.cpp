#include "game/HalcyFramework/Utils/SeedRandomFloat.h"

#include "engine/math/Mathf.h"

SeedRandomFloat::SeedRandomFloat(int32_t nSeed, int32_t totalCount, float range_min_inclusive,
                                 float range_max_inclusive)
    : SeedRandom(nSeed) {
  ShuffleFloatList(totalCount, range_min_inclusive, range_max_inclusive);
}

void SeedRandomFloat::ShuffleFloatList(int32_t totalCount, float min, float max) {
  float step = totalCount >= 2 ? (max - min) / static_cast<float>(totalCount - 1) : 0.0f;
  std::vector<float> pool;
  for (int32_t i = 0; i < totalCount; ++i) pool.push_back(min + step * static_cast<float>(i));
  size_t first = m_listShuffleData.size();
  while (!pool.empty()) {
    size_t index = PickIndex(Random(), pool.size());
    m_listShuffleData.push_back(pool[index]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
  }
  for (size_t i = first; i < m_listShuffleData.size(); ++i) {
    float jittered = m_listShuffleData[i] - step / 2.0f + step * Random();
    m_listShuffleData[i] = engine::Mathf::Clamp(jittered, min, max);
  }
}
