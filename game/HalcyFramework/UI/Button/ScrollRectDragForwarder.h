#pragma once
// Lets a drag that starts on a button scroll the scroll view around it: the pressed
// button gets its pointer-up and no click, and the scroll view takes the drag. Added to
// buttons on phones.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystems/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

class ScrollRectDragForwarder : public engine::Behaviour,
                                public engine::IInitializePotentialDragHandler,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler,
                                public engine::IScrollHandler {
 public:
  engine::Ref<engine::ScrollRect> forwardingScrollRect;
  // A copy of the event the drag began with, for the end-drag sent at disable.
  std::optional<engine::PointerEventData> forwardingEventData;

  void OnInitializePotentialDrag(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnScroll(engine::PointerEventData& e) override;

 protected:
  void OnDisable() override;

 private:
  // The nearest active, enabled scroll view above this object (not on it).
  engine::ScrollRect* ParentScrollRect() const;
  void ClearForwarding();
};
