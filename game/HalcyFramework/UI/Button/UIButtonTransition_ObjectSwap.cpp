#include "game/HalcyFramework/UI/Button/UIButtonTransition_ObjectSwap.h"
#include "engine/core/GameObject.h"

void UIButtonTransition_ObjectSwap::ObjSwap(bool v) {
  if (engine::GameObject* o = originalObject.Get()) o->SetActive(!v);
  if (engine::GameObject* t = transitionObject.Get()) t->SetActive(v);
}
