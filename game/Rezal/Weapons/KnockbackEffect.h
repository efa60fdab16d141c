#pragma once
// A physics push kept on a hit enemy: for its duration the body moves along the direction at
// the force shaped by the falloff curve, dynamic meanwhile; then it stops, gets its own body
// kind back and the component goes.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"

namespace Rezal {

class KnockbackEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody2D> targetRigidbody;
  engine::Vector2 direction;
  float force = 0.0f;
  float duration = 0.0f;
  engine::AnimationCurve falloffCurve;
  float timer = -1.0f;  // -1 while idle

  // Starts (or restarts) the push with these values.
  void Apply(engine::Rigidbody2D& body, engine::Vector2 pushDirection, float pushForce, float pushDuration,
             const engine::AnimationCurve& curve);

 protected:
  void FixedUpdate() override;

 private:
  engine::RigidbodyType2D originalType_ = engine::RigidbodyType2D::Kinematic;
  bool isInitialized_ = false;
};

}  // namespace Rezal
