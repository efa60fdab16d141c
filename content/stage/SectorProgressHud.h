#pragma once
// The sector HUD's campaign progress: a bar, its percentage and a dot per sector.
#include "engine/core/Transform.h"

namespace content::stagekit {
void AddSectorProgress(engine::Transform& hud);
}
