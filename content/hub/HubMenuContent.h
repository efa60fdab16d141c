#pragma once
// The hub's menu, pickers and status popup templates, and the hub controls that open them.
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

class NodeScene;

namespace content {
void RegisterHubMenuContent();
// The menu and status buttons, the mode panels and the hub's input actions, on the hub canvas.
void AddHubControls(engine::Transform& canvas, NodeScene& scene, engine::ScrollRect& map);
}  // namespace content
