/*
 * Decides whether a cell shows by testing each set flag that has a rule against the save,
 * returning false at the first that fails. The node and sector rules find a table row first and
 * then compare its ID with the saved entries. A table lookup that finds nothing hides the cell
 * under those two rules, but lets the overclock and extra-stage rules pass.
 */
#include "game/UI/NodeTree/ShowConditionComponent.h"

#include <algorithm>
#include <optional>

#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Mode_Sector.h"
#include "game/SaveData/Records/Save_NodeData.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/SaveData/SaveGroup.h"

ShowConditionTables ShowConditionTables::Loaded() {
  auto& tables = DataTableLoader::instance();
  return {tables.Node(), tables.Mode_Sector(), tables.Mode_Overclock(), tables.Mode_ExtraStage()};
}

namespace {

// The wanted level's own ID must be among the saved entries; a higher level saved without it does
// not count.
bool NodeLevelBought(const ShowConditionComponent& c, SaveDataManager& save,
                     const GroupedTable<DataTable_Node>& nodes) {
  const auto* rows = nodes.TryGet(c.Node_ShowGroupId);
  if (!rows) return false;
  const DataTable_Node* wanted = nullptr;
  for (const auto& [id, row] : *rows) {
    if (row->node_level == c.Node_ShowLevel) {
      wanted = row.get();
      break;
    }
  }
  if (!wanted) return false;
  const auto* saved = save.Node().TryGet(c.Node_ShowGroupId);
  if (!saved) return false;
  return std::any_of(saved->begin(), saved->end(),
                     [&](const Save_NodeData& entry) { return entry.dataId == wanted->ID; });
}

bool SectorCleared(const ShowConditionComponent& c, SaveDataManager& save,
                   const KeyedTable<DataTable_Mode_Sector>& sectors) {
  const DataTable_Mode_Sector* wanted = nullptr;
  for (const auto& [id, row] : sectors) {
    if (row->Stage == c.Sector_ShowStageClearNumber) {
      wanted = row.get();
      break;
    }
  }
  if (!wanted) return false;
  // Only the highest saved sector ID matters: with a wanted ID of 3, saved sectors 1 and 5 pass
  // although 3 is absent. With no sector saved it stays empty and the rule fails.
  std::optional<std::int32_t> highest;
  for (const auto& [key, entry] : save.Sector()) {
    if (!highest || entry.SectorId > *highest) highest = entry.SectorId;
  }
  return highest && *highest >= wanted->ID;
}

}  // namespace

bool ShowConditionComponent::IsShow(SaveDataManager& save, const ShowConditionTables& tables) const {
  if (showConditionType == ShowConditionType::None) return true;
  if (HasFlag(showConditionType, ShowConditionType::NodeLevel) && !NodeLevelBought(*this, save, tables.node))
    return false;
  if (HasFlag(showConditionType, ShowConditionType::SectorStage) &&
      !SectorCleared(*this, save, tables.sector))
    return false;
  if (HasFlag(showConditionType, ShowConditionType::OverclockStage)) {
    if (const auto* levels = tables.overclock.TryGet(Sector_ShowOverclockClearNumber)) {
      // Compares counts only: for five levels, four saved entries fail and five pass.
      if (save.Overclock().size() < levels->size()) return false;
    }
  }
  if (HasFlag(showConditionType, ShowConditionType::ExtraStage) &&
      tables.extraStage.contains(Sector_ShowExtraStageClearNumber) &&
      !save.IsClearExtraStage(Sector_ShowExtraStageClearNumber))
    return false;
  // Equality makes the rule work both ways: with GameClear_Show false the cell disappears once the
  // game is cleared.
  if (HasFlag(showConditionType, ShowConditionType::GameClear) && save.IsGameClear() != GameClear_Show)
    return false;
  return true;
}

bool ShowConditionComponent::IsShow() const {
  return IsShow(SaveDataManager::instance(), ShowConditionTables::Loaded());
}
