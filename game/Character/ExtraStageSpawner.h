#pragma once
// The extra stage's spawning, one phase at a time: an opening wait, then regular enemies by
// the phase row's interval, cap and total (the total caps the count since the extra stage
// began), and up to four bosses strictly in column order, at most one a frame.
//
//   spawner.InitExtraStage(manager, groupRows, phaseRow);  // each phase
//   spawner.Step(manager, deltaTime);                      // each frame
#include <vector>

#include "game/DataTable/Rows/DataTable_EnemyGroup.h"
#include "game/DataTable/Rows/DataTable_Mode_ExtraStage.h"
#include "game/HalcyFramework/Utils/BigDouble.h"

class EnemyManager;

class ExtraStageSpawner {
 public:
  struct BossSpawnData {
    int bossId = 0;
    float bossSize = 1.0f;
    BigDouble bossHP;
    BigDouble bossDMG;
    float bossAppearTime = 0.0f;  // seconds after the wait
    bool isSpawned = false;
    void SetData(int id, float size, const BigDouble& hp, const BigDouble& dmg, float appearTime);
  };

  float elaspedTime = 0;
  float spawnInterval = 0;
  int spawnMax = 0;
  int spawnTotal = 0;
  int spawnCount = 0;  // regular enemies since the extra stage began, across phases
  float totalElapsedTime = 0;
  int enemyGroupId = 0;
  float waitTime = 0, elapsedWaitTime = 0;
  bool isWaitEnd = false;
  bool started = false;
  DataTable_Mode_ExtraStage modeExtraStageData;
  std::vector<BossSpawnData> bossSpawnData;
  int currentBossIndex = 0;

  // Starts a phase: its bosses, its wait (the run controller waits with it) and its spawning.
  void InitExtraStage(EnemyManager& manager, std::vector<DataTable_EnemyGroup> groupRows,
                      const DataTable_Mode_ExtraStage& row);
  void Step(EnemyManager& manager, float deltaTime);

  // The earliest appear time of the phase's bosses; 0 without bosses.
  float EarliestBossAppearTime() const;

 private:
  void EndWait(EnemyManager& manager);
  bool Spawn(EnemyManager& manager);
  void SpawnBoss(EnemyManager& manager, const BossSpawnData& boss);
};
