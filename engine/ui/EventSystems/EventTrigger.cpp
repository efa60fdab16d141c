/*
 * Turns the separate handler calls of the event interfaces into one lookup by event kind. Each On*
 * method adds its own kind and passes the event data on to a shared loop, which runs the matching
 * callbacks before returning. The data travels by reference as BaseEventData, so what one callback
 * changes in it, the next one sees.
 */
#include "engine/ui/EventSystems/EventTrigger.h"

#include <cstddef>

#include "engine/core/Ref.h"

namespace engine {

// Matches by a linear scan, so several entries may share a kind: with kinds Click, Enter, Click, a
// click runs entries 0 and 2. An empty list or no match does nothing.
void EventTrigger::Execute(EventTriggerType id, BaseEventData& eventData) {
  // Entries are reached by index and the count is taken first: a callback that appends
  // may reallocate the list, and the new entries belong to the next event.
  const Ref<EventTrigger> self(this);
  const std::size_t count = triggers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i >= triggers_.size()) break;  // entries were erased meanwhile
    if (triggers_[i].eventID != id) continue;
    triggers_[i].callback.Invoke(eventData);
    // Must come straight after the call, since the next pass reads triggers_, a member of this
    // object.
    if (!self) return;  // the trigger was freed by a callback
  }
}

// Callbacks receive the base type here, so a listener that needs pointer fields such as position
// must cast back to PointerEventData.
void EventTrigger::OnPointerEnter(PointerEventData& eventData) {
  Execute(EventTriggerType::PointerEnter, eventData);
}
void EventTrigger::OnPointerExit(PointerEventData& eventData) {
  Execute(EventTriggerType::PointerExit, eventData);
}
void EventTrigger::OnPointerDown(PointerEventData& eventData) {
  Execute(EventTriggerType::PointerDown, eventData);
}
void EventTrigger::OnPointerUp(PointerEventData& eventData) {
  Execute(EventTriggerType::PointerUp, eventData);
}
void EventTrigger::OnPointerClick(PointerEventData& eventData) {
  Execute(EventTriggerType::PointerClick, eventData);
}
void EventTrigger::OnDrag(PointerEventData& eventData) { Execute(EventTriggerType::Drag, eventData); }
void EventTrigger::OnDrop(PointerEventData& eventData) { Execute(EventTriggerType::Drop, eventData); }
void EventTrigger::OnScroll(PointerEventData& eventData) { Execute(EventTriggerType::Scroll, eventData); }
void EventTrigger::OnInitializePotentialDrag(PointerEventData& eventData) {
  Execute(EventTriggerType::InitializePotentialDrag, eventData);
}
void EventTrigger::OnBeginDrag(PointerEventData& eventData) {
  Execute(EventTriggerType::BeginDrag, eventData);
}
void EventTrigger::OnEndDrag(PointerEventData& eventData) { Execute(EventTriggerType::EndDrag, eventData); }
void EventTrigger::OnUpdateSelected(BaseEventData& eventData) {
  Execute(EventTriggerType::UpdateSelected, eventData);
}
void EventTrigger::OnSelect(BaseEventData& eventData) { Execute(EventTriggerType::Select, eventData); }
void EventTrigger::OnDeselect(BaseEventData& eventData) { Execute(EventTriggerType::Deselect, eventData); }
void EventTrigger::OnSubmit(BaseEventData& eventData) { Execute(EventTriggerType::Submit, eventData); }
void EventTrigger::OnCancel(BaseEventData& eventData) { Execute(EventTriggerType::Cancel, eventData); }
// The axis data is likewise narrowed to its base, so a listener must cast to read the move itself.
void EventTrigger::OnMove(AxisEventData& eventData) { Execute(EventTriggerType::Move, eventData); }

}  // namespace engine
