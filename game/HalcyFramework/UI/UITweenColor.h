#pragma once
// Tweens the colour of each graphic, one tween per
// graphic; onComplete rides on the first graphic's tween.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "game/HalcyFramework/UI/UITween.h"

class UITweenColor : public UITween {
 public:
  engine::Color start = engine::Color::white;
  engine::Color end = engine::Color::white;
  bool includeChildren = false;
  std::vector<engine::Ref<engine::Graphic>> mGraphics;

  void Play(bool isReverse) override;
  void ResetToStart() override;
  void ResetToEnd() override;

 protected:
  void Awake() override;

 private:
  void Set(engine::Color value);
};
