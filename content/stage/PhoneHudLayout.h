#pragma once
// The stage HUD on a phone: every widget placed about the centre of the 1280x720 layout is
// pinned instead to the screen edge or corner it sits near, kept inside the safe area, so a
// wider (or larger-preset) screen keeps the HUD at its edges; the boss gauge stretches
// between the HP panel and the earned panel. Set up on the first frame, once every mode has
// added its widgets; nothing of it runs on a desktop.
#include "engine/core/Behaviour.h"

namespace content::stagekit {

class PhoneHudLayout : public engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace content::stagekit
