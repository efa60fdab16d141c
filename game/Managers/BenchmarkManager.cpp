/*
 * Hands the benchmark table, ordered by id, to the enemy manager along with the lowest id and the
 * player's descent duration. An empty table or a missing enemy manager is logged and no wall is
 * started.
 */
#include "game/Managers/BenchmarkManager.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Log.h"
#include "game/Character/EnemyManager.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/Stat/PlayerStat.h"
#include "game/Stat/StatBase.h"

float BenchmarkManager::DescentDuration() {
  PlayerStat& stat = *PlayerStat::instance();
  // The status is initialised before the sheets are read, and a sheet that is not set adds nothing
  // to the sum.
  stat.InitStatus(false);
  BigDouble sum = BigDouble::Zero;
  for (const StatSheet* sheet :
       {&stat.Stat_Base(), &stat.Node_Stat(), &stat.Overclock_Stat(), &stat.CommonModule_Stat()})
    if (*sheet) sum = sum + (*sheet)->module_benchmark_DescentDuration.Value();
  return static_cast<float>(sum.ToDouble());
}

void BenchmarkManager::Start() {
  std::vector<DataTable_Mode_Benchmark> rows;
  for (const auto& [id, row] : DataTableLoader::instance().Mode_Benchmark()) rows.push_back(*row);
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.ID < b.ID; });
  if (rows.empty()) {
    engine::Log::Error("[BenchmarkManager] The benchmark table is empty; the wall does not start.");
    return;
  }
  // Every run starts at the smallest level.
  modeBenchmarkData = rows.front();
  // The first row and its id are copied out before rows is moved into the enemy manager.
  _startModeId = rows.front().ID;
  EnemyManager* enemies = EnemyManager::Current();
  if (!enemies) {
    engine::Log::Error("[BenchmarkManager] The benchmark scene has no enemy manager.");
    return;
  }
  enemies->InitManager_Benchmark(_startModeId, std::move(rows), DescentDuration());
}
