#pragma once
// LoadingManager: the persistent loading transition over scene changes. Created on the
// first request, it holds its canvas across scene loads; show and hide requests queue
// behind a running animation and repeats are dropped.
//
//   LoadingManager::instance()->ShowLoading(true);   // cover; false uncovers
//   if (LoadingManager::IsLoading()) ...             // an overlay is on screen
#include <functional>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"
#include "game/Managers/OverlayRequestQueue.h"
#include "game/Managers/UI_LoadingTransition.h"

class LoadingManager : public SceneSingleton<LoadingManager> {
 public:
  static constexpr const char* canvasTemplatePath = Addresses::kLoadingCanvas;
  static constexpr const char* templateObjectPath = Addresses::kLoadingTransition;

  void ShowLoading(bool isShow);
  // The transition object exists and is active in the hierarchy.
  static bool IsLoading();
  void SetOnDoEndCompleted(std::function<void()> action) { OnDoEndCompleted = std::move(action); }

  bool isShow() const { return queue._isShow; }
  bool isAnimating() const { return queue._isAnimating; }
  UI_LoadingTransition* transition() const { return _loadingTransition.Get(); }
  // The overlay's own camera (the first under its canvas): on from a show request to the
  // end of the closing animation, so the overlay draws over every scene, with or without
  // cameras of its own.
  engine::Camera* camera() const { return loadingCamera.Get(); }

  std::function<void()> OnDoEndCompleted;
  OverlayRequestQueue queue;

 protected:
  void Awake() override;

 private:
  void Init();
  void TryProcessNext();
  void HandleAnimationCompleted(const std::string& trigger);

  engine::Ref<engine::GameObject> _canvas;
  engine::Ref<UI_LoadingTransition> _loadingTransition;
  engine::Ref<engine::Camera> loadingCamera;
  bool _isInit = false;
};
