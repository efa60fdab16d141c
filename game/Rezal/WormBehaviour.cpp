/*
 * Drives a worm enemy through a repeating cycle: a surge whose speed falls along a curve, a rest
 * once it is slow enough, then the next surge. Awake sets up health and the shared monster state,
 * Start looks up the player and begins the first surge, and Update advances the cycle with two
 * timers. TakeDamage mirrors health into that state and leads to Die, after which Update only
 * steps the hit fade.
 */
#include "game/Rezal/WormBehaviour.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Rezal/CameraShaker.h"
#include "game/Rezal/ItemDropper.h"
#include "game/Rezal/MonsterStateComponent.h"

namespace Rezal {

void WormBehaviour::Awake() {
  baseMaxHealth = currentHealth = maxHealth;
  sprite_ = GetComponentInChildren<engine::SpriteRenderer>();
  hit.baseColor = originalColor;
  if (auto* s = sprite_.Get()) s->SetColor(originalColor);
  state_ = &MonsterStateComponent::GetOrAdd(gameObject());
  if (auto* s = state_.Get()) s->maxHealth = s->currentHealth = maxHealth;
  const float s = engine::Random::Range(minScale, maxScale);
  transform().SetLocalScale({s, s, s});
}

void WormBehaviour::Start() {
  player_ = FindWithTag(PLAYER_TAG);
  if (!player_.Get())
    engine::Log::Warning(
        fmt::format("플레이어를 찾을 수 없습니다! '{}'이(가) 무작위로 움직입니다.", name()));
  StartSurge();
}

// Aims the next surge at the player, turned by a random angle of up to directionChangeAngle either
// way. Without a player the previous direction is the base, so the path wanders from surge to
// surge.
void WormBehaviour::StartSurge() {
  ++surges_;
  isWaitingForReset = false;
  decelerationTimer = 0.0f;
  currentSpeed = initialSpeed;
  SpawnAt(moveEffectTemplate, transform().position());
  engine::Vector3 base = currentDirection;
  if (engine::GameObject* player = player_.Get()) {
    base = engine::TransformOf(*player).position() - transform().position();
    // Dropping depth keeps the whole surge speed in the plane.
    base.z = 0.0f;
  }
  // A first surge without a player, or a worm exactly on the player, has no heading to normalise.
  if (base.sqrMagnitude() <= 0.0f) base = engine::Vector3::up;
  const float turn = engine::Random::Range(-directionChangeAngle, directionChangeAngle);
  currentDirection = engine::Quaternion::Euler(0, 0, turn) * base.normalized();
}

void WormBehaviour::Update() {
  const float dt = engine::Time::deltaTime();
  hit.Step(dt, sprite_.Get());
  if (dead_ || stunned_) return;
  engine::Transform& t = transform();
  if (knockbackVelocity.magnitude() > 0.01f) {
    t.SetPosition(t.position() + knockbackVelocity * dt);
    // The clamp keeps a long frame from reversing the push: at damping 5, a 0.1 s frame keeps half
    // and 0.2 s or more leaves nothing.
    knockbackVelocity = knockbackVelocity * (1.0f - engine::Mathf::Clamp01(knockbackDamping * dt));
  }
  // A test hook: H hurts every worm; each worm standing takes its own share of the press.
  if (engine::Engine::Current().input().WasPressedThisFrame(engine::InputDevice::Keyboard, "h")) {
    TakeDamage(10.0f);
    if (dead_) return;
  }
  if (isWaitingForReset) {
    resetTimer -= dt;
    if (resetTimer <= 0.0f) StartSurge();
    return;
  }
  decelerationTimer += dt;
  // At the default 2 s, 0.5 s elapsed gives k = 0.25; a decelerationTime of zero or less goes
  // straight to the curve's end instead of dividing by it.
  const float k = decelerationTime > 0.0f ? engine::Mathf::Clamp01(decelerationTimer / decelerationTime) : 1.0f;
  currentSpeed = decelerationCurve.Evaluate(k) * initialSpeed;
  if (currentSpeed <= speedResetThreshold) {
    currentSpeed = 0.0f;
    resetTimer = speedResetDelay;
    isWaitingForReset = true;
  }
  t.SetPosition(t.position() + currentDirection * (currentSpeed * dt));
  // Subtracting 90 degrees makes up the unrotated pose: (0, 1) gives 90 - 90 = 0 and (1, 0) gives
  // -90.
  if (currentDirection.sqrMagnitude() > 0.0f)
    t.SetRotation(engine::Quaternion::Euler(
        0, 0, std::atan2(currentDirection.y, currentDirection.x) * engine::Mathf::Rad2Deg - 90.0f));
}

void WormBehaviour::TakeDamage(float damage) {
  if (dead_) return;
  currentHealth -= damage;
  if (auto* s = state_.Get()) s->UpdateCurrentHealth(currentHealth);
  if (sprite_.Get()) hit.Start(sprite_.Get());
  if (currentHealth <= 0.0f) Die();
}

void WormBehaviour::Die() {
  if (dead_) return;
  dead_ = true;
  if (CameraShaker* shaker = CameraShaker::Instance())
    shaker->RequestShake(deathShakeDuration, deathShakeIntensity / 100.0f, false);
  hit.Stop();
  engine::SetTag(gameObject(), "Untagged");
  currentSpeed = 0.0f;
  for (auto* r : GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(false);
  for (auto* c : GetComponentsInChildren<engine::Collider2D>(true)) c->SetEnabled(false);
  DropFrom(gameObject());
  SpawnAt(deathEffectTemplate, transform().position());
  DestroyAfter(1.0f);
}

void WormBehaviour::ApplyStrengthening(float healthMultiplier, float /*damageMultiplier*/) {
  // Scaling the base rather than maxHealth keeps repeated calls from compounding: from 100, 1.5
  // and then 2 end at 200, not 300. Current health is refilled as well.
  maxHealth = currentHealth = baseMaxHealth * healthMultiplier;
  engine::Log::Info(fmt::format("웜 강화 적용: 기본 체력 {} -> 강화된 체력 {} (배율: {:.2f}x)", baseMaxHealth, maxHealth,
                                healthMultiplier));
}

void WormBehaviour::SetStats(float health, float /*damage*/) {
  maxHealth = currentHealth = baseMaxHealth = health;
  if (auto* s = state_.Get()) s->SetInitialStats(health, 0.0f);
  engine::Log::Info(fmt::format("WormBehaviour '{}' 스탯 업데이트: 체력={} (공격력은 해당 없음)", name(), health));
}

}  // namespace Rezal
