#pragma once
// Drives the function-test scene: spawns characters and monsters from templates around
// itself, grows the monsters' health and damage over time, brings a boss after a delay with
// a gauge, kills a random character on a key and fires camera-shake tests on keys.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/Rezal/FunctionTestRecords.h"
#include "game/Rezal/MonsterStateComponent.h"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

namespace Rezal {

class FunctionTest : public engine::Behaviour {
 public:
  struct ShakeTestSlot {
    std::string TestKey;  // keyboard control name; empty for none
    bool IsPriority = false;
    bool UseCurve = false;
    engine::AnimationCurve IntensityCurve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
    float Duration = 0.2f;
    float Intensity = 0.5f;
  };

  std::array<ShakeTestSlot, 3> shakeTestSlots;
  std::vector<engine::Ref<engine::GameObject>> characterTemplates;
  int initialSpawnCount = 10;
  engine::Vector2 outerBounds{20.0f, 15.0f};
  engine::Vector2 innerBounds{5.0f, 5.0f};
  std::string killKey = "k";
  std::vector<engine::Ref<engine::GameObject>> spawnedCharacters;
  bool enableAutoSpawn = false;
  std::vector<MonsterSpawnData> monsterSpawnList;
  float spawnInterval = 2.0f;
  int maxSpawnPerInterval = 1;
  int maxMonsterCount = 50;
  std::string manualMonsterSpawnKey = "m";
  std::vector<engine::Ref<engine::GameObject>> spawnedMonsters;
  MonsterBaseStats baseStats;
  float statIncreaseInterval = 60.0f;
  float healthMultiplier = 1.1f;
  float damageMultiplier = 1.1f;
  double gameStartTime = 0.0;
  BossSpawnSystemData bossData;
  bool isBossSpawned = false;
  engine::Ref<MonsterStateComponent> spawnedBossState;
  // The gauge: a container shown while the boss comes and lives, a bar whose x scale is the
  // fill (0..1), and its caption.
  engine::Ref<engine::GameObject> bossGaugeUIContainer;
  engine::Ref<engine::Transform> bossGaugeFillImage;
  engine::Ref<engine::TextMesh> bossGaugeText;
  engine::Ref<engine::TextMesh> gameTimeText;
  engine::Ref<engine::TextMesh> statMultiplierText;
  engine::Ref<engine::TextMesh> currentHealthText;
  engine::Ref<engine::TextMesh> currentDamageText;
  engine::Ref<engine::TextMesh> monsterCountText;
  float uiUpdateInterval = 0.1f;

  // Whole stat periods since the start, and the health and damage a monster made now gets.
  int StatPeriods() const;
  std::pair<float, float> CurrentStats() const;
  // The state a roll r in [0, total of the weights] gives.
  static MonsterState StateForRoll(const MonsterStateChance& chances, float r);
  static MonsterState PickState(const MonsterStateChance& chances);
  engine::Vector3 GetSpawnPosition() const;

  engine::GameObject* SpawnCharacter(const engine::Ref<engine::GameObject>& prototype);
  engine::GameObject* SpawnRandomMonster();
  void SpawnBoss();
  void KillRandomCharacter();
  void ToggleAutoSpawn();
  void ForceUpdateUI() { UpdateUI(); }
  // Live monsters after the dead are dropped.
  int LiveMonsterCount();

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine AutoSpawnRoutine();
  engine::Routine BossRoutine();
  engine::Routine BossHealthRoutine();
  engine::Routine StatusRoutine();
  void UpdateUI();
  void SetGaugeFill(float fill);
  void ShowGauge(bool shown);
  static void DropDead(std::vector<engine::Ref<engine::GameObject>>& list);

  engine::RoutineHandle autoSpawn_;
  engine::RoutineHandle boss_;
  engine::RoutineHandle status_;
};

}  // namespace Rezal
