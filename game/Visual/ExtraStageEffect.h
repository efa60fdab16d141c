#pragma once
// Which extra-stage phase row decides the screen effect and the background material:
// the highest cleared extra stage's first phase row with an effect resource longer than
// five characters.
#include <vector>

#include "game/DataTable/DataTableTypes.h"
#include "game/SaveData/Records/Save_ExtraStage.h"

struct DataTable_Mode_ExtraStage;

namespace ExtraStageEffect {

// Null when nothing is cleared, when the highest group has no such row, or when that
// group is gone from the table (an old save against newer tables: a warning, no effect).
const DataTable_Mode_ExtraStage* FindEffectRow(std::vector<Save_ExtraStage> cleared,
                                               const GroupedTable<DataTable_Mode_ExtraStage>& table);

struct NoiseEffects {
  bool glitch = false;
  bool vhs = false;
};
// Glitch and VHS as the noise option and the progress call for them.
NoiseEffects Derive(bool noise, const std::vector<Save_ExtraStage>& cleared,
                    const GroupedTable<DataTable_Mode_ExtraStage>& table);

}  // namespace ExtraStageEffect
