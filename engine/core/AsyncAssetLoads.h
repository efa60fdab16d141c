#pragma once
// Loads that complete on a later frame, as streamed loads do, for callers written
// around awaiting them. A failed load ends the task with AssetLoadError (its text says
// why; nothing is logged, the caller reports it); a cancelled token ends it with
// OperationCanceledException.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/AssetStore.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Sprite.h"
#include "engine/core/Task.h"

namespace engine {

class AssetLoadError : public std::runtime_error {
 public:
  AssetLoadError(AssetStatus status, const std::string& text) : std::runtime_error(text), status_(status) {}
  AssetStatus status() const { return status_; }

 private:
  AssetStatus status_;
};

Task<std::shared_ptr<const Sprite>> LoadSpriteAsync(std::string address, CancellationToken token = {});

}  // namespace engine
