/*
 * Looks templates up by address, loading through ResourceLoader on the first request and
 * remembering the outcome, failures included.
 */
#include "game/Function/CombatAssets.h"

#include <unordered_map>

#include "engine/platform/Log.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"

namespace {
std::unordered_map<std::string, engine::Ref<engine::GameObject>>& Cache() {
  static std::unordered_map<std::string, engine::Ref<engine::GameObject>> cache;
  return cache;
}
}  // namespace

engine::GameObject* CombatTemplate(const std::string& address) {
  if (address.empty()) return nullptr;
  auto& cache = Cache();
  if (auto it = cache.find(address); it != cache.end()) {
    // A cached object that no longer exists gives null here but keeps a nonzero slot, so it falls
    // through to a fresh load.
    if (engine::GameObject* t = it->second.Get()) return t;
    if (it->second.Slot() == 0) return nullptr;  // known missing
  }
  engine::Ref<engine::GameObject> loaded = Singleton<ResourceLoader>::instance()->LoadTemplate(address);
  if (!loaded) engine::Log::Warning("Failed to load prefab from path: " + address);
  // Stored even when null: that empty entry is what silences repeated requests.
  cache[address] = loaded;
  return loaded.Get();
}

void ResetCombatTemplates() { Cache().clear(); }
