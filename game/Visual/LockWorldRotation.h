#pragma once
// Keeps its object unrotated in the world whatever its parents do.
#include "engine/core/Behaviour.h"

namespace REZAL {

class LockWorldRotation : public engine::Behaviour {
 protected:
  void LateUpdate() override;
};

}  // namespace REZAL
