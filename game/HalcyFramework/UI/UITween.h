#pragma once
// Base of the tween components of UI elements. Runs on real time by default, so screens
// keep their pace whatever the game speed; members take their targets at creation.
#include "game/HalcyFramework/UI/TweenComponent.h"

class UITween : public TweenComponent {
 protected:
  UITween() { ignoreTimeScale = true; }
};
