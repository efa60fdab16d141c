/*
 * Drives two self-running visuals through their per-frame callbacks. One scales an object up from
 * its starting scale while fading the sprites under it, then destroys the object. The other
 * remembers the two ends of a straight line and keeps replacing the points between them with
 * freshly scattered ones, sharing each new shape with an optional glow line.
 */
#include "content/areaattacks/AreaAttackEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

void BurstFlash::Start() { baseScale_ = transform().localScale(); }

void BurstFlash::Update() {
  elapsed_ += engine::Time::deltaTime();
  const float t = duration > 0.0f ? std::min(elapsed_ / duration, 1.0f) : 1.0f;
  // Fast out, slow settle.
  const float grow = 1.0f - (1.0f - t) * (1.0f - t);
  const float k = startScale + (endScale - startScale) * grow;
  transform().SetLocalScale({baseScale_.x * k, baseScale_.y * k, baseScale_.z});
  for (auto* r : GetComponentsInChildren<engine::SpriteRenderer>()) {
    engine::Color c = r->color();
    c.a = 1.0f - t * t;
    r->SetColor(c);
  }
  if (t >= 1.0f) engine::Destroy(&gameObject());
}

void JaggedBolt::LateUpdate() {
  auto* line = GetComponent<engine::LineRenderer>();
  if (!line || !line->enabled()) return;
  // The ends are read once, because the zigzag written below replaces the two points they come
  // from. Until the line holds exactly two points, nothing is captured or drawn.
  if (!captured_) {
    if (line->positionCount() != 2) return;
    start_ = line->GetPosition(0);
    end_ = line->GetPosition(1);
    captured_ = true;
  } else if (++frame_ % 3 != 0) {
    return;
  }
  const engine::Vector3 d = end_ - start_;
  const float len = d.magnitude();
  // This is the line's direction turned a quarter circle in the xy plane; a line of almost no
  // length gets a zero vector instead of a division by zero.
  const engine::Vector3 side = len > 1e-5f ? engine::Vector3(-d.y / len, d.x / len, 0.0f) : engine::Vector3();
  std::vector<engine::Vector3> points;
  points.reserve(static_cast<std::size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(segments);
    const float jitter = (i == 0 || i == segments) ? 0.0f : engine::Random::Range(-amplitude, amplitude);
    points.push_back(start_ + d * f + side * jitter);
  }
  if (engine::LineRenderer* g = glow.Get()) g->SetPositions(points);
  // The glow is served first because this move empties the list.
  line->SetPositions(std::move(points));
}

}  // namespace content
