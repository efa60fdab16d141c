#include "engine/jobs/ParallelFor.h"

#include <algorithm>
#include <atomic>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>

namespace engine {
namespace {
std::atomic<bool> g_serial{false};
}

void Jobs::ParallelForBatches(int count, int batchSize, const std::function<void(int, int)>& fn) {
  if (count <= 0) return;
  const int batch = std::max(1, batchSize);
  if (g_serial.load(std::memory_order_relaxed) || count <= batch) {
    for (int begin = 0; begin < count; begin += batch) fn(begin, std::min(count, begin + batch));
    return;
  }
  // The simple partitioner keeps every range at most one batch long, so fn sees the
  // batch size the caller chose rather than whatever the scheduler would merge.
  tbb::parallel_for(
      tbb::blocked_range<int>(0, count, static_cast<std::size_t>(batch)),
      [&fn](const tbb::blocked_range<int>& r) { fn(r.begin(), r.end()); }, tbb::simple_partitioner());
}

void Jobs::SetSerial(bool serial) { g_serial.store(serial, std::memory_order_relaxed); }
bool Jobs::IsSerial() { return g_serial.load(std::memory_order_relaxed); }

}  // namespace engine
