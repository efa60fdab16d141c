// The scene's tween components: automatic play rules, reverse play, time bases and the
// members' own targets.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/UI/ObjTweenScale.h"
#include "game/HalcyFramework/UI/UITweenAlpha.h"
#include "game/HalcyFramework/UI/UITweenButtonScale.h"
#include "game/HalcyFramework/UI/UITweenColor.h"
#include "game/HalcyFramework/UI/UITweenPosition.h"
#include "game/HalcyFramework/UI/UITweenRotation.h"
#include "game/HalcyFramework/UI/UITweenScale.h"
#include "game/HalcyFramework/UI/UITweenSize.h"
#include "game/HalcyFramework/UI/UITweenText.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Plays the tween components on real scene objects and checks scale, position, colour, size,
// rotation and text after a set number of frames. Make configures a component while its object is
// inactive and then activates it, so the wake and enable steps already see the final settings.
// Tests then either let the automatic rules run or call Play, ResetToStart, ResetToEnd or Complete
// themselves. Durations turn into frames at 60 a second: 0.5 s is 30 frames and 0.1 s is 6. Many
// tests turn enableReplay off to keep automatic play from interfering.
struct TweenComponents : ::testing::Test {
  engine::Engine engine;  // 1/60 s a frame

  // Components are configured on an inactive object, as a scene builder does, then woken.
  template <class T, class Setup>
  T& Make(GameObject& go, Setup setup) {
    // If the object stayed active, adding the component could wake it with default values before
    // setup had run.
    engine::SetActive(go, false);
    T& c = engine::AddComponentTo<T>(go);
    setup(c);
    engine::SetActive(go, true);
    return c;
  }
  // Creates a scaler from 0 to 2 over 30 frames and hands its object back through out. The object
  // starts at scale 1, which is neither end, so an untouched one is easy to recognise.
  ObjTweenScale& Scaler(bool startPlay, bool enableReplay, GameObject*& out) {
    out = &engine::CreateObject("scaled");
    return Make<ObjTweenScale>(*out, [&](ObjTweenScale& s) {
      s.start = {0, 0, 0};
      s.end = {2, 2, 2};
      s.duration = 0.5f;
      s.startPlay = startPlay;
      s.enableReplay = enableReplay;
    });
  }
};

TEST_F(TweenComponents, AutomaticPlayRules) {
  struct Case {
    bool startPlay, enableReplay;
    bool playsAtFirst;  // reaches end after the first half second
    bool replaysOnEnable;
    bool resetOnDisable;
  };
  // The flags do not simply add up. With enableReplay alone the tween plays at each enable, and
  // with startPlay alone it plays once. With both set it does not play by itself at all, yet
  // disabling still resets it to the start.
  const Case cases[] = {
      {false, true, true, true, true},
      {true, false, true, false, false},
      {false, false, false, false, false},
      {true, true, false, false, true},
  };
  for (const Case& c : cases) {
    GameObject* go = nullptr;
    ObjTweenScale& s = Scaler(c.startPlay, c.enableReplay, go);
    engine::Transform& t = engine::TransformOf(*go);
    // The tween needs 30 frames, and one more leaves room for the frame in which it starts.
    engine.RunFrames(31);
    const std::string label = std::to_string(c.startPlay) + "/" + std::to_string(c.enableReplay);
    EXPECT_EQ(t.localScale() == Vector3(2, 2, 2), c.playsAtFirst) << label;
    // A scale of 5 lies outside the tween's range, so any later change can only come from the
    // component: 0 is a reset, and a value in between is a replay.
    t.SetLocalScale({5, 5, 5});
    engine::SetActive(*go, false);
    EXPECT_EQ(s.tweener, nullptr) << "a disabled component holds no tween: " << label;
    EXPECT_EQ(t.localScale() == Vector3(0, 0, 0), c.resetOnDisable) << label;
    engine::SetActive(*go, true);
    engine.RunFrames(15);
    // Halfway through a replay the scale is neither the marker 5 nor the start 0. Both are
    // excluded because a component that reset on disable rests at 0, while the others rest at 5.
    const bool moving = t.localScale() != Vector3(5, 5, 5) && t.localScale() != Vector3(0, 0, 0);
    EXPECT_EQ(moving, c.replaysOnEnable) << label;
    engine::Destroy(go);
    // Destroyed objects are released as the frame runs, so this clears the scaler away before the
    // next case.
    engine.Frame();
  }
}

TEST_F(TweenComponents, ReversePlayShrinksAndReplayStartsFromTheCurrentValue) {
  GameObject* go = nullptr;
  ObjTweenScale& s = Scaler(false, false, go);
  s.SetEnabled(true);
  engine.RunFrames(3);
  EXPECT_EQ(engine::TransformOf(*go).localScale(), Vector3(1, 1, 1));  // never plays by itself
  // Linear easing makes the halfway checks plain arithmetic.
  s.ease = engine::Ease::Linear;
  // Reverse play runs from the current scale, not from end: 1 to 0 gives 0.5 after 15 of 30
  // frames. Starting from 2 would give 1.
  s.Play(true);
  engine.RunFrames(15);
  EXPECT_NEAR(engine::TransformOf(*go).localScale().x, 0.5f, 1e-3f);
  s.Play(true);  // again, from 0.5 to 0 over a full duration
  int done = 0;
  s.onComplete.AddListener([&] { ++done; });  // a listener added after Play still hears the end
  engine.RunFrames(15);
  // The second Play replaced the first. Had the first gone on, the scale would be 0 by now, not
  // 0.25.
  EXPECT_NEAR(engine::TransformOf(*go).localScale().x, 0.25f, 1e-3f);
  engine.RunFrames(15);
  EXPECT_EQ(engine::TransformOf(*go).localScale(), Vector3(0, 0, 0));
  EXPECT_EQ(done, 1);
}

TEST_F(TweenComponents, AwakeInitShowsTheStartFromCreation) {
  GameObject& go = engine::CreateObject("init");
  Make<ObjTweenScale>(go, [](ObjTweenScale& s) {
    s.awakeInit = true;
    // With replay off, the enable step does not reset the scale, so the start value seen below
    // must come from awakeInit. No frame has run by then either.
    s.enableReplay = false;
    s.start = {0.25f, 0.25f, 0.25f};
  });
  EXPECT_EQ(engine::TransformOf(go).localScale(), Vector3(0.25f, 0.25f, 0.25f));
}

TEST_F(TweenComponents, UiTweensRunOnRealTimeAndObjectTweensOnGameTime) {
  GameObject* go = nullptr;
  Scaler(false, true, go);  // object tween: scaled time
  GameObject& ui = engine::CreateUIObject("panel");
  auto& pos = Make<UITweenPosition>(ui, [](UITweenPosition& p) {
    p.end = {100, 0};
    p.duration = 0.5f;
    p.ease = engine::Ease::Linear;
  });
  EXPECT_TRUE(pos.ignoreTimeScale);
  engine::Time::SetTimeScale(0.5f);
  // 30 frames are 0.5 s of real time but only 0.25 s of game time at half speed. The panel has
  // arrived and the object has not; it needs the next 30 frames.
  engine.RunFrames(30);
  EXPECT_EQ(engine::RectTransformOf(ui)->anchoredPosition(), Vector2(100, 0));
  EXPECT_LT(engine::TransformOf(*go).localScale().x, 2.0f) << "half speed: not there yet";
  engine.RunFrames(30);
  EXPECT_EQ(engine::TransformOf(*go).localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenComponents, AlphaTweensEachGraphicAndRaisesCompleteOnce) {
  GameObject& root = engine::CreateUIObject("root");
  auto& childImage =
      engine::AddComponentTo<engine::Image>(engine::CreateUIObject("child", &engine::TransformOf(root)));
  auto& rootImage = engine::AddComponentTo<engine::Image>(root);
  // Red with full alpha, so the later check can show that the tween changes alpha and leaves the
  // other channels alone.
  rootImage.SetColor({1, 0, 0, 1});
  int completes = 0;
  auto& alpha = Make<UITweenAlpha>(root, [&](UITweenAlpha& a) {
    a.includeChildren = true;
    a.enableReplay = false;
    a.duration = 0.2f;
    a.onComplete.AddListener([&] { ++completes; });
  });
  ASSERT_EQ(alpha.mGraphics.size(), 2u);
  alpha.Play(true);  // to start = 0
  // Each graphic gets its own tween, but onComplete belongs to the component and must be raised
  // once for the pair.
  EXPECT_EQ(alpha.tweenerArray.size(), 2u);
  engine.RunFrames(20);
  EXPECT_EQ(rootImage.color(), engine::Color(1, 0, 0, 0));
  EXPECT_FLOAT_EQ(childImage.color().a, 0.0f);
  EXPECT_EQ(completes, 1);

  GameObject& bare = engine::CreateUIObject("bare");
  // Replay keeps its default here, so enabling is what would start a tween. With no graphic to
  // animate, the shared counter has to stay at 1.
  auto& none = Make<UITweenAlpha>(bare, [&](UITweenAlpha& a) {
    a.duration = 0.1f;
    a.onComplete.AddListener([&] { ++completes; });
  });
  engine.RunFrames(20);
  EXPECT_TRUE(none.mGraphics.empty());
  EXPECT_EQ(completes, 1) << "nothing to play, nothing completes";

  // Colour tweens set the whole colour; a graphic destroyed meanwhile is skipped.
  GameObject& tinted = engine::CreateUIObject("tinted");
  auto& tintImage = engine::AddComponentTo<engine::Image>(tinted);
  auto& tint = Make<UITweenColor>(tinted, [](UITweenColor& c) {
    c.enableReplay = false;
    c.end = engine::Color(0, 1, 0, 0.5f);
    c.duration = 0.1f;
  });
  tint.Play(false);
  engine.RunFrames(10);
  EXPECT_EQ(tintImage.color(), engine::Color(0, 1, 0, 0.5f));
  // Only the Image is destroyed and the tween component lives on, still holding a reference to it.
  // The calls that follow have no expectation of their own; getting through them is the test.
  engine::Destroy(&tintImage);
  engine.Frame();
  tint.ResetToStart();
  tint.Play(true);
  engine.RunFrames(10);
}

TEST_F(TweenComponents, SizeWithExcludeYChangesOnlyTheWidth) {
  GameObject& ui = engine::CreateUIObject("bar");
  engine::RectTransformOf(ui)->SetSizeDelta({10, 40});
  Make<UITweenSize>(ui, [](UITweenSize& s) {
    s.start = {0, 0};
    s.end = {200, 300};
    s.excludeY = true;
    s.duration = 0.1f;
  });
  // Start has a height of 0, but excludeY keeps the 40 set beforehand, for the reset as well as
  // for the tween.
  EXPECT_EQ(engine::RectTransformOf(ui)->sizeDelta(), Vector2(0, 40));  // reset at enable
  engine.RunFrames(10);
  EXPECT_EQ(engine::RectTransformOf(ui)->sizeDelta(), Vector2(200, 40));
}

TEST_F(TweenComponents, RotationTextPositionTargetsAndButtonScale) {
  GameObject& dial = engine::CreateUIObject("dial");
  auto& rot = Make<UITweenRotation>(dial, [](UITweenRotation& r) {
    r.end = 90;
    r.duration = 0.1f;
    r.enableReplay = false;
  });
  rot.ResetToEnd();
  engine.Frame();
  EXPECT_NEAR(engine::TransformOf(dial).localEulerAngles().z, 90.0f, 1e-3f);

  GameObject& label = engine::CreateUIObject("label");
  engine::SetActive(label, false);
  // The Text has to exist before the typer wakes, so both are added while the label is inactive.
  auto& text = engine::AddComponentTo<engine::Text>(label);
  text.SetText("old");
  auto& typer = engine::AddComponentTo<UITweenText>(label);
  typer.stringValue = "<b>hi</b> there";
  typer.duration = 1.0f;
  engine::SetActive(label, true);
  // The full string, tags included, is set at once and replaces the old text. The typing effect
  // comes only from raising the visible character limit from 0.
  EXPECT_EQ(text.text(), "<b>hi</b> there");
  EXPECT_EQ(text.maxVisibleCharacters(), 0);
  engine.RunFrames(15);
  // 15 frames are a quarter of the 1 s duration. Tags are not counted, so "hi there" has 8
  // characters and 2 are visible.
  EXPECT_EQ(text.maxVisibleCharacters(), 2);  // a quarter of 8 shown characters
  typer.Complete();
  // At least 8, because the limit only has to cover the whole text and may be larger.
  EXPECT_GE(text.maxVisibleCharacters(), 8);

  GameObject& mover = engine::CreateUIObject("mover");
  GameObject& a = engine::CreateObject("a");
  engine::TransformOf(a).SetPosition({3, 4, 0});
  GameObject& b = engine::CreateObject("b");
  engine::TransformOf(b).SetPosition({7, 8, 0});
  auto& pos = Make<UITweenPosition>(mover, [](UITweenPosition& p) { p.enableReplay = false; });
  pos.SetStartTarget(engine::TransformOf(a));
  pos.SetEndTarget(engine::TransformOf(b));
  // The targets' positions are copied into start and end, leaving out z.
  EXPECT_EQ(pos.start, Vector2(3, 4));
  EXPECT_EQ(pos.end, Vector2(7, 8));
  // Setting the start target also moves the object there, and setting the end target does not move
  // it on. The mover has no parent, so its local position can be compared with the target's world
  // position.
  EXPECT_EQ(engine::TransformOf(mover).localPosition(), Vector3(3, 4, 0));

  GameObject& panel = engine::CreateUIObject("panel");
  auto& grow = Make<UITweenScale>(panel, [](UITweenScale& sc) {
    sc.start = {0.9f, 0.9f, 1};
    sc.duration = 0.2f;
  });
  EXPECT_EQ(engine::TransformOf(panel).localScale(), Vector3(0.9f, 0.9f, 1)) << "enable resets to the start";
  engine.RunFrames(12);
  // The setup gives no end, so the tween runs to its default scale of 1. The 12 frames are exactly
  // its 0.2 s.
  EXPECT_EQ(engine::TransformOf(panel).localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(grow.rectTransform.Get(), engine::RectTransformOf(panel));

  GameObject& button = engine::CreateUIObject("button");
  auto& press = engine::AddComponentTo<UITweenButtonScale>(button);
  // The resting scale has to be taken before the press, since releasing returns to it. Skipping
  // this frame would press before the component knows that scale.
  engine.Frame();  // first frame: the resting scale
  engine::PointerEventData e;
  press.OnPointerDown(e);
  engine.RunFrames(10);
  // Pressing enlarges the button by 5 percent, from 1 to 1.05, and releasing brings it back to
  // exactly 1.
  EXPECT_EQ(engine::TransformOf(button).localScale(), Vector3(1.05f, 1.05f, 1.05f));
  press.OnPointerUp(e);
  engine.RunFrames(10);
  EXPECT_EQ(engine::TransformOf(button).localScale(), Vector3(1, 1, 1));
}

}  // namespace
