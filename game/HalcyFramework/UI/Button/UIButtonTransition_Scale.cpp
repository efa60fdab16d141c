/*
 * Remembers the target's resting scale at wake-up and tweens towards the scale of each state
 * shown.
 */
#include "game/HalcyFramework/UI/Button/UIButtonTransition_Scale.h"

#include "engine/core/ObjectCalls.h"
#include "engine/tween/Tweens.h"

void UIButtonTransition_Scale::OnAwake() {
  if (!scaleTarget) scaleTarget = engine::RectTransformOf(gameObject());
  if (const engine::RectTransform* t = scaleTarget.Get()) {
    const engine::Vector3 s = t->localScale();
    // A resting scale near zero would leave the target all but invisible, so 1 replaces it: 0.05
    // on each axis gives 0.0075, under the limit.
    mScale = s.sqrMagnitude() <= 0.01f ? engine::Vector3(1, 1, 1) : s;
  }
}

void UIButtonTransition_Scale::To(engine::Vector3 s) {
  if (engine::RectTransform* t = scaleTarget.Get()) engine::Tweens::Scale(*t, s, duration);
}

void UIButtonTransition_Scale::Scale(float x, float y, float z) { To(engine::Vector3(x, y, z)); }

void UIButtonTransition_Scale::Show(State state) {
  switch (state) {
    case State::Enter: To(enterScale); break;
    case State::Down:
    case State::Click: To(downScale); break;
    // A release while still hovered returns to the hover scale.
    case State::Up: To(isEntering ? enterScale : mScale); break;
    case State::Exit: To(mScale); break;
  }
}
