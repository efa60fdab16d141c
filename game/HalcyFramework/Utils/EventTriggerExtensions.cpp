/*
 * Wraps a pointer callback in a trigger entry that narrows the base event data when the event
 * fires, then appends the entry to the trigger's list. The overload taking a shared event reduces
 * it to a plain callback and goes through the same path.
 */
#include "game/HalcyFramework/Utils/EventTriggerExtensions.h"

#include <utility>

#include <fmt/format.h>

#include "engine/platform/Log.h"

void EventTriggerExtensions::AddEntry(engine::EventTrigger& src, engine::EventTriggerType eventID,
                                      std::function<void(engine::PointerEventData&)> call) {
  if (!call) return;
  engine::EventTrigger::Entry entry;
  entry.eventID = eventID;
  // Copied now, so the warning can name the owner without reaching back to the trigger.
  const std::string owner = src.name();
  entry.callback.AddListener([call = std::move(call), eventID, owner](engine::BaseEventData& data) {
    if (auto* pointer = dynamic_cast<engine::PointerEventData*>(&data)) {
      call(*pointer);
      return;
    }
    engine::Log::Warning(
        fmt::format("[EventTriggerExtensions] event {} on '{}' carries no pointer data; skipped",
                    static_cast<int>(eventID), owner));
  });
  src.triggers().push_back(std::move(entry));
}

void EventTriggerExtensions::AddEntry(engine::EventTrigger& src, engine::EventTriggerType eventID,
                                      std::shared_ptr<engine::Event<engine::PointerEventData&>> call) {
  if (!call) return;
  AddEntry(src, eventID, [call = std::move(call)](engine::PointerEventData& data) { call->Invoke(data); });
}
