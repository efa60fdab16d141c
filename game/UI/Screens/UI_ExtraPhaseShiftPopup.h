#pragma once
// The banner shown while an extra-stage phase's opening wait runs; the stage controller
// closes it when the wait ends.
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"

class UI_ExtraPhaseShiftPopup : public PopupBaseBehaviour {
 protected:
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
};
