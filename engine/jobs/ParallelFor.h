#pragma once
// A parallel-for over [0, count) on oneTBB worker threads, cut into batches of at most
// batchSize indices. The call returns when every batch has run, so chained loops are
// simply consecutive calls. Each index must touch only its own data: then the result is
// the same as a serial loop's, whatever the thread count. Jobs::SetSerial (or a
// ScopedSerialJobs) runs every loop on the calling thread, in index order, for tests.
#include <functional>

namespace engine {

class Jobs {
 public:
  // fn(begin, end) runs once per batch; batches cover [0, count) exactly once.
  static void ParallelForBatches(int count, int batchSize, const std::function<void(int, int)>& fn);

  template <class Fn>
  static void ParallelFor(int count, int batchSize, Fn&& fn) {
    ParallelForBatches(count, batchSize, [&fn](int begin, int end) {
      for (int i = begin; i < end; ++i) fn(i);
    });
  }

  static void SetSerial(bool serial);
  static bool IsSerial();
};

// Serial loops for the lifetime of the object, then the previous mode again.
class ScopedSerialJobs {
 public:
  ScopedSerialJobs() : previous_(Jobs::IsSerial()) { Jobs::SetSerial(true); }
  ~ScopedSerialJobs() { Jobs::SetSerial(previous_); }
  ScopedSerialJobs(const ScopedSerialJobs&) = delete;
  ScopedSerialJobs& operator=(const ScopedSerialJobs&) = delete;

 private:
  bool previous_;
};

}  // namespace engine
