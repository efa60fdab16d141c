/*
 * Animates a plain number and turns it into a rotation separately: the tween started by Play only
 * writes angle, and Apply carries it to the rect.
 */
#include "game/HalcyFramework/UI/UITweenRotation.h"

#include "engine/core/ObjectCalls.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"

void UITweenRotation::Awake() { rectTransform = engine::RectTransformOf(gameObject()); }

void UITweenRotation::LateUpdate() { Apply(); }

void UITweenRotation::Apply() {
  // Whatever z held is overwritten, so only x and y of rot can be set from outside.
  rot.z = angle;
  if (engine::RectTransform* r = rectTransform.Get())
    r->SetLocalRotation(engine::Quaternion::Euler(rot.x, rot.y, angle));
}

void UITweenRotation::Play(bool isReverse) {
  Stop();
  // The callbacks capture a Ref and test it on each call, because the tween may outlive this
  // object.
  engine::Ref<UITweenRotation> self(this);
  auto tween = engine::Tweens::To<float>([self] { return self ? self->angle : 0.0f; },
                                         [self](const float& v) {
                                           if (self) self->angle = v;
                                         },
                                         isReverse ? start : end, duration);
  tween->SetLink(*this).SetTarget(*this);
  tweener = tween;
  Configure(*tweener, true);
}

void UITweenRotation::ResetToStart() {
  angle = start;
  Apply();
}

void UITweenRotation::ResetToEnd() { angle = end; }
