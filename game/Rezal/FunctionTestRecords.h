#pragma once
// The records the function-test driver is configured with: which monsters it spawns and how
// likely each is, the state odds of a new monster, the base numbers that grow over time and
// the boss that arrives after a delay.
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Rezal {

// Relative weights of the four monster states.
struct MonsterStateChance {
  float normalChance = 70.0f;
  float alterChance = 15.0f;
  float enhanceChance = 10.0f;
  float corruptChance = 5.0f;
};

struct MonsterSpawnData {
  engine::Ref<engine::GameObject> monsterTemplate;
  float spawnProbability = 10.0f;  // relative weight among the list
  MonsterStateChance stateChances;
};

struct MonsterBaseStats {
  float baseHealth = 100.0f;
  float baseDamage = 25.0f;
};

struct BossSpawnSystemData {
  bool enableBossSpawn = false;
  float spawnTime = 300.0f;  // seconds after the start
  engine::Ref<engine::GameObject> bossTemplate;
  float bossHealth = 5000.0f;
  float bossDamage = 100.0f;
  float bossScaleMultiplier = 2.0f;
  engine::Ref<engine::GameObject> spawnEffectTemplate;
  bool clearOtherMonstersOnSpawn = true;
  bool stopRegularSpawningOnBossSpawn = true;
};

}  // namespace Rezal
