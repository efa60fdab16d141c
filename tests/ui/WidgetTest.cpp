// Widgets driven by injected input: navigation, scroll rects, dropdowns, sliders, toggles,
// text entry.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/platform/OnScreenKeyboard.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace uitest {
namespace {

using WidgetTest = UiFixture;

// Walks the selection top, middle, side, middle, bottom, mixing keys, the d-pad and the stick, so
// all of them have to drive the same selection. The steps depend on each other: each check starts
// from where the last move ended.
TEST_F(WidgetTest, KeyboardAndGamepadNavigationMoveTheSelection) {
  // A column of three buttons and one to the right of the middle one.
  Button& top = engine::AddComponentTo<Button>(Box("top", 640, 500, 200, 60));
  Button& middle = engine::AddComponentTo<Button>(Box("middle", 640, 360, 200, 60));
  Button& bottom = engine::AddComponentTo<Button>(Box("bottom", 640, 220, 200, 60));
  Button& side = engine::AddComponentTo<Button>(Box("side", 950, 360, 200, 60));
  int submits = 0;
  bottom.onClick().AddListener([&] { ++submits; });
  events->SetFirstSelectedGameObject(&top.gameObject());
  engine.Frame();

  Tap("down");  // nothing selected yet: the first selected object is taken
  EXPECT_EQ(&top.gameObject(), events->currentSelectedGameObject());
  Tap("down");
  EXPECT_EQ(&middle.gameObject(), events->currentSelectedGameObject());
  Tap("right");
  EXPECT_EQ(&side.gameObject(), events->currentSelectedGameObject());
  Tap("dpadLeft", true);
  EXPECT_EQ(&middle.gameObject(), events->currentSelectedGameObject());
  // A full push down for one frame moves one step, from middle to bottom. The stick then goes back
  // to 0, or it would still be held during the frames that follow.
  Inject({InputDevice::Gamepad, InputEvent::Kind::Axis, "leftStickY", -1.0f});
  engine.Frame();
  Inject({InputDevice::Gamepad, InputEvent::Kind::Axis, "leftStickY", 0.0f});
  engine.Frame();
  EXPECT_EQ(&bottom.gameObject(), events->currentSelectedGameObject());
  EXPECT_EQ(Selectable::SelectionState::Selected, bottom.currentSelectionState());
  Tap("buttonSouth", true);
  Tap("enter");
  // One submit from the gamepad button and one from the enter key, both sent to the selected
  // button.
  EXPECT_EQ(2, submits);

  // Explicit navigation overrides geometry; a non-interactable target is skipped by search.
  Navigation nav;
  // By position, up from bottom would lead to middle, straight above it; the explicit link leads
  // to side instead.
  nav.mode = Navigation::Mode::Explicit;
  nav.selectOnUp = &side;
  bottom.SetNavigation(nav);
  Tap("up");
  EXPECT_EQ(&side.gameObject(), events->currentSelectedGameObject());
  middle.SetInteractable(false);
  // Asks for the target without moving the selection. With middle out, the search from top goes on
  // to bottom at y 220 and not to side, which is lower than top too but 310 px to the right.
  EXPECT_EQ(&bottom, top.FindSelectableOnDown());
}

// A 400x200 view holding content 1000 high, which leaves 800 hidden. The content hangs from the
// view's top edge, so an anchored y of 0 shows its top, 800 shows its bottom, and a negative y
// means it was pulled below the top edge.
struct ScrollFixture : UiFixture {
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  ScrollFixture() {
    GameObject& view = Box("view", 640, 360, 400, 200);
    scroll = &engine::AddComponentTo<ScrollRect>(view);
    scroll->SetHorizontal(false);
    GameObject& c = engine::CreateUIObject("content", &engine::TransformOf(view));
    content = engine::RectTransformOf(c);
    // Both anchors lie on the top edge and span its width, so a size delta of (0, 1000) means as
    // wide as the view and 1000 high.
    content->SetAnchorMin(Vector2(0, 1));
    content->SetAnchorMax(Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1));
    content->SetSizeDelta(Vector2(0, 1000));
    content->SetAnchoredPosition(Vector2(0, 0));
    scroll->SetContent(content);
    // The pointer rests over the view, so the wheel and the presses in the tests land on the
    // scroll rect.
    MouseMove(640, 360);
    engine.Frame();
  }
};

TEST_F(ScrollFixture, WheelScrollsAndClampedMovementStopsAtTheEdges) {
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  // The normalized position runs from 1 at the top to 0 at the bottom, opposite to the content's
  // y.
  EXPECT_FLOAT_EQ(1.0f, scroll->verticalNormalizedPosition());
  Wheel(-120);  // one notch down
  engine.Frame();
  EXPECT_FLOAT_EQ(120.0f, content->anchoredPosition().y);
  // From 120 this would carry the content to 120 - 1200 = -1080; clamping holds it at 0.
  Wheel(1200);  // far up: held at the top
  engine.Frame();
  EXPECT_FLOAT_EQ(0.0f, content->anchoredPosition().y);
  // Taken as 0, which puts y at the full hidden height, 1000 - 200 = 800.
  scroll->SetVerticalNormalizedPosition(-3.0f);  // clamped to the bottom
  EXPECT_NEAR(800.0f, content->anchoredPosition().y, 0.01f);
  EXPECT_NEAR(0.0f, scroll->verticalNormalizedPosition(), 1e-4f);
  // Half of the hidden 800.
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(400.0f, content->anchoredPosition().y, 0.01f);

  // Zoomed content scrolls over its scaled size: twice as tall, 1800 of it hidden.
  content->SetLocalScale(Vector3(2, 2, 1));
  // The scaled height is 2 x 1000 = 2000, less the view's 200.
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_NEAR(1800.0f, content->anchoredPosition().y, 0.01f);
  // A hundred notches further down from the bottom: the wheel has to respect the scaled limit too,
  // not the unscaled 800.
  Wheel(-120 * 100);
  engine.Frame();
  EXPECT_NEAR(1800.0f, content->anchoredPosition().y, 0.01f);
}

// Two drags: one past the edge, which must stretch and come back, and one inside the bounds, which
// must glide on after release. The first has to settle fully before the second starts, or its
// spring would mix with the glide.
TEST_F(ScrollFixture, ElasticDragOverstretchesThenSpringsBack) {
  scroll->SetMovementType(ScrollRect::MovementType::Elastic);
  MouseButton(true);
  engine.Frame();
  // Six moves, from y 350 to 200. The last two are below the view, whose lower edge is at 260, so
  // the drag must keep following the pointer outside it.
  for (float y = 350; y >= 200; y -= 30) {  // drag down past the top edge
    MouseMove(640, y);
    engine.Frame();
  }
  // The pointer went down 160 px from the press at 360. The content must follow part of the way,
  // between 20 and 150.
  const float stretched = content->anchoredPosition().y;
  EXPECT_LT(stretched, -20.0f);
  EXPECT_GT(stretched, -150.0f) << "rubber-banding gives less than the pointer moved";
  MouseButton(false);
  engine.Frame();
  engine.RunFrames(90);
  EXPECT_NEAR(0.0f, content->anchoredPosition().y, 0.5f);
  // Compared exactly: the spring must end at rest, not keep a tiny speed.
  EXPECT_EQ(Vector2(0, 0), scroll->velocity());

  // A flick inside the bounds carries on by inertia, then stops.
  MouseMove(640, 300);
  engine.Frame();
  MouseButton(true);
  engine.Frame();
  // Moves up 20 px a frame, from 300 to 380. This raises the content's y from near 0 into its
  // range of 0 to 800, so no edge slows the glide.
  for (int i = 0; i < 4; ++i) {
    MouseMove(640, 300 + 20.0f * static_cast<float>(i + 1));
    engine.Frame();
  }
  MouseButton(false);
  engine.Frame();
  const float released = content->anchoredPosition().y;
  // No input arrives in these frames, so further movement comes from the speed at release.
  engine.RunFrames(10);
  EXPECT_GT(content->anchoredPosition().y, released + 1.0f);
  // Must end the glide at once: the next frame may not move the content at all.
  scroll->StopMovement();
  const float stopped = content->anchoredPosition().y;
  engine.Frame();
  EXPECT_FLOAT_EQ(stopped, content->anchoredPosition().y);
}

// Follows one dropdown through keyboard picking, cancelling, clicking an item and clicking
// outside. The open list is a child of the box, and its items are looked up by path, so renaming
// the generated objects breaks this test.
TEST_F(WidgetTest, DropdownOpensNavigatesAndPicks) {
  GameObject& box = Box("dropdown", 640, 500, 300, 40);
  Dropdown& dropdown = engine::AddComponentTo<Dropdown>(box);
  dropdown.AddOptions({"Easy", "Normal", "Hard"});
  std::vector<int> changes;
  dropdown.onValueChanged().AddListener([&](int v) { changes.push_back(v); });
  // Sets the start value without reaching the listener above, so the list of changes is still
  // empty when the dropdown opens.
  dropdown.SetValueWithoutNotify(0);

  ClickAt(640, 500);
  ASSERT_TRUE(dropdown.IsExpanded());
  Transform* contentT = engine::TransformOf(box).Find("Dropdown List/Viewport/Content");
  ASSERT_NE(nullptr, contentT);
  EXPECT_EQ(3, contentT->childCount());
  // Opening moves the selection to the item of the current value, here item 0, so that the keys
  // start from there.
  EXPECT_EQ(&contentT->GetChild(0)->gameObject(), events->currentSelectedGameObject());

  Tap("down");
  Tap("dpadDown", true);
  EXPECT_EQ(&contentT->GetChild(2)->gameObject(), events->currentSelectedGameObject());
  Tap("up");
  Tap("enter");
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(1, dropdown.value());
  // The selection went 0, 1, 2, 1 before enter, but moving through the items reports nothing; the
  // pick alone does.
  EXPECT_EQ(std::vector<int>{1}, changes);
  // Closing gives the selection back to the box, which is why the next enter opens the list again.
  EXPECT_EQ(&box, events->currentSelectedGameObject());

  // Reopen, cancel: no change; reopen, click the third item: picked.
  Tap("enter");
  ASSERT_TRUE(dropdown.IsExpanded());
  Tap("escape");
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(1, dropdown.value());
  ClickAt(640, 500);
  ASSERT_TRUE(dropdown.IsExpanded());
  engine.Frame();
  // Items hang below the box, 36 px each, the first starting 2 px under its bottom edge.
  ClickAt(640, 480 - 2 - 36 * 2 - 17);
  // The click lands at y 480 - 2 - 72 - 17 = 389, near the middle of the third item, which covers
  // 406 down to 370.
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(2, dropdown.value());
  // Clicking outside the open list closes it without a pick.
  ClickAt(640, 500);
  ClickAt(100, 100);
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(2, dropdown.value());
}

// Near the bottom of the screen the list opens upward and stays on screen; with room on
// neither side it shrinks to the larger one and scrolls.
TEST_F(WidgetTest, ADropdownNearTheBottomOpensUpwardInsideTheScreen) {
  // The box covers y 40 to 80, so 40 px remain below it, while six items of 36 px need 216.
  GameObject& box = Box("dropdown", 640, 60, 300, 40);
  Dropdown& dropdown = engine::AddComponentTo<Dropdown>(box);
  dropdown.AddOptions({"ko", "en", "ja", "zh_CN", "ru", "pt_BR"});
  ClickAt(640, 60);
  ASSERT_TRUE(dropdown.IsExpanded());
  engine.Frame();
  Transform* list = engine::TransformOf(box).Find("Dropdown List");
  ASSERT_NE(nullptr, list);
  const auto corners = engine::RectTransformOf(list->gameObject())->GetWorldCorners();
  EXPECT_GE(corners[0].y, 80.0f - 0.01f) << "above the box, not under it";
  EXPECT_LE(corners[1].y, 720.0f);
  dropdown.Hide();

  // Now the box covers y 60 to 660 and neither side has room for the items.
  engine::RectTransformOf(box)->SetSizeDelta(Vector2(300, 600));
  engine::RectTransformOf(box)->SetPosition(Vector3(640, 360, 0));  // 60 px of room below, 60 above
  // Set well above the 60 px available, so it's the screen that limits the list's height here, not
  // this setting.
  dropdown.listStyle().maxListHeight = 400;
  ClickAt(640, 360);
  ASSERT_TRUE(dropdown.IsExpanded());
  engine.Frame();
  // Looked up again, because the earlier pointer belongs to the list that Hide closed.
  const auto small = engine::RectTransformOf(engine::TransformOf(box).Find("Dropdown List")->gameObject())
                         ->GetWorldCorners();
  EXPECT_GE(small[0].y, -0.01f);
  EXPECT_LE(small[1].y - small[0].y, 60.0f);
}

// The slider covers x 440 to 840 and values 0 to 10 in whole steps, so 40 px make one step.
TEST_F(WidgetTest, SliderFollowsThePointerAndTheKeys) {
  GameObject& box = Box("slider", 640, 360, 400, 20);
  Slider& slider = engine::AddComponentTo<Slider>(box);
  GameObject& area = engine::CreateUIObject("Handle Slide Area", &engine::TransformOf(box));
  // Anchored to the corners with no extra size, the slide area matches the box, so positions along
  // the box map straight to values.
  engine::RectTransformOf(area)->SetAnchorMin(Vector2(0, 0));
  engine::RectTransformOf(area)->SetAnchorMax(Vector2(1, 1));
  engine::RectTransformOf(area)->SetSizeDelta(Vector2(0, 0));
  GameObject& handle = engine::CreateUIObject("Handle", &engine::TransformOf(area));
  engine::RectTransformOf(handle)->SetSizeDelta(Vector2(20, 0));
  slider.SetHandleRect(engine::RectTransformOf(handle));
  slider.SetMinValue(0);
  slider.SetMaxValue(10);
  slider.SetWholeNumbers(true);
  std::vector<float> seen;
  slider.onValueChanged().AddListener([&](float v) { seen.push_back(v); });

  // (740 - 440) / 400 = 0.75, which gives 7.5 before rounding.
  MouseMove(640 + 100, 360);  // three quarters along
  engine.Frame();
  MouseButton(true);
  engine.Frame();
  EXPECT_FLOAT_EQ(8.0f, slider.value());  // 7.5 rounds to even
  // The box ends at 840; a drag that leaves it still counts and is held at the maximum.
  MouseMove(1000, 360);                   // dragged past the end
  engine.Frame();
  MouseButton(false);
  engine.Frame();
  EXPECT_FLOAT_EQ(10.0f, slider.value());
  // The press also selected the slider, so the key reaches it and takes off one whole step.
  Tap("left");
  EXPECT_FLOAT_EQ(9.0f, slider.value());
  slider.SetValueWithoutNotify(3);
  // One entry each for the press, the drag and the key. Releasing the button adds none, and
  // neither does the silent change to 3.
  EXPECT_EQ((std::vector<float>{8, 10, 9}), seen);
  EXPECT_FLOAT_EQ(0.3f, slider.normalizedValue());
}

TEST_F(WidgetTest, TogglesInAGroupKeepOneOn) {
  ToggleGroup& group = engine::AddComponentTo<ToggleGroup>(engine::CreateObject("group"));
  Toggle& a = engine::AddComponentTo<Toggle>(Box("a", 500, 360, 50, 50));
  Toggle& b = engine::AddComponentTo<Toggle>(Box("b", 700, 360, 50, 50));
  a.SetGroup(&group);
  b.SetGroup(&group);
  // Turned on from code, so the click on b has to switch a off through the group.
  a.SetIsOn(true);
  ClickAt(700, 360);
  EXPECT_TRUE(b.isOn());
  EXPECT_FALSE(a.isOn());
  ClickAt(700, 360);  // the last one on stays on
  EXPECT_TRUE(b.isOn());
  // The same click that was refused above now turns b off and leaves the group with none on.
  group.SetAllowSwitchOff(true);
  ClickAt(700, 360);
  EXPECT_FALSE(group.AnyTogglesOn());
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// Types key by key and compares the whole history of changes at the end, so a change reported
// twice or for a refused key would show up there.
TEST_F(WidgetTest, InputFieldTypesWhileSelectedAndReportsChanges) {
  GameObject& box = Box("field", 640, 360, 300, 40);
  GameObject& label = engine::CreateUIObject("Text", &engine::TransformOf(box));
  Text& shown = engine::AddComponentTo<Text>(label);
  InputField& field = engine::AddComponentTo<InputField>(box);
  // The field writes its content into this text, which is why both are compared after typing.
  field.SetTextComponent(&shown);
  field.SetCharacterLimit(4);
  std::vector<std::string> changes, ends;
  field.onValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
  field.onEndEdit().AddListener([&](const std::string& t) { ends.push_back(t); });

  Tap("a");  // not selected: nothing typed
  ClickAt(640, 360);
  ASSERT_TRUE(field.isFocused());
  Tap("h");
  // Held down across the next tap, which turns i into I; released before the space.
  Key("leftShift", true);
  Tap("i");
  Key("leftShift", false);
  Tap("space");
  Tap("7");
  // "hI 7" already has four characters, so x is refused and reports no change.
  Tap("x");  // past the limit
  EXPECT_EQ("hI 7", field.text());
  EXPECT_EQ("hI 7", shown.text());
  Tap("backspace");
  EXPECT_EQ(&box, events->currentSelectedGameObject());
  Tap("enter");
  EXPECT_FALSE(field.isFocused());
  // The fifth entry comes from the backspace. Enter adds nothing here; it ends the edit and
  // reports the final text once, to the other listener.
  EXPECT_EQ((std::vector<std::string>{"h", "hI", "hI ", "hI 7", "hI "}), changes);
  EXPECT_EQ(std::vector<std::string>{"hI "}, ends);
  // Skips the listener but not the limit: the six characters are cut to four and the count of
  // changes stays at five.
  field.SetTextWithoutNotify("abcdef");
  EXPECT_EQ("abcd", field.text());
  EXPECT_EQ(5u, changes.size());
  // A field that can't be used must not take focus from a click, so the key typed after it goes
  // nowhere.
  field.SetInteractable(false);
  ClickAt(640, 360);
  Tap("z");
  EXPECT_EQ("abcd", field.text());
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// The window's text events: any language, a composition shown until it commits, the limit
// in code points, and the on-screen keyboard (phones) from the first to the last typed frame.
TEST_F(WidgetTest, InputFieldTakesTypedTextAndCompositionsWithTheOnScreenKeyboard) {
  // Makes the platform a phone, where focusing a field brings up the on-screen keyboard; the last
  // line sets it back to desktop, since the setting is shared by later tests.
  Platform::SimulatePhone();
  GameObject& box = Box("field", 640, 360, 300, 40);
  GameObject& label = engine::CreateUIObject("Text", &engine::TransformOf(box));
  Text& shown = engine::AddComponentTo<Text>(label);
  InputField& field = engine::AddComponentTo<InputField>(box);
  field.SetTextComponent(&shown);
  field.SetCharacterLimit(6);
  std::vector<std::string> changes;
  field.onValueChanged().AddListener([&](const std::string& t) { changes.push_back(t); });
  // Sends a whole string as one text event and runs a frame, so several characters can arrive at
  // once, unlike with Tap.
  auto typed = [&](const char* text) {
    Inject({InputDevice::Keyboard, InputEvent::Kind::Text, text});
    engine.Frame();
  };
  auto composing = [&](const char* text) {
    Inject({InputDevice::Keyboard, InputEvent::Kind::Compose, text});
    engine.Frame();
  };

  typed("x");  // not focused: nothing typed
  EXPECT_FALSE(OnScreenKeyboard::visible());
  // Focus comes from selecting the field in code here, without a click.
  events->SetSelectedGameObject(&box);
  engine.Frame();
  ASSERT_TRUE(field.isFocused());
  EXPECT_TRUE(OnScreenKeyboard::visible());
  typed("Aé");
  composing("ㅎ");
  // Replaces the composition before it and isn't added to it, so one syllable shows after the
  // text.
  composing("한");
  EXPECT_EQ(field.text(), "Aé");
  EXPECT_EQ(shown.text(), "Aé한");  // the composition shows after the text
  Tap("backspace");                 // the input method's while composing
  EXPECT_EQ(field.text(), "Aé");
  typed("한");                      // the commit ends the composition
  EXPECT_EQ(shown.text(), "Aé한");
  // Three code points are in already, so three of the five new ones fit. Counting bytes would
  // fail: the first three alone take 1 + 2 + 3 = 6.
  typed("日本語です");  // past the limit: what fits is kept
  EXPECT_EQ(field.text(), "Aé한日本語");
  // Takes off one whole code point, which is three bytes here.
  Tap("backspace");
  EXPECT_EQ(field.text(), "Aé한日本");
  typed("\t\n");  // control characters are dropped
  EXPECT_EQ(field.text(), "Aé한日本");
  // Four entries: two commits, the shortened one and the backspace. Compositions, the backspace
  // during one and the dropped control characters report nothing.
  EXPECT_EQ((std::vector<std::string>{"Aé", "Aé한", "Aé한日本語", "Aé한日本"}), changes);
  Tap("enter");
  EXPECT_FALSE(field.isFocused());
  EXPECT_FALSE(OnScreenKeyboard::visible());
  Platform::SimulateDesktop();
}

TEST_F(WidgetTest, TransitionsShowEachStateAndKeepTheBaseLook) {
  GameObject& box = Box("button", 640, 360, 200, 60);
  Image& image = *engine::FindComponent<Image>(box);
  image.SetColor(Color(0.2f, 0.3f, 0.4f, 1.0f));
  Button& button = engine::AddComponentTo<Button>(box);
  ColorBlock colors;
  colors.normalColor = Color(1, 1, 1, 1);
  colors.highlightedColor = Color(1.5f, 1.5f, 1.5f, 1);
  colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
  colors.selectedColor = Color(1.2f, 1.2f, 1.2f, 1);
  colors.disabledColor = Color(1, 1, 1, 0.5f);
  // With no fade the tint is in place after one frame; otherwise the checks below would read a
  // colour halfway between two states.
  colors.fadeDuration = 0.0f;
  button.SetColors(colors);
  // Red tells normal, highlighted, pressed and selected apart (1, 1.5, 0.5, 1.2). Disabled has the
  // same red as normal, so alpha is checked for that one.
  auto tintR = [&] { return image.tint().r; };

  MouseMove(640, 360);
  engine.Frame();
  EXPECT_FLOAT_EQ(1.5f, tintR()) << "hover";
  MouseButton(true);
  engine.Frame();
  EXPECT_FLOAT_EQ(0.5f, tintR()) << "press";
  MouseButton(false);
  // The pointer leaves the button, so the selected tint shows instead of the highlighted one.
  MouseMove(10, 10);
  engine.Frame();
  EXPECT_FLOAT_EQ(1.2f, tintR()) << "selected by the press";
  button.SetInteractable(false);
  engine.Frame();
  EXPECT_FLOAT_EQ(0.5f, image.tint().a) << "disabled";
  // The states write to a separate tint, so the colour set at the start is still 0.2 in red.
  EXPECT_FLOAT_EQ(0.2f, image.color().r) << "the base colour is the caller's";

  // Sprite swap: the pressed sprite while held, the original back after.
  button.SetInteractable(true);
  auto normal = std::make_shared<Sprite>();
  // Both sprites are empty and are compared by pointer, so the checks ask which object is shown.
  auto pressed = std::make_shared<Sprite>();
  image.SetSprite(normal);
  button.SetTransition(Selectable::Transition::SpriteSwap);
  SpriteState sprites;
  sprites.pressedSprite = pressed;
  button.SetSpriteState(sprites);
  // The button is still selected from the earlier press; clearing that leaves hovering as the
  // state under test.
  events->SetSelectedGameObject(nullptr);
  MouseMove(640, 360);
  engine.Frame();
  EXPECT_EQ(normal, image.sprite()) << "no highlighted sprite: the original stays";
  MouseButton(true);
  engine.Frame();
  EXPECT_EQ(pressed, image.sprite());
  MouseButton(false);
  engine.Frame();
  // The second press selected the button again, so the selection is cleared before checking that
  // the original sprite is back.
  events->SetSelectedGameObject(nullptr);
  engine.Frame();
  EXPECT_EQ(normal, image.sprite());
}

}  // namespace
}  // namespace uitest
