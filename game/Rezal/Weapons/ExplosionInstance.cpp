/*
 * Runs an explosion as a routine: StartExplosion launches Sequence, which waits out the charge and
 * then calls TriggerExplosion for the first burst and each extra one. A burst restarts the spin,
 * asks for a shake, spawns the effect and passes the tagged colliders in the area to ProcessHit,
 * which deals damage and adds a push. Initialize must come first, because it sets both the numbers
 * and the scale of the area.
 */
#include "game/Rezal/Weapons/ExplosionInstance.h"

#include <vector>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Rezal/CameraShaker.h"
#include "game/Rezal/Weapons/KnockbackEffect.h"
#include "game/Rezal/Weapons/WeaponEffects.h"

namespace Rezal {

void ExplosionInstance::Initialize(const ExplosionSettings& values) {
  settings = values;
  if (engine::Transform* s = scaler.Get()) s->SetLocalScale({settings.area, settings.area, settings.area});
  // Comes after the scaling, so that the shape is switched off and on with its new size already
  // set.
  ResyncShape(areaCollider.Get());
}

void ExplosionInstance::StartExplosion() {
  if (isExploding) return;
  isExploding = true;
  StartRoutine(Sequence());
}

engine::Routine ExplosionInstance::Sequence() {
  if (explosionWaitIndicator.Get()) {
    engine::SetActive(explosionWaitIndicator->gameObject(), true);
    explosionWaitIndicator->SetLocalScale(engine::Vector3::zero);
    float timer = 0.0f;
    // The indicator is fetched again after each wait because it can be destroyed while the routine
    // sleeps. A prepTime of zero skips the loop and bursts at once.
    while (timer < settings.prepTime) {
      co_await engine::WaitForNextFrame();
      timer += engine::Time::deltaTime();
      if (engine::Transform* w = explosionWaitIndicator.Get()) {
        // The settings can be replaced during the wait, so prepTime is tested again before the
        // division.
        const float s = settings.prepTime > 0.0f ? timer / settings.prepTime : 1.0f;
        w->SetLocalScale({s, s, s});
      }
    }
    if (engine::Transform* w = explosionWaitIndicator.Get()) {
      w->SetLocalScale(engine::Vector3::one);
      engine::SetActive(w->gameObject(), false);
    }
  } else {
    co_await engine::WaitForSeconds(settings.prepTime);
  }
  TriggerExplosion();
  // The extras come on top of the first burst: with the defaults, three bursts at about 1.0, 1.5
  // and 2.0 seconds after the start.
  for (int i = 0; i < settings.extraExplosions; ++i) {
    co_await engine::WaitForSeconds(settings.extraExplosionInterval);
    TriggerExplosion();
  }
  isExploding = false;
}

// Turns the art along the curve in a random direction, reading the curve at 0 to 1 of the
// duration. With the default curve, halfway through gives 180 degrees one way or the other. A zero
// duration skips the loop, and the last line still leaves the art unrotated.
engine::Routine ExplosionInstance::Spin() {
  const float sign = engine::Random::Value() > 0.5f ? 1.0f : -1.0f;
  float timer = 0.0f;
  while (timer < rotationDuration) {
    if (engine::Transform* root = animationRoot.Get())
      root->SetLocalRotation(engine::Quaternion::Euler(0, 0, rotationCurve.Evaluate(timer / rotationDuration) * sign));
    co_await engine::WaitForNextFrame();
    timer += engine::Time::deltaTime();
  }
  if (engine::Transform* root = animationRoot.Get()) root->SetLocalRotation(engine::Quaternion::identity);
}

void ExplosionInstance::TriggerExplosion() {
  ++bursts_;
  if (useRotationAnim && animationRoot.Get()) {
    // A spin still running from the burst before is stopped first, or two routines would write the
    // same rotation each frame.
    StopRoutine(spin_);
    spin_ = StartRoutine(Spin());
  }
  if (settings.useShake)
    if (CameraShaker* shaker = CameraShaker::Instance())
      shaker->RequestShake(settings.shakeDuration, settings.shakeIntensity, settings.isShakePriority,
                           settings.useShakeCurve ? std::optional(settings.shakeIntensityCurve) : std::nullopt);
  if (explosionEffectPrefab.Get()) {
    const engine::Transform& anchor = effectAnchor.Get() ? *effectAnchor.Get() : transform();
    // The effect is spawned without a parent, so it takes the anchor's world scale explicitly.
    if (engine::GameObject* fx = SpawnEffect(explosionEffectPrefab, anchor.position(), anchor.rotation()))
      engine::TransformOf(*fx).SetLocalScale(anchor.lossyScale());
  }
  engine::Collider2D* area = areaCollider.Get();
  if (!area) {
    engine::Log::Error("[ExplosionInstance] 폭발 범위 콜라이더(Area Collider)가 할당되지 않았습니다.");
    return;
  }
  // The list holds references, so a collider destroyed by an earlier hit in the same burst reads
  // as null and is skipped.
  std::vector<engine::Ref<engine::Collider2D>> hits;
  area->Overlap(engine::ContactFilter2D::NoFilter(), hits);
  for (const auto& h : hits)
    if (engine::Collider2D* c = h.Get(); c && c->CompareTag(enemyTag)) ProcessHit(c->gameObject());
}

// Falls in a straight line from full damage at the centre to damage * (1 - damageFalloff) at the
// rim, which is half of area. With the defaults the rim is 1.5, so distance 0.75 gives 7.5 and
// anything from 1.5 outward gives 5. A zero area counts every distance as the rim.
float ExplosionInstance::DamageAt(float distance) const {
  const float rim = settings.area * 0.5f;
  const float t = rim > 0.0f ? engine::Mathf::Clamp01(distance / rim) : 1.0f;
  return settings.damage * (1.0f - settings.damageFalloff * t);
}

void ExplosionInstance::ProcessHit(engine::GameObject& enemy) {
  const engine::Vector3 from = transform().position();
  const engine::Vector3 to = engine::TransformOf(enemy).position() - from;
  SendTakeDamage(enemy, DamageAt(to.magnitude()));
  auto* body = engine::FindComponent<engine::Rigidbody2D>(enemy);
  if (!body) return;
  auto* push = engine::FindComponent<KnockbackEffect>(enemy);
  // A push that has ended may still be attached while it waits for destruction. Reusing it would
  // lose the new push along with it, so a new component is added.
  if (!push || push->IsPendingDestroy()) push = &engine::AddComponentTo<KnockbackEffect>(enemy);
  // An enemy exactly at the centre has no direction away from it, so it gets a zero direction and
  // is held still for the push.
  const engine::Vector3 dir = to.sqrMagnitude() > 0.0f ? to.normalized() : engine::Vector3::zero;
  push->Apply(*body, {dir.x, dir.y}, settings.knockback, settings.knockbackDuration, settings.knockbackFalloffCurve);
}

}  // namespace Rezal
