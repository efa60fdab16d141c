/*
 * Covers the screen, preloads a scene and activates it, uncovering again when the load fails.
 */
#include "game/UI/HubMenu/SceneEntry.h"

#include <fmt/format.h>

#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "game/GameFlow/SceneAssetLoader.h"
#include "game/Managers/LoadingManager.h"

namespace SceneEntry {

// The address is taken by value because the coroutine still needs it after suspending, for the
// error log.
engine::Task<bool> Enter(std::string address) {
  LoadingManager::instance()->ShowLoading(true);
  SceneAssetLoader& loader = SceneAssetLoader::instance();
  const SceneInstance loaded = co_await loader.PreloadSceneAsync(address, engine::LoadSceneMode::Single);
  if (!loaded.IsValid()) {
    engine::Log::Error(fmt::format("[SceneEntry] The scene could not be loaded: {}", address));
    // Uncovered here too, or the loading cover would stay up over the current scene.
    LoadingManager::instance()->ShowLoading(false);
    co_return false;
  }
  co_await engine::Tasks::Delay(500, engine::DelayType::DeltaTime);
  LoadingManager::instance()->ShowLoading(false);
  co_await loader.ActivateLoadedSceneAsync();
  co_return true;
}

}  // namespace SceneEntry
