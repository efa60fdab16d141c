#pragma once
// The prototype explosion attack: keeps one explosion as a child and sets it off at a steady
// rate; a trigger that comes while the explosion still runs is lost.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

namespace engine {
class GameObject;
}

namespace Rezal {

class ExplosionInstance;

class ExplosionAttack : public engine::Behaviour {
 public:
  float atk_speed = 1.0f;  // detonations per second
  float area = 3.0f;
  float damage = 10.0f;
  float knockback = 5.0f;
  float knockbackDuration = 0.5f;
  engine::AnimationCurve knockbackFalloffCurve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
  engine::Ref<engine::GameObject> explosionPrefab;  // carries an ExplosionInstance
  float value_01_prep_time = 1.0f;
  int value_02_extra_explosions = 2;
  float value_03_extra_explosion_interval = 0.5f;
  float value_04_damage_falloff = 0.5f;
  bool useShake = true;
  float shakeDuration = 0.2f;
  float shakeIntensity = 1.0f;
  bool isShakePriority = false;
  bool useShakeCurve = false;
  engine::AnimationCurve shakeIntensityCurve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);

  float attackTimer = 0.0f;
  ExplosionInstance* instance() const;

  // A further, free-standing explosion at the attack's position, set up but not started.
  ExplosionInstance* SpawnExplosion();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  ExplosionInstance* Create();
  void SwitchOn();

  engine::Ref<engine::GameObject> created_;
  engine::Ref<ExplosionInstance> instance_;
};

}  // namespace Rezal
