#include "game/Rezal/Weapons/Projectile.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Rezal {

void Projectile::Fly(float dt) {
  homingTarget = FindHomingTarget();
  HomingMove(dt);
}

void Projectile::HomingMove(float dt) {
  if (engine::Transform* target = homingTarget.Get()) {
    // About z alone a spherical blend is the blend of the z angle.
    const float aim = AimAngle(transform().position(), target->position());
    const float z = engine::Mathf::LerpAngle(transform().eulerAngles().z, aim, std::min(1.0f, homingStrength * dt));
    transform().SetRotation(engine::Quaternion::Euler(0, 0, z));
  }
  MoveForward(dt);
}

}  // namespace Rezal
