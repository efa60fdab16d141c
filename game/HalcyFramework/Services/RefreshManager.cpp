/*
 * Keeps an ordered list of scene objects with handles to their refreshable components, and calls
 * Refresh on them in a broadcast. The broadcast walks a copy of the list while the registry itself
 * stays open to changes. A change counter links the two: once it moves, the rest of the copy is
 * checked against the registry before each call.
 */
#include "game/HalcyFramework/Services/RefreshManager.h"

#include <algorithm>

#include "engine/core/ObjectCalls.h"

namespace {
engine::Ref<engine::Component> AsComponent(IRefreshable* r) {
  // The cast goes sideways from the interface to the component base; an implementer that is not a
  // component gives an empty handle, which registration leaves out.
  return engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(r));
}
}  // namespace

RefreshManager::Entry* RefreshManager::Find(const engine::GameObject& obj) {
  for (Entry& e : Refreshables)
    if (e.object.Get() == &obj) return &e;
  return nullptr;
}

const RefreshManager::Entry* RefreshManager::Find(const engine::GameObject& obj) const {
  for (const Entry& e : Refreshables)
    if (e.object.Get() == &obj) return &e;
  return nullptr;
}

bool RefreshManager::IsRegistered(const engine::GameObject& obj) const { return Find(obj) != nullptr; }

void RefreshManager::RegisterRefreshable(engine::GameObject& obj) {
  ++changeCount;
  // A handle of a destroyed object may share the address of a new one: drop those first.
  DropDeadEntries();
  Entry* entry = Find(obj);
  if (!entry) entry = &Refreshables.emplace_back(Entry{engine::Ref<engine::GameObject>(&obj), {}});
  // The entry is refilled in place, so an object that registers again keeps its position in the
  // broadcast order.
  entry->list.clear();
  for (IRefreshable* r : engine::FindComponents<IRefreshable>(obj))
    if (auto c = AsComponent(r)) entry->list.push_back(c);
}

void RefreshManager::UnregisterRefreshable(const engine::GameObject& obj) {
  ++changeCount;
  std::erase_if(Refreshables, [&](const Entry& e) { return e.object.Get() == &obj; });
}

void RefreshManager::UnregisterRefreshableSpecific(const engine::GameObject& obj,
                                                   const IRefreshable* refreshable) {
  Entry* entry = Find(obj);
  if (!entry) return;
  ++changeCount;
  const engine::Component* target = dynamic_cast<const engine::Component*>(refreshable);
  std::erase_if(entry->list, [&](const engine::Ref<engine::Component>& c) { return c.Get() == target; });
  // This erases the element that entry points to, so entry must not be used afterwards.
  if (entry->list.empty()) UnregisterRefreshable(obj);
}

bool RefreshManager::StillRegistered(const engine::Ref<engine::GameObject>& obj,
                                     const engine::Ref<engine::Component>& c) const {
  // Find needs a reference, so a dead handle has to be turned away before it is dereferenced.
  if (!obj) return false;
  const Entry* entry = Find(*obj);
  return entry && std::find(entry->list.begin(), entry->list.end(), c) != entry->list.end();
}

void RefreshManager::RefreshAll() {
  DropDeadEntries();
  // The broadcast walks a copy, so views may change the registry from their Refresh.
  const std::vector<Entry> snapshot = Refreshables;
  const std::uint64_t startCount = changeCount;
  for (const Entry& entry : snapshot) {
    for (const engine::Ref<engine::Component>& c : entry.list) {
      engine::Component* component = c.Get();
      // An earlier Refresh in this broadcast may have destroyed this object or component, so both
      // are tested right before the call.
      if (!component || !entry.object) continue;
      // With an unmoved counter the search is skipped. If it was 7 at the start and a view
      // unregisters another, it becomes 8 and each remaining component is looked up first.
      if (changeCount != startCount && !StillRegistered(entry.object, c)) continue;
      if (auto* r = dynamic_cast<IRefreshable*>(component)) r->Refresh();
    }
  }
}

// Leaves changeCount alone, since a running broadcast already skips dead handles by itself. A live
// object whose list becomes empty keeps its entry.
void RefreshManager::DropDeadEntries() {
  std::erase_if(Refreshables, [](const Entry& e) { return !e.object; });
  for (Entry& e : Refreshables)
    std::erase_if(e.list, [](const engine::Ref<engine::Component>& c) { return !c; });
}

void RefreshManager::Clear() {
  ++changeCount;
  Refreshables.clear();
}
