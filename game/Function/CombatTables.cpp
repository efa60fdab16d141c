/*
 * Keeps one process-wide pointer without owning it, so tables handed in must outlive their use
 * here or be replaced with null first.
 */
#include "game/Function/CombatTables.h"

#include "game/DataTable/DataTableLoader.h"

namespace {
DataTableLoader* overrideTables = nullptr;
}

DataTableLoader& CombatTables() { return overrideTables ? *overrideTables : DataTableLoader::instance(); }

void SetCombatTables(DataTableLoader* tables) { overrideTables = tables; }
