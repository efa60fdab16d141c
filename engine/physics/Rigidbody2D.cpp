#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

Vector2 Rigidbody2D::position() const {
  const Vector3 p = transform().position();
  return {p.x, p.y};
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Current().AddBody(*this); }

void Rigidbody2D::OnDisable() {
  if (registered_) PhysicsWorld2D::Current().RemoveBody(*this);
}

}  // namespace engine
