#pragma once
// Loads scenes from their registered builders. Single mode only: activating a scene
// releases every scene loaded before it in one two-phase teardown (all hooks first,
// then memory), keeps the persistent (DontDestroyOnLoad) objects, wakes the new
// scene's objects and then tells the scene-loaded listeners. Requests made during a
// frame complete at its end (FrameLoop.h, step 10); outside a frame at once.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Ref.h"

namespace engine {

class Engine;
class GameObject;
class Scene;

enum class LoadSceneMode { Single, Additive };

// A scene built but not yet active: its objects exist, dormant, outside every query.
class ScenePreload {
 public:
  Scene* scene() const { return scene_; }
  bool IsActivated() const { return activated_; }
  // Activates in single mode (at the end of the frame when called during one).
  void Activate();

 private:
  friend class SceneManager;
  class SceneManager* manager_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<Ref<GameObject>> held_;
  bool activated_ = false;
  bool activationQueued_ = false;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  // Synchronous single-mode load. False (and one logged error) for an unknown address.
  bool LoadScene(const std::string& address);
  // Builds the scene now without activating it; nullptr for an unknown address.
  std::shared_ptr<ScenePreload> PreloadScene(const std::string& address);
  // Tears down a built scene that was never activated (its objects never woke). False when
  // the preload is already activated or queued for activation.
  bool DiscardPreload(const std::shared_ptr<ScenePreload>& preload);
  bool HasScene(const std::string& address) const;

  Scene* GetActiveScene() const;
  std::string ActiveSceneName() const;
  int sceneCount() const;

  int AddSceneLoadedListener(std::function<void(Scene&, LoadSceneMode)> listener);
  void RemoveSceneLoadedListener(int id);
  // The same, held as a connection that removes the listener when it goes.
  [[nodiscard]] Connection ConnectSceneLoaded(std::function<void(Scene&, LoadSceneMode)> listener) {
    const int id = AddSceneLoadedListener(std::move(listener));
    return Connection(alive_, [this, id] { RemoveSceneLoadedListener(id); });
  }

  // Frame step 10.
  void ApplyPending();

 private:
  friend class ScenePreload;
  void RequestActivation(const std::shared_ptr<ScenePreload>& preload);
  void ActivateNow(ScenePreload& preload);

  Engine& engine_;
  std::vector<std::shared_ptr<ScenePreload>> preloads_;
  std::vector<std::shared_ptr<ScenePreload>> pending_;
  std::map<int, std::function<void(Scene&, LoadSceneMode)>> listeners_;
  int nextListener_ = 1;
  bool activating_ = false;
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace engine
