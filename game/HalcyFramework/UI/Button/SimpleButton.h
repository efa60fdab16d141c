#pragma once
// The plain button of the screens: the button base with nothing added.
#include "game/HalcyFramework/UI/Button/ButtonBaseBehaviour.h"

class SimpleButton : public ButtonBaseBehaviour {
 protected:
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
};
