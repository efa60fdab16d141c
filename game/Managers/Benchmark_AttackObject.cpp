/*
 * Runs one area attack from telegraph to removal. Initialize must come first: it sizes the bar,
 * empties the fill and starts the warning, and OnUpdate does nothing until then. OnUpdate grows
 * the fill until the wait is over, calls Hit once, and from then on just counts the remaining
 * lifetime before destroying the object.
 */
#include "game/Managers/Benchmark_AttackObject.h"

#include <algorithm>
#include <vector>

#include "engine/core/ObjectCalls.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/Physics2D.h"
#include "game/Character/PlayerCharacterBehaviour.h"

void Benchmark_AttackObject::Initialize(const BigDouble& attackDamage, float attackRange,
                                        float attackWaitTime) {
  damage = attackDamage;
  range = attackRange;
  waitTime = attackWaitTime;
  // The bar's length is its x scale; the box collider follows it.
  engine::Vector3 s = transform().localScale();
  s.x = range;
  transform().SetLocalScale(s);
  if (engine::Transform* fill = fillTransform.Get()) {
    // The full scale is saved before x is set to 0, since OnUpdate and Hit scale the fill from it.
    fillScale_ = fill->localScale();
    fill->SetLocalScale({0, fillScale_.y, fillScale_.z});
  }
  if (engine::GameObject* flash = hitFlash.Get()) engine::SetActive(*flash, false);
  isInitialized = true;
  // With no wait the hit lands inside Initialize and no warning sound is played.
  if (waitTime <= 0) {
    Hit();
    return;
  }
  if (warningSound)
    if (Velkor::SoundManager* sound = Velkor::SoundManager::instance())
      sound->PlaySFX(warningSound, 0.6f, startPitch);
}

void Benchmark_AttackObject::OnUpdate(float deltaTime) {
  if (!isInitialized) return;
  if (hit_) {
    afterHit_ += deltaTime;
    if (afterHit_ >= afterHitLifetime) OnExplosionAnimationEnd();
    return;
  }
  elapsed_ += deltaTime;
  // With a wait of 2 seconds, 0.5 elapsed gives t = 0.25, a quarter of the bar. The test on
  // waitTime avoids a division by zero.
  const float t = waitTime > 0 ? std::clamp(elapsed_ / waitTime, 0.0f, 1.0f) : 1.0f;
  if (engine::Transform* fill = fillTransform.Get())
    fill->SetLocalScale({fillScale_.x * t, fillScale_.y, fillScale_.z});
  if (elapsed_ >= waitTime) Hit();
}

void Benchmark_AttackObject::Hit() {
  // Set first, so OnUpdate takes the after-hit branch from now on and the damage is not repeated.
  hit_ = true;
  if (engine::Transform* fill = fillTransform.Get()) fill->SetLocalScale(fillScale_);
  if (engine::GameObject* flash = hitFlash.Get()) engine::SetActive(*flash, true);
  if (explosionSound)
    if (Velkor::SoundManager* sound = Velkor::SoundManager::instance()) sound->PlaySFX(explosionSound);
  const engine::BoxCollider2D* box = GetComponent<engine::BoxCollider2D>();
  // Without a box collider nothing is damaged, but the flash and sound have run and the lifetime
  // still counts.
  if (!box) return;
  const engine::Vector3 p = transform().position();
  const engine::Vector3 scale = transform().lossyScale();
  std::vector<engine::Ref<engine::Collider2D>> results;
  // The query box is the collider's size times the world scale, so a size of 1 under a world x
  // scale of 6 tests a width of 6, turned by the object's z angle.
  engine::Physics2D::OverlapBox({p.x, p.y}, {box->size().x * scale.x, box->size().y * scale.y},
                                transform().eulerAngles().z, engine::ContactFilter2D::NoFilter(), results);
  for (const auto& ref : results) {
    engine::Collider2D* c = ref.Get();
    if (!c || !c->CompareTag("Player")) continue;
    // One attack hurts the player once, however many of its colliders lie inside.
    if (auto* player = c->GetComponentInParent<PlayerCharacterBehaviour>()) player->TakeDamage(damage);
    break;
  }
}

void Benchmark_AttackObject::OnExplosionAnimationEnd() { engine::Destroy(&gameObject()); }
