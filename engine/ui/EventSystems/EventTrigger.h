#pragma once
// EventTrigger: a component holding callbacks per event kind, for objects that react to
// pointer or selection events without a component of their own (hover sounds, touch
// gating). The event system calls the On* entry points when this object is the target;
// each runs every entry of that kind, in list order, whether or not the component is
// enabled (routing decides that).
//
// During a dispatch a callback may append entries (they wait for the next event of their
// kind), add or remove listeners, or destroy this object (destruction waits for the frame
// end, and a trigger freed meanwhile ends the dispatch). Erasing entries during a dispatch
// is safe but may skip or repeat the entries behind the erased one in that dispatch.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystems/BaseEventData.h"
#include "engine/ui/EventSystems/EventTriggerType.h"
#include "engine/ui/EventSystems/PointerEventData.h"

namespace engine {

class EventTrigger : public Behaviour {
 public:
  using TriggerEvent = Event<BaseEventData&>;

  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    TriggerEvent callback;
  };

  EventTrigger() = default;

  std::vector<Entry>& triggers() { return triggers_; }
  const std::vector<Entry>& triggers() const { return triggers_; }

  virtual void OnPointerEnter(PointerEventData& eventData);
  virtual void OnPointerExit(PointerEventData& eventData);
  virtual void OnPointerDown(PointerEventData& eventData);
  virtual void OnPointerUp(PointerEventData& eventData);
  virtual void OnPointerClick(PointerEventData& eventData);
  virtual void OnDrag(PointerEventData& eventData);
  virtual void OnDrop(PointerEventData& eventData);
  virtual void OnScroll(PointerEventData& eventData);
  virtual void OnInitializePotentialDrag(PointerEventData& eventData);
  virtual void OnBeginDrag(PointerEventData& eventData);
  virtual void OnEndDrag(PointerEventData& eventData);
  virtual void OnUpdateSelected(BaseEventData& eventData);
  virtual void OnSelect(BaseEventData& eventData);
  virtual void OnDeselect(BaseEventData& eventData);
  virtual void OnSubmit(BaseEventData& eventData);
  virtual void OnCancel(BaseEventData& eventData);
  virtual void OnMove(BaseEventData& eventData);

 private:
  void Execute(EventTriggerType id, BaseEventData& eventData);

  std::vector<Entry> triggers_;
};

}  // namespace engine
