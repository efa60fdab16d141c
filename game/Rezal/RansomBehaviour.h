#pragma once
// A prototype enemy that keeps its distance from the player and, once within range, latches a
// line onto it and drains it at a steady rate.
#include "engine/core/Ref.h"
#include "game/Rezal/PrototypeEnemy.h"
#include "game/Rezal/PrototypeCommon.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

namespace Rezal {

class MonsterStateComponent;

class RansomBehaviour : public PrototypeEnemy {
 public:
  float moveSpeed = 5.0f;
  float fireRate = 4.0f;
  float maintainDistance = 5.0f;
  float attackRange = 6.0f;
  float damagePerTick = 2.0f;
  float maxHealth = 80.0f;
  KeepDistanceMotion motion;
  HitColourFade hit;
  // A template whose object carries a line renderer; its two ends follow the ransom and the player.
  engine::Ref<engine::GameObject> lineTemplate;
  engine::Ref<engine::GameObject> deathEffectTemplate;

  float currentHealth = 0.0f;
  bool isLatched() const { return latched_; }
  float currentSpeed() const { return motion.currentSpeed; }
  // Target speed for a distance: toward the player above maintainDistance, away below.
  float TargetSpeed(float dist) const;

  void TakeDamage(float damage) override;
  void SetStats(float health, float damage) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Latch();
  void Drain();
  void Die();
  void ShowLine(bool shown);

  engine::Ref<engine::SpriteRenderer> sprite_;
  engine::Ref<engine::GameObject> player_;
  engine::Ref<engine::GameObject> line_;
  engine::Ref<MonsterStateComponent> state_;
  bool latched_ = false;
  float cooldown_ = 0.0f;
};

}  // namespace Rezal
