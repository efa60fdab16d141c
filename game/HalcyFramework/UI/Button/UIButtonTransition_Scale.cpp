#include "game/HalcyFramework/UI/Button/UIButtonTransition_Scale.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/HalcyFramework/Input/TouchSelection.h"

void UIButtonTransition_Scale::OnAwake() {
  if (!scaleTarget) scaleTarget = gameObject().rectTransform();
  if (const engine::RectTransform* t = scaleTarget.Get()) {
    const engine::Vector3 s = t->localScale();
    mScale = s.sqrMagnitude() <= 0.01f ? engine::Vector3(1, 1, 1) : s;
  }
}

void UIButtonTransition_Scale::To(engine::Vector3 s) {
  if (engine::RectTransform* t = scaleTarget.Get()) engine::Tweens::Scale(*t, s, duration);
}

void UIButtonTransition_Scale::Scale(float x, float y, float z) { To(engine::Vector3(x, y, z)); }

void UIButtonTransition_Scale::OnPointerEnter(engine::PointerEventData& e) {
  if (TouchSelection::IsTouch(&e)) return;
  isEntering = true;
  if (!Gated() && !ignoreEnterOn) To(enterScale);
}

void UIButtonTransition_Scale::OnPointerDown(engine::PointerEventData& /*e*/) {
  if (!Gated() && !ignoreDownOn) To(downScale);
}

void UIButtonTransition_Scale::OnPointerClick(engine::PointerEventData& /*e*/) {
  if (!ignoreClickOn) To(downScale);
}

void UIButtonTransition_Scale::OnPointerUp(engine::PointerEventData& /*e*/) {
  if (!ignoreUpOn) To(isEntering ? enterScale : mScale);
}

void UIButtonTransition_Scale::OnPointerExit(engine::PointerEventData& /*e*/) {
  isFirstExit = true;
  isEntering = false;
  if (!ignoreExitOn) To(mScale);
}

void UIButtonTransition_Scale::OnOnDisable() {
  isFirstExit = false;
  To(mScale);
}
