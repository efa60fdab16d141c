/*
 * Ensure keeps a relay on the child object, and the relay passes pointer-up and click on for as
 * long as its owner reference resolves.
 */
#include "game/HalcyFramework/UI/Button/TouchSelectPressRelay.h"

#include "engine/core/ObjectCalls.h"
#include "game/HalcyFramework/UI/Button/ButtonBaseBehaviour.h"

void TouchSelectPressRelay::Ensure(engine::GameObject* obj, ButtonBaseBehaviour& owner) {
  if (!obj) return;
  auto* relay = engine::FindComponent<TouchSelectPressRelay>(*obj);
  if (!relay) relay = &engine::AddComponentTo<TouchSelectPressRelay>(*obj);
  // Set on an existing relay too, so a later Ensure with another owner redirects it.
  relay->owner = &owner;
}

void TouchSelectPressRelay::OnPointerUp(engine::PointerEventData& e) {
  if (ButtonBaseBehaviour* o = owner.Get()) o->HandleTouchSelectPointerUp(&e);
}

void TouchSelectPressRelay::OnPointerClick(engine::PointerEventData& e) {
  TouchTapResult ignored = TouchTapResult::Execute;
  if (ButtonBaseBehaviour* o = owner.Get()) o->HandleTouchSelectPointerClick(&e, ignored);
}
