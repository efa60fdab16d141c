#pragma once
// The prototype homing shot: each frame it looks for the nearest enemy in range and blends
// its heading toward it by a fixed fraction per second.
#include "game/Rezal/Weapons/ProjectileBase.h"

namespace Rezal {

class Projectile : public ProjectileBase {
 public:
  float homingStrength = 5.0f;  // turn fraction per second

  void HomingMove(float dt);

 protected:
  void Fly(float dt) override;
};

}  // namespace Rezal
