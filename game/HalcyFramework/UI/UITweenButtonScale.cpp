/*
 * Turns pointer events into scale tweens on one rect, all through Scale, which kills the previous
 * tween before it starts the next. Start settles the rect and the resting scale that exit and
 * release return to.
 */
#include "game/HalcyFramework/UI/UITweenButtonScale.h"

#include "engine/core/ObjectCalls.h"
#include "engine/tween/Tweens.h"

void UITweenButtonScale::Start() {
  if (!tweenTarget) tweenTarget = engine::RectTransformOf(gameObject());
  // Read once, so a later hover or press scale is not taken for the resting one.
  if (engine::RectTransform* r = tweenTarget.Get()) mScale = r->localScale();
}

void UITweenButtonScale::OnDestroy() {
  if (tween_) tween_->Kill(false);
}

void UITweenButtonScale::Scale(float x, float y, float z) {
  engine::RectTransform* r = tweenTarget.Get();
  if (!r) return;
  // A newer scale replaces the running one rather than fighting it frame by frame.
  if (tween_) tween_->Kill(false);
  tween_ = engine::Tweens::Scale(*r, engine::Vector3(x, y, z), duration);
}

void UITweenButtonScale::OnPointerEnter(engine::PointerEventData&) { Scale(enter.x, enter.y, enter.z); }
void UITweenButtonScale::OnPointerExit(engine::PointerEventData&) { Scale(mScale.x, mScale.y, mScale.z); }
void UITweenButtonScale::OnPointerDown(engine::PointerEventData&) { Scale(down.x, down.y, down.z); }
// Release goes to the resting scale, not to enter, even while the pointer still hovers.
void UITweenButtonScale::OnPointerUp(engine::PointerEventData&) { Scale(mScale.x, mScale.y, mScale.z); }
void UITweenButtonScale::OnPointerClick(engine::PointerEventData&) {}
