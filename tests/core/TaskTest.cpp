// Async tasks: their waits against the frame phases, scaled delays, cancellation by
// an object's destruction, and failure reporting of fire-and-forget tasks.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Task.h"
#include "engine/platform/Log.h"

using coretest::Journal;
using engine::Task;
using engine::Tasks::Delay;

namespace {

struct Tasks : ::testing::Test {
  Journal j;
  engine::Engine engine;
};

Task<> WaitMs(int ms, engine::DelayType type, std::int64_t& doneAt) {
  co_await Delay(ms, type);
  doneAt = engine::Time::frameCount();
}

TEST_F(Tasks, DelayCountsFrameDeltasFromTheNextFrame) {
  struct Case {
    float scale;
    engine::DelayType type;
    int ms;
    std::int64_t frame;  // frame in which the task resumes; started before frame 1
  };
  // 1/60 s frames. 100 ms = 6 frames; at scale 2 the scaled delay takes 3 frames, the real one still 6.
  for (const Case c :
       {Case{1, engine::DelayType::DeltaTime, 100, 6}, Case{2, engine::DelayType::DeltaTime, 100, 3},
        Case{2, engine::DelayType::UnscaledDeltaTime, 100, 6}, Case{1, engine::DelayType::DeltaTime, 0, 1}}) {
    engine::Engine local;
    engine::Time::SetTimeScale(c.scale);
    std::int64_t doneAt = -1;
    WaitMs(c.ms, c.type, doneAt).Forget();
    local.RunFrames(10);
    EXPECT_EQ(doneAt, c.frame) << "scale " << c.scale << " ms " << c.ms;
  }
}

TEST_F(Tasks, WaitsResumeAtTheirPhaseOfTheFrame) {
  auto& r = engine::AddComponentTo<coretest::Recorder>(engine::CreateObject("r"), j, "");
  engine.Frame();  // past the start
  j.clear();
  auto task = [](Journal& out) -> Task<> {
    co_await engine::Tasks::NextFrame();
    out.push_back("next frame");
    co_await engine::Tasks::EndOfFrame();
    out.push_back("end of frame");
    co_await engine::Tasks::AfterPhysicsStep();
    out.push_back("after physics");
  }(j);
  engine.Frame();
  // Frame 2 of 1/60 s has one 0.02 s step, so it runs FixedUpdate first.
  EXPECT_EQ(j, (Journal{"FixedUpdate", "Update", "next frame", "LateUpdate", "end of frame"}));
  j.clear();
  engine.Frame();
  EXPECT_EQ(j, (Journal{"FixedUpdate", "after physics", "Update", "LateUpdate"}));
  EXPECT_TRUE(task.IsCompleted());
  (void)r;
}

TEST_F(Tasks, WaitUntilAndAwaitedTaskValues) {
  int counter = 0;
  auto child = [](int& count) -> Task<int> {
    co_await engine::Tasks::WaitUntil([&] { return count >= 3; });
    co_return count * 10;
  };
  int result = 0;
  // Coroutine lambdas take what they use as parameters: captures die with the closure.
  auto parent = [](auto make, int& count, int& out) -> Task<> { out = co_await make(count); }(child, counter,
                                                                                              result);
  for (int i = 0; i < 5 && !parent.IsCompleted(); ++i) {
    ++counter;
    engine.Frame();
  }
  EXPECT_EQ(result, 30);
}

TEST_F(Tasks, DestroyTokenCancelsWhileTheComponentStillExists) {
  struct Waiter : engine::Behaviour {
    bool waiting = false;
    bool* sawCancel = nullptr;
    Task<> Run() {
      waiting = true;
      try {
        co_await Delay(10000, engine::DelayType::DeltaTime, GetCancellationTokenOnDestroy());
      } catch (const engine::OperationCanceledException&) {
        *sawCancel = true;
      }
      waiting = false;  // writes into the component: must not run after it is freed
    }
  };
  bool sawCancel = false;
  engine::GameObject& g = engine::CreateObject("w");
  auto& w = engine::AddComponentTo<Waiter>(g);
  w.sawCancel = &sawCancel;
  w.Run().Forget();
  engine.Frame();
  EXPECT_TRUE(w.waiting);
  engine::Destroy(&g);
  engine.Frame();
  EXPECT_TRUE(sawCancel);
  EXPECT_EQ(engine.scheduler().PendingCount(), 0u);
}

TEST_F(Tasks, DestroyTokenFirstAskedForInOnDestroyHasFired) {
  // The teardown fires the tokens that exist before OnDestroy runs; one first asked for
  // there must not miss it, or a wait on it would resume into freed memory.
  struct Asker : engine::Behaviour {
    std::vector<std::string>* seen = nullptr;
    void OnDestroy() override {
      seen->push_back(GetCancellationTokenOnDestroy().IsCancellationRequested() ? "fired" : "live");
      [](Asker* self, engine::CancellationToken ct) -> Task<> {
        co_await Delay(50, engine::DelayType::DeltaTime, ct);
        self->seen->push_back("resumed");
      }(this, GetCancellationTokenOnDestroy())
                                                           .Forget();
    }
  };
  std::vector<std::string> seen;
  engine::GameObject& g = engine::CreateObject("asker");
  engine::AddComponentTo<Asker>(g).seen = &seen;
  engine.Frame();
  engine::Destroy(&g);
  engine.RunFrames(10);
  EXPECT_EQ(seen, (std::vector<std::string>{"fired"}));
  EXPECT_EQ(engine.scheduler().PendingCount(), 0u);
}

TEST_F(Tasks, FireAndForgetFailuresAreLoggedButCancellationIsNot) {
  engine::LogCapture capture;
  engine::CancellationTokenSource cts;
  [](engine::CancellationToken ct) -> Task<> { co_await engine::Tasks::NextFrame(ct); }(cts.Token()).Forget();
  []() -> Task<> {
    co_await engine::Tasks::NextFrame();
    throw std::runtime_error("lost save");
  }()
              .Forget();
  cts.Cancel();
  engine.RunFrames(2);
  EXPECT_EQ(capture.Count(engine::LogType::Error, "Unhandled exception in a task: lost save"), 1);
  EXPECT_EQ(capture.Messages().size(), 1u);
}

TEST_F(Tasks, PendingTasksUnwindWhenTheEngineGoesAway) {
  bool unwound = false;
  {
    engine::Engine local;
    struct Flag {
      bool* f;
      ~Flag() { *f = true; }
    };
    [](bool* f) -> Task<> {
      Flag guard{f};
      co_await engine::Tasks::WaitUntil([] { return false; });
    }(&unwound)
                       .Forget();
    local.Frame();
    EXPECT_FALSE(unwound);
  }
  EXPECT_TRUE(unwound);  // and the sanitizer's leak check sees no frame left behind
}

}  // namespace
