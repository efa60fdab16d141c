#include "game/Visual/CameraShakeData.h"

#include "game/Visual/CameraController.h"

namespace Velkor {

std::shared_ptr<engine::AnimationCurve> CameraShakeData::DefaultCurve() {
  return std::make_shared<engine::AnimationCurve>(
      std::initializer_list<engine::Keyframe>{{0.0f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
}

void CameraShakeData::RequestShakeCamera() {
  // The singleton base reports a scene without a controller.
  if (CameraController* controller = CameraController::instance()) controller->RequestShakeCamera(this);
}

}  // namespace Velkor
