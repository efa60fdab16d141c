#pragma once
// The node map's parts beyond the cells' own frames: each cell's description panel, the show
// conditions that open a branch cell by cell, the first view, the keyboard and gamepad focus
// frame and the rings that pulse around untouched corners.
#include <map>

#include "engine/core/RectTransform.h"
#include "game/UI/NodeTree/NodeSceneManager.h"
#include "game/UI/NodeTree/UI_Node_Slot_Default.h"

namespace content {

// Before the cell's host is switched on: highlight, description label, information panel.
void AddCellInformation(UI_Node_Slot_Default& cell, engine::GameObject& frame, float cellWidth,
                        float cellHeight);
// A cell shows once the one above it in its branch has its first level.
void ShowAfter(UI_Node_Slot_Default& cell, int previousGroupId);
// The first visit opens on `focus`, readable at 1280x720; then the focus frame and the rings.
void AddHubMapExtras(engine::Transform& canvas, engine::RectTransform& content, engine::RectTransform& focus,
                     engine::RectTransform& core, const std::map<int, UI_Node_Slot_Default*>& cellOf,
                     NodeSceneManager& manager);

}  // namespace content
