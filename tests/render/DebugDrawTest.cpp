// Debug-line lifetimes across frames on the engine's fixed headless delta, and the cap.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/DebugDraw.h"

using engine::DebugDraw;
using engine::Vector3;

namespace {

// Draws one frame-only and one one-second line in the Update of its first frame.
struct Drawer : engine::Behaviour {
  bool drawn = false;
  void Update() override {
    if (drawn) return;
    drawn = true;
    DebugDraw::Line({0, 0, 0}, {1, 0, 0});
    DebugDraw::Line({0, 0, 0}, {0, 1, 0}, engine::Color::red, 1.0f);
  }
};

// Live line counts as the renderer would see them, frame by frame.
std::vector<std::size_t> CountsSeenByRender(engine::Engine& e, int frames) {
  std::vector<std::size_t> seen;
  const int hook =
      e.AddSlotHook(engine::FrameSlot::Render, [&] { seen.push_back(DebugDraw::lines().size()); });
  e.RunFrames(frames);
  e.RemoveSlotHook(hook);
  return seen;
}

TEST(DebugDraw, FrameOnlyLinesLastOneFrameAndTimedOnesTheirScaledDuration) {
  struct Case {
    float timeScale;
    std::size_t framesWithTimedLine;
  };
  // 1/60 s frames: one second of scaled time is 60 frames, or 120 at half speed.
  for (const Case c : {Case{1.0f, 60}, Case{0.5f, 120}}) {
    SCOPED_TRACE(c.timeScale);
    engine::Engine e;
    engine::Time::SetTimeScale(c.timeScale);
    engine::GameObject& g = engine::CreateObject("drawer");
    engine::AddComponentTo<Drawer>(g);
    const auto seen = CountsSeenByRender(e, static_cast<int>(c.framesWithTimedLine) + 2);
    EXPECT_EQ(seen.front(), 2u);
    std::size_t withTimed = 0;
    for (std::size_t n : seen) withTimed += n >= 1;
    EXPECT_EQ(withTimed, c.framesWithTimedLine);
    EXPECT_EQ(seen[1], 1u);
    EXPECT_TRUE(DebugDraw::lines().empty());
  }
}

TEST(DebugDraw, ALineDrawnBetweenFramesIsSeenByTheNextFrame) {
  engine::Engine e;
  e.Frame();
  DebugDraw::Line({0, 0, 0}, {1, 1, 0}, engine::Color::green);
  DebugDraw::Line({0, 0, 0}, {1, 1, 0}, engine::Color::green,
                  0.04f);  // 2.4 frames from the next frame's start: seen in three
  EXPECT_EQ(CountsSeenByRender(e, 4), (std::vector<std::size_t>{2, 1, 1, 0}));
}

TEST(DebugDraw, TheStoreIsCappedWithOneWarningPerFrame) {
  engine::Engine e;
  engine::LogCapture capture;
  for (std::size_t i = 0; i < DebugDraw::kMaxLines + 10; ++i)
    DebugDraw::Line({0, 0, 0}, {1, 0, 0}, engine::Color::white, 5.0f);
  EXPECT_EQ(DebugDraw::lines().size(), DebugDraw::kMaxLines);
  EXPECT_EQ(capture.Count(engine::LogType::Warning, "DebugDraw"), 1);

  e.Frame();
  DebugDraw::Line({0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(capture.Count(engine::LogType::Warning, "DebugDraw"), 2);
  DebugDraw::Clear();
  DebugDraw::Line({0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(DebugDraw::lines().size(), 1u);
}

}  // namespace
