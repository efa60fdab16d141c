#pragma once
// One prototype explosion: it charges (a wait indicator grows), then bursts several times;
// each burst spins its art, shakes the camera and damages every enemy in its area with a
// falloff toward the rim, pushing those with a physics body away.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine

namespace Rezal {

// The numbers an explosion attack hands to its explosion.
struct ExplosionSettings {
  float damage = 10.0f;
  float area = 3.0f;  // diameter of the burst and scale of its art
  float knockback = 5.0f;
  float knockbackDuration = 0.5f;
  engine::AnimationCurve knockbackFalloffCurve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
  float prepTime = 1.0f;
  int extraExplosions = 2;
  float extraExplosionInterval = 0.5f;
  float damageFalloff = 0.5f;
  bool useShake = true;
  float shakeDuration = 0.2f;
  float shakeIntensity = 1.0f;
  bool isShakePriority = false;
  bool useShakeCurve = false;
  engine::AnimationCurve shakeIntensityCurve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
};

class ExplosionInstance : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> animationRoot;
  engine::Ref<engine::Transform> scaler;
  engine::Ref<engine::Collider2D> areaCollider;
  engine::Ref<engine::Transform> explosionWaitIndicator;
  engine::Ref<engine::GameObject> explosionEffectPrefab;
  engine::Ref<engine::Transform> effectAnchor;
  bool useRotationAnim = true;
  float rotationDuration = 0.5f;
  engine::AnimationCurve rotationCurve = engine::AnimationCurve::Linear(0, 0, 1, 360);
  std::string enemyTag = "Enemy";
  ExplosionSettings settings;
  bool isExploding = false;
  int burstCount() const { return bursts_; }

  void Initialize(const ExplosionSettings& values);
  // Ignored while a sequence runs.
  void StartExplosion();
  void TriggerExplosion();
  void ProcessHit(engine::GameObject& enemy);
  // The damage at a distance from the centre.
  float DamageAt(float distance) const;

 private:
  engine::Routine Sequence();
  engine::Routine Spin();

  engine::RoutineHandle spin_;
  int bursts_ = 0;
};

}  // namespace Rezal
