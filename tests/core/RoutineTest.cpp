// Component routines stop with their object's deactivation or destruction (their
// frames are destroyed, locals released); the process runner outlives scenes.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace {

// Lives as a local inside a coroutine frame, so its destructor reports that the frame was
// destroyed even though the body never reaches its end.
struct Flag {
  bool* released;
  ~Flag() { *released = true; }
};

// Never finishes by itself, so released can only turn true when someone destroys the frame. The
// frame keeps references, so ticks and released must outlive the routine. The increment comes
// after the wait: starting the routine counts nothing, and each later frame counts one.
engine::Routine Ticker(int& ticks, bool& released) {
  Flag guard{&released};
  for (;;) {
    co_await engine::WaitForNextFrame();
    ++ticks;
  }
}

struct Host : engine::Behaviour {};

TEST(Routines, StopWithDeactivationAndDestructionButNotWithDisable) {
  engine::Engine engine;
  enum class Stop { Deactivate, Destroy, Disable, StopAll };
  for (Stop how : {Stop::Deactivate, Stop::Destroy, Stop::Disable, Stop::StopAll}) {
    SCOPED_TRACE(static_cast<int>(how));
    int ticks = 0;
    bool released = false;
    engine::GameObject& g = engine::CreateObject("host");
    auto& host = engine::AddComponentTo<Host>(g);
    auto handle = host.StartRoutine(Ticker(ticks, released));
    engine.RunFrames(2);
    EXPECT_EQ(ticks, 2);
    switch (how) {
      case Stop::Deactivate: engine::SetActive(g, false); break;
      case Stop::Destroy: engine::Destroy(&g); break;
      case Stop::Disable: host.SetEnabled(false); break;
      case Stop::StopAll: host.StopAllRoutines(); break;
    }
    engine.RunFrames(2);
    if (how == Stop::Disable) {
      // Disabling the component leaves its routine running: two ticks before the switch and two
      // after it make 4.
      EXPECT_EQ(ticks, 4);
      EXPECT_TRUE(handle.IsRunning());
      // This routine must still end within the pass, because it refers to the pass's own ticks and
      // released. It also lets the released check below hold for all four cases.
      engine::Destroy(&g);
      engine.Frame();
    } else {
      // Destroy is deferred: the routine still ticks in the frame of the request.
      EXPECT_EQ(ticks, how == Stop::Destroy ? 3 : 2);
      EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_TRUE(released);
  }
}

// A deactivation inside another's OnDisable: each stops the routines of its own subtree,
// the outer one's later children included, while the inner one shares the walk's lists.
TEST(Routines, ADeactivationInsideAnotherStopsTheRoutinesOfBoth) {
  engine::Engine engine;
  struct Chain : engine::Behaviour {
    engine::GameObject* next = nullptr;
    void OnDisable() override {
      if (next) engine::SetActive(*next, false);
    }
  };
  engine::GameObject& outer = engine::CreateObject("outer");
  engine::GameObject& inner = engine::CreateObject("inner");
  std::vector<engine::GameObject*> children;
  // Fills children in order: 0 to 2 sit under outer, 3 to 5 under inner. The two parents are both
  // roots, so deactivating outer reaches inner only through the hook on children[0].
  for (engine::GameObject* parent : {&outer, &inner})
    for (int i = 0; i < 3; ++i)
      children.push_back(&engine::CreateObject("child", &engine::TransformOf(*parent)));
  // On the first child: the outer walk is among its children when the inner one runs.
  engine::AddComponentTo<Chain>(*children[0]).next = &inner;
  // Fixed arrays keep each element in place while the routines refer to it. A std::vector<bool>
  // could not supply the bool& that Ticker takes.
  std::array<int, 6> ticks{};
  std::array<bool, 6> released{};
  std::vector<engine::RoutineHandle> handles;
  for (std::size_t i = 0; i < children.size(); ++i) {
    auto& host = engine::AddComponentTo<Host>(*children[i]);
    handles.push_back(host.StartRoutine(Ticker(ticks[i], released[i])));
  }
  engine.RunFrames(1);
  // Switches off children[0], whose OnDisable deactivates inner before the outer call has
  // returned. Both subtrees must be finished by then, since the loop below checks all six children
  // without running another frame.
  engine::SetActive(outer, false);
  for (std::size_t i = 0; i < children.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(engine::ActiveInHierarchy(*children[i]));
    EXPECT_FALSE(handles[i].IsRunning());
    EXPECT_TRUE(released[i]);
  }
  engine.RunFrames(2);
  // The single tick comes from the frame before the deactivation; the two frames after it must add
  // nothing.
  EXPECT_EQ(ticks, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
}

TEST(Routines, NestedRoutinesAndWaits) {
  engine::Engine engine;
  std::vector<std::string> j;
  auto child = [](std::vector<std::string>& out) -> engine::Routine {
    co_await engine::WaitForSeconds(0.05f);  // 3 frames of 1/60 s
    out.push_back("child done");
  };
  // A coroutine lambda reads its captures through the closure object and does not copy them into
  // its frame. The closures parent and child therefore have to stay in scope until the routine
  // ends.
  auto parent = [&](std::vector<std::string>& out) -> engine::Routine {
    out.push_back("parent start");
    co_await child(out);
    out.push_back("parent after child");
    co_await engine::WaitForEndOfFrame();
    out.push_back("end of frame");
  };
  auto& host = engine::AddComponentTo<Host>(engine::CreateObject("h"));
  host.StartRoutine(parent(j));
  EXPECT_EQ(j, (std::vector<std::string>{"parent start"}));  // runs at once up to its first wait
  engine.RunFrames(2);
  // Two frames make 2/60, about 0.033 s, which is short of the 0.05 s wait, so the child has not
  // resumed yet.
  EXPECT_EQ(j.size(), 1u);
  engine.Frame();
  // The third frame completes the wait. The child's end resumes the parent within that same frame,
  // early enough for its end-of-frame wait to finish there too, so three entries arrive at once.
  EXPECT_EQ(j,
            (std::vector<std::string>{"parent start", "child done", "parent after child", "end of frame"}));
  EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

// A routine that waits every frame reuses its finished waits: each must come back with the
// new wait's kind and a fresh count, whatever the one before it was.
TEST(Routines, WaitsOfEveryKindInARowEachResumeOnTheirOwnFrame) {
  engine::Engine engine;
  std::vector<std::string> j;
  // Stamps each entry with the frame number, so a wait that resumes a frame early or late changes
  // the text and not just the order.
  auto note = [&j](const char* what) { j.push_back(std::string(what) + "@" + std::to_string(engine::Time::frameCount())); };
  auto child = [&note]() -> engine::Routine {
    co_await engine::WaitForNextFrame();
    note("child");
  };
  // Started after frame 1, the first round gives next at 2, seconds at 2 + 3 = 5, end still at 5,
  // child at 6 and next at 7. The second round starts from 7 and repeats the same steps: 8, 11,
  // 11, 12, 13.
  auto mixed = [&]() -> engine::Routine {
    for (int round = 0; round < 2; ++round) {
      co_await engine::WaitForNextFrame();
      note("next");
      co_await engine::WaitForSeconds(0.05f);  // 3 frames of 1/60 s
      note("seconds");
      co_await engine::WaitForEndOfFrame();
      note("end");
      co_await child();
      co_await engine::WaitForNextFrame();
      note("next");
    }
  };
  auto& host = engine::AddComponentTo<Host>(engine::CreateObject("h"));
  engine.Frame();  // frame 1
  host.StartRoutine(mixed());
  // Runs up to frame 17, past the last expected entry at 13, so a wait that resumed twice would
  // show as an extra entry.
  engine.RunFrames(16);
  EXPECT_EQ(j, (std::vector<std::string>{"next@2", "seconds@5", "end@5", "child@6", "next@7", "next@8",
                                         "seconds@11", "end@11", "child@12", "next@13"}));
  EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

TEST(Routines, StartOnAnInactiveObjectIsRefused) {
  engine::Engine engine;
  engine::GameObject& g = engine::CreateObject("h");
  auto& host = engine::AddComponentTo<Host>(g);
  engine::SetActive(g, false);
  int ticks = 0;
  bool released = false;
  engine::LogCapture capture;
  auto handle = host.StartRoutine(Ticker(ticks, released));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                               "couldn't be started because the game object 'h' is inactive"));
  // Activating the object later must not revive the refused routine: ticks stays 0 over two active
  // frames.
  engine::SetActive(g, true);
  engine.RunFrames(2);
  EXPECT_EQ(ticks, 0);
}

TEST(Routines, RoutineThatDeactivatesItsOwnObjectStopsSafely) {
  engine::Engine engine;
  engine::GameObject& g = engine::CreateObject("h");
  auto& host = engine::AddComponentTo<Host>(g);
  int after = 0;
  // The lambda is a temporary that is gone after this statement while the coroutine frame lives
  // on. It therefore captures nothing and takes what it needs as parameters, which the frame
  // keeps.
  host.StartRoutine([](engine::GameObject& obj, int& count) -> engine::Routine {
    co_await engine::WaitForNextFrame();
    engine::SetActive(obj, false);  // stops this very routine while it runs
    ++count;
    co_await engine::WaitForNextFrame();
    ++count;
  }(g, after));
  engine.RunFrames(3);
  // The stopped body still runs on to its next wait, which gives the first increment. Three frames
  // would have been enough for the second one, so 1 shows that it was not resumed.
  EXPECT_EQ(after, 1);
  EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

TEST(Routines, ProcessRoutineOutlivesASceneChange) {
  // Registrations are static and outlast an engine, so they are cleared before and after to keep
  // tests independent of each other.
  engine::ContentRegistry::Clear();
  engine::ContentRegistry::RegisterScene("Assets/Content/Scenes/A.unity", [] { engine::CreateObject("a"); });
  engine::ContentRegistry::RegisterScene("Assets/Content/Scenes/B.unity", [] { engine::CreateObject("b"); });
  engine::Engine engine;
  engine.scenes().LoadScene("Assets/Content/Scenes/A");
  bool loaded = false;
  // No component hosts this routine, so the removal of scene A's objects does not stop it. The
  // first resumption asks for B during a frame; the next one, a frame later, finds B active and
  // sets done.
  engine::StartProcessRoutine([](bool& done) -> engine::Routine {
    co_await engine::WaitForNextFrame();
    engine::Engine::Current().scenes().LoadScene("Assets/Content/Scenes/B");
    co_await engine::WaitForNextFrame();
    done = engine::Engine::Current().scenes().ActiveSceneName() == "B";
  }(loaded));
  engine.RunFrames(3);
  EXPECT_TRUE(loaded);
  engine::ContentRegistry::Clear();
}

}  // namespace
