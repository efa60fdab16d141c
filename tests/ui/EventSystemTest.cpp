// Pointer events through the event system: topmost hits, routing, drags, canvas groups
// and touches.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystems/EventTrigger.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

// Checks which objects hear pointer input once it has passed through the event system. Tests place
// boxes by pixel position, feed mouse or touch input, and read the outcome from click counters, a
// string log or the list RaycastAll fills. Mouse and touch steps sent by hand need an
// engine.Frame() after them before the outcome is read, and a frame between press, move and
// release keeps them separate steps.
struct EventSystemTest : UiFixture {
  // Whole entries are compared, so tag "a" counts "a:click" but neither "a:down" nor "ba:click".
  int clicks(const std::vector<std::string>& log, const std::string& tag) {
    return static_cast<int>(std::count(log.begin(), log.end(), tag + ":click"));
  }
};

TEST_F(EventSystemTest, ClickOnOverlappedButtonsReachesOnlyTheTopmost) {
  // Later siblings draw on top, unless an earlier one sits in a canvas sorted above.
  struct Case {
    bool lowerFirstOverridesSorting;
    const char* expected;
  } cases[] = {{false, "top"}, {true, "under"}};
  for (const Case& c : cases) {
    GameObject& under = Box("under", 640, 360, 200, 100);
    GameObject& top = Box("top", 660, 360, 200, 100);
    if (c.lowerFirstOverridesSorting) {
      // The override lets this nested canvas sort by its own order, 5, so the earlier sibling ends
      // up above the later one.
      Canvas& nested = engine::AddComponentTo<Canvas>(under);
      nested.SetOverrideSorting(true);
      nested.SetSortingOrder(5);
    }
    int underClicks = 0, topClicks = 0;
    engine::AddComponentTo<Button>(under).onClick().AddListener([&] { ++underClicks; });
    engine::AddComponentTo<Button>(top).onClick().AddListener([&] { ++topClicks; });
    // The boxes share x 560 to 740, so 650 lies on both and just one counter may move.
    ClickAt(650, 360);
    EXPECT_EQ(std::string(c.expected) == "top" ? 1 : 0, topClicks) << c.expected;
    EXPECT_EQ(std::string(c.expected) == "under" ? 1 : 0, underClicks) << c.expected;
    // Outside the overlap each button gets its own click.
    ClickAt(548, 360);
    // 548 is left of the top box, which starts at 560, so only the under button hears it. Its
    // total is 0 + 1 in the first case and 1 + 1 in the second.
    EXPECT_EQ(std::string(c.expected) == "under" ? 2 : 1, underClicks);
    Destroy(&under);
    Destroy(&top);
    // Destroy is carried out by a frame. Running one here removes both boxes before the next case
    // stacks new ones on the same spot, and before the counters their listeners refer to go out of
    // scope.
    engine.Frame();
  }
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAndEveryHandlerOnIt) {
  std::vector<std::string> log;
  GameObject& panel = Box("panel", 640, 360, 400, 300);
  auto& a = engine::AddComponentTo<Recorder>(panel);
  // Both recorders write to one log, so the order in which they are told can be checked as well.
  a.log = &log;
  a.tag = "a";
  auto& b = engine::AddComponentTo<Recorder>(panel);
  b.log = &log;
  b.tag = "b";
  // The icon has no handler: its clicks go up to the panel.
  GameObject& icon = Box("icon", 640, 360, 50, 50, &engine::TransformOf(panel));
  (void)icon;
  ClickAt(640, 360);
  EXPECT_EQ(1, clicks(log, "a"));
  EXPECT_EQ(1, clicks(log, "b"));
  EXPECT_NE(std::find(log.begin(), log.end(), "a:down"), log.end());
  // Moving away exits the panel.
  MouseMove(10, 10);
  engine.Frame();
  // The last entry is b's, so a, which was added first, heard its exit earlier.
  EXPECT_EQ("b:exit", log.back());
}

TEST_F(EventSystemTest, RaycastTargetAndPaddingDecideHits) {
  GameObject& box = Box("box", 640, 360, 100, 100);
  // The dereference relies on Box giving its object an Image; without one this would be a null
  // pointer.
  Image& image = *engine::FindComponent<Image>(box);
  std::vector<RaycastResult> hits;
  struct Case {
    bool target;
    Vector4 padding;
    float x;
    bool hit;
  } cases[] = {
      {true, {}, 685, true},
      {false, {}, 640, false},
      {true, {0, 0, 10, 0}, 685, false},  // right side shrunk by 10
      {true, {0, 0, -20, 0}, 705, true},  // widened past the rectangle
  };
  // The box spans x 590 to 690. A right padding of 10 moves the edge to 680, so 685 misses; -20
  // moves it to 710, so 705 hits.
  for (const Case& c : cases) {
    image.SetRaycastTarget(c.target);
    image.SetRaycastPadding(c.padding);
    // The same vector serves all cases. The second case expects it empty right after a hit, so
    // RaycastAll has to replace old results rather than append.
    EventSystem::RaycastAll(Vector2(c.x, 360), hits);
    EXPECT_EQ(c.hit, !hits.empty()) << c.x;
  }
}

TEST_F(EventSystemTest, DragPastTheThresholdStartsADragAndCancelsTheClick) {
  events->SetPixelDragThreshold(10);
  GameObject& view = Box("view", 640, 360, 400, 400);
  ScrollRect& scroll = engine::AddComponentTo<ScrollRect>(view);
  GameObject& content = engine::CreateUIObject("content", &engine::TransformOf(view));
  engine::RectTransformOf(content)->SetSizeDelta(Vector2(400, 2000));
  scroll.SetContent(engine::RectTransformOf(content));
  // The button sits inside the content, which sits inside the view, so a drag that begins on the
  // button has to travel up to reach the ScrollRect.
  GameObject& button = Box("button", 640, 360, 200, 60, &engine::TransformOf(content));
  int clicked = 0;
  engine::AddComponentTo<Button>(button).onClick().AddListener([&] { ++clicked; });

  // Below the threshold the press stays a click.
  MouseMove(640, 360);
  engine.Frame();
  MouseButton(true);
  engine.Frame();
  // Six pixels from the press at 360, under the threshold of 10.
  MouseMove(640, 366);
  engine.Frame();
  EXPECT_FALSE(scroll.isDragging());
  MouseButton(false);
  engine.Frame();
  EXPECT_EQ(1, clicked);

  // Past it the scroll rect drags and the button loses its click.
  MouseButton(true);
  engine.Frame();
  MouseMove(640, 390);
  engine.Frame();
  EXPECT_TRUE(scroll.isDragging());
  MouseButton(false);
  engine.Frame();
  EXPECT_FALSE(scroll.isDragging());
  // Still the 1 from the short press: the release over the button after a drag adds nothing.
  EXPECT_EQ(1, clicked);
}

TEST_F(EventSystemTest, CanvasGroupsGateClicksAndHits) {
  GameObject& back = Box("back", 640, 360, 300, 300);
  int backClicks = 0;
  engine::AddComponentTo<Button>(back).onClick().AddListener([&] { ++backClicks; });
  // The panel is created after the back box and so draws over it. The front box inside it covers
  // the middle of the back one, and (640, 360) lies on both.
  GameObject& panel = engine::CreateUIObject("panel", &engine::TransformOf(*canvasObject));
  CanvasGroup& group = engine::AddComponentTo<CanvasGroup>(panel);
  GameObject& front = Box("front", 640, 360, 100, 100, &engine::TransformOf(panel));
  int frontClicks = 0;
  Button& frontButton = engine::AddComponentTo<Button>(front);
  frontButton.onClick().AddListener([&] { ++frontClicks; });

  group.SetInteractable(false);
  ClickAt(640, 360);
  EXPECT_EQ(0, frontClicks);
  EXPECT_EQ(0, backClicks) << "a non-interactable group still takes the hit";
  EXPECT_FALSE(frontButton.IsInteractable());

  // The group is still non-interactable here, so the front count stays 0 while the hit test now
  // passes it by.
  group.SetBlocksRaycasts(false);
  ClickAt(640, 360);
  EXPECT_EQ(0, frontClicks);
  EXPECT_EQ(1, backClicks) << "a group that does not block lets the click through";

  // Both flags have to be restored: interactable alone would leave the front button out of the hit
  // test.
  group.SetInteractable(true);
  group.SetBlocksRaycasts(true);
  ClickAt(640, 360);
  EXPECT_EQ(1, frontClicks);
}

TEST_F(EventSystemTest, ATouchDrivesTheSameEventsAsAClick) {
  std::vector<std::string> touchLog, mouseLog;
  GameObject& box = Box("box", 640, 360, 100, 100);
  Recorder& r = engine::AddComponentTo<Recorder>(box);
  r.tag = "box";

  r.log = &mouseLog;
  ClickAt(640, 360);
  // A mouse stays over the box after a click, so it must be moved off to log the exit that a
  // finger produces by lifting.
  MouseMove(10, 10);
  engine.Frame();

  // The log is switched only after the frame that delivers the mouse exit; any earlier and
  // "box:exit" would land in the touch log.
  r.log = &touchLog;
  Touch(InputEvent::Kind::Down, 3, 640, 360);
  engine.Frame();
  Touch(InputEvent::Kind::Up, 3, 640, 360);
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(mouseLog, touchLog);
  // Spelling the sequence out keeps two equally empty or equally wrong logs from passing the
  // comparison above.
  EXPECT_EQ((std::vector<std::string>{"box:enter", "box:down", "box:up", "box:click", "box:exit"}), touchLog);
  EXPECT_EQ(nullptr, events->GetPointerEventData(3)) << "a lifted finger's data is dropped";
}

TEST_F(EventSystemTest, DestroyingTheTargetDuringAClickIsSafe) {
  GameObject& box = Box("box", 640, 360, 100, 100);
  Button& button = engine::AddComponentTo<Button>(box);
  // The listener destroys the object that owns the button whose click is still being dispatched.
  button.onClick().AddListener([&] { Destroy(&box); });
  ClickAt(640, 360);
  // The second click lands where the box was, with the destroyed object no longer there to answer.
  ClickAt(640, 360);
  std::vector<RaycastResult> hits;
  EventSystem::RaycastAll(Vector2(640, 360), hits);
  EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

TEST_F(EventSystemTest, EventTriggersAnswerThroughTheSystem) {
  GameObject& box = Box("box", 640, 360, 100, 100);
  EventTrigger& trigger = engine::AddComponentTo<EventTrigger>(box);
  std::vector<std::string> seen;
  for (auto [type, name] : {std::pair{EventTriggerType::PointerEnter, "enter"},
                            {EventTriggerType::PointerClick, "click"},
                            {EventTriggerType::Select, "select"}}) {
    EventTrigger::Entry entry;
    entry.eventID = type;
    // The name is copied into n because a lambda could not capture a structured binding directly
    // before C++20.
    entry.callback.AddListener([&seen, n = std::string(name)](BaseEventData&) { seen.push_back(n); });
    trigger.triggers().push_back(std::move(entry));
  }
  ClickAt(640, 360);
  // Clicking does not select this box, so the Select entry stays silent until the selection is set
  // by hand.
  EXPECT_EQ((std::vector<std::string>{"enter", "click"}), seen);
  events->SetSelectedGameObject(&box);
  // No frame runs in between: the select event is sent from within SetSelectedGameObject.
  EXPECT_EQ("select", seen.back());
  trigger.SetEnabled(false);
  ClickAt(640, 360);
  // The three are enter, click and select from before; the click on the disabled trigger adds no
  // fourth.
  EXPECT_EQ(3u, seen.size()) << "a disabled trigger hears nothing";
}

}  // namespace
}  // namespace uitest

namespace uitest {

// A canvas made during play is placed before the first pointer pass sees it: a menu entry
// near its centre is not hovered by a pointer resting at the screen's corner.
TEST_F(EventSystemTest, ANewCanvasIsPlacedBeforeTheFirstPointerPass) {
  std::vector<std::string> log;
  GameObject& root = engine::CreateUIObject("Menu Canvas");
  engine::AddComponentTo<Canvas>(root).SetSortingOrder(10);
  engine::AddComponentTo<CanvasScaler>(root);
  engine::AddComponentTo<GraphicRaycaster>(root);
  GameObject& entry = engine::CreateUIObject("Entry", &engine::TransformOf(root));
  engine::RectTransformOf(entry)->SetSizeDelta(Vector2(360, 60));
  // Were the canvas still centred on the origin, the entry would span x -180 to 180 and y -50 to
  // 10, covering the corner where the pointer rests.
  engine::RectTransformOf(entry)->SetAnchoredPosition(Vector2(0, -20));
  engine::AddComponentTo<Image>(entry);
  Recorder& r = engine::AddComponentTo<Recorder>(entry);
  r.log = &log;
  r.tag = "entry";
  engine.Frame(1.0f / 60);
  engine.Frame(1.0f / 60);
  // The streamed message is evaluated only on failure, so front() is not called on an empty log.
  EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace uitest
