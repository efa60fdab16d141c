#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

Vector2 Rigidbody2D::position() const {
  const Vector3 p = transform().position();
  return {p.x, p.y};
}

Rigidbody2D::~Rigidbody2D() {
  // Torn down without hooks (the engine going away): leave the world quietly.
  if (auto w = world_.lock()) w->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
  auto w = PhysicsWorld2D::CurrentShared();
  world_ = w;
  w->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (auto w = world_.lock()) w->RemoveBody(*this);
}

}  // namespace engine
