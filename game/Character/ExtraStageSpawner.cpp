/*
 * Turns one data row into a timed phase of spawns. InitExtraStage copies the row, gathers its
 * bosses and resets the clocks; Step then runs down the wait, and once EndWait has set isWaitEnd
 * it releases bosses by totalElapsedTime and regular enemies by elaspedTime. Both kinds are
 * created through the manager, with stats whose correction factors are 1.
 */
#include "game/Character/ExtraStageSpawner.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/EnemyManager.h"
#include "game/RunReport/CombatRun.h"

void ExtraStageSpawner::BossSpawnData::SetData(int id, float size, const BigDouble& hp, const BigDouble& dmg,
                                               float appearTime) {
  bossId = id;
  bossSize = size;
  bossHP = hp;
  bossDMG = dmg;
  bossAppearTime = appearTime;
}

void ExtraStageSpawner::InitExtraStage(EnemyManager& manager, std::vector<DataTable_EnemyGroup> groupRows,
                                       const DataTable_Mode_ExtraStage& row) {
  bossSpawnData.clear();
  modeExtraStageData = row;
  enemyGroupId = row.EnemyGroup_ID;
  manager.SetEnemyGroupData(row.EnemyGroup_ID, std::move(groupRows));
  struct Block {
    // These are references into row, so no BigDouble is copied before SetData.
    const BigDouble& appear;
    int id;
    float size;
    const BigDouble& hp;
    const BigDouble& dmg;
  };
  const Block blocks[] = {
      {row.BossAppear_01, row.Boss_ID_01, row.Boss_SizeMultiply_01, row.Boss_HP_01, row.Boss_DMG_01},
      {row.BossAppear_02, row.Boss_ID_02, row.Boss_SizeMultiply_02, row.Boss_HP_02, row.Boss_DMG_02},
      {row.BossAppear_03, row.Boss_ID_03, row.Boss_SizeMultiply_03, row.Boss_HP_03, row.Boss_DMG_03},
      {row.BossAppear_04, row.Boss_ID_04, row.Boss_SizeMultiply_04, row.Boss_HP_04, row.Boss_DMG_04}};
  for (const Block& b : blocks) {
    // An id of 0 or less marks an unused block. The list closes up over it: ids 7, 0, 9, 0 give
    // two bosses, at indices 0 and 1.
    if (b.id <= 0) continue;
    BossSpawnData& boss = bossSpawnData.emplace_back();
    boss.SetData(b.id, b.size, b.hp, b.dmg, b.appear.ToFloat());
  }
  currentBossIndex = 0;
  manager.PreCalculateWeights();
  totalElapsedTime = 0;
  elaspedTime = 0;
  elapsedWaitTime = 0;
  waitTime = row.wait_time;
  isWaitEnd = false;
  if (CombatRun* run = CombatRun::Current()) run->SetWaitTime(true);
  spawnInterval = row.monster_spawn_interval;
  spawnMax = row.monster_spawn_max;
  // spawnCount is not reset here, so after 30 spawns a phase with a total of 50 adds at most 20
  // more.
  spawnTotal = row.monster_spawn_total;
  started = true;
}

float ExtraStageSpawner::EarliestBossAppearTime() const {
  float earliest = 0;
  bool any = false;
  for (const BossSpawnData& b : bossSpawnData) {
    // The first boss seeds the result; otherwise the starting 0 would win every comparison. Times
    // 40 and 25 give 25.
    earliest = any ? std::min(earliest, b.bossAppearTime) : b.bossAppearTime;
    any = true;
  }
  return earliest;
}

void ExtraStageSpawner::EndWait(EnemyManager& manager) {
  CombatRun* run = CombatRun::Current();
  if (run) {
    if (!bossSpawnData.empty()) {
      run->ResetBossGauge();
      run->SetBossAppearTime(EarliestBossAppearTime());
      run->SetBossGauge(true);
    } else {
      run->SetBossGauge(false);
    }
  }
  // Set before the callback at the end, so a listener already sees the wait as over.
  isWaitEnd = true;
  if (run) run->SetWaitTime(false);
  if (manager.onExtraStageWaitTimeEnd) manager.onExtraStageWaitTimeEnd();
}

void ExtraStageSpawner::Step(EnemyManager& manager, float deltaTime) {
  if (!isWaitEnd) {
    elapsedWaitTime += deltaTime;
    // Time beyond waitTime is dropped: the spawn clocks start from 0 in the next frame.
    if (elapsedWaitTime >= waitTime) EndWait(manager);
    return;  // nothing spawns in the wait's last frame either
  }
  elaspedTime += deltaTime;
  totalElapsedTime += deltaTime;
  // Only the current boss is looked at. With times 60 and 30, the second waits for the first and
  // appears one frame after it.
  if (currentBossIndex < static_cast<int>(bossSpawnData.size())) {
    BossSpawnData& boss = bossSpawnData[static_cast<std::size_t>(currentBossIndex)];
    if (totalElapsedTime >= boss.bossAppearTime && !boss.isSpawned) {
      SpawnBoss(manager, boss);
      boss.isSpawned = true;
      ++currentBossIndex;
    }
  }
  // An interval of 0 or less switches regular spawning off.
  if (spawnInterval > 0 && spawnTotal > spawnCount && elaspedTime > spawnInterval) {
    // Subtracting keeps the remainder: 0.52 with an interval of 0.5 leaves 0.02. The interval is
    // used up even when the cap is reached or Spawn fails; only a created enemy raises spawnCount.
    elaspedTime -= spawnInterval;
    if (spawnMax > manager.EnemyCount() && Spawn(manager)) ++spawnCount;
  }
}

bool ExtraStageSpawner::Spawn(EnemyManager& manager) {
  const int group = manager.SelectEnemy();
  // A negative group means that nothing was selected; Step then leaves the count as it is.
  if (group < 0) return false;
  const DataTable_Mode_ExtraStage& r = modeExtraStageData;
  const EnemyStat stat(EnemyStat::Args{.maxHp = r.Enemy_HP,
                                       .hpCorrect = 1,
                                       .Dmg = r.Enm_DMG,
                                       .dmgCorrect = 1,
                                       .Def = r.Enemy_DEF,
                                       .defCorrect = 1});
  EnemyCharacterBehaviour* enemy = manager.CreateEnemy(
      group, EnemyType::None, manager.GetRandomSpawnPosition(), stat, false, 1.0f, -1, -1);
  if (enemy) enemy->SetExtraEnemyUpgradeData();
  return enemy != nullptr;
}

void ExtraStageSpawner::SpawnBoss(EnemyManager& manager, const BossSpawnData& boss) {
  engine::Log::Info("BossSpawn");
  // A boss block has no defence value, so the stat gets zero.
  const EnemyStat stat(EnemyStat::Args{.maxHp = boss.bossHP,
                                       .hpCorrect = 1,
                                       .Dmg = boss.bossDMG,
                                       .dmgCorrect = 1,
                                       .Def = BigDouble::Zero,
                                       .defCorrect = 1});
  if (EnemyCharacterBehaviour* enemy = manager.CreateEnemy(
          boss.bossId, EnemyType::None, manager.GetRandomSpawnPosition(), stat, true, boss.bossSize, -1, -1))
    enemy->SetExtraEnemyUpgradeData();
}
