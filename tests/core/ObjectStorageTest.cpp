// The pooled storage behind engine objects: blocks never overlap and keep the default new
// alignment, sizes past the largest class still work, and objects made and freed in waves
// through it leave no handle alive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/ObjectStorage.h"
#include "engine/core/World.h"

namespace {

using engine::detail::ObjectStorage;

struct Mover : engine::Behaviour {
  float x = 0;
  void Update() override { x += 1; }
};

TEST(ObjectStorage, BlocksAreDistinctAndAligned) {
  struct Held {
    std::uint8_t* p;
    std::size_t size;
  };
  std::vector<Held> held;
  // Many sizes, a few thousand blocks: several chunks per class, and a few large ones.
  for (std::size_t i = 0; i < 3000; ++i) {
    const std::size_t size = 1 + (i * 37) % (ObjectStorage::kLargest + 200);
    auto* p = static_cast<std::uint8_t*>(ObjectStorage::Allocate(size));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % ObjectStorage::kGrain, 0U) << size;
    std::memset(p, static_cast<int>(i & 0xFF), size);
    held.push_back({p, size});
  }
  // Every block still holds its own pattern: none was handed out twice or overlaps another.
  for (std::size_t i = 0; i < held.size(); ++i)
    ASSERT_TRUE(std::all_of(held[i].p, held[i].p + held[i].size,
                            [&](std::uint8_t b) { return b == static_cast<std::uint8_t>(i & 0xFF); }))
        << i;
  std::vector<std::pair<std::uint8_t*, std::uint8_t*>> ranges;
  ranges.reserve(held.size());
  for (const Held& h : held) ranges.emplace_back(h.p, h.p + h.size);
  std::sort(ranges.begin(), ranges.end());
  for (std::size_t i = 1; i < ranges.size(); ++i) ASSERT_LE(ranges[i - 1].second, ranges[i].first);

  for (const Held& h : held) ObjectStorage::Free(h.p, h.size);
}

TEST(ObjectStorage, WavesOfObjectsLeaveNoHandleAlive) {
  engine::Engine engine;
  // Spawned and despawned in waves: freed blocks are reused, handles of the old ones stay null.
  std::vector<engine::Ref<engine::GameObject>> old;
  for (int wave = 0; wave < 3; ++wave) {
    std::vector<engine::Ref<engine::GameObject>> made;
    for (int i = 0; i < 500; ++i) {
      engine::GameObject& g = engine::CreateObject("w");
      engine::AddComponentTo<Mover>(g);
      made.emplace_back(&g);
    }
    for (auto& r : old) EXPECT_FALSE(r);
    for (auto& r : made) engine::Destroy(r);
    engine.Frame();
    for (auto& r : made) EXPECT_FALSE(r);
    old = std::move(made);
  }
  EXPECT_EQ(engine.world().ObjectCount(), 0U);
}

TEST(ObjectStorage, AComponentWithoutInitialisersStartsZeroedInAReusedBlock) {
  // AddComponent value-initialises, as make_unique would, in blocks a previous object filled.
  struct Bare : engine::Behaviour {
    int counts[24];
    double weight;
    void* link;
  };
  engine::Engine engine;
  for (int round = 0; round < 3; ++round) {
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < 64; ++i) {
      engine::GameObject& g = engine::CreateObject("b");
      auto& b = engine::AddComponentTo<Bare>(g);
      EXPECT_TRUE(std::all_of(std::begin(b.counts), std::end(b.counts), [](int c) { return c == 0; }));
      EXPECT_EQ(b.weight, 0.0);
      EXPECT_EQ(b.link, nullptr);
      std::fill(std::begin(b.counts), std::end(b.counts), -1);
      b.weight = 3.5;
      b.link = &b;
      made.push_back(&g);
    }
    for (engine::GameObject* g : made) engine::Destroy(g);
    engine.Frame();
  }
}

}  // namespace
