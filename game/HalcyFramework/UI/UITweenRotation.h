#pragma once
// Tweens the float angle (degrees); every frame the rect's local rotation becomes
// Euler(rot.x, rot.y, angle).
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/HalcyFramework/UI/UITween.h"

class UITweenRotation : public UITween {
 public:
  float start = 0.0f;
  float end = 0.0f;
  float angle = 0.0f;
  engine::Vector3 rot;
  engine::Ref<engine::RectTransform> rectTransform;

  void Play(bool isReverse) override;
  // Sets angle and applies it at once.
  void ResetToStart() override;
  // Sets angle; the next frame applies it.
  void ResetToEnd() override;

 protected:
  void Awake() override;
  // After the tweens of the frame, so the frame shows this frame's angle.
  void LateUpdate() override;

 private:
  void Apply();
};
