// Hook order through creation, enable/disable around the first frame, destruction,
// scene unload and quit; deferred two-phase destruction; the per-hook guard.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

using coretest::Journal;
using coretest::Recorder;
using engine::GameObject;

namespace {

// Drives a real engine frame by frame and compares the hooks that ran with an expected list.
// Recorder components append an entry to the shared journal j for each hook, prefixed with their
// label if they have one. Creating objects and switching them on or off runs hooks at once, while
// Start and destruction wait for a call to engine.Frame(). Tests therefore step a frame before
// they look for those, and often clear j first to drop the setup's entries.
struct Lifecycle : ::testing::Test {
  // Declared before the engine and so destroyed after it: recorders still alive when the engine
  // goes can write here to the last.
  Journal j;
  engine::Engine engine;
  // The label serves as both object name and journal prefix. An empty label names the object "obj"
  // and leaves the entries without a prefix. Pass out when the test needs the object itself, for
  // example to destroy it.
  Recorder& Make(const std::string& label = "", GameObject** out = nullptr) {
    GameObject& g = engine::CreateObject(label.empty() ? "obj" : label);
    if (out) *out = &g;
    auto& r = engine::AddComponentTo<Recorder>(g, j, label);
    // Leaves the per-frame update hooks out of the journal, so the expected lists stay short.
    // Start is still recorded. Awake and OnEnable have already run inside AddComponentTo by now.
    r.recordFrames = false;
    return r;
  }
};

TEST_F(Lifecycle, CreationRunsAwakeAndEnableAtOnceAndStartAtTheNextFrame) {
  GameObject& g = engine::CreateObject("a");
  // Added directly and not through Make, so that the per-frame hooks are recorded as well.
  engine::AddComponentTo<Recorder>(g, j, "");
  EXPECT_EQ(j, (Journal{"Awake", "OnEnable"}));
  // 1/60 s frames: the first fixed step of 0.02 s falls in the second frame.
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(j, (Journal{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "FixedUpdate", "Update",
                        "LateUpdate"}));
}

// Each case acts on a fresh object in the same engine and lists the full journal it expects. Start
// runs once in an object's life, in the first frame that finds it active and enabled.
TEST_F(Lifecycle, EnableAndDisableBeforeAndAfterTheFirstFrame) {
  struct Case {
    const char* name;
    std::function<void(GameObject&, Recorder&, engine::Engine&)> act;
    Journal expected;
  };
  const std::vector<Case> cases = {
      {"deactivated before the first frame: disable, no start until active again",
       [](GameObject& g, Recorder&, engine::Engine& e) {
         engine::SetActive(g, false);
         // The object is inactive during this frame, so Start is held back. It runs in the second
         // Frame call, after the object is active again.
         e.Frame();
         engine::SetActive(g, true);
         e.Frame();
       },
       {"Awake", "OnEnable", "OnDisable", "OnEnable", "Start"}},
      {"component disabled before the first frame starts when enabled",
       [](GameObject&, Recorder& r, engine::Engine& e) {
         r.SetEnabled(false);
         e.Frame();
         r.SetEnabled(true);
         e.Frame();
       },
       {"Awake", "OnEnable", "OnDisable", "OnEnable", "Start"}},
      {"after the first frame, toggles run disable and enable only",
       [](GameObject& g, Recorder& r, engine::Engine& e) {
         e.Frame();
         engine::SetActive(g, false);
         // Start already ran in the frame above, so this adds an OnEnable and no second Start.
         engine::SetActive(g, true);
         r.SetEnabled(false);
         // Repeating the current state runs no hook, which is why the expected list ends with a
         // single OnDisable.
         r.SetEnabled(false);
         e.Frame();
       },
       {"Awake", "OnEnable", "Start", "OnDisable", "OnEnable", "OnDisable"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the entries that the previous case's object wrote while it was destroyed.
    j.clear();
    GameObject* g = nullptr;
    Recorder& r = Make("", &g);
    c.act(*g, r, engine);
    EXPECT_EQ(j, c.expected);
    // Destruction happens at the end of a frame, so one more frame is run to keep this object out
    // of the next case.
    engine::Destroy(g);
    engine.Frame();
  }
}

TEST_F(Lifecycle, ObjectCreatedInactiveAwakesOnFirstActivation) {
  GameObject& g = engine::CreateObject("a");
  // Switched off before the component is added, so not even Awake may run on it.
  engine::SetActive(g, false);
  engine::AddComponentTo<Recorder>(g, j, "");
  engine.Frame();
  EXPECT_TRUE(j.empty());
  engine::SetActive(g, true);
  // Both hooks run inside SetActive, without waiting for a frame.
  EXPECT_EQ(j, (Journal{"Awake", "OnEnable"}));
}

TEST_F(Lifecycle, ParentDeactivationReachesTheWholeSubtree) {
  GameObject& parent = engine::CreateObject("p");
  engine::AddComponentTo<Recorder>(parent, j, "p");
  GameObject& child = engine::CreateObject("c", &engine::TransformOf(parent));
  engine::AddComponentTo<Recorder>(child, j, "c");
  j.clear();
  engine::SetActive(parent, false);
  EXPECT_FALSE(engine::ActiveInHierarchy(child));
  // The child's own flag is untouched. Its activity in the hierarchy is that flag combined with
  // those of its ancestors.
  EXPECT_TRUE(engine::ActiveSelf(child));
  EXPECT_EQ(j, (Journal{"p.OnDisable", "c.OnDisable"}));
  j.clear();
  engine::SetActive(child, false);  // no change in hierarchy activity: no hooks
  engine::SetActive(parent, true);
  // The child was switched off by itself in the meantime, so reactivating the parent does not
  // enable it.
  EXPECT_EQ(j, (Journal{"p.OnEnable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* g = nullptr;
  Recorder& r = Make("", &g);
  engine::Ref<GameObject> handle(g);
  engine::Ref<Recorder> rh(&r);
  engine.Frame();
  j.clear();
  engine::Destroy(g);
  EXPECT_TRUE(handle);  // still there until the frame ends
  EXPECT_TRUE(j.empty());
  engine.Frame();
  // The request came between two frames, so it is carried out at the end of the next one.
  EXPECT_EQ(j, (Journal{"OnDisable", "OnDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(rh);
  EXPECT_EQ(handle.Get(), nullptr);
}

// Destroying a component leaves its object alive: the handle to the component goes null, while the
// one to the object stays valid.
TEST_F(Lifecycle, ComponentCanBeDestroyedAlone) {
  GameObject* g = nullptr;
  Recorder& r = Make("", &g);
  engine::Ref<Recorder> rh(&r);
  engine::Ref<GameObject> gh(g);
  engine::Destroy(&r);
  engine.Frame();
  EXPECT_FALSE(rh);
  ASSERT_TRUE(gh);
  EXPECT_EQ(engine::FindComponent<Recorder>(*g), nullptr);
  EXPECT_EQ(j.back(), "OnDestroy");
}

TEST_F(Lifecycle, TeardownRunsEveryHookBeforeFreeingAnything) {
  // b is torn down first; a's OnDestroy still reads b through a raw pointer. Freeing
  // per object would make that a use-after-free (the sanitizer build catches it).
  GameObject& b = engine::CreateObject("b");
  engine::AddComponentTo<Recorder>(b, j, "b");
  GameObject& a = engine::CreateObject("a");
  auto& ra = engine::AddComponentTo<Recorder>(a, j, "a");
  // A raw pointer on purpose: it has no null check to hide behind, so the read in the hook depends
  // on b's memory still being there.
  GameObject* raw = &b;
  std::string seen;
  ra.onDestroy = [&] { seen = engine::NameOf(*raw); };
  engine::Destroy(&b);
  engine::Destroy(&a);
  engine.Frame();
  EXPECT_EQ(seen, "b");
  // All disables come before all destroys.
  Journal tail(j.end() - 4, j.end());
  EXPECT_EQ(tail, (Journal{"b.OnDisable", "a.OnDisable", "b.OnDestroy", "a.OnDestroy"}));
}

// Teardown hooks may create objects and components. What they attach to a dying object joins the
// same batch, so the world is empty after one frame.
TEST_F(Lifecycle, ObjectsMadeByTeardownHooksUnderDyingParentsGoWithThem) {
  GameObject* g = nullptr;
  Recorder& r = Make("dying", &g);
  engine::Ref<GameObject> late;
  r.onDestroy = [&] {
    GameObject& child = engine::CreateObject("late", &engine::TransformOf(*g));
    engine::AddComponentTo<Recorder>(child, j, "late");
    engine::AddComponentTo<Recorder>(*g, j, "added");  // on the dying object itself
    late = &child;
  };
  engine::Destroy(g);
  engine.Frame();
  EXPECT_FALSE(late);
  EXPECT_EQ(engine.world().ObjectCount(), 0u);
  EXPECT_EQ(engine.world().BehaviourCount(), 0u);
  engine.Frame();  // nothing dangles in the dispatch lists (the sanitizer build checks)
}

TEST_F(Lifecycle, ChildrenAskedToGoBeforeTheirParentGoWithIt) {
  // The children come first in the batch, so they are unlinked while their parent still
  // lists them; a sibling root and a surviving parent's other child stay as they were.
  GameObject* parentObject = nullptr;
  Make("parent", &parentObject);
  GameObject& parent = *parentObject;
  std::vector<engine::Ref<GameObject>> children;
  for (const char* name : {"c0", "c1", "c2"}) {
    GameObject& c = engine::CreateObject(name, &engine::TransformOf(parent));
    // The grandchild, keeper, kept and gone objects get no recorder, so they never appear in the
    // journal.
    engine::AddComponentTo<Recorder>(c, j, name).recordFrames = false;
    children.emplace_back(&c);
  }
  GameObject& grandchild = engine::CreateObject("g", &engine::TransformOf(*children[1]));
  GameObject& keeper = engine::CreateObject("keeper");
  GameObject& kept = engine::CreateObject("kept", &engine::TransformOf(keeper));
  GameObject& gone = engine::CreateObject("gone", &engine::TransformOf(keeper));
  engine.Frame();
  j.clear();
  engine::Ref<GameObject> grand(&grandchild);
  engine::Destroy(children[2].Get());
  engine::Destroy(&grandchild);
  engine::Destroy(&gone);
  engine::Destroy(children[0].Get());
  engine::Destroy(&parent);
  engine.Frame();
  // The order follows the requests: c2, c0, then the parent. c1 was never named, so it comes after
  // the parent that brings it in, while c0 and c2 are not repeated as its children.
  EXPECT_EQ(j, (Journal{"c2.OnDisable", "c0.OnDisable", "parent.OnDisable", "c1.OnDisable", "c2.OnDestroy",
                        "c0.OnDestroy", "parent.OnDestroy", "c1.OnDestroy"}));
  for (auto& c : children) EXPECT_FALSE(c);
  EXPECT_FALSE(grand);
  ASSERT_EQ(engine::TransformOf(keeper).childCount(), 1);
  EXPECT_EQ(engine::TransformOf(keeper).GetChild(0), &engine::TransformOf(kept));
  // The survivors are keeper and kept.
  EXPECT_EQ(engine.world().ObjectCount(), 2u);
  engine.Frame();
}

TEST_F(Lifecycle, ARoutineStartedByATeardownHookStopsBeforeAnythingIsFreed) {
  // The routine's frame reads the first object of the batch when it is destroyed: stopped
  // only with its owner's memory, after the first object was freed, that read would be a
  // use after free (the sanitizer build catches it).
  struct Plain : engine::Behaviour {};
  struct Reader {
    const GameObject* other;
    std::string* seen;
    // Runs when the coroutine frame is destroyed, which is the moment this test is about.
    ~Reader() { *seen = engine::NameOf(*other); }
  };
  GameObject& first = engine::CreateObject("first");
  auto& starter = engine::AddComponentTo<Recorder>(first, j, "first");
  GameObject& second = engine::CreateObject("second");
  auto& plain = engine::AddComponentTo<Plain>(second);
  std::string seen;
  // The pointers are passed as parameters and not captured, because a coroutine copies its
  // parameters into its own frame.
  auto wait = [](const GameObject* other, std::string* out) -> engine::Routine {
    Reader reader{other, out};
    // The loop has no exit, so the reader goes away only when the routine is stopped from outside.
    for (;;) co_await engine::WaitForNextFrame();
  };
  // The routine starts in the middle of the teardown, on a component of the second object, which
  // is itself in the dying batch.
  starter.onDestroy = [&] { (void)plain.StartRoutine(wait(&first, &seen)); };
  engine.Frame();
  engine::Destroy(&first);
  engine::Destroy(&second);
  engine.Frame();
  // A non-empty value also shows that the routine had run far enough to build its reader.
  EXPECT_EQ(seen, "first");
  EXPECT_EQ(engine.world().ObjectCount(), 0u);
}

TEST_F(Lifecycle, QuitSendsTheQuitHookBeforeTheTeardown) {
  Make("x");
  engine.Frame();
  j.clear();
  // Only asks for the quit. The hooks and the teardown run in the next Frame call.
  engine::Application::Quit();
  engine.Frame();
  EXPECT_TRUE(engine.HasQuit());
  EXPECT_EQ(j, (Journal{"x.OnApplicationQuit", "x.OnDisable", "x.OnDestroy"}));
  engine.Frame();  // frames after the quit do nothing
  EXPECT_EQ(j.size(), 3u);
}

TEST_F(Lifecycle, FocusAndPauseReachActiveBehaviours) {
  Make("x");
  GameObject* off = nullptr;
  Make("off", &off);
  engine::SetActive(*off, false);
  // Removes the OnDisable that switching off the second object wrote. Both notifications below
  // call their hooks at once, without a frame.
  j.clear();
  engine.NotifyFocus(false);
  engine.NotifyPause(true);
  EXPECT_EQ(j, (Journal{"x.Focus:false", "x.Pause:true"}));
}

TEST_F(Lifecycle, ThrowingHookIsLoggedAndTheFrameGoesOn) {
  engine::LogCapture capture;
  struct Thrower : engine::Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  engine::AddComponentTo<Thrower>(engine::CreateObject("bad"));
  auto& good = Make("good");
  good.recordFrames = true;
  engine.Frame();
  engine.Frame();
  // Two frames give two errors, so a component that throws is not switched off and is called again
  // in the next frame.
  EXPECT_EQ(capture.Count(engine::LogType::Error, "Update on 'bad' threw: boom"), 2);
  EXPECT_EQ(std::count(j.begin(), j.end(), "good.Update"), 2);
}

TEST_F(Lifecycle, ExecutionOrderComesBeforeCreationOrder) {
  struct Early : Recorder {
    using Recorder::Recorder;
    // Lower numbers run first, so -100 puts this component ahead of one that was created earlier.
    int ExecutionOrder() const override { return -100; }
  };
  auto& late = Make("late");
  late.recordFrames = true;
  auto& early = engine::AddComponentTo<Early>(engine::CreateObject("e"), j, "early");
  engine.Frame();
  // The first frame has no fixed step. By the second, 2/60 s = 0.033 s has built up, more than the
  // 0.02 s step, so the journal starts with FixedUpdate.
  j.clear();
  engine.Frame();
  ASSERT_GE(j.size(), 2u);
  EXPECT_EQ(j[0], "early.FixedUpdate");
  EXPECT_EQ(j[1], "late.FixedUpdate");
  (void)early;
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject& host = engine::CreateObject("host");
  auto& r = engine::AddComponentTo<Recorder>(host, j, "host");
  r.recordFrames = false;
  bool added = false;
  r.onUpdate = [&] {
    // The callback runs in each Update, even with recording off, so this keeps it to one added
    // component.
    if (added) return;
    added = true;
    auto& n = engine::AddComponentTo<Recorder>(host, j, "new");
    n.recordFrames = true;
  };
  engine.Frame();
  EXPECT_EQ(std::count(j.begin(), j.end(), "new.Update"), 0);
  // Start does not run in the frame of the addition either. In the next frame, Start and the first
  // Update come together.
  EXPECT_EQ(std::count(j.begin(), j.end(), "new.Start"), 0);
  engine.Frame();
  EXPECT_EQ(std::count(j.begin(), j.end(), "new.Start"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "new.Update"), 1);
}

}  // namespace
