// Button routes beyond the plain click: one UIButtonEx click a frame, a button on a child
// object, a phone drag inside a scroll view, and the transitions' gates and defaults.
#include <memory>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/HalcyFramework/Input/TouchSelection.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/HalcyFramework/UI/Button/UIButtonEx.h"
#include "game/HalcyFramework/UI/Button/UIButtonTransition_Event.h"
#include "game/HalcyFramework/UI/Button/UIButtonTransition_ObjectSwap.h"
#include "game/HalcyFramework/UI/Button/UIButtonTransition_Scale.h"

namespace popuptest {
namespace {

using ButtonRoutesTest = PopupFixture;

// The handlers are called directly, not through the event system, so both clicks surely fall in
// the same frame. The limit spans buttons: a's click uses up the frame for b as well.
TEST_F(ButtonRoutesTest, OnlyTheFirstUIButtonExClickOfAFrameIsHandled) {
  auto& a = engine::AddComponentTo<UIButtonEx>(Box("A", 400, 360, 100, 100));
  auto& b = engine::AddComponentTo<UIButtonEx>(Box("B", 800, 360, 100, 100));
  int clicksA = 0, clicksB = 0;
  a.onClick().AddListener([&] { ++clicksA; });
  b.onClick().AddListener([&] { ++clicksB; });
  Step();
  PointerEventData e;
  a.OnPointerClick(e);
  b.OnPointerClick(e);
  EXPECT_EQ(1, clicksA);
  EXPECT_EQ(0, clicksB);
  // A new frame lifts the limit, and the same b that was just ignored now reacts.
  Step();
  b.OnPointerClick(e);
  EXPECT_EQ(1, clicksB);
}

// The SimpleButton sits on the cell while the Button it listens to sits on a child, so the click
// has to cross from one object to the other. A route that handled it on both would show up as two
// actions or two clips.
TEST_F(ButtonRoutesTest, AButtonOnAChildPlaysItsClickOnceAndNotFromCode) {
  GameObject& cell = Box("Cell", 640, 360, 200, 100);
  GameObject& child = Box("Press", 640, 360, 120, 60, &engine::TransformOf(cell));
  auto& uiButton = engine::AddComponentTo<Button>(child);
  auto& base = engine::AddComponentTo<SimpleButton>(cell);
  base.IsIgnoreEventTrigger = true;
  base.button = &uiButton;
  base.dict_Audio[Enum_ButtonEvent::PointerClick] = MakeClip("click");
  int actions = 0;
  base.SetClickAction([&] { ++actions; });
  Step();
  // This point lies on the child, which is centred in the cell, and so within both boxes.
  Click(640, 360);
  EXPECT_EQ(1, actions);
  EXPECT_EQ((std::vector<std::string>{"click"}), clips);
  // Emptied so that the last check sees just what the call from code adds.
  clips.clear();
  // Runs the action again but plays no clip. The flag that marks a call from code must be down
  // afterwards, or later real clicks could be taken for coded ones.
  base.InvokeClickButton();
  EXPECT_EQ(2, actions);
  EXPECT_TRUE(clips.empty());
  EXPECT_FALSE(base.isInvokingClickFromCode);
}

// The smallest selectable button: it ignores the selection callback, because the test asks
// TouchSelection directly, and offers its own transform as the selection root.
class Cell : public SimpleButton, public ITouchSelectable {
 public:
  void SetTouchSelected(bool) override {}
  Transform* TouchSelectRoot() const override { return &transform(); }
};

TEST_F(ButtonRoutesTest, OnAPhoneADragOnAButtonScrollsItsViewAndClearsTheSelection) {
  Platform::SetMobile(true);
  GameObject& view = Box("View", 640, 360, 400, 300);
  auto& scroll = engine::AddComponentTo<ScrollRect>(view);
  scroll.SetHorizontal(false);
  // Inertia and limits are turned off so the content's position comes from the finger alone and is
  // not carried on or pulled back after the release.
  scroll.SetInertia(false);
  scroll.SetMovementType(ScrollRect::MovementType::Unrestricted);
  GameObject& content = engine::CreateUIObject("Content", &engine::TransformOf(view));
  // 900 high in a view of 300, so there is something to scroll.
  engine::RectTransformOf(content)->SetSizeDelta(Vector2(400, 900));
  scroll.SetViewport(engine::RectTransformOf(view));
  scroll.SetContent(engine::RectTransformOf(content));
  GameObject& cellObject = Box("Cell", 640, 360, 200, 80, &engine::TransformOf(content));
  auto& uiButton = engine::AddComponentTo<Button>(cellObject);
  auto& cell = engine::AddComponentTo<Cell>(cellObject);
  cell.button = &uiButton;
  cell.SetTouchSelectable(&cell, false);
  int clicks = 0, ups = 0;
  cell.SetClickAction([&] { ++clicks; });
  cell.SetOnPointerUpAction([&](PointerEventData&) { ++ups; });
  Step();
  // The first tap on a phone selects and does not click, so clicks is still 0 after it.
  Tap(640, 360);  // selects
  ASSERT_TRUE(TouchSelection::IsSelected(&cell));
  // Puts a pause between the tap and the drag, so that they are two separate gestures.
  Step(0.3f);
  // Taken after the tap, so the comparison measures the drag alone.
  const float before = engine::RectTransformOf(content)->anchoredPosition().y;
  Touch(InputEvent::Kind::Down, 0, 640, 360);
  Step();
  // Five moves of 20, one a frame, from y 360 to 460. Spreading them out lets the drag be
  // recognised and then followed.
  for (int i = 1; i <= 5; ++i) {
    Touch(InputEvent::Kind::Move, 0, 640, 360 + 20.0f * static_cast<float>(i));
    Step();
  }
  Touch(InputEvent::Kind::Up, 0, 640, 460);
  Step();
  // Asks for more than half of the 100 travelled, leaving room for the distance spent before the
  // drag starts.
  EXPECT_GT(engine::RectTransformOf(content)->anchoredPosition().y, before + 50);
  EXPECT_EQ(0, clicks);
  EXPECT_GE(ups, 2);  // the tap's, and the one the drag gave on its start
  // Scrolling drops the selection, so the next tap on this cell selects again and does not
  // execute.
  EXPECT_FALSE(TouchSelection::IsSelected(&cell));
  // The selection is shared between tests and must not keep pointing at this test's cell.
  TouchSelection::Clear();
}

// With whenExitAfterStart set, a button that appears under a resting pointer must not grow at
// once. The pointer has to leave it once before an enter counts.
TEST_F(ButtonRoutesTest, ScaleWaitsForAFirstExitWhenAskedTo) {
  GameObject& g = Box("Grow", 640, 360, 200, 80);
  auto& scale = engine::AddComponentTo<UIButtonTransition_Scale>(g);
  scale.whenExitAfterStart = true;
  scale.enterScale = Vector3(1.2f, 1.2f, 1);
  MouseMove(640, 360);  // the button comes up under the pointer
  // Ten frames, the same time in which the later enter reaches full size, so an unwanted growth
  // would be visible.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_FLOAT_EQ(1, engine::TransformOf(g).localScale().x);
  // This exit opens the gate; the enter after it is the first one that scales.
  MouseMove(100, 100);
  Step();
  MouseMove(640, 360);
  for (int i = 0; i < 10; ++i) Step();
  // Compared with a margin, as the scale is approached over several frames.
  EXPECT_NEAR(1.2f, engine::TransformOf(g).localScale().x, 1e-3f);
  engine::SetActive(g, false);  // re-arms the gate
  // Deactivating closes the gate, so when the button is shown again it needs a fresh exit.
  EXPECT_FALSE(scale.isFirstExit);
}

// Sets nothing but the two objects, so the result rests on the component's default flags.
TEST_F(ButtonRoutesTest, ObjectSwapDefaultsShowOnHoverOnly) {
  GameObject& g = Box("Swap", 640, 360, 200, 80);
  GameObject& original = engine::CreateUIObject("Original", &engine::TransformOf(g));
  GameObject& hover = engine::CreateUIObject("Hover", &engine::TransformOf(g));
  // Hidden by hand, so that the first enter has a visible change to make.
  engine::SetActive(hover, false);
  auto& swap = engine::AddComponentTo<UIButtonTransition_ObjectSwap>(g);
  swap.originalObject = &original;
  swap.transitionObject = &hover;
  Step();
  MouseMove(640, 360);
  Step();
  EXPECT_TRUE(engine::ActiveSelf(hover));
  EXPECT_FALSE(engine::ActiveSelf(original));
  MouseButton(true);
  Step();
  EXPECT_TRUE(engine::ActiveSelf(hover));  // a press changes nothing
  MouseButton(false);
  Step();
  // Leaving swaps both objects back, not just the hover one.
  MouseMove(100, 100);
  Step();
  EXPECT_FALSE(engine::ActiveSelf(hover));
  EXPECT_TRUE(engine::ActiveSelf(original));
}

// Both transitions share one object and get the same touch. The event one reports the enter, while
// the object swap leaves its hover object hidden, as a finger has no hover state to show.
TEST_F(ButtonRoutesTest, OnAPhoneOnlyTheEventMemberSeesEnter) {
  Platform::SetMobile(true);
  GameObject& g = Box("Both", 640, 360, 200, 80);
  GameObject& original = engine::CreateUIObject("Original", &engine::TransformOf(g));
  GameObject& hover = engine::CreateUIObject("Hover", &engine::TransformOf(g));
  engine::SetActive(hover, false);
  auto& swap = engine::AddComponentTo<UIButtonTransition_ObjectSwap>(g);
  swap.originalObject = &original;
  swap.transitionObject = &hover;
  int enters = 0;
  engine::AddComponentTo<UIButtonTransition_Event>(g).AddonPointerEnter([&](PointerEventData*) { ++enters; });
  Step();
  // A touch has no earlier movement, so its press also brings the enter.
  Touch(InputEvent::Kind::Down, 0, 640, 360);
  Step();
  EXPECT_EQ(1, enters);
  EXPECT_FALSE(engine::ActiveSelf(hover));
  // Ends the touch, so it does not stay down past the test.
  Touch(InputEvent::Kind::Up, 0, 640, 360);
  Step();
}

}  // namespace
}  // namespace popuptest
