/*
 * Runs the scene loader through its two steps, a preload that builds a scene and an activation
 * that switches to it, inside a live engine booted on SceneA. Requests make progress only as
 * frames run, so each test asks, runs frames, then reads the loader's flags and the active scene.
 * The loader is one shared instance that outlives an engine, so the fixture resets it on both
 * sides of every test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/GameFlow/SceneAssetLoader.h"

namespace {

constexpr const char* kA = "Tests/Boot/SceneA";
constexpr const char* kB = "Tests/Boot/SceneB";

struct LoaderFixture : ::testing::Test {
  LoaderFixture() {
    engine::ContentRegistry::RegisterScene(kA, [] { engine::CreateObject("InA"); });
    engine::ContentRegistry::RegisterScene(kB, [] { engine::CreateObject("InB"); });
    // Comes before Boot so that no request or flag from the test before reaches this engine.
    SceneAssetLoader::ResetForTests();
    engine.Boot(kA);
  }
  ~LoaderFixture() override {
    // The engine member is destroyed after this body, so the loader lets go of its scenes while
    // their engine still exists.
    SceneAssetLoader::ResetForTests();
    engine::ContentRegistry::Clear();
  }
  engine::Engine engine;
};

TEST_F(LoaderFixture, PreloadThenActivateReplacesTheScene) {
  SceneAssetLoader& loader = SceneAssetLoader::instance();
  int callbacks = 0;
  loader.OnPersistentLoadComplete() = [&](const SceneInstance&) { ++callbacks; };
  auto first = loader.PreloadSceneAsync(kB, engine::LoadSceneMode::Single);
  // Had this request replaced the first, SceneA would still be active at the end and the SceneB
  // check would fail.
  auto refused = loader.PreloadSceneAsync(kA, engine::LoadSceneMode::Single);  // same frame
  EXPECT_TRUE(loader.IsLoading());
  engine.RunFrames(2);
  EXPECT_FALSE(loader.IsLoading());
  EXPECT_TRUE(loader.IsLoadedButNotActivated());
  // A finished preload changes nothing on its own: SceneA stays active until the activation.
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneA");
  auto activation = loader.ActivateLoadedSceneAsync();
  engine.RunFrames(2);
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneB");
  EXPECT_FALSE(loader.IsLoadedButNotActivated());
  EXPECT_TRUE(loader.HasSingleScene());
  EXPECT_EQ(callbacks, 1);
}

TEST_F(LoaderFixture, FailedPreloadLeavesTheLoaderIdle) {
  SceneAssetLoader& loader = SceneAssetLoader::instance();
  auto failed = loader.PreloadSceneAsync("Tests/Boot/Missing", engine::LoadSceneMode::Single);
  engine.RunFrames(2);
  EXPECT_FALSE(loader.IsLoading());
  EXPECT_FALSE(loader.IsLoadedButNotActivated());
  auto activation = loader.ActivateLoadedSceneAsync();  // only warns
  engine.RunFrames(1);
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneA");
  // Shows that the failure left no busy state behind, since a loader that still counted itself as
  // loading would refuse this request.
  auto next = loader.PreloadSceneAsync(kB, engine::LoadSceneMode::Single);
  engine.RunFrames(2);
  EXPECT_TRUE(loader.IsLoadedButNotActivated());
}

TEST_F(LoaderFixture, SecondPreloadReleasesTheWaitingOne) {
  SceneAssetLoader& loader = SceneAssetLoader::instance();
  auto first = loader.PreloadSceneAsync(kB, engine::LoadSceneMode::Single);
  engine.RunFrames(2);
  auto second = loader.PreloadSceneAsync(kB, engine::LoadSceneMode::Single);
  engine.RunFrames(2);
  // One built SceneB is left waiting, not two.
  int built = 0;
  for (engine::Scene* s : engine.world().LoadedScenes()) built += s->name() == "SceneB";
  EXPECT_LE(built, 1);
  auto activation = loader.ActivateLoadedSceneAsync();
  engine.RunFrames(2);
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "SceneB");
}

}  // namespace
