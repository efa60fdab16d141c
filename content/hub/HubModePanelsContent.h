#pragma once
// The training and extra-stage panels of the hub, each shown by its own rule once the save
// allows it, in the row above the overclock and benchmark panels.
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

class SimpleButton;

namespace content {
// The sector whose clear shows the extra stage `groupId` (10 -> 20, 20 -> 40, ... 50 -> 100).
int ExtraStageUnlockSector(int groupId);
void AddHubModePanels(engine::Transform& canvas);
// A framed button in the accent colour with its caption, selectable by keys and pads.
SimpleButton& PanelButton(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                          const std::string& text, engine::Color accent, float fontSize);
}  // namespace content
