// The layer broad phase answers exactly what a brute-force overlap test over every box
// answers, through adds, moves across cells, growth into the tree and removals.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/LayerBroadphase2D.h"

namespace {

struct Lcg {
  unsigned s = 12345;
  float Next(float lo, float hi) {
    s = s * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
  }
};

b2AABB Box(float x, float y, float w, float h) {
  b2AABB b;
  b.lowerBound.Set(x, y);
  b.upperBound.Set(x + w, y + h);
  return b;
}

TEST(LayerBroadphase, QueriesMatchABruteForceScan) {
  engine::LayerBroadphase2D bp;
  std::vector<b2AABB> boxes;
  std::vector<int> ids;
  std::vector<bool> live;
  Lcg rng;
  auto randomBox = [&] {
    // Mostly small, some spanning many cells (tree), a few far away.
    const float size = rng.Next(0, 1) < 0.1f ? rng.Next(10, 60) : rng.Next(0.0f, 2.0f);
    return Box(rng.Next(-50, 50), rng.Next(-50, 50), size, size * rng.Next(0.2f, 1.5f));
  };
  for (int i = 0; i < 400; ++i) {
    boxes.push_back(randomBox());
    ids.push_back(bp.Add(boxes.back(), static_cast<std::uint32_t>(i)));
    live.push_back(true);
  }
  for (int round = 0; round < 30; ++round) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (!live[i]) continue;
      const float r = rng.Next(0, 1);
      if (r < 0.03f) {
        bp.Remove(ids[i]);
        live[i] = false;
      } else if (r < 0.5f) {
        const b2Vec2 d(rng.Next(-3, 3), rng.Next(-3, 3));
        boxes[i].lowerBound += d;
        boxes[i].upperBound += d;
        bp.Move(ids[i], boxes[i]);
      } else if (r < 0.55f) {
        boxes[i] = randomBox();  // a jump, maybe between grid and tree
        bp.Move(ids[i], boxes[i]);
      }
    }
    for (const b2AABB& q :
         {Box(rng.Next(-50, 50), rng.Next(-50, 50), 2, 2), Box(-10000, -10000, 20000, 20000),
          Box(rng.Next(-50, 50), rng.Next(-50, 50), 0, 0)}) {
      std::vector<std::uint32_t> got, want;
      bp.Query(q, [&](std::uint32_t data) { got.push_back(data); });
      for (std::size_t i = 0; i < boxes.size(); ++i)
        if (live[i] && b2TestOverlap(boxes[i], q)) want.push_back(static_cast<std::uint32_t>(i));
      std::sort(got.begin(), got.end());
      ASSERT_EQ(got, want) << "round " << round;
    }
  }
}

}  // namespace
