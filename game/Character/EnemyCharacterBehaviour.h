#pragma once
// Base of every enemy kind: bound to its enemy row and to the numbers the spawner computed
// (EnemyStat); big-number health, damage dealt, defense and resistance, taking damage, death
// with kill credit and the currency drop, and registration with the stage's enemy manager
// (on its first frame; it leaves the registry when destroyed).
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/TriggerListener2D.h"
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/Character/DropItemData.h"
#include "game/Character/Enum_EnemyEvent.h"
#include "game/DataTable/Rows/DataTable_Enemy.h"
#include "game/Sound/SoundManager.h"
#include "game/Stat/EnemyStat.h"

#include "game/DataTable/Enum/EnemyUpgrade.h"
#include "game/DataTable/Rows/DataTable_EnemyUpgrade.h"

class CombatRun;
class EnemyMovement;
namespace engine {
class Renderer;
}

class EnemyCharacterBehaviour : public BaseCharacterBehaviour, public engine::TriggerListener2D {
 public:
  // What the kinds read every frame comes first, next to the base's; the rest is read when
  // the enemy is set up, hit or killed.
  float currentSpeed = 0.0f;
  // Colliders inside the enemy's trigger, kept by enter and leave reports.
  std::vector<engine::Ref<engine::Collider2D>> triggerBodyCache;
  engine::Ref<engine::Transform> playerTransform;

 private:
  bool registered_ = false;
  // The run every enemy asks for each frame, shared: one lookup per run, not per enemy.
  static inline CombatRun* run_ = nullptr;
  static inline engine::Ref<engine::Behaviour> runHost_;  // the run's object: run_ holds while it lives

 public:
  bool Test_IsInvincible = false;
  EnemyStat enemyStat;
  EnemyType enemyType{};
  bool isEnhance = false;
  bool isCurrupt = false;
  std::set<EnemyUpgrade> enemyUpgrade;
  std::shared_ptr<const DataTable_Enemy> enemyData;
  engine::Ref<engine::Transform> scaleTransform;
  float minScale = 0.8f;
  float maxScale = 1.2f;
  std::optional<DropItemData> dropItemData;
  std::map<Enum_EnemyEvent, Velkor::SoundManager::Clip> dict_Audio;
  bool isBoss = false;
  float bossSize = 1.0f;
  // The boss's extra outline and ring, built hidden into the template and shown when this
  // enemy becomes a boss, so a boss reads as more than a bigger ordinary enemy.
  engine::Ref<engine::GameObject> obj_BossMark;
  bool skipRefreshMaterial = false;
  // The renderer whose material shows the variant; the renderers beside it (the rest of the
  // outline art) take the same material.
  engine::Ref<engine::Renderer> spriteRenderer;
  BigDouble currentHealth;
  BigDouble maxHealth;
  // The value of one pickup for a drop of n (the resource-packing lookup).
  static inline std::function<int(int n)> resourcePacking = [](int) { return 1; };
  // The enemy-upgrade row of an upgrade (Enhance, Currupt), or null: no extra multiplier.
  static inline std::function<const DataTable_EnemyUpgrade*(EnemyUpgrade)> upgradeRow =
      [](EnemyUpgrade) -> const DataTable_EnemyUpgrade* { return nullptr; };
  // Points both lookups at the game's tables (the enemy-upgrade rows and resource packing).
  static void UseGameTables();

  // The sum of one column over the upgrades this enemy carries (Enhance first, then Currupt).
  float UpgradeMultiply(float DataTable_EnemyUpgrade::*column) const;

  void SetIsBoss() { isBoss = true; }
  void SetEnemyData(std::shared_ptr<const DataTable_Enemy> row, const EnemyStat& stat, float size);
  virtual void SetEnemyUpgradeData(int curruptId, int enhanceId);
  void SetExtraEnemyUpgradeData() {
    skipRefreshMaterial = true;
    SetEnemyUpgradeData(-1, -1);
  }
  // The variant's material from EnemyMaterialPropertySettings (type, Enhance, Currupt);
  // without one the template's stays.
  void RefreshMaterial();
  // Plays a clip once, not spatialised, from a temporary object at the position.
  static void PlayClip2D(const Velkor::SoundManager::Clip& clip, engine::Vector3 position);
  void SetTarget(engine::Transform* t) { playerTransform = t; }
  // The kind reads its tuning and sets its health; the base applies the health formula.
  virtual void InitStatus();
  virtual void InitScale();
  void SetBossScale();

  bool TakeDamage(const BigDouble& damage) override;
  BigDouble GetFinalDamage(const BaseCharacterBehaviour* attacker = nullptr,
                           const BaseCharacterBehaviour* defender = nullptr) const;
  BigDouble GetDefense() const override;
  BigDouble GetResist() const override { return BigDouble(static_cast<double>(enemyStat.Resist)); }
  engine::Transform& GetScaleTransform() const override;
  float HealthRatio() const;
  // The bottom of the body collider; only the benchmark's wall bricks answer.
  virtual std::optional<engine::Vector3> GetBodyColliderBottomPosition() const { return std::nullopt; }
  // The benchmark row a wall brick belongs to; other kinds ignore it.
  // Only the firewall kind says yes (the benchmark's head-firewall lookup).
  virtual bool IsFirewall() const { return false; }
  virtual void SetBenchmarkData(int /*modeId*/, int /*level*/, int /*moduleDropId*/) {}
  bool IsNormal() const { return enemyType == EnemyType::Normal; }
  bool IsAlter() const { return enemyType == EnemyType::Alter; }
  bool IsEnhance() const { return enemyUpgrade.count(EnemyUpgrade::Enhance) > 0; }
  bool IsCurrupt() const { return enemyUpgrade.count(EnemyUpgrade::Currupt) > 0; }
  void SetInvincible(bool b) { Test_IsInvincible = b; }

  void OnTriggerEnter2D(const engine::TriggerEvent2D& event) override;
  void OnTriggerExit2D(const engine::TriggerEvent2D& event) override;
  // The contact attack: every player body in the cache takes the damage. Only player bodies:
  // an enemy's bite never lands on another enemy or a pickup. True when one was hit.
  bool ContactAttack(const BigDouble& damage);

  virtual void Die(bool takeCall);
  virtual void BeforeDie() {}
  virtual void AfterDie(bool takeCall);
  virtual void DropItem();
  void InitDropItem();

 protected:
  // The kinds draw their random scale at creation; the bare base keeps the template's.
  void OnAwake() override {}
  // The kinds steer and attack here; the bare base stands still.
  void OnUpdate(float /*deltaTime*/) override {}
  void OnStart() override;
  void OnOnDestroy() override;
  void OnDelayReleaseObject(float delayTime) override;
  void PlayAudio(Enum_EnemyEvent e, float pitch);
  // The common start of a kind's frame: stops on a failed run, on death, without a target
  // and while shocked. False when the kind does nothing more this frame.
  bool KindPreamble(EnemyMovement& movement);
  // The player's character on the target, or nothing.
  BaseCharacterBehaviour* TargetCharacter() const;
  // The run, looked up once per run: the lookup takes a lock, and every enemy asks for it
  // every frame.
  static CombatRun* Run();
};
