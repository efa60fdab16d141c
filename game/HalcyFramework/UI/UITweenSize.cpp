/*
 * Resizes a rect by tween or at once, passing each target through Masked so that excluded axes
 * keep their size.
 */
#include "game/HalcyFramework/UI/UITweenSize.h"

#include "engine/core/ObjectCalls.h"
#include "engine/tween/Tweens.h"

void UITweenSize::Awake() { rectTransform = engine::RectTransformOf(gameObject()); }

engine::Vector2 UITweenSize::Masked(engine::Vector2 target) const {
  // Callers must have checked the rect. With excludeX, current (200, 50) and target (300, 80) give
  // (200, 80).
  const engine::Vector2 current = rectTransform->sizeDelta();
  return {excludeX ? current.x : target.x, excludeY ? current.y : target.y};
}

void UITweenSize::Play(bool isReverse) {
  Stop();
  engine::RectTransform* r = rectTransform.Get();
  if (!r) return;
  tweener = engine::Tweens::SizeDelta(*r, Masked(isReverse ? start : end), duration);
  Configure(*tweener, true);
}

void UITweenSize::ResetToStart() {
  if (engine::RectTransform* r = rectTransform.Get()) r->SetSizeDelta(Masked(start));
}

void UITweenSize::ResetToEnd() {
  if (engine::RectTransform* r = rectTransform.Get()) r->SetSizeDelta(Masked(end));
}
