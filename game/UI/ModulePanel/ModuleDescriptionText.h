#pragma once
// The values a module's description template may name ("#stat_v_01#", "#currentWatt#", ...),
// taken from one level row; filled in with the node cells' ProcessTemplateText.
#include "game/DataTable/DataTableTypes.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/UI/NodeTree/NodeDescriptionText.h"

NodeValueMap CreateModuleDataValueMap(const DataTable_Module& row, const KeyedTable<DataTable_Stat>& stats);
