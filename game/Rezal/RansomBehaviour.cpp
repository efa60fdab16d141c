/*
 * Runs an enemy that hovers near the player and, once latched, damages it at fixed intervals. Each
 * Update steps the hit fade, checks for death, stun and a usable player, then moves, redraws the
 * line and counts down to the next drain. Moving away does not release the latch. The health held
 * here is the working value, and changes to it are copied to the state component.
 */
#include "game/Rezal/RansomBehaviour.h"

#include <fmt/format.h>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Rezal/ItemDropper.h"
#include "game/Rezal/MonsterStateComponent.h"

namespace Rezal {

void RansomBehaviour::Awake() {
  sprite_ = GetComponentInChildren<engine::SpriteRenderer>();
  // The sprite's own colour is read before any hit can tint it, so the fade returns to the right
  // one.
  if (auto* s = sprite_.Get()) hit.baseColor = s->color();
  state_ = &MonsterStateComponent::GetOrAdd(gameObject());
  motion.DrawNoiseOffset();
}

void RansomBehaviour::Start() {
  currentHealth = maxHealth;
  if (auto* s = state_.Get()) s->maxHealth = s->currentHealth = maxHealth;
  player_ = FindWithTag(PLAYER_TAG);
}

float RansomBehaviour::TargetSpeed(float dist) const {
  if (maintainDistance <= 0.0f) return moveSpeed;
  // With moveSpeed 5 and maintainDistance 5, distance 6 gives 1, distance 4 gives -1, and 10 or
  // more gives the full 5. The guard above avoids dividing by zero.
  return moveSpeed * engine::Mathf::Clamp((dist - maintainDistance) / maintainDistance, -1.0f, 1.0f);
}

void RansomBehaviour::Update() {
  const float dt = engine::Time::deltaTime();
  hit.Step(dt, sprite_.Get());
  if (dead_ || stunned_) {
    // A stun hides the line, and the cooldown stands still because this returns before it is
    // counted down.
    ShowLine(!stunned_);
    return;
  }
  engine::GameObject* player = player_.Get();
  // A missing or inactive player hides the line and triggers a new search, whose result is used
  // from the next frame.
  if (!player || !engine::ActiveInHierarchy(*player)) {
    ShowLine(false);
    player_ = FindWithTag(PLAYER_TAG);
    return;
  }
  if (latched_) ShowLine(true);
  const engine::Vector3 d3 = engine::TransformOf(*player).position() - transform().position();
  const engine::Vector2 d(d3.x, d3.y);
  const float dist = d.magnitude();
  if (!latched_ && dist <= attackRange) Latch();
  motion.Move(transform(), d, TargetSpeed(dist), dt, static_cast<float>(engine::Time::time()));
  // The ends are set after Move so that the line starts from this frame's position.
  if (auto* line = line_.Get())
    if (auto* lr = engine::FindComponent<engine::LineRenderer>(*line))
      lr->SetPositions({transform().position(), engine::TransformOf(*player).position()});
  if (!latched_) return;
  // The cooldown starts at 0, so the first drain comes on the frame of latching. At fireRate 4 the
  // next is 0.25 seconds later.
  cooldown_ -= dt;
  if (cooldown_ <= 0.0f) {
    Drain();
    cooldown_ = 1.0f / fireRate;
  }
}

void RansomBehaviour::Latch() {
  latched_ = true;
  // Without a template the latch still holds and drains, just with no line; an existing line is
  // kept rather than doubled.
  if (!lineTemplate.Get() || line_.Get()) return;
  engine::GameObject* made = SpawnAt(lineTemplate, engine::Vector3::zero);
  if (made && !engine::FindComponent<engine::LineRenderer>(*made)) {
    engine::Log::Error("RansomBehaviour: the line template has no line to bind.");
    engine::Destroy(made);
    // Undoing the latch makes Update return before it drains.
    latched_ = false;
    return;
  }
  line_ = made;
}

void RansomBehaviour::Drain() {
  engine::GameObject* player = player_.Get();
  IDamageable* target = player ? FindDamageable(*player) : nullptr;
  if (target && !target->IsDead()) target->TakeDamage(damagePerTick);
}

void RansomBehaviour::ShowLine(bool shown) {
  if (auto* line = line_.Get()) engine::SetActive(*line, shown);
}

void RansomBehaviour::TakeDamage(float damage) {
  if (dead_) return;
  currentHealth -= damage;
  if (auto* s = state_.Get()) s->currentHealth = currentHealth;
  // A hit during a running fade does not restart it, so rapid hits cannot hold the sprite at the
  // hit colour.
  if (!hit.running) hit.Start(sprite_.Get());
  if (currentHealth <= 0.0f) Die();
}

void RansomBehaviour::Die() {
  if (dead_) return;
  // Set before the drops and effects so that damage arriving while they run is ignored.
  dead_ = true;
  DropFrom(gameObject());
  engine::Destroy(line_.Get());
  SpawnAt(deathEffectTemplate, transform().position());
  if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  engine::Destroy(&gameObject());
}

// Covers removal by a route other than Die, since the line is a separate object and would outlive
// its owner.
void RansomBehaviour::OnDestroy() { engine::Destroy(line_.Get()); }

void RansomBehaviour::SetStats(float health, float damage) {
  // Also refills health. Start copies maxHealth again, so values set before it runs are kept.
  maxHealth = currentHealth = health;
  damagePerTick = damage;
  if (auto* s = state_.Get()) s->maxHealth = s->currentHealth = health;
  engine::Log::Info(
      fmt::format("RansomBehaviour '{}' 스탯 업데이트: 체력={}, 공격력={}", name(), health, damage));
}

}  // namespace Rezal
