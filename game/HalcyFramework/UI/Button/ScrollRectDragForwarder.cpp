/*
 * Hands drag and scroll events up to the nearest usable scroll view. OnBeginDrag picks the view
 * once and keeps it in forwardingScrollRect, so OnDrag and OnEndDrag reach that same view, while
 * scroll and potential-drag events look it up each time. Once ClearForwarding has run, drag events
 * go nowhere until the next accepted begin.
 */
#include "game/HalcyFramework/UI/Button/ScrollRectDragForwarder.h"

#include "engine/core/Component.h"
#include "engine/ui/EventSystems/ExecuteEvents.h"

engine::ScrollRect* ScrollRectDragForwarder::ParentScrollRect() const {
  for (engine::Transform* t = transform().parent(); t; t = t->parent()) {
    for (engine::ScrollRect* s : t->GetComponents<engine::ScrollRect>())
      if (s->isActiveAndEnabled()) return s;
  }
  return nullptr;
}

void ScrollRectDragForwarder::ClearForwarding() {
  forwardingScrollRect = nullptr;
  forwardingEventData.reset();
}

void ScrollRectDragForwarder::OnInitializePotentialDrag(engine::PointerEventData& e) {
  if (engine::ScrollRect* s = ParentScrollRect()) s->OnInitializePotentialDrag(e);
}

void ScrollRectDragForwarder::OnScroll(engine::PointerEventData& e) {
  if (engine::ScrollRect* s = ParentScrollRect()) s->OnScroll(e);
}

void ScrollRectDragForwarder::OnBeginDrag(engine::PointerEventData& e) {
  ClearForwarding();
  if (e.button != engine::PointerEventData::InputButton::Left) return;
  engine::ScrollRect* s = ParentScrollRect();
  if (!s) return;
  forwardingScrollRect = s;
  // The pressed button lets go and does not click; the view takes the drag.
  if (engine::GameObject* pressed = e.pointerPress.Get())
    engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(
        pressed, [&e](engine::IPointerUpHandler& h) { h.OnPointerUp(e); });
  e.eligibleForClick = false;
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  // Copied after the press fields are cleared, so an end-drag sent at disable carries no pressed
  // object.
  forwardingEventData = e;
  s->OnBeginDrag(e);
}

void ScrollRectDragForwarder::OnDrag(engine::PointerEventData& e) {
  if (engine::ScrollRect* s = forwardingScrollRect.Get()) s->OnDrag(e);
}

void ScrollRectDragForwarder::OnEndDrag(engine::PointerEventData& e) {
  if (engine::ScrollRect* s = forwardingScrollRect.Get()) s->OnEndDrag(e);
  ClearForwarding();
}

void ScrollRectDragForwarder::OnDisable() {
  // A drag cut short by disabling still gets its end here; after a normal OnEndDrag both fields
  // are empty, so nothing is sent twice.
  if (engine::ScrollRect* s = forwardingScrollRect.Get(); s && forwardingEventData)
    s->OnEndDrag(*forwardingEventData);
  ClearForwarding();
}
