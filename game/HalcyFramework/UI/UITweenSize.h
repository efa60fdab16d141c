#pragma once
// Tweens the size delta of its own rect; excludeX keeps the current width and excludeY
// the current height, in play and in reset alike.
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/HalcyFramework/UI/UITween.h"

class UITweenSize : public UITween {
 public:
  engine::Vector2 start;
  engine::Vector2 end;
  bool excludeX = false;
  bool excludeY = false;
  engine::Ref<engine::RectTransform> rectTransform;

  void Play(bool isReverse) override;
  void ResetToStart() override;
  void ResetToEnd() override;

 protected:
  void Awake() override;

 private:
  engine::Vector2 Masked(engine::Vector2 target) const;
};
