#pragma once
// The tutorial frame template, the page templates the tutorial table names (an illustration
// beside the row's title and text) and the tutorial queue's hook-up in the node scene.
#include "engine/core/Transform.h"

class NodeScene;

namespace content {
void RegisterHubTutorialContent();
// Makes the tutorial queue (kept across scenes from its first frame), before the cells are
// built so that they register with it.
void StartHubTutorials();
// Lets the scene's own tutorial check queue tutorials and ask which cells are shown.
void ConnectHubTutorials(NodeScene& scene);
}  // namespace content
