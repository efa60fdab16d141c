/*
 * Supplies stateless helpers for searching, random draws and spawning, plus two small state
 * holders that an enemy steps once per frame. The colour fade runs from Start until its time is
 * used up, and the motion carries its current speed from frame to frame, so each enemy needs its
 * own copy of both.
 */
#include "game/Rezal/PrototypeCommon.h"

#include <cmath>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/PerlinNoise.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace Rezal {

engine::GameObject* FindWithTag(const std::string& tag) {
  for (engine::Transform* t : engine::FindObjectsByType<engine::Transform>())
    if (t->CompareTag(tag) && !engine::IsPendingDestroy(t->gameObject())) return &t->gameObject();
  return nullptr;
}

// Resets the clock, so calling this during a fade begins it again from the full hit colour.
void HitColourFade::Start(engine::SpriteRenderer* sprite) {
  if (sprite) sprite->SetColor(hitColor);
  elapsed = 0.0f;
  running = true;
}

void HitColourFade::Step(float dt, engine::SpriteRenderer* sprite) {
  if (!running) return;
  elapsed += dt;
  // With duration 0.2 and elapsed 0.05, t is 0.25, a quarter of the way back to the base colour. A
  // duration of zero or less finishes on the first step instead of dividing by zero.
  const float t = duration > 0.0f ? engine::Mathf::Clamp01(elapsed / duration) : 1.0f;
  if (sprite) sprite->SetColor(t >= 1.0f ? baseColor : engine::Color::Lerp(hitColor, baseColor, t));
  if (t >= 1.0f) running = false;
}

float DrawSpinSpeed(engine::Vector2 positive, engine::Vector2 negative) {
  if (engine::Random::Value() > 0.5f) return engine::Random::Range(positive.x, positive.y);
  return engine::Random::Range(negative.x, negative.y);
}

engine::GameObject* SpawnAt(const engine::Ref<engine::GameObject>& prototype, engine::Vector3 at) {
  if (!prototype.Get()) return nullptr;
  return engine::Instantiate(prototype, at, engine::Quaternion::identity);
}

// Picks a random spot in the noise field so that enemies sharing the same settings do not wander
// in step.
void KeepDistanceMotion::DrawNoiseOffset() {
  noiseOffset = {engine::Random::Range(0.0f, 100.0f), engine::Random::Range(0.0f, 100.0f)};
}

void KeepDistanceMotion::Move(engine::Transform& body, engine::Vector2 d, float targetSpeed, float dt,
                              float time) {
  // Any nonzero target, backing away included, uses acceleration; deceleration applies only when
  // the target is 0. At rate 10 and dt 0.02 the speed changes by at most 0.2.
  const float rate = targetSpeed != 0.0f ? acceleration : deceleration;
  currentSpeed = engine::Mathf::MoveTowards(currentSpeed, targetSpeed, rate * dt);
  const float dist = d.magnitude();
  // Scaling d by speed over distance gives it the length of the speed. A negative speed reverses
  // it, so the body retreats while still facing d; zero distance has no direction and gives no
  // velocity.
  engine::Vector2 velocity = dist > 0.0f ? d * (currentSpeed / dist) : engine::Vector2(0, 0);
  if (std::fabs(currentSpeed) < noiseSpeedThreshold) {
    // Shifts noise centred on 0.5 to swing around zero, scaled by the amplitude. The two axes move
    // through the field along different lines, so they do not drift together.
    velocity.x += (engine::PerlinNoise(noiseOffset.x + time * noiseFrequency, noiseOffset.y) - 0.5f) * 2.0f *
                  noiseAmplitude;
    velocity.y += (engine::PerlinNoise(noiseOffset.x, noiseOffset.y + time * noiseFrequency) - 0.5f) * 2.0f *
                  noiseAmplitude;
  }
  body.SetPosition(body.position() + engine::Vector3(velocity.x, velocity.y, 0.0f) * dt);
  if (dist > 0.0f) {
    // The body's up axis is its front, hence the 90 degrees taken off: a target straight above has
    // atan2 90 and needs z 0.
    const float angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - 90.0f;
    // About z alone a spherical blend is the blend of the z angle.
    const float z = engine::Mathf::LerpAngle(body.eulerAngles().z, angle, rotationSpeed * dt);
    body.SetRotation(engine::Quaternion::Euler(0, 0, z));
  }
}

}  // namespace Rezal
