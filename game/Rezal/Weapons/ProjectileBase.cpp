/*
 * Ages the shot, moves it and handles its hits. Update first checks lifetime and distance, then
 * hands the frame to the derived Fly or moves straight ahead, while trigger events deal damage on
 * their own path. Both paths share gone_, which silences the shot once its destruction has been
 * asked for.
 */
#include "game/Rezal/Weapons/ProjectileBase.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/Rezal/IDamageable.h"
#include "game/Rezal/Weapons/WeaponEffects.h"

namespace Rezal {

void ProjectileBase::Start() {
  startPosition = transform().position();
  currentLifeTime = 0.0f;
}

void ProjectileBase::Update() {
  if (gone_) return;
  const float dt = engine::Time::deltaTime();
  currentLifeTime += dt;
  // Distance is measured in a straight line from the start point, not along the path, so a shot
  // that curves back can fly further than maxDistance in total.
  if (currentLifeTime >= lifeTime ||
      engine::Vector3::Distance(transform().position(), startPosition) >= maxDistance) {
    DestroyProjectile();
    return;
  }
  if (useHoming) Fly(dt);
  else MoveForward(dt);
}

void ProjectileBase::MoveForward(float dt) {
  transform().SetPosition(transform().position() + transform().rotation() * engine::Vector3::up * (speed * dt));
}

// Subtracts 90 because atan2 measures from the x axis while the shot flies along its local up. A
// target straight to the right gives 0 - 90 = -90, and one straight above gives 0.
float ProjectileBase::AimAngle(engine::Vector3 from, engine::Vector3 to) {
  const engine::Vector3 d = to - from;
  return std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - 90.0f;
}

engine::Transform* ProjectileBase::FindHomingTarget() const {
  // The buffer is shared by the shots on a thread to avoid an allocation per search, so its
  // contents mean nothing after the call.
  static thread_local std::vector<engine::Ref<engine::Collider2D>> hits;
  const engine::Vector3 here = transform().position();
  engine::Physics2D::OverlapCircle({here.x, here.y}, homingRange, engine::ContactFilter2D::NoFilter(), hits);
  engine::Transform* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& ref : hits) {
    engine::Collider2D* c = ref.Get();
    if (!c || !c->CompareTag(enemyTag)) continue;
    // Ranks by the distance to the collider's node, not to its edge. On a tie the first one found
    // stays.
    const float d = engine::Vector3::Distance(here, c->transform().position());
    if (d < bestDistance) {
      bestDistance = d;
      best = &c->transform();
    }
  }
  return best;
}

void ProjectileBase::DestroyProjectile() {
  gone_ = true;
  engine::Destroy(&gameObject());
}

void ProjectileBase::OnTriggerEnter2D(const engine::TriggerEvent2D& event) {
  if (gone_) return;
  engine::Collider2D* other = event.other();
  engine::Rigidbody2D* body = other ? other->attachedRigidbody() : nullptr;
  // The tag is read from the rigidbody's object, not from the collider that was touched, and a
  // collider without a body is ignored.
  if (!body || !body->CompareTag(enemyTag)) return;
  IDamageable* target = FindDamageable(body->gameObject());
  if (!target || target->IsDead()) return;
  target->TakeDamage(damage);
  const engine::Vector3 here = transform().position();
  PlayOneShot(hitSound, here, "OneShotAudio");
  SpawnEffect(hitEffectPrefab, here);
  // The count is of enemies passed through before the last hit: a pierceCount of 2 lets the shot
  // hit three times.
  if (pierceCount <= 0) DestroyProjectile();
  else --pierceCount;
}

}  // namespace Rezal
