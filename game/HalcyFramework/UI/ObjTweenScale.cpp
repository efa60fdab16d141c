/*
 * Scales the object's own transform; Play gives the tween a target value, end or, in reverse,
 * start.
 */
#include "game/HalcyFramework/UI/ObjTweenScale.h"

#include "engine/tween/Tweens.h"

void ObjTweenScale::Awake() {
  // Must precede the base Awake, whose ResetToStart does nothing while objTransform is empty.
  objTransform = &transform();
  ObjTween::Awake();
}

void ObjTweenScale::Play(bool isReverse) {
  Stop();
  engine::Transform* t = objTransform.Get();
  if (!t) return;
  tweener = engine::Tweens::Scale(*t, isReverse ? start : end, duration);
  Configure(*tweener, true);
}

void ObjTweenScale::ResetToStart() {
  if (engine::Transform* t = objTransform.Get()) t->SetLocalScale(start);
}

void ObjTweenScale::ResetToEnd() {
  if (engine::Transform* t = objTransform.Get()) t->SetLocalScale(end);
}
