#pragma once
// The game's names for its data folder (saves, preferences): ~/.local/share/Halcy/Halcy,
// or the folder in HALCY_DATA_DIR. Called first thing by the game's main.
#include "engine/platform/DataFolder.h"

inline void UseGameDataFolder() { engine::DataFolder::SetApplication("Halcy", "Halcy", "HALCY_DATA_DIR"); }
