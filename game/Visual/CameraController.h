#pragma once
// Holds the scene's main camera at its starting position and shakes it on request, one
// shake at a time: a request replaces the running shake when it is more important
// (lower Priority), or equally important and at least as long in total. One per scene
// that places it; never made on demand.
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "game/HalcyFramework/Base/ExistSceneSingleton.h"

namespace Velkor {

class CameraShakeData;

class CameraController : public ExistSceneSingleton<CameraController> {
 public:
  // A copy of a request while it runs.
  struct ShakeInstanceData {
    float duration = 0;
    float intensity = 0;
    int Priority = 0;
    std::shared_ptr<engine::AnimationCurve> intensityCurve;  // shared with the request
    float remainingTime = 0;
  };

  // Null requests are ignored, and so are shakes of no length (they would divide by zero).
  void RequestShakeCamera(const CameraShakeData* shakeData);

  // Looked up as the scene's main camera on each read until one is found.
  engine::Camera* mainCamera();
  engine::Camera* uiCamera() const { return _uiCamera.Get(); }
  void SetMainCamera(engine::Camera* camera) { _mainCamera = camera; }
  void SetUICamera(engine::Camera* camera) { _uiCamera = camera; }

  engine::Vector3 originalPosition;
  const std::optional<ShakeInstanceData>& currentShakeData() const { return _currentShakeData; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::Camera> _uiCamera;
  std::optional<ShakeInstanceData> _currentShakeData;
  bool _hasOriginal = false;
};

}  // namespace Velkor
