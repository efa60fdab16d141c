/*
 * Animates a ring by adding up frame time, turning it into a progress from 0 to 1 and writing the
 * evaluated curves and gradient to material properties each Update. The two classes differ in
 * target: one drives a material set on a UI image with a fixed thickness, the other a renderer's
 * material with a thickness curve.
 */
#include "game/Visual/ExpandingRingEffect.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace REZAL {

float RingProgress(float elapsed, float duration) {
  // Written as a negation so that a NaN duration also counts as finished; 0.5 s of a 2 s ring
  // gives 0.25.
  if (!(duration > 0.0f)) return 1.0f;
  return engine::Mathf::Clamp01(elapsed / duration);
}

void ExpandingRingEffect::Awake() {
  image = GetComponent<engine::Image>();
  engine::Image* target = image.Get();
  if (target == nullptr) return;
  // Cloned so that other images using the same material keep their values.
  materialInstance =
      target->material() ? target->material()->Clone() : std::make_shared<engine::Material>("Ring");
  target->SetMaterial(materialInstance);
}

void ExpandingRingEffect::Update() {
  elapsedTime += engine::Time::deltaTime();
  const float t = RingProgress(elapsedTime, duration);
  if (materialInstance) {
    materialInstance->SetFloat("_Radius", radiusOverLifetime.Evaluate(t) * radiusMultiplier);
    materialInstance->SetFloat("_Thickness", thickness);
    materialInstance->SetColor("_Color", colorOverLifetime.Evaluate(t));
    if (engine::Image* target = image.Get()) target->SetVerticesDirty();
  }
  // With destroyOnEnd off, the ring stays and is redrawn in its final state.
  if (t >= 1.0f && destroyOnEnd) {
    if (engine::Image* target = image.Get()) target->SetEnabled(false);
    engine::Destroy(&gameObject());
  }
}

void ExpandingRingEffect3D::Awake() { objectRenderer = GetComponent<engine::Renderer>(); }

void ExpandingRingEffect3D::Update() {
  elapsedTime += engine::Time::deltaTime();
  const float t = RingProgress(elapsedTime, duration);
  engine::Renderer* r = objectRenderer.Get();
  if (r != nullptr) {
    engine::Material* m = r->material();
    m->SetFloat("_Radius", radiusOverLifetime.Evaluate(t) * radiusMultiplier);
    m->SetFloat("_Thickness", thicknessOverLifetime.Evaluate(t));
    m->SetColor("_Color", colorOverLifetime.Evaluate(t));
  }
  if (t >= 1.0f && destroyOnEnd) {
    if (r != nullptr) r->SetEnabled(false);
    engine::Destroy(&gameObject());
  }
}

}  // namespace REZAL
