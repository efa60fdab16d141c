/*
 * Turns the list of cleared extra stages into two screen-effect flags. FindEffectRow picks a row
 * from the highest cleared group, and Derive reads that row's two volumes, leaving both flags
 * false when no row comes back. The row pointer is borrowed from the table, so it must not outlive
 * the table's entry.
 */
#include "game/Visual/ExtraStageEffect.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "game/DataTable/Rows/DataTable_Mode_ExtraStage.h"

namespace ExtraStageEffect {

const DataTable_Mode_ExtraStage* FindEffectRow(std::vector<Save_ExtraStage> cleared,
                                               const GroupedTable<DataTable_Mode_ExtraStage>& table) {
  if (cleared.empty()) return nullptr;
  // Sorting the by-value copy leaves the caller's list alone; descending order puts groupId 7
  // ahead of 3, so front() is the highest.
  std::stable_sort(cleared.begin(), cleared.end(),
                   [](const Save_ExtraStage& a, const Save_ExtraStage& b) { return a.groupId > b.groupId; });
  const auto group = table.find(cleared.front().groupId);
  if (group == table.end()) {
    engine::Log::Warning(fmt::format("[ExtraStageEffect] cleared extra stage group {} is not in the table",
                                     cleared.front().groupId));
    return nullptr;
  }
  for (const auto& [id, row] : group->second) {
    if (row && row->Effect_Resource.value_or("").size() > 5) return row.get();
  }
  return nullptr;
}

NoiseEffects Derive(bool noise, const std::vector<Save_ExtraStage>& cleared,
                    const GroupedTable<DataTable_Mode_ExtraStage>& table) {
  const DataTable_Mode_ExtraStage* row = FindEffectRow(cleared, table);
  if (row == nullptr) return {};
  return {noise && row->Volume_Glitch > 0, noise && row->Volume_Vhs > 0};
}

}  // namespace ExtraStageEffect
