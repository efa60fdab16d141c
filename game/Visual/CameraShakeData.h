#pragma once
// A camera-shake request placed on templates and scenes; their events call
// RequestShakeCamera, which hands it to the scene's CameraController when there is one.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"

namespace Velkor {

class CameraShakeData : public engine::Behaviour {
 public:
  float duration = 0.1f;   // seconds
  float intensity = 0.1f;  // world units
  int Priority = 0;        // lower is more important
  // Strength over normalized time 0..1; by default 1 - 3t^2 + 2t^3.
  std::shared_ptr<engine::AnimationCurve> intensityCurve = DefaultCurve();

  CameraShakeData() = default;
  CameraShakeData(float duration_, float intensity_, int priority_,
                  std::shared_ptr<engine::AnimationCurve> curve)
      : duration(duration_), intensity(intensity_), Priority(priority_), intensityCurve(std::move(curve)) {}

  void RequestShakeCamera();

  static std::shared_ptr<engine::AnimationCurve> DefaultCurve();
};

}  // namespace Velkor
