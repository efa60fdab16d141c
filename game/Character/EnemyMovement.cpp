#include "game/Character/EnemyMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace {
constexpr float kRadToDeg = 57.29577951308232f;
engine::Vector3 Turned(engine::Vector3 v, float degrees) {
  const float r = degrees / kRadToDeg;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, 0.0f};
}
// The turn about z that points the up axis along a planar heading, built from the heading
// itself: the half-way vector of up and the heading gives the quaternion, no angle needed.
engine::Quaternion Facing(engine::Vector3 heading) {
  const float w = 1.0f + heading.y, z = -heading.x;
  const float n = std::sqrt(w * w + z * z);
  // Straight down: half a turn (the way round the angle form takes).
  if (n <= 1e-6f) return {0.0f, 0.0f, -1.0f, 0.0f};
  return {0.0f, 0.0f, z / n, w / n};
}

// Signed shortest turn from a to b, in degrees.
float DeltaAngle(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}
}  // namespace

void EnemyMovement::SetIsMoving(bool moving) {
  if (isMoving_ == moving) return;
  isMoving_ = moving;
  if (onMovementChanged) onMovementChanged(moving);
}

void EnemyMovement::SetDirection(engine::Vector3 v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  currentDirection_ = len <= 1e-5f ? engine::Vector3{} : engine::Vector3{v.x / len, v.y / len, 0.0f};
}

void EnemyMovement::StopMovement() {
  currentSpeed_ = 0.0f;
  currentDirection_ = {};
  SetIsMoving(false);
}

void EnemyMovement::SetMoveable(bool b) {
  canMove = b;
  if (!b) SetIsMoving(false);
}

void EnemyMovement::SetDirectionToTarget(engine::Vector3 p, float angleOffset) {
  const engine::Vector3 from = MoveTransform().position();
  engine::Vector3 d{p.x - from.x, p.y - from.y, 0.0f};
  if (d.x == 0.0f && d.y == 0.0f) return;
  if (angleOffset != 0.0f) d = Turned(d, angleOffset);
  SetDirection(d);
}

void EnemyMovement::RotateDirection(float angle) {
  if (currentDirection_.x == 0.0f && currentDirection_.y == 0.0f) return;
  SetDirection(Turned(currentDirection_, angle));
}

void EnemyMovement::RotateTowardsMovementDirection(float rotationSpeed) {
  if (!canMove || (currentDirection_.x == 0.0f && currentDirection_.y == 0.0f)) return;
  // Looking along world forward with the up axis along the heading is a turn about z.
  const engine::Quaternion target = Facing(currentDirection_);
  engine::Transform& t = RotateTransform();
  if (rotationSpeed <= 0.0f) {
    t.SetRotation(target);
    return;
  }
  const float angle = std::atan2(currentDirection_.y, currentDirection_.x) * kRadToDeg - 90.0f;
  // The enemies turn in the plane only, so the turn is a change of the z angle.
  const float current = t.rotation().eulerAngles().z;
  const float d = DeltaAngle(current, angle);
  const float step = rotationSpeed * engine::Time::deltaTime();
  if (std::fabs(d) <= step || engine::Quaternion::Angle(t.rotation(), target) < 1e-3f) {
    t.SetRotation(target);
    return;
  }
  t.SetRotation(engine::Quaternion::Euler({0.0f, 0.0f, current + (d > 0 ? step : -step)}));
}

void EnemyMovement::RotateTowardsTarget(engine::Vector3 p, float rotationSpeed, float angleOffset) {
  if (!canMove) return;
  engine::Transform& t = RotateTransform();
  const engine::Vector3 from = t.position();
  const float dx = p.x - from.x, dy = p.y - from.y;
  if (dx == 0.0f && dy == 0.0f) return;
  const float angle = std::atan2(dy, dx) * kRadToDeg + angleOffset;
  if (rotationSpeed <= 0.0f) {
    t.SetRotation(engine::Quaternion::Euler({0.0f, 0.0f, angle}));
    return;
  }
  const float k = std::clamp(engine::Time::deltaTime() * rotationSpeed, 0.0f, 1.0f);
  const float current = t.rotation().eulerAngles().z;
  t.SetRotation(engine::Quaternion::Euler({0.0f, 0.0f, current + DeltaAngle(current, angle) * k}));
}

void EnemyMovement::OnUpdate(float deltaTime) {
  if (!canMove || currentSpeed_ <= 0.0f) {
    SetIsMoving(false);
    return;
  }
  const float sq = currentDirection_.x * currentDirection_.x + currentDirection_.y * currentDirection_.y;
  if (sq < 1e-10f) {
    SetIsMoving(false);
  } else {
    SetIsMoving(true);
    engine::Transform& t = MoveTransform();
    t.SetPosition(t.position() + currentDirection_ * (currentSpeed_ * deltaTime));
  }
  if (continuousRotationSpeed != 0.0f) {
    engine::Transform& r = RotateTransform();
    r.SetRotation(r.rotation() *
                  engine::Quaternion::Euler({0.0f, 0.0f, continuousRotationSpeed * deltaTime}));
  }
}
