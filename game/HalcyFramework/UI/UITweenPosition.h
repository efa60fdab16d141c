#pragma once
// Tweens the anchored position of its own rect (no pixel snapping). SetStartTarget and
// SetEndTarget take the values from where another transform stands.
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/HalcyFramework/UI/UITween.h"

class UITweenPosition : public UITween {
 public:
  engine::Vector2 start;
  engine::Vector2 end;
  engine::Ref<engine::RectTransform> rectTransform;

  void Play(bool isReverse) override;
  void ResetToStart() override;
  void ResetToEnd() override;

  // Moves this object to the target's world position and keeps the local (x, y) as start.
  void SetStartTarget(engine::Transform& target);
  // The same for end; then the local position goes back to (start.x, start.y, 0).
  void SetEndTarget(engine::Transform& target);

 protected:
  void Awake() override;
};
