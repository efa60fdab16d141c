/*
 * Rewrites the main camera's position in every LateUpdate that finds one, from originalPosition
 * plus a random offset while a shake runs. RequestShakeCamera only stores a copy of the request;
 * LateUpdate plays it, counts it down and clears it. To move the resting camera, change
 * originalPosition, because a position set on the camera directly is overwritten.
 */
#include "game/Visual/CameraController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "game/Visual/CameraShakeData.h"

namespace Velkor {

engine::Camera* CameraController::mainCamera() {
  if (!_mainCamera) _mainCamera = engine::Camera::main();
  return _mainCamera.Get();
}

void CameraController::Start() {
  if (engine::Camera* camera = mainCamera()) {
    originalPosition = camera->transform().position();
    _hasOriginal = true;
  }
}

void CameraController::RequestShakeCamera(const CameraShakeData* shakeData) {
  if (!shakeData) return;
  // A zero or negative (or NaN) length would put the camera at NaN on its first frame.
  if (!(shakeData->duration > 0.0f)) return;
  if (_currentShakeData) {
    const ShakeInstanceData& running = *_currentShakeData;
    // Compares full lengths, not the time left: a running 0.5 s shake with 0.1 s to go still beats
    // a 0.3 s request of equal priority. An equal length wins and restarts the shake.
    const bool wins = shakeData->Priority < running.Priority ||
                      (shakeData->Priority == running.Priority && shakeData->duration >= running.duration);
    if (!wins) return;
  }
  _currentShakeData = ShakeInstanceData{shakeData->duration, shakeData->intensity, shakeData->Priority,
                                        shakeData->intensityCurve, shakeData->duration};
}

void CameraController::LateUpdate() {
  engine::Camera* camera = mainCamera();
  if (!camera) return;
  engine::Transform& t = camera->transform();
  if (!_hasOriginal) {  // the camera appeared after this controller started
    originalPosition = t.position();
    _hasOriginal = true;
  }
  if (!_currentShakeData) {
    t.SetPosition(originalPosition);
    return;
  }
  ShakeInstanceData& shake = *_currentShakeData;
  // Progress through the shake, from 0 at the start towards 1: with a duration of 0.5 and 0.2
  // remaining it is 0.6.
  const float time = (shake.duration - shake.remainingTime) / shake.duration;
  const float a = shake.intensityCurve ? shake.intensityCurve->Evaluate(time) : 1.0f;
  const engine::Vector2 r = engine::Random::InsideUnitCircle();
  // Offsets start from originalPosition, not the current position, so they never add up to a
  // drift; z is left unshaken.
  t.SetPosition({originalPosition.x + a * shake.intensity * r.x,
                 originalPosition.y + a * shake.intensity * r.y, originalPosition.z});
  shake.remainingTime -= engine::Time::deltaTime();
  if (shake.remainingTime <= 0.0f) {
    // Overwrites the offset set above, so the camera is already at rest on the frame the shake
    // ends.
    t.SetPosition(originalPosition);
    _currentShakeData.reset();
  }
}

}  // namespace Velkor
