/*
 * Looks up a module's icon by address and falls back to the given sprite when the art is missing.
 */
#include "game/UI/ModulePanel/ModuleIcon.h"

#include <set>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"

std::shared_ptr<const engine::Sprite> ModuleIcon(const std::string& address,
                                                 const std::shared_ptr<const engine::Sprite>& fallback) {
  const std::string key = ResourceLoader::Trim(address);
  if (key.empty()) return fallback;
  if (!fallback) return ResourceLoader::instance()->LoadSprite(key);
  if (auto sprite = engine::Engine::Current().assets().TryLoadSprite(key, false).sprite) return sprite;
  // Lives as long as the program; insert reports true only for a new key.
  static std::set<std::string> warned;
  if (warned.insert(key).second)
    engine::Log::Warning("[Module] no icon art at " + key + "; the module shows its stand-in icon");
  return fallback;
}
