/*
 * Zeroes the sector id in the scene parameters, then loads the node scene synchronously in Single
 * mode, turning an invalid scene into a logged warning and false.
 */
#include "game/Ingame/StageExit.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "game/GameFlow/SceneAssetLoader.h"
#include "game/GameFlow/SceneParameter.h"

bool StageExit::ReturnNodeScene() {
  SceneParameter::instance()->SectorId = 0;
  const SceneInstance loaded =
      SceneAssetLoader::instance().LoadSceneSync(NODE_SCENE_PATH, engine::LoadSceneMode::Single);
  if (!loaded.IsValid()) {
    engine::Log::Warning(fmt::format("[StageExit] Node scene missing: {}", NODE_SCENE_PATH));
    return false;
  }
  return true;
}
