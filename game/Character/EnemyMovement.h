#pragma once
// The shared mover the enemy kinds steer each frame: a speed, a unit direction in the XY
// plane and an optional continuous spin about z.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"

class EnemyMovement : public HalcyBehaviour {
 public:
  bool canMove = true;
  float continuousRotationSpeed = 0.0f;  // degrees per second about z

  float CurrentSpeed() const { return currentSpeed_; }
  engine::Vector3 CurrentDirection() const { return currentDirection_; }
  bool IsMoving() const { return isMoving_; }
  engine::Transform& MoveTransform() const { return moveTransform_ ? *moveTransform_.Get() : transform(); }
  engine::Transform& RotateTransform() const {
    return rotateTransform_ ? *rotateTransform_.Get() : transform();
  }

  void SetSpeed(float s) { currentSpeed_ = s > 0.0f ? s : 0.0f; }
  // z is ignored; a zero or tiny (x, y) gives the zero direction.
  void SetDirection(engine::Vector3 v);
  void SetMovement(float speed, engine::Vector3 direction) {
    SetSpeed(speed);
    SetDirection(direction);
  }
  void StopMovement();
  void SetMoveable(bool b);
  void SetDirectionToTarget(engine::Vector3 p, float angleOffset);
  void RotateDirection(float angle);
  void RotateTowardsMovementDirection(float rotationSpeed);
  void RotateTowardsTarget(engine::Vector3 p, float rotationSpeed, float angleOffset);
  void SetMoveTransform(engine::Transform* t) { moveTransform_ = t; }
  void SetRotateTransform(engine::Transform* t) { rotateTransform_ = t; }

 protected:
  void OnStart() override {}
  void OnUpdate(float deltaTime) override;

 private:
  void SetIsMoving(bool moving);

  // What the per-frame steering reads sits together, right after the flags above.
  bool isMoving_ = false;
  float currentSpeed_ = 0.0f;
  engine::Vector3 currentDirection_{};
  engine::Ref<engine::Transform> moveTransform_;
  engine::Ref<engine::Transform> rotateTransform_;

 public:
  // Called when the mover starts or stops; rarely set, so it comes last.
  std::function<void(bool)> onMovementChanged;
};
