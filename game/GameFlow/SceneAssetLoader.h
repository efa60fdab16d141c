#pragma once
// SceneAssetLoader: every scene after the first is loaded by address through this one
// object. It offers a two-stage load (preload without activation, then activate) that the
// callers hide behind the loading transition, a load with activation, and a synchronous
// load; after each asynchronous activation it runs a one-shot and a persistent callback.
//
//   co_await SceneAssetLoader::instance().PreloadSceneAsync(address, LoadSceneMode::Single);
//   co_await SceneAssetLoader::instance().ActivateLoadedSceneAsync();
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"

namespace engine {
class Scene;
}

// One loaded scene: the built scene and its activation. Empty: no scene.
struct SceneInstance {
  engine::Ref<engine::Scene> scene;
  std::shared_ptr<engine::ScenePreload> preload;
  bool IsValid() const { return preload != nullptr; }
  std::string Name() const;
};

// A load issued by address; invalid when it holds nothing.
struct SceneLoadHandle {
  std::string address;
  SceneInstance instance;
  bool IsValid() const { return instance.IsValid(); }
  void Release() { *this = SceneLoadHandle{}; }
};

class SceneAssetLoader {
 public:
  using LoadSceneMode = engine::LoadSceneMode;
  using Callback = std::function<void(const SceneInstance&)>;

  static SceneAssetLoader& instance();
  // Tests: a fresh loader in place of the process one.
  static void ResetForTests();

  engine::Task<SceneInstance> PreloadSceneAsync(std::string sceneKey, LoadSceneMode loadMode,
                                                Callback onComplete = nullptr);
  engine::Task<SceneInstance> LoadSceneAsync(std::string sceneKey, LoadSceneMode loadMode,
                                             Callback onComplete = nullptr);
  engine::Task<> ActivateLoadedSceneAsync();
  // Builds and activates at once (at the end of the frame when called during one). A scene
  // that cannot be built keeps the current scene and yields the empty instance.
  SceneInstance LoadSceneSync(const std::string& sceneKey, LoadSceneMode loadMode);
  void Dispose();
  void CancelLoading();

  bool IsLoading() const { return _isLoading; }
  bool IsLoadedButNotActivated() const { return _isLoadedButNotActivated; }
  float LoadingProgress() const { return _currentProgress; }
  float GetLoadingProgress() const { return _currentProgress; }
  int GetAdditiveSceneCount() const { return static_cast<int>(_additiveHandles.size()); }
  bool HasSingleScene() const { return _singleModeHandle.IsValid(); }
  const SceneInstance& LoadedScene() const { return _loadedScene; }

  Callback& OnPersistentLoadComplete() { return _onPersistentLoadComplete; }
  Callback& OnLoadComplete() { return _onLoadComplete; }
  void SetLoadCompleteCallback(Callback c) { _onLoadComplete = std::move(c); }
  void ClearLoadCompleteCallback() { _onLoadComplete = nullptr; }
  void SetPersistentLoadCompleteCallback(Callback c) { _onPersistentLoadComplete = std::move(c); }
  void ClearPersistentLoadCompleteCallback() { _onPersistentLoadComplete = nullptr; }

 private:
  engine::Task<SceneInstance> LoadSceneInternalAsync(std::string sceneKey, LoadSceneMode loadMode,
                                                     bool activateOnLoad, engine::CancellationToken token);
  void ReleaseAllActiveScenes();
  void ReleaseAllScenes(bool synchronous);
  void ReleasePreloaded(const char* done);
  void ResetCancellationToken();
  void RunCallbacks();

  SceneLoadHandle _singleModeHandle;
  SceneLoadHandle _preloadedSingleHandle;
  std::vector<SceneLoadHandle> _additiveHandles;
  float _currentProgress = 0;
  Callback _onLoadComplete;
  Callback _onPersistentLoadComplete;
  SceneInstance _loadedScene;
  bool _isLoading = false;
  bool _isLoadedButNotActivated = false;
  LoadSceneMode _preloadedSceneMode = LoadSceneMode::Single;
  std::optional<engine::CancellationTokenSource> _cts = engine::CancellationTokenSource();
};
