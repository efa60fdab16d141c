#pragma once
// Tweens the alpha of each graphic (its red, green and blue are kept), one tween per
// graphic; onComplete rides on the first graphic's tween.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "game/HalcyFramework/UI/UITween.h"

class UITweenAlpha : public UITween {
 public:
  float start = 0.0f;
  float end = 1.0f;
  bool includeChildren = false;
  std::vector<engine::Ref<engine::Graphic>> mGraphics;

  void Play(bool isReverse) override;
  void ResetToStart() override;
  void ResetToEnd() override;

 protected:
  void Awake() override;

 private:
  void Set(float value);
};
