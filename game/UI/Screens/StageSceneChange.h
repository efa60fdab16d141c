#pragma once
// Leaving a stage from its result or pause popup: the screen is covered with the loading
// overlay, the next scene preloads, the cover holds for half a second of game time, lifts,
// and the scene activates, as the title's Start does.
//
//   const bool changed = co_await StageSceneChange::BehindLoading(address, [popup] { ... });
#include <functional>
#include <string>

#include "engine/core/Task.h"

namespace StageSceneChange {
// Game time the overlay stays up once the next scene is built.
inline constexpr int COVER_HOLD_MS = 500;

// False, with the cover lifted again, when the scene cannot be built (the stage stays).
// beforeActivate runs once the cover is lifted, just before the new scene activates.
engine::Task<bool> BehindLoading(std::string address, std::function<void()> beforeActivate = {});
}  // namespace StageSceneChange
