/*
 * Keeps one process-wide list of pickup transforms, held as weak handles that may outlive their
 * objects; readers skip the dead ones and Remove sweeps them out.
 */
#include "game/Character/DropItemRegistry.h"

#include <algorithm>

std::vector<engine::Ref<engine::Transform>>& DropItemRegistry::Items() {
  static std::vector<engine::Ref<engine::Transform>> items = [] {
    std::vector<engine::Ref<engine::Transform>> v;
    // Room for 4096 handles up front spares regrowth while drops pour in.
    v.reserve(4096);
    return v;
  }();
  return items;
}

void DropItemRegistry::Add(engine::Transform* item) {
  if (!item) return;
  auto& items = Items();
  // A repeated add is ignored, at the price of a scan through the whole list.
  if (std::find(items.begin(), items.end(), engine::Ref<engine::Transform>(item)) == items.end())
    items.emplace_back(item);
}

void DropItemRegistry::Remove(engine::Transform* item) {
  auto& items = Items();
  // Destroyed entries go at the same time, so the list never fills with dead handles.
  std::erase_if(items, [item](const engine::Ref<engine::Transform>& r) { return !r || r.Get() == item; });
}

// The caller can add or remove items while walking its copy, but the raw pointers last only as
// long as their objects.
void DropItemRegistry::GetSnapshot(std::vector<engine::Transform*>& buffer) {
  buffer.clear();
  for (const auto& r : Items())
    if (engine::Transform* t = r.Get()) buffer.push_back(t);
}

std::size_t DropItemRegistry::Count() {
  return static_cast<std::size_t>(std::count_if(Items().begin(), Items().end(),
                                                [](const engine::Ref<engine::Transform>& r) { return bool(r); }));
}

void DropItemRegistry::Clear() { Items().clear(); }
