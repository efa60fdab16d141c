#pragma once
// A prototype enemy that holds a band around maintainDistance from the player and shoots
// projectile templates along its facing while inside the band or too close.
#include "engine/core/Ref.h"
#include "game/Rezal/PrototypeEnemy.h"
#include "game/Rezal/PrototypeCommon.h"

namespace engine {
class SpriteRenderer;
}

namespace Rezal {

class MonsterStateComponent;

class SpybotBehaviour : public PrototypeEnemy {
 public:
  static constexpr const char* ATTACK_ANIM_TRIGGER = "Attack";
  float moveSpeed = 5.0f;
  float fireRate = 2.0f;
  float maintainDistance = 10.0f;
  float projectileSpeed = 15.0f;
  float maxHealth = 50.0f;
  float attackDamage = 25.0f;
  KeepDistanceMotion motion;
  HitColourFade hit;
  engine::Ref<engine::GameObject> projectileTemplate;
  engine::Ref<engine::GameObject> deathEffectTemplate;

  float currentHealth = 0.0f;
  bool isAttacking() const { return attacking_; }
  int shotsFired() const { return shots_; }
  float currentSpeed() const { return motion.currentSpeed; }
  // Toward the player outside the band, away inside it, 0 within half a unit of maintainDistance.
  float TargetSpeed(float dist) const;

  void TakeDamage(float damage) override;
  void SetStats(float health, float damage) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Fire();
  void Die();

  engine::Ref<engine::SpriteRenderer> sprite_;
  engine::Ref<engine::GameObject> player_;
  engine::Ref<MonsterStateComponent> state_;
  bool attacking_ = false;
  float cooldown_ = 0.0f;
  int shots_ = 0;
};

}  // namespace Rezal
