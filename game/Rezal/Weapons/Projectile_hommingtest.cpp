/*
 * Searches until a target is found, then steers toward that one by a limited angle per frame and
 * moves forward. hasAcquiredTarget stays set after the target is dropped, which is what prevents a
 * new search.
 */
#include "game/Rezal/Weapons/Projectile_hommingtest.h"

#include <cmath>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Rezal {

void Projectile_hommingtest::Fly(float dt) {
  if (!hasAcquiredTarget) {
    homingTarget = FindHomingTarget();
    hasAcquiredTarget = homingTarget.Get() != nullptr;
  }
  // A target that is switched off but not destroyed still has a live reference, so it is dropped
  // here.
  if (engine::Transform* t = homingTarget.Get(); t && !engine::ActiveInHierarchy(t->gameObject()))
    homingTarget.Reset();
  HomingMove(dt);
}

void Projectile_hommingtest::HomingMove(float dt) {
  if (engine::Transform* target = homingTarget.Get()) {
    const float distance = engine::Vector3::Distance(transform().position(), target->position());
    // At distance 1.5 of 3 the factor is 0.5, so the turn rate falls from 180 to 90 degrees per
    // second. A weakening distance of zero never reaches the division.
    const float factor = distance < homingWeakeningDistance
                             ? engine::Mathf::Clamp01(distance / homingWeakeningDistance)
                             : 1.0f;
    const float aim = AimAngle(transform().position(), target->position());
    const float z = transform().eulerAngles().z;
    const float delta = engine::Mathf::DeltaAngle(z, aim);
    const float step = factor * maxRotationSpeed * dt;
    // Takes the aim exactly when it is within one step, which avoids swinging past it. With a step
    // of 1.8, a difference of 10 turns by 1.8.
    const float turned = std::fabs(delta) <= step ? aim : z + std::copysign(step, delta);
    transform().SetRotation(engine::Quaternion::Euler(0, 0, turned));
  }
  MoveForward(dt);
}

}  // namespace Rezal
