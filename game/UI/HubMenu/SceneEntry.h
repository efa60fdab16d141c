#pragma once
// The common way from the hub into a stage (and back to the title): cover with the loading
// transition, preload the scene in single mode, wait 500 ms, uncover, activate. A scene that
// is not part of the build logs an error, uncovers and leaves the player where they are.
//
//   const bool left = co_await SceneEntry::Enter(Addresses::kSectorScene);
#include <string>

#include "engine/core/Task.h"

namespace SceneEntry {
// True once the new scene is active; false when it could not be loaded.
engine::Task<bool> Enter(std::string address);
}  // namespace SceneEntry
