/*
 * Loads scenes in two steps. PreloadScene builds a scene with its objects held back, and
 * ActivateNow later swaps it in for the loaded ones, wakes the held objects and calls the
 * listeners. A request made during a frame, a build or another activation waits in pending_ until
 * ApplyPending runs it.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/AssetAddress.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

void ScenePreload::Activate() {
  if (activated_ || activationQueued_ || !manager_) return;
  // Looks up the shared pointer that owns this object, since a queued request must share
  // ownership. A preload no longer listed is ignored.
  for (auto& p : manager_->preloads_)
    if (p.get() == this) {
      manager_->RequestActivation(p);
      return;
    }
}

bool SceneManager::HasScene(const std::string& address) const {
  auto key = AssetAddress::Normalize(address);
  return key && ContentRegistry::FindScene(*key);
}

std::shared_ptr<ScenePreload> SceneManager::PreloadScene(const std::string& address) {
  auto key = AssetAddress::Normalize(address);
  const SceneBuilder* builder = key ? ContentRegistry::FindScene(*key) : nullptr;
  if (!builder) {
    Log::Error(fmt::format("Scene '{}' is not registered", address));
    return nullptr;
  }
  World& world = engine_.world();
  Scene& scene = world.CreateScene(AssetAddress::LastSegment(*key), *key, false);
  // Must be paired with EndHold, which is why whatever the builder throws is caught here. A
  // builder that throws still yields a preload with the objects made so far.
  world.BeginHold(&scene, false);
  try {
    (*builder)();
  } catch (const std::exception& e) {
    Log::Error(fmt::format("Building scene '{}' threw: {}", *key, e.what()));
  } catch (...) {
    Log::Error(fmt::format("Building scene '{}' threw an unknown exception", *key));
  }
  auto held = world.EndHold();
  auto preload = std::make_shared<ScenePreload>();
  preload->manager_ = this;
  preload->scene_ = &scene;
  preload->held_ = std::move(held);
  preloads_.push_back(preload);
  return preload;
}

bool SceneManager::DiscardPreload(const std::shared_ptr<ScenePreload>& preload) {
  // A queued preload is refused as well, since pending_ will still activate it.
  if (!preload || preload->activated_ || preload->activationQueued_) return false;
  auto it = std::find(preloads_.begin(), preloads_.end(), preload);
  if (it == preloads_.end()) return false;
  preloads_.erase(it);
  preload->held_.clear();
  preload->activated_ = true;  // never again: the scene is gone
  Scene* scene = preload->scene_;
  preload->scene_ = nullptr;
  if (scene) engine_.world().ReleaseScenes({scene});
  return true;
}

// True means the activation was requested; within a frame the scene is only queued when this
// returns.
bool SceneManager::LoadScene(const std::string& address) {
  auto preload = PreloadScene(address);
  if (!preload) return false;
  preload->Activate();
  return true;
}

void SceneManager::RequestActivation(const std::shared_ptr<ScenePreload>& preload) {
  // During a frame, a build or another activation the teardown would pull objects
  // from under running hooks: queue it.
  if (engine_.InFrame() || engine_.world().Holding() || activating_) {
    // Makes further Activate calls do nothing and DiscardPreload refuse.
    preload->activationQueued_ = true;
    pending_.push_back(preload);
  } else {
    ActivateNow(*preload);
    ApplyPending();  // loads asked for by the new scene's own hooks
  }
}

void SceneManager::ApplyPending() {
  // Each activation may queue another (a scene that forwards at once); keep a bound.
  for (int round = 0; round < 16 && !pending_.empty(); ++round) {
    // Taking the list out lets activations queue new requests while this one is walked; they run
    // in the next round. What remains after 16 rounds stays in pending_ for a later call.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) ActivateNow(*p);
  }
}

void SceneManager::ActivateNow(ScenePreload& preload) {
  if (preload.activated_) return;
  // Set before any hook can run, so activating the same preload again has no effect.
  preload.activated_ = true;
  activating_ = true;
  preload.activationQueued_ = false;
  World& world = engine_.world();
  Scene* scene = preload.scene_;
  std::vector<Scene*> old;
  for (Scene* s : world.LoadedScenes())
    if (s != world.persistentSceneIfAny() && s != scene) old.push_back(s);
  // Objects made before the first scene (start-up hooks) belong to it.
  if (Scene* boot = world.bootScene()) {
    // A copy, because moving a root to another scene changes the boot scene's own list.
    auto roots = boot->GetRootGameObjects();
    for (GameObject* g : roots) world.MoveToScene(*g, *scene);
  }
  // The new scene is active during the teardown, so objects made by teardown hooks
  // outside the dying scenes land in it.
  world.SetActiveScene(scene);
  world.ReleaseScenes(old);
  // Set before Wake, so the woken objects and the listeners see the scene as loaded.
  scene->loaded_ = true;
  // Taken out before the erase below, which may drop the last reference to the preload; nothing
  // after that may touch it.
  auto held = std::move(preload.held_);
  std::erase_if(preloads_, [&](const auto& p) { return p.get() == &preload; });
  world.Wake(held);
  // Listeners may add or remove listeners while running, so a copy is walked. One removed midway
  // is still called this time, and one added waits for the next load.
  auto listeners = listeners_;
  for (auto& [id, fn] : listeners) {
    try {
      fn(*scene, LoadSceneMode::Single);
    } catch (const std::exception& e) {
      Log::Error(fmt::format("A scene-loaded listener threw: {}", e.what()));
    } catch (...) {
      Log::Error("A scene-loaded listener threw an unknown exception");
    }
  }
  // Cleared last, so loads requested by woken objects or listeners were queued instead of nesting.
  activating_ = false;
}

Scene* SceneManager::GetActiveScene() const { return engine_.world().activeScene(); }

std::string SceneManager::ActiveSceneName() const {
  Scene* s = GetActiveScene();
  return s ? s->name() : std::string();
}

int SceneManager::sceneCount() const {
  int n = 0;
  // The comparison adds 1 or 0, leaving the persistent scene out of the count.
  for (Scene* s : engine_.world().LoadedScenes()) n += s != engine_.world().persistentSceneIfAny();
  return n;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener) {
  // Ids count up and aren't reused on removal, so an old id can't remove a newer listener.
  int id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) { listeners_.erase(id); }

}  // namespace engine
