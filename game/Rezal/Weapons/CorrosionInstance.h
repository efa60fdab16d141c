#pragma once
// The corrosion aura's field: a scaled area shape with an outline, and an indicator ring that
// grows over one pulse period and then fades.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class GameObject;
class Transform;
}  // namespace engine

namespace Rezal {

class CorrosionInstance : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> animationRoot;
  engine::Ref<engine::Transform> scaler;
  engine::Ref<engine::Collider2D> areaCollider;
  engine::Ref<engine::GameObject> outline;
  bool useScaleIndicator = true;
  engine::Ref<engine::GameObject> scaleIndicatorPrefab;
  float fadeOutDuration = 0.5f;

  void Initialize(float area);
  void ShowAttackCycle(float duration);
  void StopVisuals() {}

 private:
  engine::Routine ScaleIndicatorAnimation(engine::Ref<engine::GameObject> indicator, float scaleUpDuration,
                                          float fadeDuration);
};

}  // namespace Rezal
