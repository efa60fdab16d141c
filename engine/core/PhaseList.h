#pragma once
// The behaviours one frame phase visits, in execution order (lower order first, then
// the order they were added). Removal leaves a hole that a later compaction closes, so
// adding, removing and switching a behaviour on or off are O(1); a phase may add,
// enable, disable or remove behaviours while it runs over the list.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class PhaseList {
 public:
  // Which of the behaviour's list places this list uses (0..3).
  explicit PhaseList(int place) : place_(place) {}

  void Add(Behaviour& b, bool live) {
    if (b.listSlots_[place_] != 0) return;
    auto& entries = BucketOf(b.executionOrder_).entries;
    entries.push_back(Entry{&b, live});
    b.listSlots_[place_] = static_cast<std::uint32_t>(entries.size());
    ++count_;
  }
  void Remove(Behaviour& b) {
    const std::uint32_t slot = b.listSlots_[place_];
    if (slot == 0) return;
    Bucket& bucket = BucketOf(b.executionOrder_);
    bucket.entries[slot - 1] = Entry{};
    ++bucket.holes;
    b.listSlots_[place_] = 0;
    --count_;
  }
  // A live entry is visited; the others are skipped without touching the behaviour.
  void SetLive(Behaviour& b, bool live) {
    if (Entry* e = Find(b)) e->live = live;
  }
  std::size_t size() const { return count_; }

  // Visits the live entries in order. Entries added meanwhile are visited when they are
  // live by the time the walk reaches them; switched-off or removed ones are skipped.
  // The outermost walk over a bucket with many holes closes them as it goes (it touches the
  // behaviours anyway), so a list that loses and gains behaviours every frame stays dense.
  template <class Fn>
  void ForEachLive(Fn&& fn) {
    const bool compact = walking_ == 0;
    ++walking_;
    for (auto& [order, bucket] : buckets_) {
      if (compact && bucket.holes * 4 >= bucket.entries.size() && bucket.holes > 0) {
        WalkClosingHoles(bucket, fn);
        continue;
      }
      for (std::size_t i = 0; i < bucket.entries.size(); ++i) {
        const Entry e = bucket.entries[i];
        if (e.live && e.behaviour) fn(*e.behaviour);
      }
    }
    --walking_;
  }
  // Every entry, live or not.
  template <class Fn>
  void ForEach(Fn&& fn) {
    ++walking_;
    for (auto& [order, bucket] : buckets_) {
      for (std::size_t i = 0; i < bucket.entries.size(); ++i)
        if (Behaviour* b = bucket.entries[i].behaviour) fn(*b);
    }
    --walking_;
  }

  // Closes the holes when they outnumber the entries; never during a walk.
  void CompactIfSparse();

 private:
  struct Entry {
    Behaviour* behaviour = nullptr;
    bool live = false;
  };
  struct Bucket {
    std::vector<Entry> entries;
    std::size_t holes = 0;
  };
  Entry* Find(Behaviour& b) {
    // Slots are stored one up, so 0 means "not in this list".
    const std::uint32_t slot = b.listSlots_[place_];
    if (slot == 0) return nullptr;
    return &BucketOf(b.executionOrder_).entries[slot - 1];
  }
  // Moves each entry down over the holes before it is visited, so every behaviour's slot is
  // right whenever a hook runs: hooks may add (appended, visited later), remove or switch
  // entries, and a nested walk sees the vacated places as holes.
  template <class Fn>
  void WalkClosingHoles(Bucket& bucket, Fn& fn) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < bucket.entries.size(); ++i) {
      const Entry e = bucket.entries[i];
      if (!e.behaviour) {
        --bucket.holes;
        continue;
      }
      if (i != kept) {
        bucket.entries[kept] = e;
        bucket.entries[i] = Entry{};
        e.behaviour->listSlots_[place_] = static_cast<std::uint32_t>(kept + 1);
      }
      ++kept;
      if (e.live) fn(*e.behaviour);
    }
    bucket.entries.resize(kept);
  }
  // The bucket of an execution order, made on first use. Buckets are never removed and
  // map nodes stay put, so the last one asked for is kept: nearly every behaviour has order 0.
  Bucket& BucketOf(int order) {
    if (cached_ == nullptr || cachedOrder_ != order) {
      cached_ = &buckets_[order];
      cachedOrder_ = order;
    }
    return *cached_;
  }

  int place_;
  std::map<int, Bucket> buckets_;
  Bucket* cached_ = nullptr;
  int cachedOrder_ = 0;
  std::size_t count_ = 0;
  int walking_ = 0;
};

}  // namespace engine
