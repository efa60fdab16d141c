/*
 * Moves the shooter within a distance band and flies its shots. Fire asks projectileTemplate for a
 * shot, then gives it the direction, speed and damage; from there the shot moves itself until its
 * lifetime, the outer bounds or a player hit releases it. The template has to be set before
 * anything can be fired.
 */
#include "game/Character/Enemy/SpybotCharacterBehaviour.h"

#include <cmath>

#include "engine/core/ObjectCalls.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Log.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/Enemy/KindMath.h"
#include "game/Character/EnemyManager.h"

void SpybotProjectileBehaviour::Initialize(engine::Vector3 dir, float projectileSpeed) {
  speed = projectileSpeed;
  direction = kind::Normalized(dir);
  // atan2 measures from +X while the shot points along its local up, hence the 90 degrees:
  // direction (0, 1) gives rotation 0. A zero direction leaves the rotation alone.
  if (direction.x != 0 || direction.y != 0)
    transform().SetRotation(
        engine::Quaternion::Euler({0, 0, std::atan2(direction.y, direction.x) * 57.29578f - 90.0f}));
}

void SpybotProjectileBehaviour::OnStart() {
  // Without a direction the shot would hang in place until its lifetime ran out, so it flies up
  // instead.
  if (direction.x == 0 && direction.y == 0) direction = {0, 1, 0};
}

void SpybotProjectileBehaviour::OnUpdate(float deltaTime) {
  if (hasCollided) return;
  transform().SetPosition(transform().position() + direction * (speed * deltaTime));
  elapsedTime += deltaTime;
  if (elapsedTime >= lifeTime) {
    ReleaseObject();
    // Returning here keeps the bounds check from releasing the same shot again.
    return;
  }
  if (EnemyManager* manager = EnemyManager::Current()) {
    const engine::Vector2 b = manager->GetOuterBounds();
    const engine::Vector3 p = transform().position(), c = manager->transform().position();
    // Bounds are full sizes centred on the manager: a width of 20 with padding 2 allows 12 units
    // to either side.
    if (std::fabs(p.x - c.x) > b.x * 0.5f + boundaryPadding ||
        std::fabs(p.y - c.y) > b.y * 0.5f + boundaryPadding)
      ReleaseObject();
  }
}

void SpybotProjectileBehaviour::OnTriggerEnter2D(const engine::TriggerEvent2D& event) {
  engine::Collider2D* other = event.other();
  if (hasCollided || !other ||
      engine::LayerOf(other->gameObject()) != engine::LayerMask::NameToLayer("PlayerBody"))
    return;
  auto* body = other->GetComponent<CollisionTriggerBody>();
  if (!body || body->characterType != Enum_CharacterType::Player) return;
  if (BaseCharacterBehaviour* owner = body->OwnerCharacter()) owner->TakeDamage(damage);
  // Blocks further movement and damage if more callbacks arrive after the hit.
  hasCollided = true;
  ReleaseObject();
}

void SpybotCharacterBehaviour::InitStatus() {
  ReadTuning({&moveSpeed, &fireRate, &maintainDistance, &projectileSpeed, &accelerationRate, &rotationSpeed});
  EnemyCharacterBehaviour::InitStatus();
}

void SpybotCharacterBehaviour::OnUpdate(float deltaTime) {
  EnemyMovement& m = Movement();
  if (!KindPreamble(m)) return;
  const engine::Vector3 offset = kind::Planar(transform().position(), playerTransform->position());
  const float d = kind::Length(offset);
  float desired = 0;
  // With maintainDistance 4, it approaches without firing beyond 4.5, holds and fires from 3.5 to
  // 4.5, and retreats while firing below 3.5.
  if (d > maintainDistance + 0.5f) {
    desired = moveSpeed;
    isAttacking = false;
  } else {
    desired = d < maintainDistance - 0.5f ? -moveSpeed : 0.0f;
    isAttacking = true;
  }
  ApproachAlong(m, offset, desired, accelerationRate, deltaTime);
  if (d > 0) m.RotateTowardsTarget(playerTransform->position(), rotationSpeed, -90);
  // Shock freezes the cooldown and the shots at this point; the steering above has already run.
  if (isAttacking && !IsAbnormal(Enum_Abnormal::Shock)) {
    fireCooldown -= deltaTime;
    if (fireCooldown <= 0) {
      Fire();
      // Reset even when Fire made no shot, so a missing template logs once per firing interval,
      // not on each frame.
      fireCooldown = 1.0f / fireRate;
    }
  }
}

void SpybotCharacterBehaviour::Fire() {
  if (!projectileTemplate) {
    engine::Log::Error("SpybotCharacterBehaviour: projectileTemplate is not set");
    return;
  }
  PlayAudio(Enum_EnemyEvent::Spybot_Shot, 1.0f);
  SpybotProjectileBehaviour* shot = projectileTemplate(transform().position());
  if (!shot) return;
  ++shots;
  // The shot follows the direction the body faces, not the exact line to the player, so a turn
  // still in progress can make it miss.
  shot->Initialize(Movement().RotateTransform().rotation() * engine::Vector3{0, 1, 0}, projectileSpeed);
  // Through single precision, as the shot keeps it: beyond that range it becomes infinite.
  shot->damage = BigDouble(static_cast<double>(GetFinalDamage().ToFloat()));
}

void SpybotCharacterBehaviour::Die(bool takeCall) {
  if (!isDead) Movement().SetMoveable(false);
  EnemyCharacterBehaviour::Die(takeCall);
}
