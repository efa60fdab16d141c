/*
 * Walks the shipped mode tables and asks the save about each entry, stopping at the first one that
 * is not cleared. AchievementManager::IsConditionSatisfied picks one of these checks by
 * achievement id.
 */
#include "game/Achievement/AchievementConditions.h"

#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Mode_Sector.h"
#include "game/SaveData/SaveDataManager.h"

bool AchievementConditions::IsAllOverclockClear() {
  const SaveDataManager& save = SaveDataManager::instance();
  for (const auto& [groupId, levels] : DataTableLoader::instance().Mode_Overclock())
    for (const auto& [levelId, row] : levels)
      if (!save.IsClearOverclock(groupId, levelId)) return false;
  return true;
}

bool AchievementConditions::IsAllSectorClear() {
  const SaveDataManager& save = SaveDataManager::instance();
  // A null row or a Release of 0 or below is skipped, so an unreleased sector cannot hold the
  // result back.
  for (const auto& [id, row] : DataTableLoader::instance().Mode_Sector())
    if (row && row->Release > 0 && !save.GetSectorCleared(id)) return false;
  return true;
}

bool AchievementConditions::IsAllExtraStageClear() {
  const SaveDataManager& save = SaveDataManager::instance();
  // The save is asked once per group; the rows inside it are not looked at.
  for (const auto& [groupId, rows] : DataTableLoader::instance().Mode_ExtraStage())
    if (!save.IsClearExtraStage(groupId)) return false;
  return true;
}

bool AchievementConditions::IsGameClear() { return SaveDataManager::instance().IsGameClear(); }
