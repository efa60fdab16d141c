#pragma once
// Adding pointer callbacks to an event trigger from code.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/ui/EventSystems/EventTrigger.h"
#include "engine/ui/EventSystems/EventTriggerType.h"
#include "engine/ui/EventSystems/PointerEventData.h"

struct EventTriggerExtensions {
  // Appends an entry for eventID whose callback hands the event data to call as pointer
  // data. Data of the selection kinds carries no pointer: call is skipped for it, with a
  // warning, rather than handed data of the wrong type.
  static void AddEntry(engine::EventTrigger& src, engine::EventTriggerType eventID,
                       std::function<void(engine::PointerEventData&)> call);
  // The same, forwarding to an event's listeners. The entry shares the event, so it
  // can never outlive it.
  static void AddEntry(engine::EventTrigger& src, engine::EventTriggerType eventID,
                       std::shared_ptr<engine::Event<engine::PointerEventData&>> call);
};
