// The clocks: scaled and real deltas, the fixed step on scaled time, the delta clamp.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"

namespace {

struct FixedCounter : engine::Behaviour {
  int steps = 0;
  float fixedDeltaSeen = 0;
  void FixedUpdate() override {
    ++steps;
    fixedDeltaSeen = engine::Time::deltaTime();
  }
};

TEST(Time, FixedStepsFollowScaledTime) {
  struct Case {
    float scale;
    int frames;
    int steps;
  };
  // 1/60 s frames; 0.02 s steps: 60 frames = 1 s = 50 steps at scale 1.
  for (const Case c : {Case{1, 60, 50}, Case{2, 60, 100}, Case{0, 60, 0}, Case{0.5f, 60, 25}}) {
    SCOPED_TRACE(c.scale);
    engine::Engine engine;
    auto& counter = engine::AddComponentTo<FixedCounter>(engine::CreateObject("c"));
    engine::Time::SetTimeScale(c.scale);
    engine.RunFrames(c.frames);
    EXPECT_EQ(counter.steps, c.steps);
    if (c.steps) {
      EXPECT_FLOAT_EQ(counter.fixedDeltaSeen, 0.02f);
    }
    EXPECT_EQ(engine::Time::frameCount(), c.frames);
  }
}

TEST(Time, DeltasAreScaledClampedAndCounted) {
  engine::Engine engine;
  engine::Time::SetTimeScale(2);
  engine.Frame(0.01f);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.02f);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.01f);
  engine.Frame(5.0f);  // a hitch: the scaled delta is clamped to the maximum
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 2 * engine::Time::maximumDeltaTime());
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 5.0f);
  engine.Frame(0.01f);
  EXPECT_NEAR(engine::Time::time(), 0.02 + 2.0 / 3.0, 1e-6);
  EXPECT_NEAR(engine::Time::unscaledTime(), 5.01, 1e-6);

  engine::LogCapture capture;
  engine::Time::SetTimeScale(-1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "Time scale -1 refused"));
}

// A huge time scale used to hang the frame in its fixed-step loop.
TEST(Time, AHugeTimeScaleRunsAtMostTheStepCapPerFrame) {
  for (float scale : {1e30f, 1e6f, 3e38f}) {
    SCOPED_TRACE(scale);
    engine::Engine engine;
    auto& counter = engine::AddComponentTo<FixedCounter>(engine::CreateObject("c"));
    engine::Time::SetTimeScale(scale);
    engine.RunFrames(3);
    EXPECT_LE(counter.steps, 3 * engine::TimeState::kMaxFixedStepsPerFrame);
    EXPECT_GE(counter.steps, 3 * (engine::TimeState::kMaxFixedStepsPerFrame - 1));
    EXPECT_LE(engine::Time::deltaTime(), 0.02f * engine::TimeState::kMaxFixedStepsPerFrame);
    EXPECT_EQ(engine::Time::frameCount(), 3);
  }
}

}  // namespace
