#pragma once
// The training and extra-stage panels of the hub, each shown by its own rule once the save
// allows it, in the row above the overclock and benchmark panels.
#include "engine/core/Transform.h"

namespace content {
// The sector whose clear shows the extra stage `groupId` (10 -> 20, 20 -> 40, ... 50 -> 100).
int ExtraStageUnlockSector(int groupId);
void AddHubModePanels(engine::Transform& canvas);
}  // namespace content
