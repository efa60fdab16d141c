#pragma once
// Eases this object towards a target plus an offset after every frame's updates: each
// frame it covers the fraction smoothSpeed (held in 0..1) of the remaining distance.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace REZAL {

class CameraFollow : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vector3 offset{0.0f, 0.0f, -10.0f};
  float smoothSpeed = 0.125f;

 protected:
  void LateUpdate() override;
};

}  // namespace REZAL
