#include "engine/core/PhaseList.h"

namespace engine {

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
