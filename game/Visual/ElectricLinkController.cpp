/*
 * Refits the sprite to its two endpoints each Update, and hides it while either is missing.
 */
#include "game/Visual/ElectricLinkController.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

void ElectricLinkController::Awake() {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void ElectricLinkController::Update() {
  engine::SpriteRenderer* sprite = spriteRenderer.Get();
  const engine::Transform* a = targetA.Get();
  const engine::Transform* b = targetB.Get();
  if (a == nullptr || b == nullptr) {
    if (sprite) sprite->SetEnabled(false);
    return;
  }
  if (sprite) sprite->SetEnabled(true);
  const engine::Vector3 pa = a->position(), pb = b->position();
  engine::Transform& self = transform();
  self.SetPosition((pa + pb) * 0.5f);
  // From (0, 0) to (3, 4) the centre is (1.5, 2), the angle about 53.13 degrees and the x scale 5;
  // the factor turns radians into degrees.
  const float angle = std::atan2(pb.y - pa.y, pb.x - pa.x) * 57.29578f;
  self.SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
  engine::Vector3 scale = self.localScale();
  scale.x = engine::Vector3::Distance(pa, pb);
  self.SetLocalScale(scale);
}
