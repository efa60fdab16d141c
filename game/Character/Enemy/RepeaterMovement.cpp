/*
 * Advances an angle by elapsed time and places the object on a circle around the target's current
 * position, keeping its own z.
 */
#include "game/Character/Enemy/RepeaterMovement.h"

#include <cmath>

void RepeaterMovement::SetTarget(engine::Transform* t) {
  target = t;
  if (!t) return;
  currentAngle = 1.5707964f;
  Place();
}

void RepeaterMovement::Place() {
  const engine::Vector3 c = target->position();
  const float z = transform().position().z;
  transform().SetPosition(
      {c.x + std::cos(currentAngle) * orbitRadius, c.y + std::sin(currentAngle) * orbitRadius, z});
}

void RepeaterMovement::OnUpdate(float deltaTime) {
  if (!target) return;
  // Converts degrees to radians; the defaults give one turn per second.
  const float step = orbitBaseSpeed * orbitSpeedRate * 0.017453292f * deltaTime;
  currentAngle += orbitClockwise ? -step : step;
  constexpr float kTwoPi = 6.2831855f;
  currentAngle = std::fmod(currentAngle, kTwoPi);
  // fmod keeps the sign, so a clockwise angle needs lifting back above zero.
  if (currentAngle < 0) currentAngle += kTwoPi;
  Place();
}
