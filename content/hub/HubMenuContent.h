#pragma once
// The hub's menu, pickers and status popup templates, and the hub controls that open them.
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScrollRect.h"

class NodeScene;

namespace content {
void RegisterHubMenuContent();
// The menu and status buttons, the mode panels and the hub's input actions, on the hub canvas.
void AddHubControls(engine::Transform& canvas, NodeScene& scene, engine::ScrollRect& map);
// The node map's module button at `at` among the map's cells (so the map's keyboard and gamepad
// focus reaches it), shown once the benchmark node is bought; its gate lives under `canvas`.
void AddModuleBranchButton(engine::Transform& cells, engine::Vector2 at, engine::Transform& canvas);
}  // namespace content
