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
#include "engine/ui/EventSystems/EventHandlers.h"
#include "engine/ui/EventSystems/EventTriggerType.h"
#include "engine/ui/EventSystems/PointerEventData.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
 public:
  using TriggerEvent = Event<BaseEventData&>;

  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    TriggerEvent callback;
  };

  EventTrigger() = default;

  std::vector<Entry>& triggers() { return triggers_; }
  const std::vector<Entry>& triggers() const { return triggers_; }

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnDrop(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

 private:
  void Execute(EventTriggerType id, BaseEventData& eventData);

  std::vector<Entry> triggers_;
};

}  // namespace engine
