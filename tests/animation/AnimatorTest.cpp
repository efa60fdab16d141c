// The animator: curves on properties, events once per pass, parameters, transitions on
// exit time and conditions, cross-fades and time bases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationBindings.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// Receives the clips' events in these tests.
class EventSink : public Behaviour {
 public:
  // One entry per event received, written as text:number, so a test can compare order and
  // parameters in one go.
  std::vector<std::string> calls;
};

// Holds one object with an event sink and an empty controller. A test fills the controller with
// states and then calls Start, which puts the animator on that same object.
struct Animators : ::testing::Test {
  Engine engine;  // 1/60 s a frame
  GameObject& go = engine::CreateObject("animated");
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
  EventSink* sink = nullptr;

  Animators() {
    // The fixture is built anew for each test, but the event registration is not tied to it, so a
    // static local makes it run once per process.
    static const bool registered = [] {
      AnimationBindings::RegisterEvent<EventSink>("Note", [](EventSink& s, const AnimationEvent& e) {
        s.calls.push_back(e.stringParameter + ":" + std::to_string(e.intParameter));
      });
      return true;
    }();
    (void)registered;
    sink = &engine::AddComponentTo<EventSink>(go);
  }

  static AnimationEvent Event(float time, std::string function, std::string text = {}, int number = 0) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(function);
    e.stringParameter = std::move(text);
    e.intParameter = number;
    return e;
  }
  static AnimatorStateTransition To(std::string state) {
    AnimatorStateTransition t;
    t.destinationState = std::move(state);
    return t;
  }
  static std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    return clip;
  }
  // Called after the first state has been added; the tests expect that first state to be the one
  // playing.
  Animator& Start() {
    Animator& a = engine::AddComponentTo<Animator>(go);
    a.SetController(controller);
    return a;
  }
};

TEST_F(Animators, EventsFireOncePerPassOfTheirTime) {
  auto loop = Clip("spin", 0.5f, true);
  loop->AddEvent(Event(0.0f, "Note", "start", 1));
  loop->AddEvent(Event(0.25f, "Note", "mid", 2));
  controller->AddState("Spin", loop);
  Start();
  engine.RunFrames(40);  // 0.667 s: two starts (0, 0.5), one mid (0.25)
  EXPECT_EQ(sink->calls, (std::vector<std::string>{"start:1", "mid:2", "start:1"}));
  sink->calls.clear();
  engine.RunFrames(60);  // to 1.667 s: starts at 1.0, 1.5; mids at 0.75, 1.25
  EXPECT_EQ(sink->calls, (std::vector<std::string>{"mid:2", "start:1", "mid:2", "start:1"}));

  // A clip that does not loop fires its last-moment event once and never again.
  auto once = Clip("pop", 0.5f, false);
  once->AddEvent(Event(0.5f, "Note", "end", 3));
  // The running animator shares this controller, so a state added after Start can still be played
  // by name.
  controller->AddState("Pop", once);
  engine::FindComponent<Animator>(go)->Play("Pop");
  // Drops what the looping clip has recorded so far, so the comparison below sees the new clip's
  // event alone.
  sink->calls.clear();
  // Two seconds is four times the clip's length, ample time for a wrongly repeated event to show.
  engine.RunFrames(120);
  EXPECT_EQ(sink->calls, (std::vector<std::string>{"end:3"}));
}

// The clip is 0.1 s long and loops, so 30 frames (0.5 s) pass the event's time about five times,
// and still a single warning is expected.
TEST_F(Animators, EventsWithoutReceiverAreLoggedOnce) {
  LogCapture log;
  auto clip = Clip("c", 0.1f, true);
  clip->AddEvent(Event(0.05f, "NobodyHome"));
  controller->AddState("S", clip);
  Start();
  engine.RunFrames(30);
  EXPECT_EQ(log.Count(LogType::Warning, "NobodyHome"), 1);
}

TEST_F(Animators, CurvesDriveTransformsGraphicsGroupsActiveFlagsAndSprites) {
  GameObject& child = engine::CreateUIObject("Icon", &engine::TransformOf(go));
  auto& image = engine::AddComponentTo<Image>(child);
  auto& group = engine::AddComponentTo<CanvasGroup>(go);
  GameObject& flag = engine::CreateObject("Flag", &engine::TransformOf(go));
  auto spriteA = std::make_shared<Sprite>();
  auto spriteB = std::make_shared<Sprite>();
  auto clip = Clip("show", 1.0f, false);
  // An empty path targets the animator's own object, while a name such as Icon targets the child
  // so called. The linear curves run over 1 s, so the check at 0.5 s expects their midpoints, here
  // x = 5.
  clip->SetCurve("", "Transform", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 10));
  clip->SetCurve("Icon", "Image", "color.a", AnimationCurve::Linear(0, 1, 1, 0));
  clip->SetCurve("", "CanvasGroup", "alpha", AnimationCurve::Linear(0, 0, 1, 1));
  auto& body = engine::AddComponentTo<SpriteRenderer>(go);
  clip->SetCurve("", "SpriteRenderer", "color.g", AnimationCurve::Linear(0, 1, 1, 0));
  // The flag is keyed on at 0 s and off at 0.5 s, so it is already off at the first check.
  clip->SetCurve("Flag", "GameObject", "m_IsActive", AnimationCurve{{0, 1, 0, 0}, {0.5f, 0, 0, 0}});
  // Sprites switch at their keys instead of blending: the first one still shows at 0.5 s, and the
  // second, keyed at 0.75 s, shows at the later check.
  clip->spriteCurves.push_back({"Icon", "Image", "sprite", {{0.0f, spriteA}, {0.75f, spriteB}}});
  controller->AddState("Show", clip);
  Animator& a = Start();
  engine.RunFrames(30);  // 0.5 s
  EXPECT_NEAR(engine::TransformOf(go).localPosition().x, 5.0f, 1e-3f);
  EXPECT_NEAR(image.color().a, 0.5f, 1e-3f);
  EXPECT_NEAR(group.alpha(), 0.5f, 1e-3f);
  EXPECT_NEAR(body.color().g, 0.5f, 1e-3f);
  EXPECT_FALSE(engine::ActiveSelf(flag));
  EXPECT_EQ(image.sprite(), spriteA);
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
  // That makes 90 frames or 1.5 s in total: the curves stay at their last values because the clip
  // does not loop, while the normalized time reaches 1.5.
  engine.RunFrames(60);  // held at the end; normalized time goes on
  EXPECT_EQ(engine::TransformOf(go).localPosition().x, 10.0f);
  EXPECT_EQ(image.sprite(), spriteB);
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, 1e-3f);
  EXPECT_FLOAT_EQ(a.GetClipLength("show"), 1.0f);
  EXPECT_FLOAT_EQ(a.GetClipLength("missing"), 0.0f);
}

TEST_F(Animators, TransitionsOnExitTimeTriggersBoolsAndAnyState) {
  controller->AddParameter("Hit", AnimatorControllerParameterType::Trigger);
  controller->AddParameter("Open", AnimatorControllerParameterType::Bool);
  controller->AddParameter("Hp", AnimatorControllerParameterType::Int);
  auto intro = Clip("intro", 0.5f, false);
  auto idle = Clip("idle", 1.0f, true);
  // Idle holds the scale at 2 and Open holds it at 4, so the scale reveals how far a cross-fade
  // between them has come.
  idle->SetCurve("", "Transform", "localScale.x", AnimationCurve::Constant(0, 1, 2));
  auto open = Clip("open", 1.0f, true);
  open->SetCurve("", "Transform", "localScale.x", AnimationCurve::Constant(0, 1, 4));
  auto& introState = controller->AddState("Intro", intro);
  AnimatorStateTransition toIdle = To("Idle");
  toIdle.hasExitTime = true;
  // Exit time counts in clip lengths, not seconds: 1 on the 0.5 s intro means 0.5 s, or 30 frames.
  toIdle.exitTime = 1.0f;
  introState.transitions.push_back(toIdle);
  auto& idleState = controller->AddState("Idle", idle);
  AnimatorStateTransition toOpen = To("Open");
  toOpen.duration = 0.5f;
  toOpen.conditions.push_back({AnimatorConditionMode::If, "Open", 0.0f});
  idleState.transitions.push_back(toOpen);
  controller->AddState("Open", open);
  controller->AddState("Hurt", Clip("hurt", 0.2f, false));
  AnimatorStateTransition anyHurt = To("Hurt");
  anyHurt.conditions.push_back({AnimatorConditionMode::If, "Hit", 0.0f});
  // Both conditions must hold, so a set trigger alone does not start this transition while Hp is
  // 0.
  anyHurt.conditions.push_back({AnimatorConditionMode::Greater, "Hp", 0.0f});
  // Belongs to no single state, which is how Hurt can be reached from Open although Open has no
  // transitions of its own.
  controller->anyStateTransitions.push_back(anyHurt);

  Animator& a = Start();
  engine.RunFrames(29);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Intro"));
  engine.RunFrames(1);  // exit time 1 reached at 0.5 s
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Idle"));

  a.SetBool("Open", true);
  engine.RunFrames(15);  // half way through a 0.5 s cross-fade
  EXPECT_TRUE(a.IsInTransition(0));
  EXPECT_EQ(a.GetNextAnimatorStateInfo().name, "Open");
  // 15 frames are 0.25 s, half the fade, so the scale is about 2 + 0.5 * (4 - 2) = 3. The
  // tolerance leaves room for a frame's difference in when the fade begins.
  EXPECT_NEAR(engine::TransformOf(go).localScale().x, 3.0f, 0.1f);
  engine.RunFrames(16);
  EXPECT_FALSE(a.IsInTransition(0));
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo().name, "Open");
  EXPECT_FLOAT_EQ(engine::TransformOf(go).localScale().x, 4.0f);

  a.SetTrigger("Hit");  // Hp is 0: the trigger waits
  engine.RunFrames(3);
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo().name, "Open");
  // The trigger set earlier is still pending, so raising Hp is enough to start the transition on
  // the next frame.
  a.SetInteger("Hp", 5);
  engine.Frame();
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo().name, "Hurt");
  engine.RunFrames(3);
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo().name, "Hurt") << "the trigger was used up";
}

TEST_F(Animators, SpeedUnscaledTimeAndResetOnEnable) {
  controller->AddParameter("Flag", AnimatorControllerParameterType::Bool);
  auto clip = Clip("c", 1.0f, true);
  controller->AddState("S", clip);
  controller->AddState("T", clip);
  Animator& a = Start();
  a.speed = 2.0f;
  a.updateMode = Animator::UpdateMode::UnscaledTime;
  // Scaled time stands still from here, so any progress comes from unscaled time: 15 frames are
  // 0.25 s, doubled by the speed to 0.5 of the 1 s clip.
  Time::SetTimeScale(0.0f);
  engine.RunFrames(15);
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3f);
  a.SetBool("Flag", true);
  a.Play("T");
  // Switching the object off and on discards the animator's progress: it returns to S although T
  // was played, and Flag falls back to false.
  engine::SetActive(go, false);
  engine::SetActive(go, true);
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo().name, "S");
  EXPECT_FALSE(a.GetBool("Flag"));
  LogCapture log;
  // An unknown parameter set twice warns once. Flag does exist but as a bool, so setting it as an
  // integer gives the other warning.
  a.SetBool("Nope", true);
  a.SetBool("Nope", true);
  a.SetInteger("Flag", 1);
  EXPECT_EQ(log.Count(LogType::Warning, "Nope"), 1);
  EXPECT_EQ(log.Count(LogType::Warning, "another type"), 1);
}

}  // namespace

namespace {

// An event that swaps its animator's controller mid-step (the old one is freed).
class Swapper : public Behaviour {
 public:
  // Kept alive here until the event hands it to the animator, so the swap does not depend on a
  // local pointer.
  std::shared_ptr<AnimatorController> replacement;
};

// The handler replaces the controller from inside the animator's own step, so the step must not go
// on using the clip and events it was reading.
TEST(AnimatorEvents, AnEventMaySwapTheControllerOrDisableTheAnimator) {
  Engine engine;
  AnimationBindings::RegisterEvent<Swapper>("Swap", [](Swapper& s, const AnimationEvent&) {
    s.GetComponent<Animator>()->SetController(s.replacement);
  });
  GameObject& go = engine::CreateObject("swapping");
  auto& swapper = engine::AddComponentTo<Swapper>(go);
  swapper.replacement = std::make_shared<AnimatorController>();
  auto calm = std::make_shared<AnimationClip>();
  calm->name = "calm";
  calm->length = 1.0f;
  swapper.replacement->AddState("Calm", calm);
  {
    // These pointers live in an inner scope so that they are gone before the frames run; otherwise
    // the old controller and clip would survive the swap and the test would prove nothing.
    auto first = std::make_shared<AnimatorController>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "swap";
    clip->length = 0.5f;
    AnimationEvent e;
    e.time = 0.1f;
    e.functionName = "Swap";
    clip->AddEvent(e);
    e.time = 0.11f;  // after the swap: must not run from the freed clip
    clip->AddEvent(e);
    first->AddState("First", clip);
    engine::AddComponentTo<Animator>(go).SetController(first);
  }  // the animator holds the only reference now
  // Ten frames are about 0.167 s, enough to pass both event times, 0.1 and 0.11 s.
  engine.RunFrames(10);
  EXPECT_EQ(engine::FindComponent<Animator>(go)->GetCurrentAnimatorStateInfo().name, "Calm");
}

}  // namespace
