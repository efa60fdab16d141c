#pragma once
// The registry of views that re-read saved state: a view registers its scene object, and
// whoever changed saved state (a node purchase, a module upgrade, a data-mining claim ...)
// calls RefreshAll. Main thread only.
//
//   RefreshManager::instance()->RegisterRefreshable(gameObject());   // at creation
//   RefreshManager::instance()->RefreshAll();                        // after a change
//   RefreshManager::instance()->UnregisterRefreshable(gameObject()); // when destroyed
//
// The registry holds handles only: an object destroyed without unregistering is skipped
// and forgotten at the next broadcast. A view may register or unregister views from
// inside its Refresh; the running broadcast then skips what was removed and leaves what
// was added for the next one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/HalcyFramework/Base/Singleton.h"
#include "game/HalcyFramework/Services/IRefreshable.h"

namespace engine {
class GameObject;
}  // namespace engine

class RefreshManager : public Singleton<RefreshManager> {
 public:
  // Collects the object's IRefreshable components in component order; registering again
  // replaces the collection. An object without any still gets an (empty) entry.
  void RegisterRefreshable(engine::GameObject& obj);
  void UnregisterRefreshable(const engine::GameObject& obj);
  // Removes one refreshable of a registered object; the entry goes with its last one.
  void UnregisterRefreshableSpecific(const engine::GameObject& obj, const IRefreshable* refreshable);
  // Refresh on every live refreshable, entries in registration order. A Refresh that
  // throws ends the broadcast and the exception reaches the caller.
  void RefreshAll();

  bool IsRegistered(const engine::GameObject& obj) const;
  std::size_t EntryCount() const { return Refreshables.size(); }
  // Tests: forget everything (the registry otherwise lives for the whole process).
  void Clear();

 private:
  friend class Singleton<RefreshManager>;
  RefreshManager() = default;

  struct Entry {
    engine::Ref<engine::GameObject> object;
    std::vector<engine::Ref<engine::Component>> list;
  };
  Entry* Find(const engine::GameObject& obj);
  const Entry* Find(const engine::GameObject& obj) const;
  bool StillRegistered(const engine::Ref<engine::GameObject>& obj, const engine::Ref<engine::Component>& c) const;
  void DropDeadEntries();

  std::vector<Entry> Refreshables;
  // Changes since the start; a broadcast re-checks membership only after one.
  std::uint64_t changeCount = 0;
};
