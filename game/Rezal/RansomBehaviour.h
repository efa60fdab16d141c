#pragma once
// A prototype enemy that keeps its distance from the player and, once within range, latches a
// line onto it and drains it at a steady rate.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/Rezal/IDamageable.h"
#include "game/Rezal/IMonsterStats.h"
#include "game/Rezal/PrototypeCommon.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

namespace Rezal {

class MonsterStateComponent;

class RansomBehaviour : public engine::Behaviour, public IDamageable, public IMonsterStats {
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
  bool isStunned() const { return stunned_; }
  float currentSpeed() const { return motion.currentSpeed; }
  // Target speed for a distance: toward the player above maintainDistance, away below.
  float TargetSpeed(float dist) const;

  bool IsDead() const override { return dead_; }
  engine::Transform& DamageTransform() const override;
  engine::GameObject& DamageObject() const override;
  void TakeDamage(float damage) override;
  void ApplyKnockback(engine::Vector3 /*force*/) override {}
  void SetStun(bool stunned) override { stunned_ = stunned; }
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
  bool dead_ = false;
  bool stunned_ = false;
  bool latched_ = false;
  float cooldown_ = 0.0f;
};

}  // namespace Rezal
