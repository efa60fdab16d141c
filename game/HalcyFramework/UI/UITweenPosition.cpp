/*
 * Moves a rect between two stored anchored positions: Play stops the previous tween and heads for
 * one of them, while the resets jump there directly.
 */
#include "game/HalcyFramework/UI/UITweenPosition.h"

#include "engine/core/ObjectCalls.h"
#include "engine/tween/Tweens.h"

void UITweenPosition::Awake() { rectTransform = engine::RectTransformOf(gameObject()); }

void UITweenPosition::Play(bool isReverse) {
  Stop();
  engine::RectTransform* r = rectTransform.Get();
  if (!r) return;
  tweener = engine::Tweens::AnchorPos(*r, isReverse ? start : end, duration);
  Configure(*tweener, true);
}

void UITweenPosition::ResetToStart() {
  if (engine::RectTransform* r = rectTransform.Get()) r->SetAnchoredPosition(start);
}

void UITweenPosition::ResetToEnd() {
  if (engine::RectTransform* r = rectTransform.Get()) r->SetAnchoredPosition(end);
}

void UITweenPosition::SetStartTarget(engine::Transform& target) {
  transform().SetPosition(target.position());
  const engine::Vector3 local = transform().localPosition();
  start = {local.x, local.y};
}

void UITweenPosition::SetEndTarget(engine::Transform& target) {
  // Call SetStartTarget first: the object is moved only to read the target's place in local
  // coordinates, and the last line returns it to start.
  transform().SetPosition(target.position());
  const engine::Vector3 local = transform().localPosition();
  end = {local.x, local.y};
  transform().SetLocalPosition({start.x, start.y, 0.0f});
}
