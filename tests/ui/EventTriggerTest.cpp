// Event triggers: each handler runs the entries of its kind, in list order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/ui/EventSystems/EventTrigger.h"

using engine::BaseEventData;
using engine::EventTrigger;
using engine::EventTriggerType;
using engine::GameObject;
using engine::PointerEventData;

namespace {

// Calls the trigger's handlers directly, with no event system in between, to show how they walk
// the entry list. Add appends an entry whose listener writes a label to calls, so the labels show
// which entries ran and in what order. Some tests change the list or destroy the object from
// inside a listener, and the dispatch under way must cope with both.
struct EventTriggers : ::testing::Test {
  // Members are built in declaration order, so the engine exists before the button and trigger
  // that are created in it.
  engine::Engine engine;
  GameObject& button = engine::CreateUIObject("button");
  EventTrigger& trigger = engine::AddComponentTo<EventTrigger>(button);
  std::vector<std::string> calls;

  void Add(EventTriggerType id, const std::string& label) {
    EventTrigger::Entry entry;
    entry.eventID = id;
    // The label is captured by value because the listener runs after Add has returned.
    entry.callback.AddListener([this, label](BaseEventData&) { calls.push_back(label); });
    trigger.triggers().push_back(std::move(entry));
  }
};

TEST_F(EventTriggers, EachHandlerRunsItsKindInListOrder) {
  Add(EventTriggerType::PointerEnter, "enter1");
  Add(EventTriggerType::PointerClick, "click");
  Add(EventTriggerType::PointerEnter, "enter2");
  Add(EventTriggerType::Submit, "submit");

  PointerEventData pointer;
  trigger.OnPointerEnter(pointer);
  // No entry has this kind, so the call leaves no label.
  trigger.OnPointerExit(pointer);
  trigger.OnPointerClick(pointer);
  BaseEventData base;
  trigger.OnSubmit(base);
  EXPECT_EQ(calls, (std::vector<std::string>{"enter1", "enter2", "click", "submit"}));
}

TEST_F(EventTriggers, ListenersSeeTheSentEventData) {
  PointerEventData pointer;
  pointer.position = {12, 34};
  EventTrigger::Entry entry;
  entry.eventID = EventTriggerType::PointerDown;
  entry.callback.AddListener([](BaseEventData& data) {
    // A reference cast throws on the wrong type, which would leave Use() uncalled and fail the
    // used() check below.
    auto& p = dynamic_cast<PointerEventData&>(data);
    EXPECT_EQ(p.position, engine::Vector2(12, 34));
    p.Use();
  });
  trigger.triggers().push_back(std::move(entry));
  trigger.OnPointerDown(pointer);
  // The flag set inside the listener shows up here, so the listener was given this very object and
  // not a copy.
  EXPECT_TRUE(pointer.used());
  pointer.Reset();
  EXPECT_FALSE(pointer.used());
}

TEST_F(EventTriggers, EntriesAppendedDuringADispatchWaitForTheNextOne) {
  // Each call appends enough entries to force the list to reallocate under the dispatch.
  EventTrigger::Entry entry;
  entry.eventID = EventTriggerType::PointerEnter;
  entry.callback.AddListener([this](BaseEventData&) {
    calls.push_back("grow");
    // The list grows from 2 to 66 entries while the first entry's callback is still running.
    for (int i = 0; i < 64; ++i) Add(EventTriggerType::PointerEnter, "appended");
  });
  trigger.triggers().push_back(std::move(entry));
  Add(EventTriggerType::PointerEnter, "second");

  PointerEventData pointer;
  trigger.OnPointerEnter(pointer);
  EXPECT_EQ(calls, (std::vector<std::string>{"grow", "second"}));
  calls.clear();
  // Drops the 64 appended entries and keeps "grow" and "second". Clearing the first callback
  // leaves an entry with nothing to run, which the dispatch passes over.
  trigger.triggers().resize(2);
  trigger.triggers()[0].callback.RemoveAllListeners();
  trigger.OnPointerEnter(pointer);
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(EventTriggers, DestroyingTheObjectDuringADispatchIsDeferred) {
  // The handle is taken before the destroy so that it can report the object gone afterwards.
  engine::Ref<GameObject> handle(&button);
  EventTrigger::Entry entry;
  entry.eventID = EventTriggerType::PointerClick;
  entry.callback.AddListener([&](BaseEventData&) { engine::Destroy(&button); });
  trigger.triggers().push_back(std::move(entry));
  Add(EventTriggerType::PointerClick, "after destroy");

  PointerEventData pointer;
  trigger.OnPointerClick(pointer);
  // The entry behind the destroying one still runs, since the object lives on until the frame
  // below. After that frame the fixture's button and trigger references must not be used.
  EXPECT_EQ(calls, (std::vector<std::string>{"after destroy"}));
  engine.Frame();
  EXPECT_FALSE(handle);
}

}  // namespace
