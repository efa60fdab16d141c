/*
 * Waits a frame, then loads the sprite in one go through the current engine's store, turning any
 * status but Ok into a thrown AssetLoadError.
 */
#include "engine/core/AsyncAssetLoads.h"

#include "engine/core/Engine.h"
#include "engine/core/Wait.h"

namespace engine {

Task<std::shared_ptr<const Sprite>> LoadSpriteAsync(std::string address, CancellationToken token) {
  co_await Tasks::NextFrame(token);
  SpriteResult r = Engine::Current().assets().TryLoadSprite(address, false);
  if (r.status != AssetStatus::Ok)
    throw AssetLoadError(r.status, AssetStore::FailureText(r.status, "Sprite", address));
  co_return r.sprite;
}

}  // namespace engine
