#pragma once
// The hub's gamepad help panel (it slides in from the left while a gamepad drives the hub)
// and, in the demo build, the thank-you panel with the store button.
#include "engine/core/Transform.h"

class NodeScene;

namespace content {

void AddHubGamePadHelp(engine::Transform& canvas, NodeScene& scene);
// Only the demo build places the panel (IsDemoBuild).
void AddHubDemoThanks(engine::Transform& canvas);
bool IsDemoBuild();

}  // namespace content
