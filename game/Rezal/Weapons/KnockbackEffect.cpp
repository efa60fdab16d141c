/*
 * Apply stores a push and makes the body dynamic, then FixedUpdate sets the body's velocity on
 * each physics step until the time is up. The timer doubles as the state: zero or more means
 * pushing, negative means idle.
 */
#include "game/Rezal/Weapons/KnockbackEffect.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace Rezal {

void KnockbackEffect::Apply(engine::Rigidbody2D& body, engine::Vector2 pushDirection, float pushForce,
                            float pushDuration, const engine::AnimationCurve& curve) {
  // Only the first push remembers the body's kind: a later one finds it already dynamic.
  if (!isInitialized_) {
    originalType_ = body.bodyType();
    isInitialized_ = true;
  }
  targetRigidbody = &body;
  falloffCurve = curve;
  direction = pushDirection;
  force = pushForce;
  duration = pushDuration;
  timer = 0.0f;
  body.SetBodyType(engine::RigidbodyType2D::Dynamic);
}

void KnockbackEffect::FixedUpdate() {
  engine::Rigidbody2D* body = targetRigidbody.Get();
  if (timer < 0.0f || !body) return;
  timer += engine::Time::fixedDeltaTime();
  if (timer < duration) {
    // The velocity is overwritten, not added to, so other motion is replaced during the push. With
    // force 5 and a curve value of 0.5 the speed is 2.5.
    body->SetVelocity(direction * (force * falloffCurve.Evaluate(timer / duration)));
    return;
  }
  body->SetVelocity({0, 0});
  body->SetBodyType(originalType_);
  timer = -1.0f;
  engine::Destroy(this);
}

}  // namespace Rezal
