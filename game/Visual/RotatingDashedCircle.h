#pragma once
// A ring of dash objects that turns; the dashes are rebuilt when the settings or the
// parent's scale change, their thickness divided by that scale so it stays constant.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace REZAL {

class RotatingDashedCircle : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> dashTemplate;
  float radius = 1.3f;
  int dashCount = 4;
  float dashWidth = 0.5f;
  float dashHeight = 0.1f;
  engine::Ref<engine::Transform> scalerTransform;
  float rotationSpeed = 10.0f;
  engine::Vector3 rotationAxis{0.0f, 0.0f, 1.0f};
  bool isDirty = true;
  engine::Vector3 lastParentScale{1.0f, 1.0f, 1.0f};

  // Call after changing the settings.
  void MarkDirty() { isDirty = true; }
  void Regenerate();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Vector3 ParentScale() const;
};

}  // namespace REZAL
