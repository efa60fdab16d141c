#pragma once
// The table holder the weapon, attack and module code reads: the process's loader unless
// a tool or test hands in its own.
class DataTableLoader;

DataTableLoader& CombatTables();
// Null goes back to the process's loader.
void SetCombatTables(DataTableLoader* tables);
