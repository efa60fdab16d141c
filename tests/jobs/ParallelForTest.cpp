// The parallel-for covers every index once, in batches no longer than asked, and gives
// the serial loop's result.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <vector>

#include "engine/jobs/ParallelFor.h"

namespace {

// A chain of three dependent passes over motion-like records, as a pickup magnet runs.
std::vector<float> Simulate(int count, int batch) {
  // Sized up front, so each index writes its own element and no batch touches another's or makes a
  // vector grow.
  std::vector<float> pos(static_cast<std::size_t>(count)), vel(pos.size()), out(pos.size());
  engine::Jobs::ParallelFor(count, batch, [&](int i) {
    pos[static_cast<std::size_t>(i)] = std::sin(static_cast<float>(i) * 0.37f) * 10.0f;
  });
  // Reads what the first pass wrote at the same index. This is sound only if ParallelFor returns
  // after all its batches are done.
  engine::Jobs::ParallelFor(count, batch, [&](int i) {
    const auto k = static_cast<std::size_t>(i);
    vel[k] = -pos[k] * 0.5f + 0.25f;
  });
  engine::Jobs::ParallelFor(count, batch, [&](int i) {
    const auto k = static_cast<std::size_t>(i);
    out[k] = pos[k] + vel[k] * 0.02f;
  });
  return out;
}

TEST(ParallelFor, GivesTheSerialResult) {
  // The counts cover empty, single, smaller than a batch, an exact multiple of 16, and a
  // remainder: 4097 is 256 batches of 16 plus 1.
  for (int count : {0, 1, 7, 64, 1000, 4097}) {
    SCOPED_TRACE(count);
    std::vector<float> serial;
    {
      engine::ScopedSerialJobs scope;
      EXPECT_TRUE(engine::Jobs::IsSerial());
      serial = Simulate(count, 16);
    }
    EXPECT_FALSE(engine::Jobs::IsSerial());
    // Exact float equality holds because each element depends on its own index alone. Batch 5000
    // exceeds every count.
    for (int batch : {1, 16, 5000}) EXPECT_EQ(Simulate(count, batch), serial) << "batch " << batch;
  }
}

TEST(ParallelFor, CoversEveryIndexOnceInBatchesOfAtMostTheBatchSize) {
  const int count = 10000, batch = 64;
  // Atomic, so that an index visited twice from two threads would still count as 2.
  std::vector<std::atomic<int>> seen(count);
  std::atomic<int> oversized{0};
  engine::Jobs::ParallelForBatches(count, batch, [&](int begin, int end) {
    if (end - begin > batch || end <= begin) ++oversized;
    for (int i = begin; i < end; ++i) ++seen[static_cast<std::size_t>(i)];
  });
  EXPECT_EQ(oversized.load(), 0);
  for (int i = 0; i < count; ++i) ASSERT_EQ(seen[static_cast<std::size_t>(i)].load(), 1) << i;
  int calls = 0;
  // A negative count with a zero batch size must return without calling the body.
  engine::Jobs::ParallelForBatches(-5, 0, [&](int, int) { ++calls; });
  EXPECT_EQ(calls, 0) << "nothing to do for an empty range";
}

}  // namespace
