// The effect pool: reuse of poolable templates across stop and respawn, last returned first,
// the strict make-up check with its once-per-process warning, a fresh pool per scene, and
// stop notices that arrive twice or after the pool has gone.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/SceneManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/Log.h"
#include "game/Visual/EffectPool.h"
#include "game/Visual/PooledEffect.h"

using engine::GameObject;
using engine::ParticleSystem;
using engine::ParticleSystemStopAction;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

namespace {

// Stands for any script of its own that a template might carry, which rules it out for pooling.
struct Marker : engine::Behaviour {};

// A one-shot spark that ends after 0.2 s: the make-up the pool accepts.
ParticleSystem& Spark(GameObject& root) {
  auto& ps = engine::AddComponentTo<ParticleSystem>(root);
  ps.randomSeed = 3;
  ps.main.loop = false;
  ps.main.duration = 0.1f;
  ps.main.startLifetime = 0.1f;
  // The pool requires this action on the root. An accepted instance nevertheless survives its
  // stop, since it goes back to the pool instead of being destroyed.
  ps.main.stopAction = ParticleSystemStopAction::Destroy;
  // No continuous emission: the particles come from the single burst below.
  ps.emission.rateOverTime = 0.0f;
  ps.emission.bursts = {{0.0f, 4, 1, 0.01f, 1.0f}};
  engine::AddComponentTo<engine::ParticleSystemRenderer>(root);
  return ps;
}

// Registered templates outlive a test's engine, so a static set remembers which addresses are
// done. The first build function for an address wins; a later call with the same address is
// ignored, even with a different function.
void RegisterOnce(const std::string& address, const std::function<void(GameObject&)>& build) {
  static std::set<std::string> done;
  if (done.insert(address).second) engine::ContentRegistry::RegisterTemplate(address, build);
}

struct EffectPoolTest : ::testing::Test {
  engine::Engine engine;
  void SetUp() override {
    // Static pool state outlives the engine too, so it is cleared before each test.
    EffectPool::ResetStatics();
    RegisterOnce("Assets/Content/Prefabs/Test/Spark", [](GameObject& root) {
      Spark(root);
      // A child system with default stop settings is acceptable, and gives the reuse test
      // something below the root to restart.
      GameObject& trail = engine::CreateObject("Trail", &engine::TransformOf(root));
      auto& child = engine::AddComponentTo<ParticleSystem>(trail);
      child.main.loop = false;
      child.main.duration = 0.05f;
      child.emission.rateOverTime = 0.0f;
    });
  }
  Ref<GameObject> Load(const std::string& address) { return engine.assets().LoadTemplate(address); }
  void RunUntilStopped() { engine.RunFrames(30); }  // 0.5 s: every spark has ended
};

TEST_F(EffectPoolTest, StoppedInstanceIsReusedAtTheNewPlaceWithItsInitialScale) {
  const Ref<GameObject> spark = Load("Assets/Content/Prefabs/Test/Spark");
  GameObject* first = EffectPool::Spawn(spark, {1, 2, 0}, Quaternion::identity);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(engine::FindComponent<PooledEffect>(*first), nullptr);
  // The pool isn't set up by the test: the first Spawn creates it.
  ASSERT_NE(EffectPool::Current(), nullptr);
  EXPECT_EQ(EffectPool::Current()->name(), "EffectPool");
  // Changed on purpose, as game code might do, so that the next spawn has a scale to restore.
  engine::TransformOf(*first).SetLocalScale({3, 3, 3});

  RunUntilStopped();
  // The stop notice marks the instance as released, switches it off and puts it on the idle list;
  // it isn't destroyed.
  ASSERT_TRUE(engine::FindComponent<PooledEffect>(*first)->IsReleased());
  EXPECT_FALSE(engine::ActiveSelf(*first));
  EXPECT_EQ(EffectPool::Current()->IdleCount(), 1);

  GameObject* again = EffectPool::Spawn(spark, {5, -1, 0}, Quaternion::Euler(0, 0, 90));
  EXPECT_EQ(again, first) << "reused, not created again";
  EXPECT_TRUE(engine::ActiveSelf(*again));
  EXPECT_EQ(engine::TransformOf(*again).position(), Vector3(5, -1, 0));
  EXPECT_EQ(engine::TransformOf(*again).localScale(), Vector3(1, 1, 1));
  // The tracking component from the first spawn is kept; adding another on each reuse would let
  // one stop return the instance twice.
  EXPECT_EQ(engine::FindComponents<PooledEffect>(*again).size(), 1u);
  EXPECT_EQ(EffectPool::Current()->IdleCount(), 0);
  auto* root = engine::FindComponent<ParticleSystem>(*again);
  EXPECT_TRUE(root->isPlaying());
  // The child systems have to be playing again as well, not just the root.
  EXPECT_TRUE(engine::TransformOf(*again).children()[0]->GetComponent<ParticleSystem>()->isPlaying());

  RunUntilStopped();  // and it goes back once more
  EXPECT_FALSE(engine::ActiveSelf(*again));
  EXPECT_EQ(EffectPool::Current()->IdleCount(), 1);
}

TEST_F(EffectPoolTest, OverlappingSpawnsMakeTwoAndAreBothReusedLastReturnedFirst) {
  const Ref<GameObject> spark = Load("Assets/Content/Prefabs/Test/Spark");
  GameObject* a = EffectPool::Spawn(spark, {}, Quaternion::identity);
  // The three frames between the spawns make the first one stop earlier, which fixes the order of
  // return that the checks below rely on.
  engine.RunFrames(3);
  GameObject* b = EffectPool::Spawn(spark, {}, Quaternion::identity);
  ASSERT_NE(a, b);
  RunUntilStopped();  // a returns first, then b
  EXPECT_EQ(EffectPool::Current()->IdleCount(), 2);
  // The idle list works as a stack: b came back last and leaves first, then a. With nothing idle
  // left, the third spawn has to create a new object.
  EXPECT_EQ(EffectPool::Spawn(spark, {}, Quaternion::identity), b);
  EXPECT_EQ(EffectPool::Spawn(spark, {}, Quaternion::identity), a);
  GameObject* c = EffectPool::Spawn(spark, {}, Quaternion::identity);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
}

// Templates that fail the check still spawn, as plain instances without the tracking component, so
// an effect appears whether or not it can be pooled.
TEST_F(EffectPoolTest, UnsuitableTemplatesAreInstantiatedEveryTimeAndWarnedAboutOnce) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> build;
    const char* reason;
  };
  // Each row breaks one rule, mostly on an otherwise acceptable spark, and gives a piece of text
  // that the warning must contain.
  const Case cases[] = {
      {"Inactive",
       [](GameObject& r) {
         Spark(r);
         engine::SetActive(r, false);
       },
       "inactive"},
      {"NoSystem", [](GameObject& r) { engine::AddComponentTo<engine::ParticleSystemRenderer>(r); },
       "no particle system"},
      {"StopNone", [](GameObject& r) { Spark(r).main.stopAction = ParticleSystemStopAction::None; }, "None"},
      {"Looping", [](GameObject& r) { Spark(r).main.loop = true; }, "loops"},
      {"NoAutoPlay", [](GameObject& r) { Spark(r).main.playOnAwake = false; }, "play on creation"},
      {"Script",
       [](GameObject& r) {
         Spark(r);
         // The script sits on a child, so the check has to search the whole hierarchy and name the
         // object it found.
         engine::AddComponentTo<Marker>(engine::CreateObject("Glow", &engine::TransformOf(r)));
       },
       "'Glow' has a"},
      {"ChildStops",
       [](GameObject& r) {
         Spark(r);
         GameObject& child = engine::CreateObject("Smoke", &engine::TransformOf(r));
         engine::AddComponentTo<ParticleSystem>(child).main.stopAction = ParticleSystemStopAction::Disable;
       },
       "'Smoke' has the stop action Disable"},
      {"SubEmitters", [](GameObject& r) { Spark(r).subEmitters.enabled = true; }, "sub-emitters"},
      {"Lights", [](GameObject& r) { Spark(r).lights.enabled = true; }, "lights"},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string address = std::string("Assets/Content/Prefabs/Test/") + c.name;
    RegisterOnce(address, c.build);
    const Ref<GameObject> tmpl = Load(address);
    GameObject* one = EffectPool::Spawn(tmpl, {1, 0, 0}, Quaternion::identity);
    GameObject* two = EffectPool::Spawn(tmpl, {2, 0, 0}, Quaternion::identity);
    ASSERT_NE(one, nullptr);
    EXPECT_NE(one, two);
    EXPECT_EQ(engine::FindComponent<PooledEffect>(*one), nullptr);
    EXPECT_EQ(engine::TransformOf(*two).position(), Vector3(2, 0, 0));
    // The warning must name the template. An instance's name ends in "(Clone)", so finding that
    // would mean the wrong object was reported.
    EXPECT_EQ(log.Count(engine::LogType::Warning, std::string("'") + c.name + "(Clone)"), 0);
    // Two spawns, one warning: the second is silent.
    EXPECT_EQ(log.Count(engine::LogType::Warning, c.name), 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning, c.reason), 1);
    // Emptied so that the counts of the next case start from zero.
    log.Clear();
  }
}

TEST_F(EffectPoolTest, EachSceneGetsAFreshPoolWithoutWarningAgain) {
  static bool registered = false;
  // Scene registrations outlast a single test, so a repeated run in the same process must not add
  // them again.
  if (!registered) {
    registered = true;
    engine::ContentRegistry::RegisterScene("Assets/Content/Scenes/Test/PoolA.unity", [] {});
    engine::ContentRegistry::RegisterScene("Assets/Content/Scenes/Test/PoolB.unity", [] {});
    RegisterOnce("Assets/Content/Prefabs/Test/Loop", [](GameObject& r) { Spark(r).main.loop = true; });
  }
  engine::LogCapture log;
  ASSERT_TRUE(engine.scenes().LoadScene("Assets/Content/Scenes/Test/PoolA"));
  // The templates belong to the engine's asset store, not to the scene, so these two handles are
  // used again after the change of scene.
  const Ref<GameObject> loop = Load("Assets/Content/Prefabs/Test/Loop");
  const Ref<GameObject> spark = Load("Assets/Content/Prefabs/Test/Spark");
  EffectPool::Spawn(loop, {}, Quaternion::identity);
  const Ref<GameObject> fromA = EffectPool::Spawn(spark, {}, Quaternion::identity);
  const Ref<EffectPool> poolA = EffectPool::Current();

  ASSERT_TRUE(engine.scenes().LoadScene("Assets/Content/Scenes/Test/PoolB"));
  engine.Frame();
  EXPECT_FALSE(poolA) << "the pool dies with its scene";
  EXPECT_FALSE(fromA);
  // Loading a scene doesn't create a pool; there is none until something is spawned.
  EXPECT_EQ(EffectPool::Current(), nullptr);

  EffectPool::Spawn(loop, {}, Quaternion::identity);
  // Even a template that can't be pooled brings the new scene's pool into being.
  ASSERT_NE(EffectPool::Current(), nullptr);
  EXPECT_NE(engine::FindComponent<PooledEffect>(*EffectPool::Spawn(spark, {}, Quaternion::identity)),
            nullptr);
  // Loop was spawned in both scenes, yet is warned about once: the memory of past warnings isn't
  // tied to the pool that died.
  EXPECT_EQ(log.Count(engine::LogType::Warning, "[EffectPool] 'Loop'"), 1);
}

TEST_F(EffectPoolTest, StopNoticeActsOncePerCycleAndWithoutPoolDestroysTheInstance) {
  const Ref<GameObject> spark = Load("Assets/Content/Prefabs/Test/Spark");
  GameObject* a = EffectPool::Spawn(spark, {}, Quaternion::identity);
  RunUntilStopped();
  // The instance is already released, so this notice must change nothing. If it were put on the
  // idle list again, the next two spawns would both get the same object.
  engine::FindComponent<PooledEffect>(*a)->OnParticleSystemStopped();  // a late second notice
  EXPECT_EQ(EffectPool::Current()->IdleCount(), 1);
  EXPECT_EQ(EffectPool::Spawn(spark, {}, Quaternion::identity), a);
  EXPECT_NE(EffectPool::Spawn(spark, {}, Quaternion::identity), a) << "not handed out twice";

  // An idle instance destroyed from outside is skipped.
  RunUntilStopped();
  ASSERT_EQ(EffectPool::Current()->IdleCount(), 2);
  // Takes one of the two idle instances and lets it return, which puts it on top of the idle list,
  // the first to be handed out.
  GameObject* top = EffectPool::Spawn(spark, {}, Quaternion::identity);
  RunUntilStopped();
  engine::Destroy(top);
  engine.Frame();
  // The idle list still holds the dead entry; Spawn has to pass over it and give out a living
  // instance. The old pointer is only compared, never followed.
  GameObject* next = EffectPool::Spawn(spark, {}, Quaternion::identity);
  EXPECT_NE(next, top);
  EXPECT_NE(engine::FindComponent<PooledEffect>(*next), nullptr);

  // The pool goes while an instance plays: the instance destroys itself when it stops.
  const Ref<GameObject> orphan = next;
  engine::Destroy(&EffectPool::Current()->gameObject());
  // Carries out the pool's destruction while the effect is still playing, so that its stop notice
  // finds no pool to return to.
  engine.Frame();
  RunUntilStopped();
  EXPECT_FALSE(orphan);
}

}  // namespace
