#pragma once
// Grows its target on hover and press and returns it to its resting scale on exit and
// disable, each step a short tween. Clicks are ignored by default.
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/HalcyFramework/UI/Button/UIButtonTransition.h"

class UIButtonTransition_Scale : public UIButtonTransition {
 public:
  engine::Ref<engine::RectTransform> scaleTarget;
  engine::Vector3 enterScale = engine::Vector3(1, 1, 1);
  engine::Vector3 downScale = engine::Vector3(1.04f, 1.04f, 1.04f);
  float duration = 0.05f;
  engine::Vector3 mScale = engine::Vector3(1, 1, 1);

  UIButtonTransition_Scale() { ignoreClickOn = true; }

  void Scale(float x, float y, float z);

 protected:
  void OnAwake() override;
  void Show(State state) override;

 private:
  void To(engine::Vector3 s);
};
