#pragma once
// A straight tether between two transforms with a texture that scrolls along it. It
// carries a vertex at every key of its colour gradient so the gradient shows exactly.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace rezal {

class FlowingLine : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> startPoint;
  engine::Ref<engine::Transform> endPoint;
  float scrollSpeed = 1.0f;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::MaterialPropertyBlock propertyBlock;

 protected:
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace rezal
