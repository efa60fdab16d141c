/*
 * Carries a dropped box from start to target while its spin slows, then disables itself. The
 * pickup cannot be collected from Start until it lands.
 */
#include "game/Ingame/ModuleBoxThrow.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Character/DropItemBehaviour.h"

float ModuleBoxThrow::Ease(float a, float b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Smooth at both ends: from 0 to 1, t = 0.25 gives 0.15625.
  return a + (b - a) * (3 * t * t - 2 * t * t * t);
}

void ModuleBoxThrow::Start() {
  if (auto* item = GetComponent<DropItemBehaviour>()) item->SetCanBeCollected(false);
  transform().SetPosition(start);
}

void ModuleBoxThrow::Update() {
  const float dt = engine::Time::deltaTime();
  elapsed_ += dt;
  if (!landed_) {
    // A zero duration lands at once, without a division.
    if (elapsed_ < throwDuration) {
      const float p = Ease(0, 1, elapsed_ / throwDuration);
      transform().SetPosition(start + (target - start) * p);
    } else {
      transform().SetPosition(target);
      landed_ = true;
      if (auto* item = GetComponent<DropItemBehaviour>()) item->SetCanBeCollected(true);
    }
  }
  if (elapsed_ < rotationDuration) {
    // The spin falls to a fifth; halfway it is 0.6 of rotationSpeed.
    angle_ += dt * rotationSpeed * Ease(1.0f, 0.2f, elapsed_ / rotationDuration);
    transform().SetRotation(engine::Quaternion::Euler(0, 0, angle_));
  }
  if (landed_ && elapsed_ >= std::max(throwDuration, rotationDuration)) SetEnabled(false);
}
