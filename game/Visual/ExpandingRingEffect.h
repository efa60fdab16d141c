#pragma once
// Rings that grow and fade over a lifetime by driving the ring material's "_Radius",
// "_Thickness" and "_Color": on a UI image (its own material copy) or on a renderer.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace REZAL {

class ExpandingRingEffect : public engine::Behaviour {
 public:
  float duration = 1.0f;
  bool destroyOnEnd = true;
  engine::AnimationCurve radiusOverLifetime = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float radiusMultiplier = 5.0f;
  float thickness = 0.1f;
  engine::Gradient colorOverLifetime;
  std::shared_ptr<engine::Material> materialInstance;
  float elapsedTime = 0.0f;
  engine::Ref<engine::Image> image;

 protected:
  void Awake() override;
  void Update() override;
};

// Works on the renderer's own material (Renderer::material(), a private copy it owns).
class ExpandingRingEffect3D : public engine::Behaviour {
 public:
  float duration = 1.0f;
  bool destroyOnEnd = true;
  engine::AnimationCurve radiusOverLifetime = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float radiusMultiplier = 5.0f;
  engine::AnimationCurve thicknessOverLifetime = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.1f);
  engine::Gradient colorOverLifetime;
  float elapsedTime = 0.0f;
  engine::Ref<engine::Renderer> objectRenderer;

 protected:
  void Awake() override;
  void Update() override;
};

// Normalized age of a ring; a zero or negative duration counts as already over.
float RingProgress(float elapsed, float duration);

}  // namespace REZAL
