#pragma once
// What the prototype weapons hit: every prototype enemy (and the test player) answers it.
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Rezal {

class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual bool IsDead() const = 0;
  // The target's identity and position for the weapons.
  virtual engine::Transform& DamageTransform() const = 0;
  virtual engine::GameObject& DamageObject() const = 0;
  virtual void TakeDamage(float damage) = 0;
  virtual void ApplyKnockback(engine::Vector3 force) = 0;
  virtual void SetStun(bool stunned) = 0;
};

// The first IDamageable among an object's components, or nullptr.
IDamageable* FindDamageable(const engine::GameObject& object);

}  // namespace Rezal
