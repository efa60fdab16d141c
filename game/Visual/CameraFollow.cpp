/*
 * Moves the object part of the way to its target in LateUpdate, and leaves it in place while there
 * is no target.
 */
#include "game/Visual/CameraFollow.h"

#include <algorithm>
#include <cmath>


namespace REZAL {

void CameraFollow::LateUpdate() {
  engine::Transform* goal = target.Get();
  if (!goal) return;
  engine::Transform& self = transform();
  const engine::Vector3 current = self.position();
  const engine::Vector3 desired = goal->position() + offset;
  // std::clamp would let NaN through, so a non-finite speed becomes 0 and the object holds still.
  // At 0.125, a gap of 8 closes by 1.
  const float k = std::isfinite(smoothSpeed) ? std::clamp(smoothSpeed, 0.0f, 1.0f) : 0.0f;
  self.SetPosition(current + (desired - current) * k);
}

}  // namespace REZAL
