#pragma once
// The achievement list's template and the node scene's trophy button that opens it (shown
// only where the achievement UI is on: phones).
#include "engine/core/Transform.h"

namespace content {
void RegisterHubAchievementContent();
void AddHubAchievementButton(engine::Transform& canvas);
}  // namespace content
