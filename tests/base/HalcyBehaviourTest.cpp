// The framework behaviour bases: hook order and guards, the update stops and time
// factors, deferred deactivation and the delayed release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Base/HalcyUIBehaviour.h"

namespace {

using Journal = std::vector<std::string>;

// Records the hooks a behaviour receives as strings in a journal, so a test can drive the engine
// through frames, activation changes, releases and a quit and compare the exact order. Probe
// writes lifetime hooks at once and per-frame hooks when its frames flag is set; Widget does
// similar work for the UI base, and the Mover family leaves hooks out to show which phases the
// engine then visits. Probe and Widget hold the journal by reference, so it has to outlive the
// engine that runs them.
class Probe : public HalcyBehaviour {
 public:
  explicit Probe(Journal& j) : j_(j) {}
  bool frames = false;  // also record the per-frame hooks
  std::vector<float> lateDeltas;
  // Lets a test act from inside the frame step, ahead of the same frame's late update.
  std::function<void()> onUpdate;

  void OnAwake() override { j_.push_back("OnAwake"); }
  void OnStart() override { j_.push_back("OnStart"); }
  void OnOnEnable() override { j_.push_back("OnOnEnable"); }
  void OnUpdate(float) override {
    if (frames) j_.push_back("OnUpdate");
    if (onUpdate) onUpdate();
  }
  void OnStopUpdate() override {
    if (frames) j_.push_back("OnStopUpdate");
  }
  void OnLateUpdate(float d) override {
    if (frames) j_.push_back("OnLateUpdate");
    lateDeltas.push_back(d);
  }
  void OnFixedUpdate(float) override {
    if (frames) j_.push_back("OnFixedUpdate");
  }
  void OnOnDisable() override { j_.push_back("OnOnDisable"); }
  void OnOnDestroy() override { j_.push_back("OnOnDestroy"); }
  void OnReleaseObject() override { j_.push_back("OnReleaseObject"); }
  void OnDelayReleaseObject(float) override { j_.push_back("OnDelayReleaseObject"); }
  // The quit hook still sees the flag clear.
  void OnOnApplicationQuit() override {
    j_.push_back(isApplicationQuitting ? "OnOnApplicationQuit(late)" : "OnOnApplicationQuit");
  }

 private:
  Journal& j_;
};

struct Behaviours : ::testing::Test {
  // Declared before the engine: members are destroyed in reverse, so hooks run by the engine's
  // teardown still have a journal to write to.
  Journal j;
  engine::Engine engine;
  // Adds a Probe that writes to the fixture's journal; out, when given, receives its object for
  // tests that activate or destroy it.
  Probe& Make(engine::GameObject** out = nullptr) {
    engine::GameObject& g = engine::CreateObject("probe");
    if (out) *out = &g;
    return engine::AddComponentTo<Probe>(g, j);
  }
};

TEST_F(Behaviours, HookOrderThroughALifetime) {
  struct Case {
    const char* name;
    std::function<void(engine::GameObject&, Probe&, engine::Engine&)> act;
    Journal expected;
  };
  const std::vector<Case> cases = {
      {"placed, toggled, destroyed with its scene",
       [](engine::GameObject& g, Probe&, engine::Engine& e) {
         // The first frame runs OnStart and then OnOnEnable; OnAwake does not wait for it, as the
         // next case shows.
         e.Frame();
         engine::SetActive(g, false);
         engine::SetActive(g, true);
         engine::Destroy(&g);
         e.Frame();
       },
       {"OnAwake", "OnStart", "OnOnEnable", "OnOnDisable", "OnOnEnable", "OnOnDisable", "OnOnDestroy"}},
      {"deactivated before its first frame: disable without enable, then start before the first enable",
       [](engine::GameObject& g, Probe&, engine::Engine& e) {
         // OnAwake has run but OnStart has not. The disable hook still fires, while the enable
         // hook waits until OnStart has run.
         engine::SetActive(g, false);
         e.Frame();
         engine::SetActive(g, true);
         e.Frame();
       },
       {"OnAwake", "OnOnDisable", "OnStart", "OnOnEnable"}},
      {"released: release hook and destroy hook, no disable",
       [](engine::GameObject&, Probe& p, engine::Engine& e) {
         e.Frame();
         // The release ends in destruction, yet OnOnDisable must not appear between the two hooks.
         p.ReleaseObject();
         e.Frame();
       },
       {"OnAwake", "OnStart", "OnOnEnable", "OnReleaseObject", "OnOnDestroy"}},
      {"application quit: the quit hook and nothing after",
       [](engine::GameObject&, Probe&, engine::Engine& e) {
         e.Frame();
         e.Quit();
       },
       {"OnAwake", "OnStart", "OnOnEnable", "OnOnApplicationQuit"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh journal and engine, with the journal first so that it outlives the
    // engine.
    Journal local;
    engine::Engine e;
    engine::GameObject& g = engine::CreateObject("probe");
    auto& p = engine::AddComponentTo<Probe>(g, local);
    c.act(g, p, e);
    EXPECT_EQ(local, c.expected);
  }
}

TEST_F(Behaviours, UpdateStopHoldsUpdateLateAndFixedButRefreshesTheDelta) {
  auto& p = Make();
  p.frames = true;
  engine.Frame();
  j.clear();
  // A static switch, not one per object. Tests may leave it set, because starting an engine clears
  // it.
  HalcyBehaviour::BehaviourUpdateStop = true;
  engine.Frame();
  engine.Frame();
  EXPECT_EQ(j, (Journal{"OnStopUpdate", "OnStopUpdate"}));
  engine::Time::SetTimeScale(2);
  engine.Frame();
  EXPECT_FLOAT_EQ(p.behaviourDeltaTime, 2.0f / 60.0f);  // refreshed while stopped
  HalcyBehaviour::BehaviourUpdateStop = false;
  // Drops earlier deltas so that the one entry comes from the next frame; a stale delta would show
  // as 2/60 there instead of 3/60.
  p.lateDeltas.clear();
  engine::Time::SetTimeScale(3);
  engine.Frame();
  ASSERT_EQ(p.lateDeltas.size(), 1u);
  EXPECT_FLOAT_EQ(p.lateDeltas[0], 3.0f / 60.0f);  // the delta of its own frame

  // The per-object stop and time factor.
  p.CurrentUpdateStop = true;
  j.clear();
  engine.Frame();
  EXPECT_EQ(j, (Journal{"OnStopUpdate"}));
  p.CurrentUpdateStop = false;
  p.CurrentTimeScale = 0.5f;
  engine::Time::SetTimeScale(1);
  // No frame has run since the factor was set, so the call works it out on the spot: 0.5 halves a
  // 0.02 s fixed step.
  EXPECT_FLOAT_EQ(p.GetBehaviourFixedDeltaTime(), 0.01f);
  engine.Frame();
  EXPECT_FLOAT_EQ(p.behaviourDeltaTime, 0.5f / 60.0f);
}

TEST_F(Behaviours, DeactiveAfterFrameCountsUnstoppedLateUpdates) {
  engine::GameObject* g = nullptr;
  auto& p = Make(&g);
  engine.Frame();
  bool armed = false;
  // Arming from the update step means the same frame's late update already takes one off the
  // count.
  p.onUpdate = [&] {
    if (armed) return;
    armed = true;
    p.DeactiveAfterFrame(2);
    p.DeactiveAfterFrame(50);  // already armed: ignored
  };
  engine.Frame();  // late update: 2 -> 1
  EXPECT_TRUE(engine::ActiveSelf(*g));
  HalcyBehaviour::BehaviourUpdateStop = true;  // a pause holds the countdown
  engine.Frame();
  EXPECT_TRUE(engine::ActiveSelf(*g));
  HalcyBehaviour::BehaviourUpdateStop = false;
  engine.Frame();  // 1 -> 0: deactivated
  EXPECT_FALSE(engine::ActiveSelf(*g));
  // On an inactive object it does nothing.
  p.DeactiveAfterFrame(1);
  EXPECT_FALSE(p.IsWillDeactive);
}

// Only an update hook: the engine visits it in the frame step alone.
class Mover : public HalcyBehaviour {
 public:
  int updates = 0;
  void OnStart() override {}
  void OnUpdate(float) override { ++updates; }
};
class LateMover : public Mover {
 public:
  void OnLateUpdate(float) override {}
};
class FixedMover : public Mover {
 public:
  void OnFixedUpdate(float) override {}
};
// Binds the engine's late callback itself, in place of the base's.
class OwnLateBinding : public Mover {
 protected:
  // No OnLateUpdate here: overriding the callback itself must also count as using the late phase.
  void LateUpdate() override {}
};

TEST(HalcyBehaviourHooks, SubclassesAreVisitedOnlyInThePhasesTheyUse) {
  using engine::HookTraits;
  struct Case {
    const char* name;
    // A bit mask of phases, worked out from the type alone; no engine or object is needed.
    std::uint8_t hooks;
    std::uint8_t expected;
  };
  const Case cases[] = {
      {"update only", HookTraits::Of<Mover>(), engine::kHookUpdate},
      {"late hook", HookTraits::Of<LateMover>(), engine::kHookUpdate | engine::kHookLateUpdate},
      {"fixed hook", HookTraits::Of<FixedMover>(), engine::kHookUpdate | engine::kHookFixedUpdate},
      {"own late binding", HookTraits::Of<OwnLateBinding>(), engine::kHookUpdate | engine::kHookLateUpdate},
      {"every hook", HookTraits::Of<Probe>(), engine::kHookAllFrames},
  };
  // Compared for equality, so a phase visited needlessly fails as well as one left out.
  for (const Case& c : cases) EXPECT_EQ(c.hooks, c.expected) << c.name;
}

TEST_F(Behaviours, DeactiveAfterFrameCountsDownWithoutALateHook) {
  // Armed during its own frame step, and armed before its first frame.
  for (bool beforeStart : {false, true}) {
    // Mover has no late hook, so the countdown cannot lean on a late visit the class asked for.
    engine::GameObject& g = engine::CreateObject("mover");
    auto& m = engine::AddComponentTo<Mover>(g);
    if (beforeStart) {
      // A count of 1 set before OnStart is used up by the first frame, the shared one below.
      m.DeactiveAfterFrame(1);
    } else {
      engine.Frame();
      m.DeactiveAfterFrame(2);
      engine.Frame();  // 2 -> 1
      EXPECT_TRUE(engine::ActiveSelf(g));
    }
    engine.Frame();
    EXPECT_FALSE(engine::ActiveSelf(g)) << (beforeStart ? "armed before start" : "armed while running");
    EXPECT_FALSE(m.IsWillDeactive);
    // Taken after deactivation; two more frames must add exactly two, which also shows that the
    // spent countdown does not fire again.
    const int updates = m.updates;
    engine::SetActive(g, true);  // re-activated: runs again and is not deactivated again
    engine.Frame();
    engine.Frame();
    EXPECT_TRUE(engine::ActiveSelf(g));
    EXPECT_EQ(m.updates, updates + 2);
    engine::Destroy(&g);
    engine.Frame();
  }
}

TEST_F(Behaviours, DelayedReleaseHappensOnceInScaledGameTime) {
  struct Case {
    float timeScale;
    bool paused;
    int releaseFrame;  // counted from the frame of the call
  };
  // 100 ms at 1/60 s frames is 6 frames; a game speed of 2 halves it; a pause does not hold it.
  for (const Case c : {Case{1, false, 6}, Case{2, false, 3}, Case{1, true, 6}}) {
    SCOPED_TRACE(c.timeScale);
    Journal local;
    engine::Engine e;
    engine::GameObject& g = engine::CreateObject("enemy");
    // Turns false once the object is destroyed, which is what ends the loop below.
    engine::Ref<engine::GameObject> handle(&g);
    auto& p = engine::AddComponentTo<Probe>(g, local);
    e.Frame();
    engine::Time::SetTimeScale(c.timeScale);
    HalcyBehaviour::BehaviourUpdateStop = c.paused;
    p.DelayReleaseObject(0.1f);
    // A second call while one is pending is ignored; otherwise the hooks could be counted twice
    // below.
    p.DelayReleaseObject(0.1f);
    EXPECT_TRUE(p._isDelayReleasing);
    int frames = 0;
    // The cap of 20 keeps a release that does not come from hanging the test.
    while (handle && frames < 20) {
      e.Frame();
      ++frames;
    }
    EXPECT_EQ(frames, c.releaseFrame);
    EXPECT_EQ(std::count(local.begin(), local.end(), "OnDelayReleaseObject"), 1);
    EXPECT_EQ(std::count(local.begin(), local.end(), "OnReleaseObject"), 1);
  }
}

TEST_F(Behaviours, DelayedReleaseOfAnObjectThatGoesFirstDoesNothing) {
  engine::LogCapture capture;
  engine::GameObject* g = nullptr;
  auto& p = Make(&g);
  engine.Frame();
  p.DelayReleaseObject(1.0f);
  engine::Destroy(g);
  // 80 frames are 1.33 s, past the 1 s wait, so a callback left behind would have fired.
  engine.RunFrames(80);
  EXPECT_EQ(std::count(j.begin(), j.end(), "OnDelayReleaseObject"), 0);
  EXPECT_TRUE(capture.Messages().empty());
  EXPECT_EQ(engine.scheduler().PendingCount(), 0u);
}

TEST_F(Behaviours, DelayedReleaseOfAComponentReleasedAloneDoesNothing) {
  // The object lives on, so its destroy token never fires: the wait ends on a
  // component that is gone, and nothing of it may be touched (the sanitizer build checks).
  engine::LogCapture capture;
  engine::GameObject* g = nullptr;
  auto& p = Make(&g);
  engine::Ref<engine::GameObject> handle(g);
  engine.Frame();
  p.DelayReleaseObject(0.05f);
  p.ReleaseComponent();
  // 0.05 s is 3 frames, so ten run well past the end of the wait.
  engine.RunFrames(10);
  EXPECT_TRUE(handle);
  EXPECT_EQ(std::count(j.begin(), j.end(), "OnDelayReleaseObject"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "OnReleaseObject"), 0);
  EXPECT_TRUE(capture.Messages().empty());
  EXPECT_EQ(engine.scheduler().PendingCount(), 0u);
}

// The UI counterpart of Probe. Updates are counted rather than journalled, so expected journals
// list lifetime hooks alone however many frames run.
class Widget : public HalcyUIBehaviour {
 public:
  explicit Widget(Journal& j) : j_(j) {}
  int updates = 0;
  void OnInitButton() override { j_.push_back("OnInitButton"); }
  void OnInitUIElement() override { j_.push_back("OnInitUIElement"); }
  void OnStart() override { j_.push_back("OnStart"); }
  void OnOnEnable() override { j_.push_back("OnOnEnable"); }
  void OnUpdate(float) override { ++updates; }
  void OnReleaseObject() override { j_.push_back("OnReleaseObject"); }
  void OnOnDisable() override { j_.push_back("OnOnDisable"); }
  void OnOnDestroy() override { j_.push_back("OnOnDestroy"); }

 private:
  Journal& j_;
};

TEST_F(Behaviours, UIBehaviourFirstFrameOrderAndEarlyInit) {
  auto& w = engine::AddComponentTo<Widget>(engine::CreateObject("w"), j);
  engine.Frame();
  EXPECT_EQ(j, (Journal{"OnInitButton", "OnInitUIElement", "OnStart", "OnOnEnable"}));

  // The first widget stays alive but writes nothing more while it merely updates, so the journal
  // holds the second one's hooks.
  j.clear();
  auto& early = engine::AddComponentTo<Widget>(engine::CreateObject("e"), j);
  // Initialising ahead of the first frame runs the hook now; the frame then skips it instead of
  // running it twice.
  early.InitUIElement();
  engine.Frame();
  EXPECT_EQ(j, (Journal{"OnInitUIElement", "OnInitButton", "OnStart", "OnOnEnable"}));
  (void)w;
}

TEST_F(Behaviours, UIBehaviourRunsThroughThePauseAndReleasesAtTheEndOfTheFrame) {
  engine::GameObject& g = engine::CreateObject("popup");
  engine::Ref<engine::GameObject> handle(&g);
  auto& w = engine::AddComponentTo<Widget>(g, j);
  engine.Frame();
  HalcyBehaviour::BehaviourUpdateStop = true;
  engine::Time::SetTimeScale(2);
  engine.Frame();
  // One update from the first frame and one from the stopped frame.
  EXPECT_EQ(w.updates, 2);
  EXPECT_FLOAT_EQ(w.behaviourDeltaTime, 2.0f / 60.0f);  // the game speed applies
  j.clear();
  w.DelayedReleaseObject(44);
  w.DelayedReleaseObject(57);  // one is running: ignored
  // One frame is enough for the release even with 44 passed in; OnOnDisable is absent from the
  // journal, as with ReleaseObject on a Probe.
  engine.Frame();
  EXPECT_FALSE(handle);
  EXPECT_EQ(j, (Journal{"OnReleaseObject", "OnOnDestroy"}));
}

}  // namespace
