/*
 * Builds an explosion from the prefab, hands it the attack's numbers and triggers it on a timer.
 * SwitchOn makes the tracked child, Update counts time and calls StartExplosion on it, and
 * OnDisable destroys it, so switching the attack on again builds a new child. SpawnExplosion
 * shares the building step but leaves its result unparented and untracked, so neither Update nor
 * OnDisable reaches it.
 */
#include "game/Rezal/Weapons/ExplosionAttack.h"

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "game/Rezal/Weapons/ExplosionInstance.h"

namespace Rezal {

ExplosionInstance* ExplosionAttack::Create() {
  if (!explosionPrefab.Get()) {
    engine::Log::Warning("[ExplosionAttack] 폭발 프리팹(Explosion Prefab)이 할당되지 않았습니다.");
    return nullptr;
  }
  engine::GameObject* made = engine::Instantiate(explosionPrefab, transform().position(), engine::Quaternion::identity);
  if (!made) return nullptr;
  auto* instance = engine::FindComponent<ExplosionInstance>(*made);
  if (!instance) {
    engine::Log::Warning("[ExplosionAttack] 폭발 프리팹에 ExplosionInstance 컴포넌트가 없습니다.");
    engine::Destroy(made);
    return nullptr;
  }
  // The numbers are taken once, at creation. A field changed later reaches the child only when it
  // is built again by disabling and enabling the attack.
  ExplosionSettings s;
  s.damage = damage;
  s.area = area;
  s.knockback = knockback;
  s.knockbackDuration = knockbackDuration;
  s.knockbackFalloffCurve = knockbackFalloffCurve;
  s.prepTime = value_01_prep_time;
  s.extraExplosions = value_02_extra_explosions;
  s.extraExplosionInterval = value_03_extra_explosion_interval;
  s.damageFalloff = value_04_damage_falloff;
  s.useShake = useShake;
  s.shakeDuration = shakeDuration;
  s.shakeIntensity = shakeIntensity;
  s.isShakePriority = isShakePriority;
  s.useShakeCurve = useShakeCurve;
  s.shakeIntensityCurve = shakeIntensityCurve;
  instance->Initialize(s);
  return instance;
}

// The first switch-on waits for the first frame: a template sets the settings after adding
// the component, and OnEnable runs as it is added.
void ExplosionAttack::Start() { SwitchOn(); }

void ExplosionAttack::OnEnable() {
  if (HasStarted()) SwitchOn();
}

void ExplosionAttack::SwitchOn() {
  // Keeps a second call from building another child while the first one lives.
  if (created_.Get()) return;
  if (ExplosionInstance* made = Create()) {
    made->transform().SetParent(&transform(), true);
    created_ = &made->gameObject();
    instance_ = made;
  }
}

void ExplosionAttack::OnDisable() {
  engine::Destroy(created_.Get());
  created_.Reset();
  instance_.Reset();
}

void ExplosionAttack::Update() {
  ExplosionInstance* explosion = instance_.Get();
  // A rate of zero or less stops the timer, and also keeps the division below from seeing zero.
  if (!explosion || atk_speed <= 0.0f) return;
  attackTimer += engine::Time::deltaTime();
  const float period = 1.0f / atk_speed;
  if (attackTimer >= period) {
    // Subtracting the period keeps the overshoot, so the average rate holds: at atk_speed 2 the
    // period is 0.5, and a timer of 0.52 goes on from 0.02.
    attackTimer -= period;
    explosion->StartExplosion();
  }
}

ExplosionInstance* ExplosionAttack::instance() const { return instance_.Get(); }

ExplosionInstance* ExplosionAttack::SpawnExplosion() { return Create(); }

}  // namespace Rezal
