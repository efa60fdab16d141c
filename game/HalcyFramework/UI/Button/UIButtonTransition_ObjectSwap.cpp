#include "game/HalcyFramework/UI/Button/UIButtonTransition_ObjectSwap.h"

#include "game/HalcyFramework/Input/TouchSelection.h"

void UIButtonTransition_ObjectSwap::ObjSwap(bool v) {
  if (engine::GameObject* o = originalObject.Get()) o->SetActive(!v);
  if (engine::GameObject* t = transitionObject.Get()) t->SetActive(v);
}

void UIButtonTransition_ObjectSwap::OnPointerEnter(engine::PointerEventData& e) {
  if (TouchSelection::IsTouch(&e)) return;
  if (!Gated() && !ignoreEnterOn) ObjSwap(isEnterOn);
}

void UIButtonTransition_ObjectSwap::OnPointerDown(engine::PointerEventData& /*e*/) {
  if (!Gated() && !ignoreDownOn) ObjSwap(isDownOn);
}

void UIButtonTransition_ObjectSwap::OnPointerClick(engine::PointerEventData& /*e*/) {
  if (!ignoreClickOn) ObjSwap(isClickOn);
}

void UIButtonTransition_ObjectSwap::OnPointerUp(engine::PointerEventData& /*e*/) {
  if (!ignoreUpOn) ObjSwap(isUpOn);
}

void UIButtonTransition_ObjectSwap::OnPointerExit(engine::PointerEventData& /*e*/) {
  isFirstExit = true;
  if (!ignoreExitOn) ObjSwap(isExitOn);
}

void UIButtonTransition_ObjectSwap::OnOnDisable() {
  isFirstExit = false;
  ObjSwap(isExitOn);
}
