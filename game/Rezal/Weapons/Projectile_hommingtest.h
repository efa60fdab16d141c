#pragma once
// The second homing shot: it locks on to the first enemy it finds and never searches again,
// turns at a capped rate that weakens as it closes in, and flies straight once its target is
// gone.
#include "game/Rezal/Weapons/ProjectileBase.h"

namespace Rezal {

class Projectile_hommingtest : public ProjectileBase {
 public:
  float maxRotationSpeed = 180.0f;  // degrees per second
  float homingWeakeningDistance = 3.0f;
  bool hasAcquiredTarget = false;

  void HomingMove(float dt);

 protected:
  void Fly(float dt) override;
};

}  // namespace Rezal
