/*
 * Turns the object a little each frame and rebuilds its child dashes when isDirty is set.
 * OnEnable, MarkDirty and a changed reference scale set that flag, and Update clears it after
 * calling Regenerate, so several changes before an Update cost one rebuild.
 */
#include "game/Visual/RotatingDashedCircle.h"

#include <cmath>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace REZAL {
namespace {
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }
constexpr float kDegToRad = 0.01745329252f;
}  // namespace

// The assigned scaler wins over the parent; with neither, the scale counts as 1.
engine::Vector3 RotatingDashedCircle::ParentScale() const {
  if (const engine::Transform* s = scalerTransform.Get()) return s->lossyScale();
  if (const engine::Transform* p = transform().parent()) return p->lossyScale();
  return {1.0f, 1.0f, 1.0f};
}

void RotatingDashedCircle::OnEnable() {
  isDirty = true;
  lastParentScale = ParentScale();
}

void RotatingDashedCircle::Update() {
  const float axisLength = rotationAxis.magnitude();
  // The axis is divided by its length below, so a near-zero axis skips the turn.
  if (axisLength >= 0.00001f) {
    const engine::Quaternion turn =
        engine::Quaternion::AngleAxis(rotationSpeed * engine::Time::deltaTime(), rotationAxis / axisLength);
    transform().SetLocalRotation(transform().localRotation() * turn);
  }
  const engine::Vector3 scale = ParentScale();
  const engine::Vector3 d = scale - lastParentScale;
  // Compares the squared distance, so changes shorter than about 0.00001 are ignored.
  if (engine::Vector3::Dot(d, d) >= 1e-10f) {
    lastParentScale = scale;
    isDirty = true;
  }
  if (isDirty) {
    Regenerate();
    isDirty = false;
  }
}

// Removes every child, not just dashes, so parent nothing else here. Without a template it leaves
// the children alone, and Update still clears isDirty: call MarkDirty after assigning one.
void RotatingDashedCircle::Regenerate() {
  if (!dashTemplate) return;
  engine::Transform& self = transform();
  // Children go at once so the new dashes are the only ones counted from here on.
  while (self.childCount() > 0) {
    engine::Transform* child = self.GetChild(self.childCount() - 1);
    engine::GameObject& g = child->gameObject();
    engine::SetActive(g, false);
    child->SetParent(nullptr, false);
    engine::Destroy(&g);
  }
  if (dashCount <= 0) return;
  const engine::Vector3 parent = ParentScale();
  for (int i = 0; i < dashCount; ++i) {
    // Four dashes sit at 0, 90, 180 and 270 degrees; the dash at 90 gets rotation 0, so its width
    // lies along the circle.
    const float a = 360.0f / static_cast<float>(dashCount) * static_cast<float>(i);
    engine::GameObject* dash = engine::Instantiate(dashTemplate, &self);
    if (dash == nullptr) continue;
    engine::Transform& t = engine::TransformOf(*dash);
    t.SetLocalPosition({std::cos(a * kDegToRad) * radius, std::sin(a * kDegToRad) * radius, 0.0f});
    t.SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, a - 90.0f));
    // With a parent y scale of 2, a height of 0.1 becomes 0.05 here and 0.1 again on screen; the
    // width is left to scale.
    t.SetLocalScale({dashWidth, dashHeight * SafeInverse(parent.y), SafeInverse(parent.z)});
  }
}

}  // namespace REZAL
