/*
 * Holds the worm's tuning values, its running state and the calls other code makes on it. The
 * tuning sets how a surge slows, turns and rests; the state fields are rewritten by the cycle in
 * Update and by the damage, knockback and stat calls.
 */
#pragma once
// A prototype enemy that moves in decelerating surges, each in a new direction near the
// player's, rests between them and drifts under knockback.
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/Rezal/PrototypeEnemy.h"
#include "game/Rezal/IStrengthenable.h"
#include "game/Rezal/PrototypeCommon.h"

namespace engine {
class SpriteRenderer;
}

namespace Rezal {

class MonsterStateComponent;

class WormBehaviour : public PrototypeEnemy, public IStrengthenable {
 public:
  static constexpr const char* ANIM_MOVE = "Worm_Move";
  static constexpr const char* ANIM_IDLE = "Worm_Idle";
  float initialSpeed = 5.0f;
  float decelerationTime = 2.0f;
  // Falling to this speed ends a surge: with the defaults, 5 * (1 - k) reaches 1 at k = 0.8, 1.6 s
  // in.
  float speedResetThreshold = 1.0f;
  float directionChangeAngle = 30.0f;
  engine::AnimationCurve decelerationCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
  float speedResetDelay = 1.0f;
  float minScale = 0.8f;
  float maxScale = 1.2f;
  engine::Color originalColor = engine::Color::white;
  HitColourFade hit{engine::Color(1, 0, 0, 1), engine::Color::white, 0.5f};
  // Divided by 100 when the shake is requested, so 0.2 asks for 0.002.
  float deathShakeIntensity = 0.2f;
  float deathShakeDuration = 0.15f;
  float knockbackDamping = 5.0f;
  float maxHealth = 100.0f;
  engine::Ref<engine::GameObject> moveEffectTemplate;
  engine::Ref<engine::GameObject> deathEffectTemplate;

  // Health before strengthening: ApplyStrengthening multiplies it, SetStats replaces it.
  float baseMaxHealth = 100.0f;
  float currentHealth = 100.0f;
  engine::Vector3 knockbackVelocity;
  engine::Vector3 currentDirection;
  float currentSpeed = 0.0f;
  float decelerationTimer = 0.0f;
  float resetTimer = 0.0f;
  bool isWaitingForReset = false;
  int surgeCount() const { return surges_; }

  void TakeDamage(float damage) override;
  // Pushes add up here until Update moves the worm by the sum and damps it.
  void ApplyKnockback(engine::Vector3 force) override { knockbackVelocity = knockbackVelocity + force; }
  void ApplyStrengthening(float healthMultiplier, float damageMultiplier) override;
  void SetStats(float health, float damage) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StartSurge();
  void Die();

  engine::Ref<engine::SpriteRenderer> sprite_;
  engine::Ref<engine::GameObject> player_;
  engine::Ref<MonsterStateComponent> state_;
  int surges_ = 0;
};

}  // namespace Rezal
