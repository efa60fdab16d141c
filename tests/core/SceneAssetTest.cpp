// Scenes and templates from registered builders, the asset store's addresses and kinds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Recorder.h"
#include "engine/core/AssetAddress.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

using coretest::Journal;
using coretest::Recorder;
using engine::AssetAddress;
using engine::ContentRegistry;
using engine::GameObject;

namespace {

TEST(AssetAddress, Normalisation) {
  struct Case {
    const char* in;
    const char* out;  // nullptr: refused
  };
  // Accepted rows lose a known extension in either letter case and surrounding white space, get
  // forward slashes, and have empty and "." segments folded. Refused rows contain "..", start at a
  // root or a drive, or are blank.
  for (const Case c : {
           Case{"Assets/Content/DataTable/binary/stat.bytes", "Assets/Content/DataTable/binary/stat"},
           Case{"  Assets/Content/Prefabs/Popup.prefab \n", "Assets/Content/Prefabs/Popup"},
           Case{"Assets\\Content\\Scenes\\Title.unity", "Assets/Content/Scenes/Title"},
           Case{"Assets//Content/./Sprites/ship.SVG", "Assets/Content/Sprites/ship"},
           Case{"Assets/Content/Data/v1.2", "Assets/Content/Data/v1.2"},  // unknown extension kept
           Case{"Assets/Content/../../etc/passwd", nullptr},
           Case{"..", nullptr},
           Case{"/etc/passwd", nullptr},
           Case{"C:/Windows/x", nullptr},
           Case{"   ", nullptr},
       }) {
    auto got = AssetAddress::Normalize(c.in);
    if (c.out) {
      // Must be an ASSERT: the next line dereferences the optional.
      ASSERT_TRUE(got.has_value()) << c.in;
      EXPECT_EQ(*got, c.out);
    } else {
      EXPECT_FALSE(got.has_value()) << c.in;
    }
  }
}

// Gives each test an empty registry and its own small directory tree, with separate content and
// resource roots. Engines are made in the test bodies from Config(), so a test can register its
// builders first.
struct Content : ::testing::Test {
  std::filesystem::path dir;
  // A fixture member outlives the engine, which is a local of the test body, so recorders can
  // still write here while the engine is torn down.
  Journal j;
  void SetUp() override {
    ContentRegistry::Clear();
    // Test name plus process id keep tests that run in parallel processes out of each other's
    // directories.
    dir = std::filesystem::temp_directory_path() /
          ("halcy_core_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
           "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "content" / "DataTable");
    std::filesystem::create_directories(dir / "resources" / "Fonts");
    std::ofstream(dir / "content" / "DataTable" / "stat.bytes", std::ios::binary) << "\x01\x02\x03";
    std::ofstream(dir / "resources" / "Fonts" / "ko.txt") << "noto";
  }
  void TearDown() override {
    // Registered builders may capture this fixture, so they have to go before it does.
    ContentRegistry::Clear();
    std::filesystem::remove_all(dir);
  }
  engine::EngineConfig Config() {
    engine::EngineConfig c;
    c.contentDir = dir / "content";
    c.resourceDir = dir / "resources";
    return c;
  }
};

TEST_F(Content, BytesAreLoadedCachedAndMissingOnesLogOnce) {
  engine::Engine engine(Config());
  auto& assets = engine.assets();
  auto a = assets.LoadBytes("Assets/Content/DataTable/stat.bytes");
  ASSERT_TRUE(a);
  EXPECT_EQ(*a, (engine::Bytes{1, 2, 3}));
  // The same pointer comes back: the address with and without its extension normalises to one
  // cache entry.
  EXPECT_EQ(assets.LoadBytes("Assets/Content/DataTable/stat").get(), a.get());
  EXPECT_TRUE(assets.Exists("Assets/Content/DataTable/stat"));

  engine::LogCapture capture;
  // The Try form tells the cases apart; each failure logs one line unless asked not to.
  auto missing = assets.TryLoadBytes("Assets/Content/DataTable/none.bytes", false);
  EXPECT_EQ(missing.status, engine::AssetStatus::Missing);
  EXPECT_FALSE(missing.data);
  auto refused = assets.TryLoadBytes("Assets/Content/../../secret", false);
  EXPECT_EQ(refused.status, engine::AssetStatus::Refused);
  // Passing false kept both failures above silent, so the two lines counted below come only from
  // the calls that follow.
  EXPECT_TRUE(capture.Messages().empty());
  EXPECT_FALSE(assets.LoadBytes("Assets/Content/DataTable/none.bytes"));
  EXPECT_EQ(assets.TryLoadBytes("Assets/Content/../../secret").status, engine::AssetStatus::Refused);
  EXPECT_EQ(capture.Count(engine::LogType::Warning, "Asset 'Assets/Content/DataTable/none' not found"), 1);
  EXPECT_EQ(capture.Count(engine::LogType::Warning, "refused: '..' would leave the content root"), 1);
  // The total matters as well as the two matches: it rules out a second line for either failure.
  EXPECT_EQ(capture.Messages().size(), 2u);

  EXPECT_EQ(assets.LoadBuiltInText("Fonts/ko.txt").value_or(""), "noto");
  // From the resource root this path leads to a file that SetUp really wrote, so an empty result
  // means the climb was refused and not that nothing was there.
  EXPECT_FALSE(assets.LoadBuiltInText("../content/DataTable/stat.bytes"));
}

TEST_F(Content, SettingsAssetsAreTypedAndShared) {
  struct Tuning {
    float dragMillimetres = 2.5f;
  };
  struct Other {};
  ContentRegistry::RegisterSettings<Tuning>("Assets/Content/Scriptables/Tuning.asset",
                                            [] { return std::make_shared<Tuning>(); });
  engine::Engine engine(Config());
  auto a = engine.assets().LoadSettings<Tuning>("Assets/Content/Scriptables/Tuning");
  ASSERT_TRUE(a);
  EXPECT_FLOAT_EQ(a->dragMillimetres, 2.5f);
  EXPECT_EQ(engine.assets().LoadSettings<Tuning>("Assets/Content/Scriptables/Tuning.asset"), a);
  engine::LogCapture capture;
  // Another type yields nothing although the asset exists; the asset stays cached.
  EXPECT_FALSE(engine.assets().LoadSettings<Other>("Assets/Content/Scriptables/Tuning"));
  EXPECT_EQ(capture.Count(engine::LogType::Warning,
                          "Settings asset 'Assets/Content/Scriptables/Tuning' is of another type"),
            1);
  // The untyped form leaves the type check to As, which yields null for a mismatch. The spaces
  // around the address are trimmed as for any other address.
  auto any = engine.assets().TryLoadSettings(" Assets/Content/Scriptables/Tuning ");
  EXPECT_EQ(any.As<Tuning>(), a);
  EXPECT_EQ(any.As<Other>(), nullptr);
  EXPECT_FALSE(engine.assets().LoadSettings<Tuning>("Assets/Content/Scriptables/None"));
  EXPECT_EQ(
      capture.Count(engine::LogType::Warning, "Settings asset 'Assets/Content/Scriptables/None' not found"),
      1);
}

TEST_F(Content, TemplatePrototypesAreDormantAndInstancesLive) {
  // The child sits one unit along x, so its world position reveals where each instance's root was
  // placed.
  ContentRegistry::RegisterTemplate("Assets/Content/Prefabs/Enemy.prefab", [this](GameObject& root) {
    engine::AddComponentTo<Recorder>(root, j, "enemy").recordFrames = false;
    GameObject& eye = engine::CreateObject("Eye", &engine::TransformOf(root));
    engine::TransformOf(eye).SetLocalPosition({1, 0, 0});
  });
  engine::Engine engine(Config());
  auto proto = engine.assets().LoadTemplate("Assets/Content/Prefabs/Enemy");
  ASSERT_TRUE(proto);
  EXPECT_EQ(engine.assets().LoadTemplate("Assets/Content/Prefabs/Enemy.prefab"), proto);
  // The builder has already added the recorder, yet no hook has run: a prototype stays dormant,
  // and the search below does not find it even with its argument set to true.
  EXPECT_TRUE(j.empty());
  EXPECT_EQ(engine.world().FindObjectsByType<Recorder>(true).size(), 0u);

  GameObject& parent = engine::CreateObject("Parent");
  engine::TransformOf(parent).SetPosition({10, 0, 0});
  GameObject* a = engine::Instantiate(proto, {5, 5, 0}, engine::Quaternion::identity);
  GameObject* b = engine::Instantiate(proto, &engine::TransformOf(parent));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(engine::NameOf(*a), "Enemy(Clone)");
  // Awake and OnEnable run inside Instantiate, before it returns and without a frame. Only the two
  // instances appear; the prototype adds nothing.
  EXPECT_EQ(j, (Journal{"enemy.Awake", "enemy.OnEnable", "enemy.Awake", "enemy.OnEnable"}));
  // The root placed at x = 5 puts the eye at 5 + 1 = 6. Under the parent at x = 10 the root keeps
  // its local zero, so the other eye is at 10 + 0 + 1 = 11.
  EXPECT_NEAR(engine::TransformOf(*a).Find("Eye")->position().x, 6, 1e-5);
  EXPECT_NEAR(engine::TransformOf(*b).Find("Eye")->position().x, 11, 1e-5);
  EXPECT_EQ(engine::SceneOf(*b), engine::SceneOf(parent));
  EXPECT_EQ(engine.world().FindObjectsByType<Recorder>().size(), 2u);

  engine::LogCapture capture;
  EXPECT_FALSE(engine.assets().LoadTemplate("Assets/Content/Prefabs/None"));
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "Template 'Assets/Content/Prefabs/None' not found"));
}

TEST_F(Content, ATemplateBuilderThatThrowsAnythingLeavesLaterObjectsLive) {
  // Throws an int, which a handler for std::exception alone would let through.
  ContentRegistry::RegisterTemplate("Assets/Content/Prefabs/Bad.prefab", [](GameObject&) { throw 7; });
  engine::Engine engine(Config());
  engine::LogCapture capture;
  auto proto = engine.assets().LoadTemplate("Assets/Content/Prefabs/Bad");
  ASSERT_TRUE(proto);
  EXPECT_NE(engine::Instantiate(proto), nullptr);
  // The builder runs once for the prototype and again for the instance, and each run logs its own
  // error. Both calls still return an object.
  EXPECT_EQ(capture.Count(engine::LogType::Error, "Building template 'Assets/Content/Prefabs/Bad' threw"), 2);
  // Objects made afterwards are ordinary scene objects with their hooks.
  GameObject& later = engine::CreateObject("later");
  engine::AddComponentTo<Recorder>(later, j, "later");
  // If the building state outlived the exception, this object would be made dormant and the
  // journal below would stay empty.
  EXPECT_FALSE(later.IsDormant());
  EXPECT_EQ(j, (Journal{"later.Awake", "later.OnEnable"}));
}

TEST_F(Content, InstanceUnderAParentKeepsTheTemplatePlacementInTheWorldWhenAsked) {
  // Captures the position as Awake sees it, which shows whether the instance was placed before its
  // hooks ran.
  struct Pose : engine::Behaviour {
    float awakeX = 0;
    void Awake() override { awakeX = transform().position().x; }
  };
  ContentRegistry::RegisterTemplate("Assets/Content/Prefabs/Spark.prefab", [](GameObject& root) {
    engine::TransformOf(root).SetLocalPosition({1, 0, 0});
    engine::AddComponentTo<Pose>(root);
  });
  engine::Engine engine(Config());
  auto proto = engine.assets().LoadTemplate("Assets/Content/Prefabs/Spark");
  GameObject& parent = engine::CreateObject("Weapon");
  engine::TransformOf(parent).SetPosition({10, 0, 0});
  engine::TransformOf(parent).SetLocalEulerAngles({0, 0, 90});
  engine::TransformOf(parent).SetLocalScale({2, 2, 2});
  // With false, the template's local (1, 0, 0) is scaled by 2 to (2, 0, 0), turned 90 degrees to
  // (0, 2, 0) and moved by the parent to (10, 2, 0). With true, the instance stays at (1, 0, 0) in
  // the world with scale 1 and no rotation, whatever the parent's own values are.
  for (bool world : {false, true}) {
    SCOPED_TRACE(world);
    GameObject* g = engine::Instantiate(proto, &engine::TransformOf(parent), world);
    ASSERT_TRUE(g);
    const engine::Vector3 p = engine::TransformOf(*g).position();
    const engine::Vector3 s = engine::TransformOf(*g).lossyScale();
    EXPECT_NEAR(p.x, world ? 1 : 10, 1e-4);
    EXPECT_NEAR(p.y, world ? 0 : 2, 1e-4);
    EXPECT_NEAR(s.x, world ? 1 : 2, 1e-4);
    EXPECT_NEAR(engine::TransformOf(*g).eulerAngles().z, world ? 0 : 90, 1e-3);
    EXPECT_NEAR(engine::FindComponent<Pose>(*g)->awakeX, p.x, 1e-4);
  }
}

// Adds two scenes with one recorder each, so the journal shows which scene's objects came and
// went. Tests call Register themselves, before they load anything.
struct Scenes : Content {
  void Register() {
    ContentRegistry::RegisterScene("Assets/Content/Scenes/A.unity", [this] {
      engine::AddComponentTo<Recorder>(engine::CreateObject("a"), j, "a").recordFrames = false;
    });
    ContentRegistry::RegisterScene("Assets/Content/Scenes/B.unity", [this] {
      engine::AddComponentTo<Recorder>(engine::CreateObject("b"), j, "b").recordFrames = false;
    });
  }
};

TEST_F(Scenes, PreloadHoldsTheSceneUntilActivationThenReleasesTheOldOne) {
  Register();
  engine::Engine engine(Config());
  std::vector<std::string> loaded;
  engine.scenes().AddSceneLoadedListener([&](engine::Scene& s, engine::LoadSceneMode) {
    loaded.push_back(s.name());
    // Also goes into the shared journal, which fixes the listener's place among the hooks.
    j.push_back("loaded " + s.name());
  });
  ASSERT_TRUE(engine.scenes().LoadScene("Assets/Content/Scenes/A"));
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "A");
  GameObject& kept = engine::CreateObject("kept");
  engine::AddComponentTo<Recorder>(kept, j, "kept").recordFrames = false;
  engine.world().DontDestroyOnLoad(kept);
  engine.Frame();
  // Drops what loading A produced, so that everything after this point comes from the preload.
  j.clear();

  auto preload = engine.scenes().PreloadScene("Assets/Content/Scenes/B.unity");
  ASSERT_TRUE(preload);
  EXPECT_TRUE(j.empty());  // built, but no hooks yet
  EXPECT_EQ(engine.world().FindByName("b"), nullptr);
  engine.Frame();
  preload->Activate();
  // The old scene is torn down completely before the new one wakes, and listeners hear of it last.
  // Activated between frames, all of this is done when Activate returns. The kept object adds no
  // entry, because it leaves neither its scene's fate to A nor receives a hook here.
  EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnDestroy", "b.Awake", "b.OnEnable", "loaded B"}));
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "B");
  EXPECT_EQ(engine.scenes().sceneCount(), 1);
  EXPECT_NE(engine.world().FindByName("kept"), nullptr);
  EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
}

TEST_F(Scenes, TemplateInstancesMadeByBuildersBelongToWhatIsBeingBuilt) {
  Register();
  ContentRegistry::RegisterTemplate("Assets/Content/Prefabs/Eye.prefab", [this](GameObject& root) {
    engine::AddComponentTo<Recorder>(root, j, "eye").recordFrames = false;
  });
  // A template made of another, and a scene holding instances at its root and below.
  ContentRegistry::RegisterTemplate("Assets/Content/Prefabs/Face.prefab", [](GameObject& root) {
    // This builder instantiates another template while its own prototype is being built. The inner
    // copy must take over that dormant state, or its Awake would reach the journal during
    // LoadTemplate.
    auto eye = engine::Engine::Current().assets().LoadTemplate("Assets/Content/Prefabs/Eye");
    engine::Instantiate(eye, &engine::TransformOf(root));
  });
  ContentRegistry::RegisterScene("Assets/Content/Scenes/Room.unity", [] {
    auto eye = engine::Engine::Current().assets().LoadTemplate("Assets/Content/Prefabs/Eye");
    engine::Instantiate(eye);
    engine::Instantiate(eye, {3, 0, 0}, engine::Quaternion::identity);
    engine::Instantiate(eye, &engine::TransformOf(engine::CreateObject("Shelf")));
  });
  engine::Engine engine(Config());
  engine.scenes().LoadScene("Assets/Content/Scenes/A");
  engine.Frame();
  j.clear();
  // The prototype's own copy of the inner template stays dormant like the rest of it.
  ASSERT_TRUE(engine.assets().LoadTemplate("Assets/Content/Prefabs/Face"));
  engine.Frame();
  EXPECT_TRUE(j.empty());

  j.clear();
  engine.scenes().LoadScene("Assets/Content/Scenes/Room");
  auto eyes = engine.world().FindObjectsByType<Recorder>();
  ASSERT_EQ(eyes.size(), 3u);
  // The builder ran while A was still the active scene, so this shows that instances join the
  // scene under construction, whether they are at its root or below another object.
  for (Recorder* eye : eyes) EXPECT_EQ(engine::SceneOf(eye->gameObject())->name(), "Room");
  EXPECT_EQ(std::count(j.begin(), j.end(), "eye.Awake"), 3);
  EXPECT_EQ(std::count(j.begin(), j.end(), "a.OnDestroy"), 1);
}

TEST_F(Scenes, LoadDuringAFrameCompletesAtItsEnd) {
  Register();
  engine::Engine engine(Config());
  engine.scenes().LoadScene("Assets/Content/Scenes/A");
  engine.Frame();
  auto* a = engine.world().FindFirstObjectByType<Recorder>();
  ASSERT_TRUE(a);
  std::string sceneDuringFrame;
  // Update runs in the middle of a frame, so the request is only noted: the active scene read
  // straight after it is still A, and the switch has happened once Frame returns.
  a->onUpdate = [&] {
    engine.scenes().LoadScene("Assets/Content/Scenes/B");
    sceneDuringFrame = engine.scenes().ActiveSceneName();
  };
  engine.Frame();
  EXPECT_EQ(sceneDuringFrame, "A");
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "B");

  engine::LogCapture capture;
  EXPECT_FALSE(engine.scenes().LoadScene("Assets/Content/Scenes/Missing"));
  EXPECT_EQ(capture.Count(engine::LogType::Error, "Scene 'Assets/Content/Scenes/Missing' is not registered"),
            1);
  // A failed load leaves the current scene in place.
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "B");
}

TEST_F(Scenes, ASceneThatLoadsAnotherFromItsHooksCompletesInOrder) {
  Register();
  struct Forward : engine::Behaviour {
    // Asks for B while Gate is itself still being loaded, which puts one load inside another.
    void Awake() override { engine::Engine::Current().scenes().LoadScene("Assets/Content/Scenes/B"); }
  };
  ContentRegistry::RegisterScene("Assets/Content/Scenes/Gate",
                                 [] { engine::AddComponentTo<Forward>(engine::CreateObject("gate")); });
  engine::Engine engine(Config());
  std::vector<std::string> loaded;
  engine.scenes().AddSceneLoadedListener([&](engine::Scene& s, engine::LoadSceneMode) {
    loaded.push_back(s.name());
    // A second nested request, this time from the listener. Loading A asks for nothing further, so
    // the chain ends there.
    if (s.name() == "B") engine.scenes().LoadScene("Assets/Content/Scenes/A");
  });
  engine.scenes().LoadScene("Assets/Content/Scenes/Gate");
  // One call outside a frame runs the whole chain. Gate is reported before B although B was
  // requested from Gate's Awake, so each load finishes, its listeners included, before the next
  // one begins.
  EXPECT_EQ(loaded, (std::vector<std::string>{"Gate", "B", "A"}));
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "A");
  EXPECT_EQ(engine.scenes().sceneCount(), 1);
}

TEST_F(Scenes, BootHooksRunAroundTheFirstSceneAndTheirObjectsLandInIt) {
  Register();
  // Start-up hooks stay registered for the process: they act only while this test runs.
  static Journal* journal = nullptr;
  journal = &j;
  // Clears the pointer on each way out, a failed ASSERT included, since the registered hooks
  // outlive the fixture that owns j.
  struct Unset {
    ~Unset() { journal = nullptr; }
  } unset;
  // Keeps a repeated run of this test in the same process from registering the hooks twice, which
  // would double the "before" and "after" entries.
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::RuntimeInitialize::Register(engine::InitializePhase::BeforeSceneLoad, "test", [] {
      if (!journal) return;
      journal->push_back("before");
      engine::CreateObject("early");
    });
    engine::RuntimeInitialize::Register(engine::InitializePhase::AfterSceneLoad, "test", [] {
      if (journal) journal->push_back("after");
    });
  }
  engine::Engine engine(Config());
  ASSERT_TRUE(engine.Boot("Assets/Content/Scenes/A"));
  // The object "early" has no recorder, so it shows up only through the search below.
  EXPECT_EQ(j, (Journal{"before", "a.Awake", "a.OnEnable", "after"}));
  GameObject* early = engine.world().FindByName("early");
  ASSERT_TRUE(early);
  // It was created before any scene was loaded, and the first scene then takes it in.
  EXPECT_EQ(engine::SceneOf(*early)->name(), "A");
  // It goes with the first scene.
  engine.scenes().LoadScene("Assets/Content/Scenes/B");
  EXPECT_EQ(engine.world().FindByName("early"), nullptr);
}

}  // namespace
