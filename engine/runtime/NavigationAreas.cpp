#include "engine/runtime/NavigationAreas.h"

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

// Registered once at start-up but read from any thread, hence the lock.
struct Registry {
  std::mutex mutex;
  std::vector<std::string> names;
};

Registry& Areas() {
  static Registry registry;
  return registry;
}

}  // namespace

void NavigationAreas::SetAreas(std::vector<std::string> names) {
  Registry& registry = Areas();
  std::lock_guard lock(registry.mutex);
  registry.names = std::move(names);
}

int NavigationAreas::IndexOf(std::string_view name) {
  Registry& registry = Areas();
  std::lock_guard lock(registry.mutex);
  const auto it = std::find(registry.names.begin(), registry.names.end(), name);
  return it == registry.names.end() ? -1 : static_cast<int>(it - registry.names.begin());
}

}  // namespace engine
