#pragma once
// Shows the debug lines (the authoring aids' overlays) while its object lives; a shipped
// scene leaves them off.
#include "engine/core/Behaviour.h"

namespace Rezal {

class DebugOverlaySwitch : public engine::Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Rezal
