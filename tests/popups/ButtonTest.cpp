// Buttons: routing of pointer events to actions and clips, the hold schedule, and the
// phone's tap to select, tap again to execute.
#include <memory>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/ui/Button.h"
#include "game/HalcyFramework/Input/MobileInputSettingScriptable.h"
#include "game/HalcyFramework/Input/TouchSelection.h"
#include "game/HalcyFramework/UI/Button/HoldButton.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/HalcyFramework/UI/Button/UIButtonTransition_ColorTint.h"

namespace popuptest {
namespace {

// MakeButton maps the five pointer events to clips named after the event's number, so the recorded
// clips read as a log of events: "1" enter, "2" down, "3" click, "4" up.
struct ButtonTest : PopupFixture {
  template <class T>
  T& MakeButton(const std::string& name, float x = 640, float y = 360) {
    GameObject& g = Box(name, x, y, 200, 80);
    auto& b = engine::AddComponentTo<Button>(g);
    b.SetTargetGraphic(engine::FindComponent<Image>(g));
    auto& base = engine::AddComponentTo<T>(g);
    // The component does not find its Button by itself here; the link is set by hand, as a scene
    // would hold it.
    base.button = &b;
    for (auto e :
         {Enum_ButtonEvent::PointerEnter, Enum_ButtonEvent::PointerDown, Enum_ButtonEvent::PointerClick,
          Enum_ButtonEvent::PointerUp, Enum_ButtonEvent::PointerExit})
      base.dict_Audio[e] = MakeClip(std::to_string(static_cast<int>(e)));
    return base;
  }
};

TEST_F(ButtonTest, MouseClickRunsEachActionAndClipOnce) {
  auto& b = MakeButton<SimpleButton>("Buy");
  std::vector<std::string> actions;
  b.SetClickAction([&] { actions.push_back("click"); });
  b.SetOnPointerClickAction([&](PointerEventData&) { actions.push_back("pointerClick"); });
  b.SetOnPointerEnterAction([&](PointerEventData&) { actions.push_back("enter"); });
  Step();
  // Moves onto the button, presses and releases, which is why an enter comes first.
  Click(640, 360);
  // The event trigger on the button's object and the event system both deliver each event.
  EXPECT_EQ((std::vector<std::string>{"enter", "click", "pointerClick"}), actions);
  EXPECT_EQ((std::vector<std::string>{"1", "2", "4", "3"}), clips);  // enter, down, up, click

  actions.clear();
  b.SetInteractable(false);  // the handlers still run; the button fires no click
  // The pointer still rests on the button, so a press and a release make a full click without a
  // new enter.
  MouseButton(true);
  Step();
  MouseButton(false);
  Step();
  EXPECT_EQ((std::vector<std::string>{"pointerClick"}), actions);
}

TEST_F(ButtonTest, ClickClipFallsBackToUpThenDown) {
  auto& b = MakeButton<SimpleButton>("B");
  // One clip is dropped from row to row to show the order of choice: click "3", else up "4", else
  // down "2", else silence.
  const std::pair<std::vector<Enum_ButtonEvent>, std::vector<std::string>> cases[] = {
      {{Enum_ButtonEvent::PointerClick, Enum_ButtonEvent::PointerUp, Enum_ButtonEvent::PointerDown}, {"3"}},
      {{Enum_ButtonEvent::PointerUp, Enum_ButtonEvent::PointerDown}, {"4"}},
      {{Enum_ButtonEvent::PointerDown}, {"2"}},
      {{}, {}},
  };
  for (const auto& [mapped, expected] : cases) {
    // Removes the five clips from MakeButton on the first pass and the previous row's on later
    // ones.
    b.dict_Audio.clear();
    for (auto e : mapped) b.dict_Audio[e] = MakeClip(std::to_string(static_cast<int>(e)));
    clips.clear();
    b.PlayClickAudio();
    EXPECT_EQ(expected, clips);
  }
}

TEST_F(ButtonTest, HoldScheduleFollowsDelayIntervalAndStep) {
  struct Case {
    const char* what;
    void (*setup)(HoldButton&);
    std::vector<float> expected;
  };
  const Case cases[] = {
      {"defaults", [](HoldButton&) {}, {0.02f, 1, 2, 3}},
      {"initial interval 0.5", [](HoldButton& h) { h.SetInitialTriggerInterval(0.5f); }, {0.5f, 1, 1.5f, 2}},
      {"delay 0.3, step -0.25",
       [](HoldButton& h) {
         h.SetInitialDelay(0.3f);
         h.SetIntervalChange(-0.25f);
       },
       {0.3f, 1.3f, 2.05f, 2.55f, 2.8f, 2.9f, 3.0f}},
  };
  for (const Case& c : cases) {
    auto& h = MakeButton<HoldButton>(c.what);
    c.setup(h);
    std::vector<float> fired;
    // Stores the button's own hold clock, so frames before StartHold do not count.
    h.SetHoldAction([&] { fired.push_back(h.HoldTime()); });
    Step();
    // Starts the hold without a pointer. The loop below gives up at 5 seconds, so a trigger that
    // never comes fails the test and does not hang it.
    h.StartHold();
    while (fired.size() < c.expected.size() && h.HoldTime() < 5) Step(0.01f);
    // Must stop the test on a mismatch, as the loop after it indexes both lists with the same
    // counter.
    ASSERT_EQ(c.expected.size(), fired.size()) << c.what;
    // The action can fire only on a frame, so it may be up to one 0.01 step late; 0.015 allows for
    // that.
    for (std::size_t i = 0; i < fired.size(); ++i)
      EXPECT_NEAR(c.expected[i], fired[i], 0.015f) << c.what << " #" << i;
    // The hold action refers to this pass's locals, so the hold is ended and the button destroyed
    // before they go.
    h.EndHold();
    Destroy(&h.gameObject());
  }
}

TEST_F(ButtonTest, HoldSettingsAndStopsKeepTheirBounds) {
  auto& h = MakeButton<HoldButton>("Hold");
  // Both ends are raised to the smallest interval of 0.01; an interval of zero would leave no time
  // between triggers. The single setter below has the same floor.
  h.SetIntervalRange(0, -1);
  EXPECT_FLOAT_EQ(0.01f, h.minInterval);
  EXPECT_FLOAT_EQ(0.01f, h.maxInterval);
  h.SetTriggerInterval(0);
  EXPECT_FLOAT_EQ(0.01f, h.initialTriggerInterval);
  // A negative delay becomes none.
  h.SetInitialDelay(-2);
  EXPECT_FLOAT_EQ(0, h.initialDelay);

  int ends = 0;
  h.SetHoldEndAction([&] { ++ends; });
  // No hold was started. A forced stop stays silent, while EndHold runs the end action even so, so
  // callers cannot take that action as proof of an earlier hold.
  h.ForceStopHold();
  EXPECT_EQ(0, ends);
  h.EndHold();
  EXPECT_EQ(1, ends);
}

TEST_F(ButtonTest, PointerStartsAndDraggingOffEndsTheHold) {
  auto& h = MakeButton<HoldButton>("Hold");
  int downs = 0;
  h.SetOnPointerDownAction([&](PointerEventData&) { ++downs; });
  Step();
  MouseMove(640, 360);
  Step();
  // Disabling blocks the hold but not the pointer events, so the down action still runs.
  h.SetInteractable(false);
  MouseButton(true);
  Step();
  EXPECT_EQ(1, downs);
  EXPECT_FALSE(h.IsHolding());  // not interactable: no hold
  MouseButton(false);
  Step();
  // Enabled between presses: the hold starts from the new press that follows, with the pointer
  // still in place.
  h.SetInteractable(true);
  MouseButton(true);
  Step();
  EXPECT_TRUE(h.IsHolding());
  // Leaving must end the hold by itself, or it would go on firing until the release elsewhere.
  MouseMove(100, 100);  // still pressed, but off the button
  Step();
  EXPECT_FALSE(h.IsHolding());
  MouseButton(false);
  Step();
}

// Records the selection callbacks in order, so the test can see that one tap brings a single
// "true" and no "false".
class Cell : public SimpleButton, public ITouchSelectable {
 public:
  std::vector<bool> selected;
  void SetTouchSelected(bool s) override { selected.push_back(s); }
  Transform* TouchSelectRoot() const override { return &transform(); }
};

TEST_F(ButtonTest, OnAPhoneTheFirstTapSelectsAndTheSecondExecutes) {
  Platform::SetMobile(true);
  // The settings are shared with the source function, which holds its own reference and keeps them
  // alive while it is installed.
  auto settings = std::make_shared<MobileInputSettingScriptable>();
  // A guard set here, so the waits below do not depend on the default.
  settings->touchSelectGuardSeconds = 0.15f;
  TouchSelection::SetSettingsSource([settings] { return settings; });
  auto& cell = MakeButton<Cell>("Cell");
  cell.SetTouchSelectable(&cell, false);
  int executed = 0;
  cell.SetClickAction([&] { ++executed; });
  Step();

  Tap(640, 360);
  EXPECT_EQ(0, executed);
  EXPECT_EQ((std::vector<bool>{true}), cell.selected);
  // Counts one clip by name, since the same tap may play others.
  EXPECT_EQ(1, static_cast<int>(std::count(clips.begin(), clips.end(), "1")));  // the enter clip of a select
  Tap(640, 360);                                                                // within the guard time
  EXPECT_EQ(0, executed);
  // 0.2 is past the guard of 0.15, so the next tap counts as the second one.
  Step(0.2f);
  // Clears the earlier taps' clips, so the count below covers the executing tap alone.
  clips.clear();
  Tap(640, 360);
  EXPECT_EQ(1, executed);
  EXPECT_EQ(1, static_cast<int>(std::count(clips.begin(), clips.end(), "3")));  // the click clip, once
  TouchSelection::Clear();
  // Takes the test's source away again, as it would otherwise stay installed for later tests.
  TouchSelection::SetSettingsSource(nullptr);
}

TEST_F(ButtonTest, TintReturnsToRestWhenThePressIsDraggedOff) {
  GameObject& g = Box("Tinted", 640, 360, 200, 80);
  auto& tint = engine::AddComponentTo<UIButtonTransition_ColorTint>(g);
  // With this off, the colours expected below are exactly the configured ones, not mixed with the
  // image's red.
  tint.isUseOnBaseColor = false;
  tint.onPointerEnter = Color(0, 1, 1, 1);
  tint.onPointerDown = Color(1, 0, 1, 1);
  Image& image = *engine::FindComponent<Image>(g);
  // Red is in place before the first frame, as this is the resting colour the tint must find and
  // later return to.
  image.SetColor(Color(1, 0, 0, 1));
  Step();
  MouseMove(640, 360);
  Step();
  EXPECT_EQ(Color(0, 1, 1, 1), image.color());
  MouseButton(true);
  Step();
  EXPECT_EQ(Color(1, 0, 1, 1), image.color());
  MouseMove(100, 100);
  Step();
  EXPECT_EQ(Color(1, 0, 0, 1), image.color());  // exit shows the resting red while pressed
  // Releasing away from the button must not bring the hover or the pressed colour back.
  MouseButton(false);
  Step();
  EXPECT_EQ(Color(1, 0, 0, 1), image.color());
}

}  // namespace
}  // namespace popuptest
