// The option widgets: the integer mapping and value texts of NumberSlider, its range-kept
// steps, ToggleButton's silent set, and the arrow's dim without an overlay.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/Options/NumberSlider.h"
#include "game/UI/Options/OptionFormat.h"
#include "game/UI/Options/ToggleButton.h"
#include "game/UI/Options/UI_Button_Direction.h"

namespace {

// Tests the option widgets on objects built by hand, with no scene loaded. MakeSlider joins a
// slider and a text to a NumberSlider, and the tests set values and read back the number or the
// text. Most checks need no frame, but the slider's change event is bound at start, so the test of
// steps and notifications runs one frame first.
struct Widgets : ::testing::Test {
  engine::Engine engine;
  // Sets the slider's range before NumberSlider is attached and fills both of its references,
  // which the tests then use to read the result.
  NumberSlider& MakeSlider(float min, float max) {
    engine::GameObject& g = engine::CreateUIObject("Number");
    engine::Slider& s =
        engine::AddComponentTo<engine::Slider>(engine::CreateUIObject("Slider", &engine::TransformOf(g)));
    s.SetMinValue(min);
    s.SetMaxValue(max);
    NumberSlider& n = engine::AddComponentTo<NumberSlider>(g);
    n.slider = &s;
    n.t_Value =
        &engine::AddComponentTo<engine::Text>(engine::CreateUIObject("Value", &engine::TransformOf(g)));
    return n;
  }
};

TEST_F(Widgets, ClampValueRoundsHalvesToEvenAndMapsTheUnitRange) {
  NumberSlider& n = MakeSlider(0, 1);
  struct Case {
    bool clamp;
    float value;
    int expected;
  };
  // With the clamp flag on, 0 to 1 maps onto 30 to 120: 0.5 gives 30 + 0.5 * 90 = 75, and values
  // outside the unit range stop at the ends. With it off the value is only rounded, halves to the
  // even neighbour, so 2.5 gives 2, and 75 passes although the slider ends at 1.
  const Case cases[] = {{false, 0.5f, 0}, {false, 2.5f, 2},  {false, 3.5f, 4}, {false, 75.0f, 75},
                        {true, 0.5f, 75}, {true, 1.7f, 120}, {true, -1.0f, 30}};
  n.SetClampMinValue(30);
  n.SetClampMaxValue(120);
  for (const Case& c : cases) {
    n.SetIsClampValue(c.clamp);
    EXPECT_EQ(n.GetClampValue(c.value), c.expected) << c.clamp << " " << c.value;
  }
}

TEST_F(Widgets, ValueTextFollowsTypeAndClampFlag) {
  // The range reaches 200 so that 144 can be set without being cut.
  NumberSlider& n = MakeSlider(0, 200);
  n.SetClampMinValue(30);
  n.SetClampMaxValue(120);
  struct Case {
    NumberSliderType type;
    bool clamp;
    float value;
    const char* text;
  };
  // Int and Float show the mapped value when the clamp flag is on: 0.25 gives 30 + 22.5 = 52.5.
  // The percent types ignore the 30 to 120 limits and show the value times 100, so 0.8 is 80%, not
  // 102%. With the flag off the value is shown as it is. The whole part is padded to two digits.
  const Case cases[] = {
      {NumberSliderType::Int, true, 0.5f, "75"},
      {NumberSliderType::Int, false, 5.0f, "05"},
      {NumberSliderType::Int, false, 144.0f, "144"},
      {NumberSliderType::Float, true, 0.25f, "52.5"},
      {NumberSliderType::Float, false, 1.5f, "01.5"},
      {NumberSliderType::Int_Percent, true, 0.8f, "80%"},
      {NumberSliderType::Int_Percent, true, 0.005f, "00%"},
      {NumberSliderType::Float_Percent, true, 0.125f, "12.5%"},
      {NumberSliderType::Float_Percent, false, 3.0f, "03.0%"},
  };
  for (const Case& c : cases) {
    n.type = c.type;
    n.SetIsClampValue(c.clamp);
    n.SetValueWithoutNotify(c.value);
    EXPECT_EQ(n.t_Value->text(), c.text) << static_cast<int>(c.type) << " " << c.value;
  }
  // The sign stands outside the padding. A plain zero-padded width of two would count it and give
  // -5.
  EXPECT_EQ(option_format::Digits(-5, 0), "-05");
}

TEST_F(Widgets, StepsStayInRangeAndNotifyWithTheTextWrittenFirst) {
  NumberSlider& n = MakeSlider(30, 120);
  n.SetIsClampValue(false);
  engine.RunFrames(1);  // start binds the slider's change event
  std::string textSeen;
  int calls = 0;
  n.SetOnValueChangedAction([&](float) {
    ++calls;
    // Read inside the callback, so a text written only after the notification would be caught as
    // stale.
    textSeen = n.t_Value->text();
  });
  n.SetValue(115);
  // 115 + 10 would be 125, and the step stops at 120. This still counts as a change and notifies.
  n.InvokeAction(10);
  EXPECT_FLOAT_EQ(n.Value(), 120);
  EXPECT_EQ(textSeen, "120");
  n.InvokeAction(10);  // already at the maximum: nothing changes
  EXPECT_FLOAT_EQ(n.Value(), 120);
  n.InvokeAction(-200);
  EXPECT_FLOAT_EQ(n.Value(), 30);
  // One call each for the set to 115, the step to 120 and the drop to 30. The step at the maximum
  // adds none.
  EXPECT_EQ(calls, 3);
  // Skips the callback but still rewrites the text, so the row shows the new value.
  n.SetValueWithoutNotify(60);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(n.t_Value->text(), "60");
}

TEST_F(Widgets, ToggleSetSilentlyShowsStateWithoutTheAction) {
  engine::GameObject& g = engine::CreateUIObject("Toggle");
  ToggleButton& t = engine::AddComponentTo<ToggleButton>(g);
  t.t_On = &engine::AddComponentTo<engine::Text>(engine::CreateUIObject("On", &engine::TransformOf(g)));
  t.t_Off = &engine::AddComponentTo<engine::Text>(engine::CreateUIObject("Off", &engine::TransformOf(g)));
  t.obj_On = &engine::CreateUIObject("Mark", &engine::TransformOf(g));
  int calls = 0;
  bool last = false;
  t.SetOnValueChangedAction([&](bool on) {
    ++calls;
    last = on;
  });
  // The two labels and the mark must follow the state even though the action stays silent.
  t.SetValueWithoutNotify(true);
  EXPECT_TRUE(t.IsOn());
  EXPECT_TRUE(engine::ActiveSelf(t.t_On->gameObject()));
  EXPECT_FALSE(engine::ActiveSelf(t.t_Off->gameObject()));
  EXPECT_TRUE(engine::ActiveSelf(*t.obj_On));
  EXPECT_EQ(calls, 0);
  // Flips the state from on to off and passes the new state, not the old one, to the action.
  t.InvokeAction();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(last);
  EXPECT_FALSE(engine::ActiveSelf(*t.obj_On));
  EXPECT_TRUE(engine::ActiveSelf(t.t_Off->gameObject()));

  UI_Button_Direction& arrow = engine::AddComponentTo<UI_Button_Direction>(engine::CreateUIObject("Arrow"));
  arrow.SetDim(true);  // no overlay: nothing to show, nothing fails
  engine::GameObject& dim = engine::CreateUIObject("Dim");
  // Hidden first, so that finding it active below proves SetDim showed it.
  engine::SetActive(dim, false);
  arrow.obj_Dim = &dim;
  arrow.SetDim(true);
  EXPECT_TRUE(engine::ActiveSelf(dim));
}

}  // namespace
