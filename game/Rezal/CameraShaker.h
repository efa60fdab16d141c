#pragma once
// The development scenes' camera shake: one shaker per run keeps one shake at a time (a
// priority shake cannot be replaced by an ordinary one) and jitters its camera around the
// position the camera had when the shaker first ran.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace Rezal {

class CameraShaker : public engine::Behaviour {
 public:
  struct ShakeInstance {
    float Intensity = 0.0f;  // world units of displacement
    float RemainingTime = 0.0f;
    float InitialDuration = 0.0f;
    bool IsPriority = false;
    std::optional<engine::AnimationCurve> IntensityCurve;
  };

  engine::Ref<engine::Camera> gameCamera;
  engine::Vector3 originalPosition;

  // The one shaker, or null before the first is made (and after it is gone).
  static CameraShaker* Instance() { return instance_.Get(); }

  // Replaces the current shake, unless it is a priority shake and this request is not.
  void RequestShake(float duration, float intensity, bool isPriority,
                    std::optional<engine::AnimationCurve> curve = std::nullopt);
  const std::optional<ShakeInstance>& currentShake() const { return current_; }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  static engine::Ref<CameraShaker> instance_;
  std::optional<ShakeInstance> current_;
  bool recorded_ = false;
};

}  // namespace Rezal
