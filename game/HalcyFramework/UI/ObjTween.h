#pragma once
// Base of the tween components of scene objects (ObjTweenScale). Runs on the scaled game
// time unless ignoreTimeScale is set; awakeInit shows the start value from creation on.
#include "game/HalcyFramework/UI/TweenComponent.h"

class ObjTween : public TweenComponent {
 public:
  bool awakeInit = false;

 protected:
  ObjTween() { ignoreTimeScale = false; }
  // Creation step: with awakeInit, reset to the start value.
  void Awake() override;
};
