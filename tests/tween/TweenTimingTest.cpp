// Tween timing on the engine's clocks: duration, delay, time scale, real time, links
// to destroyed objects, kill and complete.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"  // the object passed as an Object
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using engine::Ease;
using engine::GameObject;
using engine::Time;
using engine::Tweens;
using engine::Vector3;

namespace {

struct TweenTiming : ::testing::Test {
  engine::Engine engine;  // headless: 1/60 s a frame
  GameObject& object = engine::CreateObject("mover");
  engine::Transform& t = engine::TransformOf(object);
};

TEST_F(TweenTiming, HalfSecondTweenIsDoneAfterHalfASecondAndNotBefore) {
  int completed = 0;
  auto tween = Tweens::LocalMove(t, {2, 0, 0}, 0.5f);
  tween->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  engine.RunFrames(15);
  EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-4f);
  engine.RunFrames(14);  // 29 frames: just short of 0.5 s
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(tween->IsActive());
  EXPECT_LT(t.localPosition().x, 2.0f);
  engine.Frame();  // 30 frames = 0.5 s
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(t.localPosition(), Vector3(2, 0, 0));
  EXPECT_FALSE(tween->IsActive()) << "auto-kill is the default";
  engine.RunFrames(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(engine::TweenManager::instance().ActiveCount(), 0u);
}

TEST_F(TweenTiming, ScaledTweensFollowTheTimeScaleAndRealTimeTweensIgnoreIt) {
  GameObject& other = engine::CreateObject("real");
  auto scaled = Tweens::LocalMove(t, {1, 0, 0}, 0.5f);
  auto real = Tweens::LocalMove(engine::TransformOf(other), {1, 0, 0}, 0.5f);
  real->SetUpdate(true);
  Time::SetTimeScale(2.0f);
  engine.RunFrames(15);
  EXPECT_TRUE(scaled->IsComplete() || !scaled->IsActive());
  EXPECT_TRUE(real->IsActive());
  Time::SetTimeScale(0.0f);  // a frozen game does not stop real-time tweens
  engine.RunFrames(15);
  EXPECT_FALSE(real->IsActive());
  EXPECT_EQ(engine::TransformOf(other).localPosition(), Vector3(1, 0, 0));
}

TEST_F(TweenTiming, DelayWaitsAndTheStartIsReadWhenTheTweenBegins) {
  auto tween = Tweens::LocalMove(t, {10, 0, 0}, 0.5f);
  tween->SetEase(Ease::Linear).SetDelay(0.25f);
  engine.RunFrames(10);
  t.SetLocalPosition({4, 0, 0});  // moved during the delay: the tween starts from here
  engine.RunFrames(5);            // 0.25 s: the delay is over, nothing played yet
  EXPECT_NEAR(t.localPosition().x, 4.0f, 1e-4f);
  engine.RunFrames(15);
  EXPECT_NEAR(t.localPosition().x, 7.0f, 1e-3f);
  engine.RunFrames(15);
  EXPECT_EQ(t.localPosition(), Vector3(10, 0, 0));
}

TEST_F(TweenTiming, DestroyedLinkedObjectKillsItsTweensWithoutCompleting) {
  int completed = 0, killed = 0;
  auto move = Tweens::LocalMove(t, {5, 0, 0}, 1.0f);
  move->OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  auto scale = Tweens::Scale(t, 3.0f, 1.0f);
  // A generic tween linked by hand to the same object.
  float value = 0;
  auto plain = Tweens::To<float>([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0f);
  plain->SetLink(object);
  // In a sequence, a child of the dead object stops; the sequence plays on.
  float other = 0;
  auto seq = Tweens::NewSequence();
  seq->Append(Tweens::Scale(t, 2.0f, 1.0f))
      .Join(Tweens::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f));
  engine::LogCapture log;
  engine.RunFrames(10);
  engine::Destroy(&object);
  engine.Frame();  // destruction at this frame's end
  engine.RunFrames(3);
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(scale->IsActive());
  EXPECT_FALSE(plain->IsActive());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
  EXPECT_TRUE(seq->IsActive());
  engine.RunFrames(60);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_FLOAT_EQ(other, 1.0f);
  EXPECT_TRUE(log.Messages().empty());
  EXPECT_EQ(engine::TweenManager::instance().ActiveCount(), 0u);
  // Completing a tween of a dead object touches nothing.
  move->Complete();
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTiming, KillCompleteAndKillByTarget) {
  std::vector<std::string> order;
  auto a = Tweens::LocalMove(t, {3, 0, 0}, 1.0f);
  a->OnComplete([&] { order.push_back("complete"); }).OnKill([&] { order.push_back("kill"); });
  engine.RunFrames(6);
  a->Kill(true);
  EXPECT_EQ(t.localPosition(), Vector3(3, 0, 0));
  EXPECT_EQ(order, (std::vector<std::string>{"complete", "kill"}));

  auto b = Tweens::LocalMove(t, {0, 0, 0}, 1.0f);
  engine.RunFrames(6);
  const float x = t.localPosition().x;
  b->Kill();  // stays where it is
  engine.RunFrames(6);
  EXPECT_FLOAT_EQ(t.localPosition().x, x);

  Tweens::Scale(t, 2.0f, 1.0f);
  Tweens::LocalMove(t, {9, 9, 9}, 1.0f);
  EXPECT_TRUE(engine::TweenManager::instance().IsTweening(object));
  EXPECT_EQ(Tweens::Kill(object, true), 2);  // by the object: its transform's tweens go
  EXPECT_EQ(t.localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(t.localPosition(), Vector3(9, 9, 9));
  EXPECT_FALSE(engine::TweenManager::instance().IsTweening(object));
}

TEST_F(TweenTiming, DefaultsAreReadWhenATweenIsMade) {
  Tweens::Defaults().ease = Ease::Linear;
  Tweens::Defaults().autoKill = false;
  auto tween = Tweens::LocalMove(t, {1, 0, 0}, 0.5f);
  EXPECT_EQ(tween->ease(), Ease::Linear);
  engine.RunFrames(40);
  EXPECT_TRUE(tween->IsActive());  // kept, paused at its end
  EXPECT_FALSE(tween->IsPlaying());
  tween->Restart();
  engine.RunFrames(15);
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-4f);
}

TEST_F(TweenTiming, CallbacksMayStartNewTweensAndKillTheirOwn) {
  int chained = 0;
  std::shared_ptr<engine::Tweener<float>> self;
  float v = 0;
  auto first = Tweens::LocalMove(t, {1, 0, 0}, 0.1f);
  first->OnComplete([&] { Tweens::LocalMove(t, {2, 0, 0}, 0.1f)->OnComplete([&] { ++chained; }); });
  self = Tweens::To<float>([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 1.0f);
  // The callback owns a heap capture and touches it after killing its own tween.
  auto note = std::make_shared<std::vector<int>>();
  self->OnUpdate([&, note] {
    self->Kill();
    note->push_back(1);
  });
  engine.RunFrames(20);
  EXPECT_EQ(chained, 1);
  EXPECT_EQ(t.localPosition(), Vector3(2, 0, 0));
  EXPECT_FALSE(self->IsActive());
  self.reset();
}

}  // namespace

namespace {

TEST(TweenShortcuts, GraphicsGroupsAndSpriteRenderersFadeAndTint) {
  engine::Engine engine;
  GameObject& go = engine::CreateUIObject("thing");
  auto& group = engine::AddComponentTo<engine::CanvasGroup>(go);
  auto& image = engine::AddComponentTo<engine::Image>(go);
  auto& sprite = engine::AddComponentTo<engine::SpriteRenderer>(engine::CreateObject("sprite"));
  sprite.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  Tweens::Fade(group, 0.0f, 0.1f);
  Tweens::ColorTo(image, engine::Color::red, 0.1f);
  Tweens::Fade(sprite, 0.25f, 0.1f);
  engine.RunFrames(6);
  EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
  EXPECT_EQ(image.color(), engine::Color::red);
  EXPECT_EQ(sprite.color(), engine::Color(0.2f, 0.4f, 0.6f, 0.25f)) << "fades keep the colour channels";

  // Rotations take the short way round: 350 to 10 degrees passes through 0, not 180.
  engine::Transform& dial = engine::TransformOf(engine::CreateObject("dial"));
  dial.SetLocalEulerAngles({0, 0, 350});
  Tweens::LocalRotate(dial, {0, 0, 10}, 0.2f)->SetEase(Ease::Linear);
  engine.RunFrames(6);
  const float mid = dial.localEulerAngles().z;
  EXPECT_TRUE(mid < 1.0f || mid > 359.0f) << mid;
  engine.RunFrames(6);
  EXPECT_NEAR(dial.localEulerAngles().z, 10.0f, 1e-3f);
}

}  // namespace
