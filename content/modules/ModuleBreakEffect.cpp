/*
 * Plays on unscaled time: the object grows along an eased curve while its images fade evenly, and
 * it destroys itself when the duration has run out.
 */
#include "content/modules/ModuleBreakEffect.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace content {

void ModuleBreakEffect::Update() {
  elapsed_ += engine::Time::unscaledDeltaTime();
  const float t = std::min(1.0f, elapsed_ / duration);
  const float ease = 1 - (1 - t) * (1 - t) * (1 - t);  // cubic ease-out
  // Runs from 0.4 to 2.0; at half time ease is 0.875, so the scale is already 1.8.
  transform().SetLocalScale(engine::Vector3(0.4f + 1.6f * ease, 0.4f + 1.6f * ease, 1));
  if (auto* r = ring.Get()) {
    engine::Color c = r->color();
    c.a = 1 - t;
    r->SetColor(c);
  }
  if (auto* f = flash.Get()) {
    engine::Color c = f->color();
    c.a = 0.5f * (1 - t);
    f->SetColor(c);
  }
  if (t >= 1) engine::Destroy(&gameObject());
}

}  // namespace content
