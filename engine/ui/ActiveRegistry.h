#pragma once
// A list of live components of one kind (canvases, raycasters, selectables), kept by
// their OnEnable/OnDisable. Entries are handles, so one whose object was freed without
// its hooks (an engine torn down) reads null and is dropped on the next read.
#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ScratchVectors.h"

namespace engine {

template <class T>
class ActiveRegistry {
 public:
  static void Add(T* item) {
    auto& list = Items();
    if (std::find(list.begin(), list.end(), Ref<T>(item)) == list.end()) list.emplace_back(item);
  }
  static void Remove(T* item) {
    auto& list = Items();
    const Ref<T> ref(item);
    std::erase_if(list, [&](const Ref<T>& r) { return r == ref || !r; });
  }
  // The live entries, in the order they were added, in a borrowed list that hooks run
  // while walking it cannot change (they may add or remove entries meanwhile).
  static typename ScratchVectors<T*>::Borrowed Snapshot() {
    auto& list = Items();
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    static ScratchVectors<T*> scratch;
    auto out = scratch.Borrow();
    out->reserve(list.size());
    for (const Ref<T>& r : list) out->push_back(r.Get());
    return out;
  }

 private:
  static std::vector<Ref<T>>& Items() {
    static std::vector<Ref<T>> items;
    return items;
  }
};

}  // namespace engine
