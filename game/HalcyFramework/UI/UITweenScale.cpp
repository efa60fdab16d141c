/*
 * Scales a rect towards start or end by tween, or sets either at once.
 */
#include "game/HalcyFramework/UI/UITweenScale.h"

#include "engine/core/ObjectCalls.h"
#include "engine/tween/Tweens.h"

engine::RectTransform* UITweenScale::Rect() {
  // Looked up whenever the reference is empty, so Play and the resets need no earlier Awake.
  if (!rectTransform) rectTransform = engine::RectTransformOf(gameObject());
  return rectTransform.Get();
}

void UITweenScale::Play(bool isReverse) {
  Stop();
  engine::RectTransform* r = Rect();
  if (!r) return;
  tweener = engine::Tweens::Scale(*r, isReverse ? start : end, duration);
  Configure(*tweener, true);
}

void UITweenScale::ResetToStart() {
  if (engine::RectTransform* r = Rect()) r->SetLocalScale(start);
}

void UITweenScale::ResetToEnd() {
  if (engine::RectTransform* r = Rect()) r->SetLocalScale(end);
}
