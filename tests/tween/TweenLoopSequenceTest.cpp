// Loops, sequences and easing: values along the timeline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

namespace {

// Fixture for tests that sample a tween at exact frames. At 1/60 s a frame a duration becomes a
// whole number of frames, so 0.5 s is 30 and 0.25 s is 15.
struct Timeline : ::testing::Test {
  engine::Engine engine;  // 1/60 s a frame
  float value = 0;
  // The tween reads its start from value and writes back to it through this, so whatever value
  // holds beforehand shapes the run. Linear easing keeps expectations to plain fractions:
  // ValueTo(1, 0.5) after 15 frames gives 0.5.
  std::shared_ptr<engine::Tweener<float>> ValueTo(float end, float duration) {
    auto tween =
        Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    tween->SetEase(Ease::Linear);
    return tween;
  }
};

TEST_F(Timeline, LoopKinds) {
  struct Case {
    LoopType type;
    int loops;
    int frames;
    float expected;
  };
  // A 0..1 tween of 0.5 s (30 frames).
  const Case cases[] = {
      {LoopType::Restart, 3, 45, 0.5f},  // half way through the second loop
      {LoopType::Restart, 3, 90, 1.0f},  // done
      {LoopType::Yoyo, 2, 45, 0.5f},     // coming back
      {LoopType::Yoyo, 2, 60, 0.0f},     // back at the start
      {LoopType::Yoyo, 3, 90, 1.0f},     // odd count ends at the end
      {LoopType::Incremental, 3, 45, 1.5f}, {LoopType::Incremental, 3, 90, 3.0f},
      {LoopType::Restart, -1, 615, 0.5f},  // without end
  };
  for (const Case& c : cases) {
    // The previous case leaves value at its own end, such as 3.0 after Incremental, and the next
    // tween would start from there.
    value = 0;
    int steps = 0;
    auto tween = ValueTo(1.0f, 0.5f);
    tween->SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    engine.RunFrames(c.frames);
    EXPECT_NEAR(value, c.expected, 1e-3f)
        << static_cast<int>(c.type) << " loops " << c.loops << " frames " << c.frames;
    // Whole loops only, and the last one counts too: 45 frames give 1 step, 90 give 3, and the
    // endless case gives 615 / 30 = 20 with 15 frames left over, hence its 0.5.
    EXPECT_EQ(steps, c.frames / 30) << static_cast<int>(c.type);
    // The endless tween would otherwise run on into later cases, and its callback holds a
    // reference to steps, which dies with this iteration.
    tween->Kill();
  }
}

TEST_F(Timeline, SequenceAppendJoinInsertIntervalAndCallbacks) {
  engine::GameObject& go = engine::CreateObject("box");
  engine::Transform& t = engine::TransformOf(go);
  std::vector<std::string> log;
  auto s = Tweens::NewSequence();
  auto moveX = Tweens::LocalMove(t, {1, 0, 0}, 0.5f);
  auto moveY = Tweens::LocalMove(t, {1, 2, 0}, 0.5f);
  moveX->SetEase(Ease::Linear);
  moveY->SetEase(Ease::Linear);
  // Append goes at the current end, while Join shares the start of the tween appended before it.
  // This gives moveX 0 to 0.5 s with the value tween beside it, "mid" at 0.5, the gap to 0.75,
  // moveY to 1.25 and "end" there. The inserted scale runs from 0 to 0.1 and adds no length.
  s->Append(moveX)
      .Join(ValueTo(10.0f, 0.25f))
      .AppendCallback([&] { log.push_back("mid"); })
      .AppendInterval(0.25f)
      .Append(moveY)  // starts from where moveX left the object
      .Insert(0.0f, Tweens::Scale(t, 2.0f, 0.1f))
      .AppendCallback([&] { log.push_back("end"); });
  s->OnComplete([&] { log.push_back("complete"); });
  EXPECT_FLOAT_EQ(s->Duration(), 1.25f);
  EXPECT_EQ(engine::TweenManager::instance().ActiveCount(), 1u) << "children are played by the sequence";

  engine.RunFrames(15);  // 0.25 s
  EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(t.localScale(), engine::Vector3(2, 2, 2));
  EXPECT_TRUE(log.empty());
  engine.RunFrames(30);  // 0.75 s: in the interval
  EXPECT_EQ(t.localPosition(), engine::Vector3(1, 0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"mid"}));
  // 60 frames in all, so moveY has played 0.25 of its 0.5 s and y is half of 2. Its target x
  // equals moveX's, so x holds at 1.
  engine.RunFrames(15);  // 1.0 s: half of moveY
  EXPECT_NEAR(t.localPosition().y, 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(t.localPosition().x, 1.0f);
  // The sequence ends at frame 75 and this reaches 80; the appended callback runs before
  // OnComplete.
  engine.RunFrames(20);
  EXPECT_EQ(t.localPosition(), engine::Vector3(1, 2, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"mid", "end", "complete"}));
  EXPECT_FALSE(s->IsActive());
  EXPECT_FALSE(moveY->IsActive()) << "killed with their sequence";
}

TEST_F(Timeline, LoopingSequencesReplayChildrenAndCallbacksOncePerPass) {
  int restartCalls = 0, yoyoCalls = 0;
  float other = 0;
  auto restart = Tweens::NewSequence();
  restart->Append(ValueTo(1.0f, 0.25f)).InsertCallback(0.1f, [&] { ++restartCalls; });
  restart->SetLoops(3, LoopType::Restart);
  auto yoyo = Tweens::NewSequence();
  auto o = Tweens::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 0.25f);
  o->SetEase(Ease::Linear);
  yoyo->Append(o).InsertCallback(0.1f, [&] { ++yoyoCalls; });
  yoyo->SetLoops(2, LoopType::Yoyo);
  // A pass is 15 frames, so both are 5 frames into the second. The restart callback is next due 6
  // frames into its pass, the yoyo one 9 frames in, when the way back crosses 0.1 s.
  engine.RunFrames(20);  // 0.33 s: the second loop has begun, its callback not yet due
  EXPECT_EQ(restartCalls, 1);
  EXPECT_EQ(yoyoCalls, 1);
  EXPECT_NEAR(value, 5.0f / 15.0f, 1e-3f);
  EXPECT_NEAR(other, 1.0f - 5.0f / 15.0f, 1e-3f);
  engine.RunFrames(40);
  EXPECT_EQ(restartCalls, 3);
  EXPECT_EQ(yoyoCalls, 2) << "forward, then on the way back";
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_FLOAT_EQ(other, 0.0f);
}

TEST_F(Timeline, BadSequenceInputsAreRefused) {
  auto s = Tweens::NewSequence();
  auto child = ValueTo(1.0f, 0.5f);
  s->Append(child).Append(child).Append(nullptr);  // the same tween twice: once
  EXPECT_EQ(s->childCount(), 1u);
  auto other = Tweens::NewSequence();
  other->Append(child);  // already in a sequence
  EXPECT_EQ(other->childCount(), 0u);
  child->Kill();  // a child is killed through its sequence only
  EXPECT_TRUE(child->IsActive());
  s->Kill();
  EXPECT_FALSE(child->IsActive());
}

TEST_F(Timeline, EveryEaseRunsFromZeroToOne) {
  // Relies on the enumerators being consecutive; the bound itself is not evaluated.
  for (int e = static_cast<int>(Ease::Linear); e < static_cast<int>(Ease::INTERNAL_Custom); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(engine::EvaluateEase(ease, 0.0f), 0.0f, 1e-3f) << e;
    EXPECT_NEAR(engine::EvaluateEase(ease, 1.0f), 1.0f, 1e-3f) << e;
    const float mid = engine::EvaluateEase(ease, 0.5f);
    EXPECT_TRUE(mid > -0.5f && mid < 1.5f) << e;
  }
  EXPECT_FLOAT_EQ(engine::EvaluateEase(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(engine::EvaluateEase(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_GT(engine::EvaluateEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots
  // Progress past 1 is held at 1; the bare formula 1 - (1 - t)^2 would fall back to 0 at t = 2.
  EXPECT_FLOAT_EQ(engine::EvaluateEase(Ease::OutQuad, 2.0f), 1.0f);
}

TEST_F(Timeline, CurveEasing) {
  auto tween = ValueTo(4.0f, 0.5f);
  // Holds at 0 for the first half, then jumps to the end.
  tween->SetEase(engine::AnimationCurve{{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {1, 1, 0, 0}});
  // 12 of 30 frames is 0.4 of the way, still on the flat stretch before the key at 0.5.
  engine.RunFrames(12);
  EXPECT_NEAR(value, 0.0f, 1e-4f);
  engine.RunFrames(18);
  EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST_F(Timeline, RevealKeepsRichTextTagsWhole) {
  auto& text = engine::AddComponentTo<engine::Text>(engine::CreateUIObject("label"));
  auto tween = Tweens::Reveal(text, "<color=#FF0000>ab</color>cd", 0.4f);  // 4 shown characters
  // Nothing is visible as soon as the tween is made, before a frame has run.
  EXPECT_EQ(text.maxVisibleCharacters(), 0);
  engine.RunFrames(12);  // 0.2 s: half
  EXPECT_EQ(text.maxVisibleCharacters(), 2);
  engine.RunFrames(12);
  EXPECT_EQ(text.text(), "<color=#FF0000>ab</color>cd");
  EXPECT_GE(text.maxVisibleCharacters(), 4);
}

}  // namespace
