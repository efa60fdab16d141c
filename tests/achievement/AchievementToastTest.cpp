// The unlock toast's timing and queue, stepped by hand: one toast at a time, 0.35 s in,
// 2.2 s held, 0.3 s out and 0.25 s apart, none before 0.6 s, none during the reboot ending,
// and at most 32 waiting.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"
#include "game/Achievement/UI_Achievement_Toast.h"

namespace {

// Wires a toast by hand so that the tests can drive Step with a clock of their own.
struct ToastTest : ::testing::Test {
  engine::Engine engine;
  UI_Achievement_Toast* toast = nullptr;
  ToastTest() {
    engine::GameObject& root = engine::CreateUIObject("Toast");
    engine::GameObject& panel = engine::CreateUIObject("toastRoot", &engine::TransformOf(root));
    engine::RectTransformOf(panel)->SetAnchoredPosition(engine::Vector2(0, 300));
    engine::RectTransformOf(panel)->SetSizeDelta(engine::Vector2(460, 84));
    // The root stays inactive until the component's references are set, so it does not go active
    // half wired.
    engine::SetActive(root, false);
    toast = &engine::AddComponentTo<UI_Achievement_Toast>(root);
    toast->toastRoot = engine::RectTransformOf(panel);
    toast->alphaGroup = &engine::AddComponentTo<engine::CanvasGroup>(panel);
    toast->icon =
        &engine::AddComponentTo<engine::Image>(engine::CreateUIObject("icon", &engine::TransformOf(panel)));
    toast->nameText =
        &engine::AddComponentTo<engine::Text>(engine::CreateUIObject("name", &engine::TransformOf(panel)));
    engine::SetActive(root, true);
  }
  // The hook is static and would otherwise carry over into the next test.
  ~ToastTest() override { UI_Achievement_Toast::IsRebootPlaying = nullptr; }
  // Runs `seconds` in 1/100 s steps from `from`, returning the new time.
  double Run(double from, double seconds) {
    double t = from;
    // Rounding keeps a product that lands just under a whole number from losing a step. Time
    // advances before it is passed in, so 0.55 s from 0 makes 55 steps and the last one gets about
    // 0.55.
    for (long i = 0; i < std::lround(seconds * 100); ++i) toast->Step(0.01f, t += 0.01);
    return t;
  }
};

// The checks fall at about 0.55, 0.65, 1.05, 3.25, 3.55 and 3.85 s. The first toast starts near
// 0.6 and its phases end near 0.95, 3.15, 3.45 and 3.70, so the checks keep clear of the
// boundaries.
TEST_F(ToastTest, TwoUnlocksShowOneAfterTheOtherWithTheirTimings) {
  using Phase = UI_Achievement_Toast::Phase;
  toast->Enqueue(60);
  toast->Enqueue(40);
  double t = Run(0, 0.55);  // before 0.6 s nothing starts
  EXPECT_EQ(toast->GetPhase(), Phase::Idle);
  EXPECT_EQ(toast->QueuedCount(), 2u);
  t = Run(t, 0.1);
  ASSERT_EQ(toast->GetPhase(), Phase::In);
  EXPECT_EQ(toast->ShownId(), 60);
  EXPECT_TRUE(engine::ActiveSelf(toast->toastRoot->gameObject()));
  EXPECT_GT(toast->toastRoot->anchoredPosition().y, 300.0f);  // still sliding down
  t = Run(t, 0.4);
  EXPECT_EQ(toast->GetPhase(), Phase::Hold);
  EXPECT_FLOAT_EQ(toast->toastRoot->anchoredPosition().y, 300.0f);
  t = Run(t, 2.2);
  EXPECT_EQ(toast->GetPhase(), Phase::Out);
  t = Run(t, 0.3);
  EXPECT_EQ(toast->GetPhase(), Phase::Gap);
  EXPECT_FALSE(engine::ActiveSelf(toast->toastRoot->gameObject()));
  EXPECT_EQ(toast->QueuedCount(), 1u);  // the second waits out the gap
  t = Run(t, 0.3);
  EXPECT_EQ(toast->GetPhase(), Phase::In);
  EXPECT_EQ(toast->ShownId(), 40);
  EXPECT_EQ(toast->QueuedCount(), 0u);
}

TEST_F(ToastTest, NothingStartsDuringTheRebootEnding) {
  UI_Achievement_Toast::IsRebootPlaying = [] { return true; };
  toast->Enqueue(60);
  // Two seconds is well past the 0.6 s start delay, so an id still queued shows that the hook
  // holds it back.
  Run(0, 2.0);
  EXPECT_EQ(toast->QueuedCount(), 1u);
}

TEST_F(ToastTest, TheThirtyThirdWaitingIdIsDroppedWithOneWarning) {
  engine::LogCapture log;
  // Ids 0 to 31 fill the queue and both 32 and 33 are refused, yet the warning count stays at one.
  for (int i = 0; i < 34; ++i) toast->Enqueue(i);
  EXPECT_EQ(toast->QueuedCount(), UI_Achievement_Toast::MAX_QUEUE);
  EXPECT_EQ(log.Count(engine::LogType::Warning, "toasts are already waiting"), 1);
}

TEST(ToastEase, EasesOutCubically) {
  EXPECT_FLOAT_EQ(UI_Achievement_Toast::EaseOutCubic(0), 0);
  // The curve matches 1 - (1 - t)^3: at 0.5 that is 1 - 0.125 = 0.875.
  EXPECT_FLOAT_EQ(UI_Achievement_Toast::EaseOutCubic(0.5f), 0.875f);
  EXPECT_FLOAT_EQ(UI_Achievement_Toast::EaseOutCubic(1), 1);
}

}  // namespace
