/*
 * Chooses the sector in Awake, then in Start gathers its table row, enemy group and cleared flag
 * and hands them to the enemy manager, which does the spawning.
 */
#include "game/Managers/ModeSectorManager.h"

#include <fmt/format.h>

#include <vector>

#include "engine/platform/Log.h"
#include "game/Character/EnemyManager.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/SaveData/SaveDataManager.h"

std::int32_t ModeSectorManager::ResolveModeId(std::int32_t sectorParameter) {
  return sectorParameter > 0 ? sectorParameter : DEFAULT_SECTOR_ID;
}

// ModeId is static and set in Awake, so StageCurruptionDamage can fall back on it when the scene
// parameter is unset.
void ModeSectorManager::Awake() { ModeId = ResolveModeId(SceneParameter::instance()->SectorId); }

void ModeSectorManager::Start() {
  EnemyManager* enemies = EnemyManager::Current();
  if (!enemies) {
    engine::Log::Error("[ModeSectorManager] The sector scene has no enemy manager.");
    return;
  }
  DataTableLoader& tables = DataTableLoader::instance();
  const auto& sectors = tables.Mode_Sector();
  auto it = sectors.find(ModeId);
  if (it == sectors.end()) {
    engine::Log::Error(
        fmt::format("[ModeSectorManager] No sector row {}; the stage spawns nothing.", ModeId));
    // Leaves before the enemy manager is touched, so its game mode stays as it was.
    return;
  }
  const DataTable_Mode_Sector& row = *it->second;
  std::vector<DataTable_EnemyGroup> groupRows;
  const auto& groups = tables.EnemyGroup();
  // An unknown group is not an error here: the enemy manager then receives an empty list.
  if (auto g = groups.find(row.Enm_GroupID); g != groups.end())
    for (const auto& [id, r] : g->second) groupRows.push_back(*r);
  enemies->gameMode = Enum_GameMode::Mode_Sector;
  enemies->InitManager_Sector(row.Enm_GroupID, std::move(groupRows), row,
                              SaveDataManager::instance().GetSectorCleared(ModeId));
}
