#pragma once
// Leaving a stage for the node scene. Until the node scene exists this logs that it is
// missing and the stage stays.
#include "game/HalcyFramework/Base/ContentAddresses.h"
namespace StageExit {
inline constexpr const char* NODE_SCENE_PATH = Addresses::kNodeScene;
// Returns whether the node scene was loaded.
bool ReturnNodeScene();
}  // namespace StageExit
