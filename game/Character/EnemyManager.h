#pragma once
// The stage's enemy registry and spawner. Enemies register on their first frame and leave
// when destroyed, so a sweep that kills or spawns while walking the list stays safe. Range
// queries map body colliders to enemies; the weighted pick chooses an enemy group; spawns
// land in the ring between two rectangles around the origin, never inside the view.
// Each frame it runs the spawner of the stage's mode (the sector state lives here).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "game/Character/ExtraStageSpawner.h"
#include "game/DataTable/Rows/DataTable_Enemy.h"
#include "game/DataTable/Rows/DataTable_EnemyGroup.h"
#include "game/DataTable/Rows/DataTable_Mode_Benchmark.h"
#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/DataTable/Rows/DataTable_Mode_Sector.h"
#include "game/RunReport/Enum_GameMode.h"
#include "game/Stat/EnemyStat.h"

class EnemyCharacterBehaviour;

class EnemyManager : public engine::Behaviour {
 public:
  // What a spawn needs from outside: the enemy rows of a group and a way to make an enemy from
  // a row's template. Defaults read the process's tables and the template store.
  struct Sources {
    std::function<std::vector<std::shared_ptr<const DataTable_Enemy>>(int group)> enemyRows;
    std::function<EnemyCharacterBehaviour*(const DataTable_Enemy& row, engine::Vector3 position)> createEnemy;
  };

  Enum_GameMode gameMode = Enum_GameMode::Mode_Sector;
  engine::Vector2 outerBounds{20.0f, 15.0f};
  engine::Vector2 innerBounds{5.0f, 5.0f};
  Sources sources;

  static EnemyManager* Current() { return current_.Get(); }

  void RegisterEnemy(EnemyCharacterBehaviour& enemy);
  void UnregisterEnemy(EnemyCharacterBehaviour& enemy);
  const std::vector<engine::Ref<EnemyCharacterBehaviour>>& GetEnemies() const { return enemies_; }
  // The first registered firewall still alive, or null.
  EnemyCharacterBehaviour* GetFirstActiveFirewall() const;
  EnemyCharacterBehaviour* GetEnemy(int index) const;
  int EnemyCount() const { return static_cast<int>(enemies_.size()); }
  engine::Vector2 GetOuterBounds() const { return outerBounds; }

  std::vector<EnemyCharacterBehaviour*> GetEnemiesInRange(engine::Vector3 position, float range);
  std::vector<EnemyCharacterBehaviour*> GetEnemiesInRectRange(engine::Vector3 position, float width,
                                                              float height);
  std::vector<EnemyCharacterBehaviour*> GetEnemiesInRangeOrdered(engine::Vector3 position, float range);

  // The weighted pick over the released rows of an enemy group list.
  void SetEnemyGroupData(int groupId, std::vector<DataTable_EnemyGroup> rows);
  bool PreCalculateWeights();
  // The enemy group drawn for a uniform integer r in [0, totalWeight); -1 when not prepared.
  int SelectEnemy();
  int SelectEnemyFor(int r) const;
  int TotalWeight() const { return totalWeight_; }
  engine::Vector3 GetRandomSpawnPosition() const;

  // An enemy from a row's template (through the sources), not yet configured.
  EnemyCharacterBehaviour* InstantiateEnemy(const DataTable_Enemy& row, engine::Vector3 position);
  // Makes one enemy of a group: the first row of the variant type (any type for None) at a
  // position, with its numbers. A group without such a row logs an error and spawns nothing.
  EnemyCharacterBehaviour* CreateEnemy(int group, EnemyType variant, engine::Vector3 position,
                                       const EnemyStat& stat, bool boss, float size, int curruptId,
                                       int enhanceId);

  // The sector mode: regular spawns by interval and cap, a correction that grows with time,
  // at most one boss in an uncleared sector.
  struct Sector {
    int correctValue = 1;
    int correctCycle = 1;
    float elaspedTime = 0, correctElapsedTime = 0, totalElapsedTime = 0, bossAppearTime = 0;
    float spawnInterval = -1;  // unset below 0
    int spawnMax = -1;
    int spawnCount = 0, bossSpawnCount = 0;
    bool isBossSpawnAvailable = false;
    DataTable_Mode_Sector mode;
  };
  Sector sector;
  void InitManager_Sector(int groupId, std::vector<DataTable_EnemyGroup> groupRows,
                          const DataTable_Mode_Sector& mode, bool cleared);
  void SectorStep(float deltaTime);

  // The overclock mode: a fixed total of enemies at the row's interval and cap.
  struct Overclock {
    float elaspedTime = 0, totalElapsedTime = 0;
    int spawnCount = 0;
    bool started = false;
    DataTable_Mode_Overclock row;
  };
  Overclock overclock;
  void InitManager_Overclock(std::vector<DataTable_EnemyGroup> groupRows,
                             const DataTable_Mode_Overclock& row);
  void OverclockStep(float deltaTime);

  // The extra stage: one phase at a time (its wait, its spawns and bosses; ExtraStageSpawner.h).
  ExtraStageSpawner extraStage;
  // Told when an extra-stage phase's opening wait ends; the extra-stage scene sets it.
  std::function<void()> onExtraStageWaitTimeEnd;
  void SetExtraStageWaitTimeEndAction(std::function<void()> action) {
    onExtraStageWaitTimeEnd = std::move(action);
  }
  void InitManager_ExtraStage(std::vector<DataTable_EnemyGroup> groupRows,
                              const DataTable_Mode_ExtraStage& row);

  // The training dummy (enemy group 310, row 10) at a node, optionally invincible.
  EnemyCharacterBehaviour* SpawnDummyEnemy(float hp, engine::Transform& at, bool isInvincible);

  // The benchmark mode: a column of wall bricks above the player, one level after another,
  // whose head line descends the height between the constants in the descent duration.
  struct Benchmark {
    static constexpr float Start_Countdown = 1.0f, positionInterval = 4.713f, startPositionY = 13.66f,
                           EndPositionY = -8.2f;
    static constexpr float kFallbackDescentDuration = 60.0f;
    int currentBenchmarkModeId = 10;
    float elaspedTime = 0, totalElapsedTime = 0;
    int state = 0;  // 0 countdown, 1 running
    int spawnedCount = 0;
    float moveSpeed = 0;
    std::vector<int> benchmarkModeIds;
    int currentBenchmarkModeIndex = -1;
    engine::Vector3 headPosition{0, startPositionY, 0};
    bool isSpawnOver = false, FallingDownMode = false, started = false;
    float FirewallQuickDropdownSpeed = 20, spaceBetween = 0;
    std::vector<DataTable_Mode_Benchmark> rows;
  };
  Benchmark benchmark;
  // The rows of the benchmark table and the descent duration stat (seconds).
  void InitManager_Benchmark(int startModeId, std::vector<DataTable_Mode_Benchmark> rows,
                             float descentDuration);
  void BenchmarkStep(float deltaTime);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool SectorSpawn();
  bool BenchmarkSpawn();
  void SectorBoss();
  std::vector<EnemyCharacterBehaviour*> OwnersOf(int count) const;

  static inline engine::Ref<EnemyManager> current_;
  std::vector<engine::Ref<EnemyCharacterBehaviour>> enemies_;
  std::vector<engine::Ref<engine::Collider2D>> overlapResults_;
  engine::ContactFilter2D enemyBodyFilter_;
  int enemyGroupId_ = -1;
  std::vector<DataTable_EnemyGroup> enemyGroupData_;
  std::vector<int> enemyIds_;
  std::vector<int> cumulativeWeights_;
  int totalWeight_ = 0;
  bool isWeightDataCached_ = false;
  bool sectorStarted_ = false;
};
