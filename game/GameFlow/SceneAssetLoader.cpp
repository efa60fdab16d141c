/*
 * Builds scenes by key through the engine's SceneManager and keeps a handle for the active Single
 * scene, for a Single preload waiting for activation, and for each Additive scene. Both
 * asynchronous loads check the busy flag, renew the cancellation source and enter one shared
 * coroutine, which activates the scene at once or leaves it for ActivateLoadedSceneAsync(); that
 * call only warns unless a preload has finished. LoadSceneSync() shares the handles but uses
 * neither the busy flag, the token nor the callbacks.
 */
#include "game/GameFlow/SceneAssetLoader.h"

#include <fmt/format.h>

#include <exception>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"

using engine::Log;

namespace {
std::unique_ptr<SceneAssetLoader>& Slot() {
  static std::unique_ptr<SceneAssetLoader> loader;
  return loader;
}
const char* ModeName(engine::LoadSceneMode mode) {
  return mode == engine::LoadSceneMode::Single ? "Single" : "Additive";
}
}  // namespace

std::string SceneInstance::Name() const { return scene ? scene->name() : std::string(); }

SceneAssetLoader& SceneAssetLoader::instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<SceneAssetLoader>();
  return *slot;
}

// Assigning the new loader destroys the old one, so a reference taken from instance() earlier
// dangles; fetch it again after this call.
void SceneAssetLoader::ResetForTests() { Slot() = std::make_unique<SceneAssetLoader>(); }

// emplace() works whether _cts holds a source or was emptied by Dispose(), so the Token() call
// that follows is valid. A fresh source also keeps an earlier cancel from stopping the next load.
void SceneAssetLoader::ResetCancellationToken() { _cts.emplace(); }

// A call made during another load returns the empty instance before it can replace that load's
// callback or cancellation source.
engine::Task<SceneInstance> SceneAssetLoader::PreloadSceneAsync(std::string sceneKey, LoadSceneMode loadMode,
                                                                Callback onComplete) {
  if (_isLoading) {
    Log::Warning("이미 씬을 로드 중입니다.");
    co_return SceneInstance{};
  }
  // A null onComplete keeps what SetLoadCompleteCallback() stored earlier. After a preload the
  // callback waits until ActivateLoadedSceneAsync() runs it.
  if (onComplete) _onLoadComplete = std::move(onComplete);
  ResetCancellationToken();
  SceneInstance loaded = co_await LoadSceneInternalAsync(std::move(sceneKey), loadMode, false, _cts->Token());
  co_return loaded;
}

engine::Task<SceneInstance> SceneAssetLoader::LoadSceneAsync(std::string sceneKey, LoadSceneMode loadMode,
                                                             Callback onComplete) {
  if (_isLoading) {
    Log::Warning("이미 씬을 로드 중입니다.");
    co_return SceneInstance{};
  }
  // The transition lives above this layer; callers that want it show it themselves.
  if (onComplete) _onLoadComplete = std::move(onComplete);
  ResetCancellationToken();
  SceneInstance loaded = co_await LoadSceneInternalAsync(std::move(sceneKey), loadMode, true, _cts->Token());
  co_return loaded;
}

// Cancellation and standard exceptions are caught inside, so the caller gets an empty instance
// rather than a throw. The key is taken by value because it must outlive the frame wait.
engine::Task<SceneInstance> SceneAssetLoader::LoadSceneInternalAsync(std::string sceneKey,
                                                                     LoadSceneMode loadMode,
                                                                     bool activateOnLoad,
                                                                     engine::CancellationToken token) {
  Log::Info(fmt::format("씬 로드 시작: {} (모드: {})", sceneKey, ModeName(loadMode)));
  _currentProgress = 0;
  _isLoading = true;
  SceneInstance result;
  try {
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    const bool known = scenes.HasScene(sceneKey);
    SceneLoadHandle handle;
    handle.address = sceneKey;
    if (known) {
      handle.instance.preload = scenes.PreloadScene(sceneKey);
      if (handle.instance.preload) handle.instance.scene = handle.instance.preload->scene();
    }
    // The build is done in one step; the load still ends on a later frame, as callers expect.
    co_await engine::Tasks::NextFrame(token);
    // Progress has two values: 0 from the start of a load and 1 once the frame wait is over, even
    // when the scene could not be built.
    _currentProgress = 1;
    if (handle.IsValid()) {
      result = handle.instance;
      if (activateOnLoad) {
        Log::Info("씬 로드 및 활성화 완료");
        _isLoadedButNotActivated = false;
        // An older preload waiting for activation would otherwise stay built for the process.
        if (_preloadedSingleHandle.IsValid()) ReleasePreloaded("프리로드된 Single 모드 씬 해제 완료");
        result.preload->Activate();
        // result lives in the coroutine frame and shares ownership of the preload, so the raw
        // pointer stays valid for the whole wait.
        const engine::ScenePreload* preload = result.preload.get();
        co_await engine::Tasks::WaitUntil([preload] { return preload->IsActivated(); }, token);
        if (loadMode == LoadSceneMode::Single) {
          // ReleaseAllScenes() empties _singleModeHandle and the additive list, so storing the new
          // handle before it would lose that handle.
          ReleaseAllScenes(false);
          _singleModeHandle = handle;
          _loadedScene = result;
        } else {
          _additiveHandles.push_back(handle);
        }
        RunCallbacks();
      } else {
        if (loadMode == LoadSceneMode::Single) {
          if (_preloadedSingleHandle.IsValid()) ReleasePreloaded("프리로드된 Single 모드 씬 해제 완료");
          _preloadedSingleHandle = handle;
          _loadedScene = result;
        } else {
          _additiveHandles.push_back(handle);
        }
        _isLoadedButNotActivated = true;
        _preloadedSceneMode = loadMode;
        Log::Info("씬 프리로드 완료. ActivateLoadedSceneAsync()를 호출하여 활성화하세요.");
      }
    } else {
      const std::string cause =
          known ? std::string("원인 불명") : fmt::format("'{}' is not a scene of this build", sceneKey);
      Log::Error(fmt::format("씬 로드 실패: {}", cause));
      handle.Release();
      result = SceneInstance{};
    }
  } catch (const engine::OperationCanceledException&) {
    Log::Info("씬 로드가 취소되었습니다.");
    result = SceneInstance{};
  } catch (const std::exception& e) {
    Log::Error(fmt::format("씬 로드 중 오류 발생: {}", e.what()));
    result = SceneInstance{};
  }
  // Reached after success, failure and a caught exception alike; if it stayed set, later
  // asynchronous loads would return at once.
  _isLoading = false;
  co_return result;
}

// The one-shot callback is dropped after the run, while the persistent one stays for later
// activations.
void SceneAssetLoader::RunCallbacks() {
  if (_onLoadComplete) _onLoadComplete(_loadedScene);
  if (_onPersistentLoadComplete) _onPersistentLoadComplete(_loadedScene);
  _onLoadComplete = nullptr;
}

engine::Task<> SceneAssetLoader::ActivateLoadedSceneAsync() {
  if (!_isLoadedButNotActivated) {
    Log::Warning("활성화할 프리로드된 씬이 없습니다.");
    co_return;
  }
  try {
    // ReleaseAllScenes() would discard the very preload about to be activated, so the narrower
    // release is used. An Additive preload leaves the active scenes alone.
    if (_preloadedSceneMode == LoadSceneMode::Single) ReleaseAllActiveScenes();
    if (!_loadedScene.preload) throw std::runtime_error("the preloaded scene is gone");
    _loadedScene.preload->Activate();
    const engine::ScenePreload* preload = _loadedScene.preload.get();
    co_await engine::Tasks::WaitUntil([preload] { return preload->IsActivated(); });
    _isLoadedButNotActivated = false;
    if (_preloadedSceneMode == LoadSceneMode::Single && _preloadedSingleHandle.IsValid()) {
      _singleModeHandle = _preloadedSingleHandle;
      // _singleModeHandle now holds this scene. Left here too, it would pass for a waiting
      // preload, and a later ReleasePreloaded() could clear _loadedScene.
      _preloadedSingleHandle.Release();
    }
    RunCallbacks();
  } catch (const std::exception& e) {
    Log::Error(fmt::format("씬 활성화 중 오류 발생: {}", e.what()));
  }
}

// The engine's single-mode activation tears the active scenes down as the new one comes in;
// releasing a handle here forgets it.
void SceneAssetLoader::ReleaseAllActiveScenes() {
  if (_singleModeHandle.IsValid()) {
    _singleModeHandle.Release();
    Log::Info("활성화된 Single 모드 씬 해제 완료");
  }
  for (auto it = _additiveHandles.rbegin(); it != _additiveHandles.rend(); ++it) {
    if (!it->IsValid()) continue;
    const std::string name = it->instance.Name();
    it->Release();
    Log::Info(fmt::format("Additive 씬 해제 완료: {}", name));
  }
  _additiveHandles.clear();
}

void SceneAssetLoader::ReleasePreloaded(const char* done) {
  if (!_preloadedSingleHandle.IsValid()) return;
  std::shared_ptr<engine::ScenePreload> preload = _preloadedSingleHandle.instance.preload;
  // A preload that was never activated goes back to the engine to be discarded; an activated one
  // is just forgotten. _loadedScene is cleared only when it refers to this same preload, so a
  // different current scene survives.
  if (!preload->IsActivated()) engine::Engine::Current().scenes().DiscardPreload(preload);
  if (_loadedScene.preload == preload) _loadedScene = SceneInstance{};
  _preloadedSingleHandle.Release();
  Log::Info(done);
}

// The flag changes only the log text. Unlike ReleaseAllActiveScenes(), this also drops the waiting
// preload.
void SceneAssetLoader::ReleaseAllScenes(bool synchronous) {
  if (_singleModeHandle.IsValid()) {
    _singleModeHandle.Release();
    Log::Info(synchronous ? "Single 모드 씬 해제 완료 (동기)" : "Single 모드 씬 해제 완료");
  }
  ReleasePreloaded(synchronous ? "프리로드된 Single 모드 씬 해제 완료 (동기)"
                               : "프리로드된 Single 모드 씬 해제 완료");
  for (auto it = _additiveHandles.rbegin(); it != _additiveHandles.rend(); ++it) {
    if (!it->IsValid()) continue;
    const std::string name = it->instance.Name();
    it->Release();
    Log::Info(synchronous ? fmt::format("Additive 씬 해제 완료 (동기): {}", name)
                          : fmt::format("Additive 씬 해제 완료: {}", name));
  }
  _additiveHandles.clear();
}

SceneInstance SceneAssetLoader::LoadSceneSync(const std::string& sceneKey, LoadSceneMode loadMode) {
  engine::SceneManager& scenes = engine::Engine::Current().scenes();
  SceneLoadHandle handle;
  handle.address = sceneKey;
  handle.instance.preload = scenes.HasScene(sceneKey) ? scenes.PreloadScene(sceneKey) : nullptr;
  if (!handle.IsValid()) {
    Log::Error(fmt::format("Scene '{}' cannot be loaded; the current scene stays", sceneKey));
    return SceneInstance{};
  }
  handle.instance.scene = handle.instance.preload->scene();
  handle.instance.preload->Activate();
  if (loadMode == LoadSceneMode::Single) {
    ReleaseAllScenes(true);
    _singleModeHandle = handle;
    _loadedScene = handle.instance;
  } else {
    _additiveHandles.push_back(handle);
  }
  return handle.instance;
}

// Only requests the stop: the loading coroutine meets it at one of its token waits and clears
// _isLoading itself.
void SceneAssetLoader::CancelLoading() {
  if (_isLoading && _cts && !_cts->IsCancellationRequested()) _cts->Cancel();
}

// The persistent callback is kept. _cts ends up empty, which is why CancelLoading() tests it
// before use.
void SceneAssetLoader::Dispose() {
  _onLoadComplete = nullptr;
  ReleaseAllScenes(true);
  if (_cts) _cts->Cancel();
  _cts.reset();
  _currentProgress = 0;
  _loadedScene = SceneInstance{};
  _isLoading = false;
  _isLoadedButNotActivated = false;
}
