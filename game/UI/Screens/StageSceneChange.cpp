/*
 * Moves to another scene behind the loading overlay in a fixed order: cover, preload, hold, lift,
 * the caller's callback, activation.
 */
#include "game/UI/Screens/StageSceneChange.h"

#include <fmt/format.h>

#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "game/GameFlow/SceneAssetLoader.h"
#include "game/Managers/LoadingManager.h"

engine::Task<bool> StageSceneChange::BehindLoading(std::string address,
                                                   std::function<void()> beforeActivate) {
  LoadingManager::instance()->ShowLoading(true);
  SceneAssetLoader& loader = SceneAssetLoader::instance();
  const SceneInstance loaded = co_await loader.PreloadSceneAsync(address, engine::LoadSceneMode::Single);
  // A failed preload returns before beforeActivate runs, so a popup that closes itself in that
  // callback stays open.
  if (!loaded.IsValid()) {
    engine::Log::Warning(fmt::format("[StageSceneChange] Scene missing: {}", address));
    LoadingManager::instance()->ShowLoading(false);
    co_return false;
  }
  co_await engine::Tasks::Delay(COVER_HOLD_MS, engine::DelayType::DeltaTime);
  LoadingManager::instance()->ShowLoading(false);
  if (beforeActivate) beforeActivate();
  co_await loader.ActivateLoadedSceneAsync();
  co_return true;
}
