#include "engine/core/PhaseList.h"

namespace engine {

// Slots are stored one up, so 0 means "not in this list".
PhaseList::Entry* PhaseList::Find(Behaviour& b) {
  const std::uint32_t slot = b.listSlots_[place_];
  if (slot == 0) return nullptr;
  return &BucketOf(b.executionOrder_).entries[slot - 1];
}

void PhaseList::Add(Behaviour& b, bool live) {
  if (b.listSlots_[place_] != 0) return;
  auto& entries = BucketOf(b.executionOrder_).entries;
  entries.push_back(Entry{&b, live});
  b.listSlots_[place_] = static_cast<std::uint32_t>(entries.size());
  ++count_;
}

void PhaseList::Remove(Behaviour& b) {
  const std::uint32_t slot = b.listSlots_[place_];
  if (slot == 0) return;
  Bucket& bucket = BucketOf(b.executionOrder_);
  bucket.entries[slot - 1] = Entry{};
  ++bucket.holes;
  b.listSlots_[place_] = 0;
  --count_;
}

void PhaseList::CompactIfSparse() {
  if (walking_ > 0) return;
  for (auto& [order, bucket] : buckets_) {
    // Amortised O(1) per removal: a pass only once the holes are twice the entries (a
    // hole costs a skipped slot in a walk; a pass touches every behaviour in the list).
    const std::size_t live = bucket.entries.size() - bucket.holes;
    if (bucket.holes < 2 * live + 64) continue;
    std::size_t kept = 0;
    for (const Entry& e : bucket.entries) {
      if (!e.behaviour) continue;
      bucket.entries[kept] = e;
      e.behaviour->listSlots_[place_] = static_cast<std::uint32_t>(++kept);
    }
    bucket.entries.resize(kept);
    bucket.holes = 0;
  }
}

}  // namespace engine
