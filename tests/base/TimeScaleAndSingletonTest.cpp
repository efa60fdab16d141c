// The game speed owner and the three singleton kinds.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <latch>
#include <thread>

#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/Base/ExistSceneSingleton.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"
#include "game/HalcyFramework/Base/Singleton.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"

// Checks the game-speed owner and the ways a framework singleton is found, created and lost. The
// TimeScaleHelper tests set factors and read back the engine's time scale; the singleton tests
// place or omit components, call instance() and watch the returned pointer together with the
// captured log. SceneSingleton creates a missing instance in the active scene, ExistSceneSingleton
// finds one that is there or answers null, and Singleton is built on first read. Much of this is
// static state, so the order of engine starts, quits and reads within a test matters.
class TestPopupManager : public SceneSingleton<TestPopupManager> {};
// The kind that does not create: instance() answers null until a component has been placed.
class TestRunController : public ExistSceneSingleton<TestRunController> {};
// Write what their destruction and quit bindings let through.
std::vector<std::string> g_bindings;
class TestAudioListener : public SceneSingleton<TestAudioListener> {
 public:
  void OnOnApplicationQuit() override {
    // Calling instance() inside the quit hook shows whether reads are already refused at that
    // moment.
    g_bindings.push_back(std::string("listener quit, flag ") + (ApplicationIsQuitting() ? "set" : "clear") +
                         (instance() ? ", instance" : ", none"));
  }
  void OnOnDestroy() override { g_bindings.push_back("listener destroy"); }
};
class TestEnemyManager : public ExistSceneSingleton<TestEnemyManager> {
 public:
  void OnOnApplicationQuit() override { g_bindings.push_back("enemies quit"); }
  void OnOnDestroy() override { g_bindings.push_back("enemies destroy"); }
};
namespace Halcy {
// Lives in a namespace to check how the created object's name spells it.
class TestGuard : public SceneSingleton<TestGuard> {};
}  // namespace Halcy

namespace {

using engine::LogType;

TEST(TimeScaleHelper, FactorsApplyOnlyAtUpdateTimeScale) {
  engine::Engine engine;
  TimeScaleHelper& t = *TimeScaleHelper::NewInstance();
  // The cheat factor is clamped to 0..10 and NaN becomes 0. The last pair leaves it at 2, which
  // the total below relies on: 1.5 * 2 = 3.
  for (auto [in, out] : {std::pair{12.0f, 10.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}, {2.0f, 2.0f}}) {
    t.SetCheatTimeScale(in);
    EXPECT_EQ(t.CheatTimeScale(), out) << in;
  }
  t.SetBaseTimeScale(1.5f);
  EXPECT_FLOAT_EQ(t.TotalTimeScale(), 3.0f);
  // Setting factors leaves the engine at 1 until UpdateTimeScale hands the product over.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  t.UpdateTimeScale();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
}

TEST(TimeScaleHelper, PauseDrivesTheUpdateStopOnChangesOnly) {
  engine::Engine engine;
  TimeScaleHelper& t = *TimeScaleHelper::NewInstance();
  t.SetIsPaused(true);
  t.SetIsPaused(true);
  EXPECT_TRUE(HalcyBehaviour::BehaviourUpdateStop);
  // One false ends the pause although true was set twice: it is a state, not a nesting count.
  t.SetIsPaused(false);
  EXPECT_FALSE(HalcyBehaviour::BehaviourUpdateStop);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);  // pause never touches the time scale
}

struct Counted : Singleton<Counted> {
  Counted() {
    ++constructed;
    // Widen the window in which a second unlocked reader would construct again.
    for (int i = 0; i < 20000; ++i) std::this_thread::yield();
  }
  inline static std::atomic<int> constructed = 0;
};

TEST(StaticReset, EachEngineStartBeginsWithCleanFrameworkStatics) {
  {
    engine::Engine engine;
    HalcyBehaviour::BehaviourUpdateStop = true;
    HalcyBehaviour::BehaviourTimeScale = 4;
    ASSERT_TRUE(TestPopupManager::instance());
    // Leaves the quitting flag set on top of the two statics, so the next engine has three things
    // to clear.
    engine.Quit();
  }
  engine::Engine engine;
  EXPECT_FALSE(HalcyBehaviour::BehaviourUpdateStop);
  EXPECT_EQ(HalcyBehaviour::BehaviourTimeScale, 1.0f);
  EXPECT_TRUE(TestPopupManager::instance());  // the quitting flag went with the old run
}

TEST(Singleton, FirstReadFromTwoThreadsConstructsOnce) {
  // Each thread writes its own slot and both are joined before the slots are read, so no lock is
  // needed.
  Counted* seen[2] = {};
  // Holds each thread until the other has arrived, so the two first reads overlap as closely as
  // possible.
  std::latch go(2);
  std::thread a([&] {
    go.arrive_and_wait();
    seen[0] = Counted::instance();
  });
  std::thread b([&] {
    go.arrive_and_wait();
    seen[1] = Counted::instance();
  });
  a.join();
  b.join();
  // Another test reading Counted first would leave nothing to race for here.
  EXPECT_EQ(Counted::constructed.load(), 1);
  EXPECT_EQ(seen[0], seen[1]);
}

struct SceneSingletons : ::testing::Test {
  void SetUp() override {
    // The registry is static and outlives a test, so it is emptied on both sides of each one.
    engine::ContentRegistry::Clear();
    engine::ContentRegistry::RegisterScene("Assets/Content/Scenes/One", [] { engine::CreateObject("one"); });
    engine::ContentRegistry::RegisterScene("Assets/Content/Scenes/Two", [] { engine::CreateObject("two"); });
  }
  void TearDown() override { engine::ContentRegistry::Clear(); }
};

TEST_F(SceneSingletons, DuplicatesAreRepairedOnce) {
  engine::Engine engine;
  engine::AddComponentTo<TestPopupManager>(engine::CreateObject("first"));
  engine::GameObject& second = engine::CreateObject("second");
  engine::AddComponentTo<TestPopupManager>(second);
  engine::Ref<engine::GameObject> secondRef(&second);
  // Starts after the objects are placed, so the messages counted are those of the reads.
  engine::LogCapture capture;
  TestPopupManager* a = TestPopupManager::instance();
  EXPECT_EQ(a->name(), "first");
  EXPECT_EQ(TestPopupManager::instance(), a);
  EXPECT_EQ(
      capture.Count(LogType::Error, "[Singleton] Something went really wrong  - there should never be more"),
      1);
  EXPECT_EQ(capture.Messages().size(), 1u);
  // A frame lets the destruction of the duplicate take effect; the one placed first is kept.
  engine.Frame();
  EXPECT_FALSE(secondRef);
}

TEST_F(SceneSingletons, MissingInstanceIsCreatedInTheSceneAndDiesWithIt) {
  engine::Engine engine;
  engine.scenes().LoadScene("Assets/Content/Scenes/One");
  engine::LogCapture capture;
  TestPopupManager* first = TestPopupManager::instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name(), "(singleton) TestPopupManager");
  EXPECT_TRUE(
      capture.Contains(LogType::Info,
                       "[Singleton] An instance of TestPopupManager is needed in the scene, so '(singleton) "
                       "TestPopupManager (GameObject)' was created with DontDestroyOnLoad."));
  // A Ref can be tested after the load, when the raw pointer may no longer be used.
  engine::Ref<TestPopupManager> firstRef(first);
  engine.scenes().LoadScene("Assets/Content/Scenes/Two");
  EXPECT_FALSE(firstRef);
  TestPopupManager* second = TestPopupManager::instance();
  ASSERT_TRUE(second);
  EXPECT_EQ(engine::SceneOf(second->gameObject())->name(), "Two");
  // A namespaced type carries its namespace.
  EXPECT_EQ(Halcy::TestGuard::instance()->name(), "(singleton) Halcy.TestGuard");
}

TEST_F(SceneSingletons, ExistKindNeverCreatesAndLogsAtEveryMiss) {
  engine::Engine engine;
  engine::LogCapture capture;
  EXPECT_EQ(TestRunController::instance(), nullptr);
  EXPECT_EQ(TestRunController::instance(), nullptr);
  EXPECT_EQ(capture.Count(LogType::Info, "[Singleton] Singleton Object Not ExistT"), 2);
  auto& placed = engine::AddComponentTo<TestRunController>(engine::CreateObject("run"));
  EXPECT_EQ(TestRunController::instance(), &placed);
  EXPECT_TRUE(capture.Contains(LogType::Info, "[Singleton] Using instance already created: run"));
}

// A read that found nothing is not repeated until something could have become findable;
// every way an instance can turn up after the miss must still be seen.
TEST_F(SceneSingletons, InstanceArrivingAfterAMissIsFound) {
  engine::ContentRegistry::RegisterScene("Assets/Content/Scenes/WithRun", [] {
    engine::AddComponentTo<TestRunController>(engine::CreateObject("placed run"));
  });
  struct Arrival {
    const char* how;
    std::function<void(engine::Engine&)> before;  // runs ahead of the miss
    std::function<void(engine::Engine&)> after;   // makes the instance findable
  };
  // Filled by a before step and used by the matching after step. It outlives the engines of the
  // loop, so it is a Ref rather than a pointer.
  engine::Ref<engine::GameObject> held;
  const std::vector<Arrival> arrivals = {
      {"added", [](engine::Engine&) {},
       [](engine::Engine&) { engine::AddComponentTo<TestRunController>(engine::CreateObject("run")); }},
      {"activated",
       [&](engine::Engine&) {
         engine::GameObject& g = engine::CreateObject("run");
         engine::AddComponentTo<TestRunController>(g);
         // An instance on an inactive object does not count as found, so the reads that follow
         // still miss.
         engine::SetActive(g, false);
         held = &g;
       },
       [&](engine::Engine&) { engine::SetActive(*held, true); }},
      {"moved out of an inactive parent",
       [&](engine::Engine&) {
         engine::GameObject& parent = engine::CreateObject("off");
         engine::SetActive(parent, false);
         engine::GameObject& g = engine::CreateObject("run");
         // Inactive through its parent, not by itself: the object's own flag is not touched.
         engine::TransformOf(g).SetParent(&engine::TransformOf(parent));
         engine::AddComponentTo<TestRunController>(g);
         held = &g;
       },
       [&](engine::Engine&) { engine::TransformOf(*held).SetParent(nullptr); }},
      {"loaded with a scene", [](engine::Engine&) {},
       [](engine::Engine& e) { e.scenes().LoadScene("Assets/Content/Scenes/WithRun"); }},
  };
  for (const Arrival& a : arrivals) {
    SCOPED_TRACE(a.how);
    engine::Engine engine;
    a.before(engine);
    // Begins after the setup step, so the count of 3 covers exactly the three missed reads.
    engine::LogCapture capture;
    EXPECT_EQ(TestRunController::instance(), nullptr);
    // Unrelated objects coming and going do not hide a later arrival.
    engine::CreateObject("scenery");
    // Adding an object makes a new search possible and the read after this one has no such cause,
    // yet both must log the miss.
    EXPECT_EQ(TestRunController::instance(), nullptr);
    EXPECT_EQ(TestRunController::instance(), nullptr);
    EXPECT_EQ(capture.Count(LogType::Info, "[Singleton] Singleton Object Not ExistT"), 3);
    a.after(engine);
    TestRunController* found = TestRunController::instance();
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(engine::ActiveInHierarchy(found->gameObject()));
  }
}

// A miss remembered in one engine says nothing about the next one.
TEST_F(SceneSingletons, MissDoesNotCarryIntoTheNextEngine) {
  {
    engine::Engine engine;
    EXPECT_EQ(TestRunController::instance(), nullptr);
  }
  engine::Engine engine;
  auto& placed = engine::AddComponentTo<TestRunController>(engine::CreateObject("run"));
  EXPECT_EQ(TestRunController::instance(), &placed);
}

TEST_F(SceneSingletons, ReadsAfterQuitAnswerNothing) {
  engine::Engine engine;
  // Both kinds have a live instance before the quit, so the nulls below come from quitting and not
  // from absence.
  ASSERT_TRUE(TestPopupManager::instance());
  engine::AddComponentTo<TestRunController>(engine::CreateObject("run"));
  ASSERT_TRUE(TestRunController::instance());
  engine.Quit();
  engine::LogCapture capture;
  EXPECT_EQ(TestPopupManager::instance(), nullptr);
  EXPECT_EQ(TestRunController::instance(), nullptr);
  EXPECT_TRUE(
      capture.Contains(LogType::Warning,
                       "[Singleton] Instance 'TestPopupManager' already destroyed on application quit. Won't "
                       "create again - returning null."));
}

TEST_F(SceneSingletons, DestructionAndQuitBindingsOfBothKinds) {
  engine::Engine engine;
  // Places one of each kind and reads both, so that each instance is already known before it is
  // destroyed.
  auto make = [] {
    engine::AddComponentTo<TestAudioListener>(engine::CreateObject("listener"));
    engine::AddComponentTo<TestEnemyManager>(engine::CreateObject("enemies"));
    EXPECT_TRUE(TestAudioListener::instance() && TestEnemyManager::instance());
  };
  // Destroyed while running: the destroy hook runs and the next read searches anew.
  make();
  g_bindings.clear();
  engine::Destroy(&TestAudioListener::instance()->gameObject());
  engine::Destroy(&TestEnemyManager::instance()->gameObject());
  engine.Frame();
  EXPECT_EQ(g_bindings, (std::vector<std::string>{"listener destroy", "enemies destroy"}));
  // Read on the kind that cannot create; reading the listener here would build a new one.
  EXPECT_EQ(TestEnemyManager::instance(), nullptr);
  // At quit: the creating kind sets its flag before its quit hook, the required kind
  // only sets the flag; neither destroy hook runs in the teardown that follows.
  make();
  g_bindings.clear();
  engine.Quit();
  // The flag is set and instance() answers null within the hook; no line from the enemies means
  // their quit hook was not called.
  EXPECT_EQ(g_bindings, (std::vector<std::string>{"listener quit, flag set, none"}));
  // The vector is global, so it is left empty for whichever test runs next.
  g_bindings.clear();
}

TEST_F(SceneSingletons, SetDontDestroyKeepsAndMovesBack) {
  engine::Engine engine;
  engine.scenes().LoadScene("Assets/Content/Scenes/One");
  TestPopupManager* m = TestPopupManager::instance();
  m->SetDontDestroy(true);
  // Repeating the call must change nothing: one kept instance, found once.
  m->SetDontDestroy(true);
  engine.scenes().LoadScene("Assets/Content/Scenes/Two");
  ASSERT_EQ(TestPopupManager::instance(), m);  // kept, once
  EXPECT_EQ(engine.world().FindObjectsByType<TestPopupManager>().size(), 1u);
  // Moves it to the scene active now, Two, although it was created in One; from then on it goes
  // with that scene.
  m->SetDontDestroy(false);
  EXPECT_EQ(engine::SceneOf(m->gameObject())->name(), "Two");
  engine::Ref<TestPopupManager> ref(m);
  engine.scenes().LoadScene("Assets/Content/Scenes/One");
  EXPECT_FALSE(ref);

  // false on a never-kept object only records it.
  TestPopupManager* fresh = TestPopupManager::instance();
  fresh->SetDontDestroy(false);
  EXPECT_FALSE(fresh->isDontDestroy);
  EXPECT_EQ(engine::SceneOf(fresh->gameObject())->name(), "One");
}

}  // namespace
