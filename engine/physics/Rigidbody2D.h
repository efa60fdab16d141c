#pragma once
// A physics body: carries the colliders on its object and below. Static bodies never
// move; kinematic and dynamic ones move by their velocity (no gravity, no rotation) and
// by MovePosition, once per physics step, and write the result to the transform. A
// dynamic body's solid colliders are also pushed out of the solid colliders they
// overlap on colliding layers (one separation pass per step, no bounce, no friction).
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Collider2D;
class PhysicsWorld2D;

class Rigidbody2D : public Behaviour {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;
  Rigidbody2D(const Rigidbody2D&) = delete;
  Rigidbody2D& operator=(const Rigidbody2D&) = delete;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type) { bodyType_ = type; }
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  // Kept for callers that set it; the world has no gravity.
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float g) { gravityScale_ = g; }
  // Moves the body to p at the next physics step (instead of its velocity step).
  void MovePosition(Vector2 p) { pendingMove_ = p; }
  Vector2 position() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  Vector2 velocity_;
  float gravityScale_ = 1.0f;
  std::optional<Vector2> pendingMove_;
  std::weak_ptr<PhysicsWorld2D> world_;
  bool registered_ = false;
  bool movedThisStep_ = false;
  // The colliders it carries, gathered afresh at the start of every step.
  std::vector<Collider2D*> attached_;
};

}  // namespace engine
