#pragma once
// One link of the electric chain: a line between two points that fades over its
// lifetime, steps through sprite-sheet frames, and destroys itself. Its material is a
// private copy, owned here, so bolts never fade each other.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"

namespace rezal {

class LightningBoltVisual : public engine::Behaviour {
 public:
  float lifetime = 0.2f;
  engine::AnimationCurve alphaCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
  std::vector<std::shared_ptr<const engine::Sprite>> animationSprites;
  float framesPerSecond = 10.0f;
  std::string mainTexturePropertyName = "_MainTex";
  std::string colorPropertyName = "_Color";
  engine::Ref<engine::LineRenderer> lineRenderer;
  std::shared_ptr<engine::Material> lineMaterialInstance;
  // The resolved property names; empty when the material lacks them.
  std::string mainTexPropertyID;
  std::string colorPropertyID;

  void Initialize(engine::Vector3 startPoint, engine::Vector3 endPoint);
  // The frame shown last; -1 before the first.
  int currentFrameIndex() const { return lastFrame_; }

 protected:
  void Awake() override;

 private:
  engine::Routine Animate();
  void ShowFrame(float elapsed);
  int lastFrame_ = -1;
  engine::RoutineHandle animation_;
};

}  // namespace rezal
