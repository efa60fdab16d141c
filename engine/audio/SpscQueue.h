#pragma once
// A fixed-capacity single-producer, single-consumer ring. The game thread pushes, the
// mixer pops; neither side waits for the other and nothing is allocated after construction.
#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class SpscQueue {
 public:
  // Capacity is rounded up to a power of two; one slot stays empty to tell full from empty.
  explicit SpscQueue(std::size_t capacity) {
    std::size_t size = 2;
    while (size < capacity + 1) size *= 2;
    slots_.resize(size);
    mask_ = size - 1;
  }

  // Producer only. False when full (the item is not taken).
  bool TryPush(const T& item) {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    const std::size_t next = (head + 1) & mask_;
    if (next == tail_.load(std::memory_order_acquire)) return false;
    slots_[head] = item;
    head_.store(next, std::memory_order_release);
    return true;
  }

  // Consumer only. False when empty.
  bool TryPop(T& out) {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail == head_.load(std::memory_order_acquire)) return false;
    out = slots_[tail];
    tail_.store((tail + 1) & mask_, std::memory_order_release);
    return true;
  }

 private:
  std::vector<T> slots_;
  std::size_t mask_ = 0;
  alignas(64) std::atomic<std::size_t> head_{0};
  alignas(64) std::atomic<std::size_t> tail_{0};
};

}  // namespace engine
