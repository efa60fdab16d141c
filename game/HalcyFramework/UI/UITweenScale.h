#pragma once
// Tweens the local scale of its own rect, which it takes on first use.
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/HalcyFramework/UI/UITween.h"

class UITweenScale : public UITween {
 public:
  engine::Vector3 start{1, 1, 1};
  engine::Vector3 end{1, 1, 1};
  engine::Ref<engine::RectTransform> rectTransform;

  void Play(bool isReverse) override;
  void ResetToStart() override;
  void ResetToEnd() override;

 private:
  engine::RectTransform* Rect();
};
