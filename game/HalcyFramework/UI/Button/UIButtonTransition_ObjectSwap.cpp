/*
 * Sets the two objects to opposite active states; an empty reference is skipped and the other
 * still switches.
 */
#include "game/HalcyFramework/UI/Button/UIButtonTransition_ObjectSwap.h"
#include "engine/core/ObjectCalls.h"

void UIButtonTransition_ObjectSwap::ObjSwap(bool v) {
  if (engine::GameObject* o = originalObject.Get()) engine::SetActive(*o, !v);
  if (engine::GameObject* t = transitionObject.Get()) engine::SetActive(*t, v);
}
