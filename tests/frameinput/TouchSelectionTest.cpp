// Touch select-then-execute: the tap results with the guard time, and the post-frame
// checks that clear the selection on an outside press, a drag or a second finger.
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystems/EventTrigger.h"
#include "game/HalcyFramework/Input/TouchSelection.h"

namespace frameinput {
namespace {

// Checks the select-then-execute rule for touch with two selectable boxes on a simulated phone. A
// first Tap selects an item, a later one executes it once the guard time has passed, and Item
// records each notification so that tests can compare the sequence. Gestures go in as touch
// events, and the following frame decides whether the selection survives. The selection and its
// settings source are static in TouchSelection, so the order of calls within a test matters. The
// last test runs without the fixture to cover desktop behaviour and drag measurement.
class Item : public Behaviour, public ITouchSelectable {
 public:
  // Notifications in order of arrival: {true, false} means selected once and then released once.
  std::vector<bool> calls;
  // The area that counts as inside the item. Make points it at the item's own box, so a press
  // there keeps the selection.
  Transform* root = nullptr;
  void SetTouchSelected(bool selected) override { calls.push_back(selected); }
  Transform* TouchSelectRoot() const override { return root; }
};

struct TouchSelectionTest : InputFixture {
  Item* a = nullptr;
  Item* b = nullptr;
  TouchSelectionTest() {
    Platform::SetMobile(true);
    a = &Make("A", 600, 360);
    b = &Make("B", 900, 360);
  }
  Item& Make(const char* name, float x, float y) {
    GameObject& g = Box(name, x, y, 200, 100);
    Item& item = engine::AddComponentTo<Item>(g);
    item.root = &engine::TransformOf(g);
    return item;
  }
  void Step(float seconds) { engine.Frame(seconds); }
  static void UseGuard(float seconds) {
    auto settings = std::make_shared<MobileInputSettingScriptable>();
    settings->touchSelectGuardSeconds = seconds;
    // The lambda captures the shared pointer by value, so the settings live as long as the source
    // that returns them.
    TouchSelection::SetSettingsSource([settings] { return settings; });
  }
};

TEST_F(TouchSelectionTest, SecondTapExecutesOnlyAfterTheGuardTime) {
  Step(0.05f);
  EXPECT_EQ(TouchTapResult::Select, TouchSelection::Tap(a));
  EXPECT_EQ(std::vector<bool>{true}, a->calls);
  Step(0.1f);
  // Only 0.1 s has passed since the selecting tap, which is within the guard. The tap is ignored
  // but the selection stays.
  EXPECT_EQ(TouchTapResult::Ignored, TouchSelection::Tap(a));
  EXPECT_TRUE(TouchSelection::IsSelected(a));
  // Measured from the selecting tap, not from the ignored one.
  Step(0.1f);
  // Now 0.2 s after the selection. Had the ignored tap restarted the guard, only 0.1 s would count
  // and this would be ignored as well.
  EXPECT_EQ(TouchTapResult::Execute, TouchSelection::Tap(a));
  // A null item has nothing to select, so the tap executes at once. It leaves the selection of a
  // alone, as the release recorded further down shows.
  EXPECT_EQ(TouchTapResult::Execute, TouchSelection::Tap(nullptr));

  // Another item takes the selection; the first is told.
  EXPECT_EQ(TouchTapResult::Select, TouchSelection::Tap(b));
  EXPECT_EQ((std::vector<bool>{true, false}), a->calls);
  EXPECT_TRUE(TouchSelection::IsSelected(b));
  // Deselecting an item that is not the current one has no effect, so a late call from a cannot
  // drop b.
  TouchSelection::Deselect(a);
  EXPECT_TRUE(TouchSelection::IsSelected(b));
  TouchSelection::Deselect(b);
  EXPECT_EQ(nullptr, TouchSelection::current());
}

TEST_F(TouchSelectionTest, GuardComesFromTheStartUpSettingsAndANegativeOneCountsAsZero) {
  UseGuard(0.5f);
  EXPECT_EQ(0.5f, TouchSelection::GetGuardSeconds());
  UseGuard(-1.0f);
  TouchSelection::Tap(a);
  // No frame runs between these taps, so no time passes. Execute is possible only because -1 is
  // treated as 0.
  EXPECT_EQ(TouchTapResult::Execute, TouchSelection::Tap(a));
  EXPECT_EQ(TouchTapResult::Execute, TouchSelection::Tap(a));
  // Several taps under the negative setting still log a single warning.
  EXPECT_EQ(1, log.Count("[TouchSelection]", LogType::Warning));
  TouchSelection::SetSettingsSource(nullptr);
  EXPECT_EQ(TouchSelection::DEFAULT_GUARD_SECONDS, TouchSelection::GetGuardSeconds());
}

TEST_F(TouchSelectionTest, ADestroyedSelectionIsDroppedWithoutACall) {
  TouchSelection::Tap(a);
  // The item is gone after this, so its recorded calls can no longer be read. The test looks only
  // at the static selection.
  Destroy(&a->gameObject());
  Step(0.02f);  // freed at the end of this frame, seen by the next check
  Step(0.02f);
  EXPECT_EQ(nullptr, TouchSelection::current());
  TouchSelection::Tap(b);  // selecting another touches nothing freed
  EXPECT_TRUE(TouchSelection::IsSelected(b));
}

TEST_F(TouchSelectionTest, PressesInsideKeepTheSelectionAndEverythingElseClearsIt) {
  using K = InputEvent::Kind;
  struct Case {
    const char* what;
    std::function<void(TouchSelectionTest&)> gesture;
    bool stillSelected;
  } cases[] = {
      {"press on empty space", [](auto& t) { t.Touch(K::Down, 0, 100, 650); }, false},
      {"press on another control", [](auto& t) { t.Touch(K::Down, 0, 900, 360); }, false},
      {"press inside, lifted",
       [](auto& t) {
         t.Touch(K::Down, 0, 600, 360);
         // This frame lets the press be seen as starting inside the item. Tracking then stays on
         // until the finger lifts.
         t.Step(0.02f);
         EXPECT_TRUE(TouchSelection::isPressTracking());
         t.Touch(K::Up, 0, 600, 360);
       },
       true},
      {"press inside, dragged past the threshold",
       [](auto& t) {
         t.Touch(K::Down, 0, 600, 360);
         t.Step(0.02f);
         // The move is exactly the threshold distance, so reaching the threshold already counts as
         // a drag.
         t.Touch(K::Move, 0, 600 + static_cast<float>(t.events->pixelDragThreshold()), 360);
       },
       false},
      {"two fingers",
       [](auto& t) {
         t.Touch(K::Down, 0, 600, 360);
         // Both fingers are aimed at the selected item, so it is their number and not their
         // position that clears the selection.
         t.Touch(K::Down, 1, 620, 360);
       },
       false},
  };
  for (const Case& c : cases) {
    TouchSelection::Tap(a);
    c.gesture(*this);
    Step(0.02f);
    EXPECT_EQ(c.stillSelected, TouchSelection::IsSelected(a)) << c.what;
    if (c.stillSelected) {
      EXPECT_FALSE(TouchSelection::isPressTracking()) << c.what;
    }
    // Lifts both ids even if a case used only one or has lifted it already, so no finger stays
    // down into the next case.
    for (int id : {0, 1}) Touch(InputEvent::Kind::Up, id, 0, 0);
    Step(0.02f);
    Step(0.02f);
    // Without this, the case that keeps its selection would turn the next Tap into a second tap
    // instead of a fresh selection.
    TouchSelection::Clear();
  }
}

TEST_F(TouchSelectionTest, SelectionOfAHiddenItemIsClearedAndTheRunnerSurvivesSceneLoads) {
  TouchSelection::Tap(a);
  engine::SetActive(a->gameObject(), false);
  Step(0.02f);
  EXPECT_EQ(nullptr, TouchSelection::current());
  // The item is told of the release although it is inactive, unlike a destroyed one.
  EXPECT_EQ((std::vector<bool>{true, false}), a->calls);
  auto* runner = engine.world().FindFirstObjectByType<TouchSelectionRunner>();
  ASSERT_NE(nullptr, runner);
  EXPECT_EQ("TouchSelection", runner->name());
}

TEST_F(TouchSelectionTest, HoverTriggersAreGatedOnPhonesOnce) {
  GameObject& cell = Box("Cell", 300, 300, 100, 100);
  GameObject& child = Box("Icon", 300, 300, 40, 40, &engine::TransformOf(cell));
  // The trigger sits on an inactive child, so gating has to search the whole hierarchy, hidden
  // objects included.
  engine::SetActive(child, false);
  EventTrigger& trigger = engine::AddComponentTo<EventTrigger>(child);
  int enters = 0, clicks = 0;
  trigger.triggers().push_back({EventTriggerType::PointerEnter, {}});
  trigger.triggers().back().callback.AddListener([&](BaseEventData&) { ++enters; });
  trigger.triggers().push_back({EventTriggerType::PointerClick, {}});
  trigger.triggers().back().callback.AddListener([&](BaseEventData&) { ++clicks; });

  TouchSelection::GateHoverTriggers(&cell);
  // The repeated call must change nothing: the listener count at the end is still 1.
  TouchSelection::GateHoverTriggers(&cell);
  PointerEventData data;
  trigger.OnPointerEnter(data);
  trigger.OnPointerClick(data);
  EXPECT_EQ(0, enters);
  // Only the hover entry is silenced. The click entry on the same trigger still fires.
  EXPECT_EQ(1, clicks);
  EXPECT_EQ(1u, trigger.triggers()[0].callback.listenerCount());
}

TEST(TouchSelectionDesktop, OffAPhoneHoverTriggersStayAndDragReleasesAreMeasured) {
  Engine engine;
  Platform::SimulateDesktop();
  GameObject& cell = engine::CreateUIObject("Cell");
  EventTrigger& trigger = engine::AddComponentTo<EventTrigger>(cell);
  int enters = 0;
  trigger.triggers().push_back({EventTriggerType::PointerEnter, {}});
  trigger.triggers().back().callback.AddListener([&](BaseEventData&) { ++enters; });
  // The same call as on a phone, but here the hover listener must keep working.
  TouchSelection::GateHoverTriggers(&cell);
  PointerEventData data;
  trigger.OnPointerEnter(data);
  EXPECT_EQ(1, enters);
  EXPECT_FALSE(TouchSelection::IsTouch(&data));

  // Without an event system no release counts as a drag; with one, the threshold decides.
  data.pressPosition = Vector2(0, 0);
  data.position = Vector2(10, 0);
  EXPECT_FALSE(TouchSelection::IsDragRelease(&data));
  EventSystem& events = engine::AddComponentTo<EventSystem>(engine::CreateObject("EventSystem"));
  events.SetPixelDragThreshold(10);
  // A distance of 10 with a threshold of 10 is a drag, while 9.9 is not, so the limit itself is
  // included.
  EXPECT_TRUE(TouchSelection::IsDragRelease(&data));
  data.position = Vector2(9.9f, 0);
  EXPECT_FALSE(TouchSelection::IsDragRelease(&data));
}

}  // namespace
}  // namespace frameinput
