/*
 * Runs an enemy that closes in or backs off to hold a distance and fires on a cooldown while near
 * enough. Update moves and turns the body first, then fires, so a shot uses this frame's position
 * and facing. Damage lowers the health held here, copies it to the state component and leads to
 * Die at zero or below.
 */
#include "game/Rezal/SpybotBehaviour.h"

#include <fmt/format.h>

#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Rezal/ItemDropper.h"
#include "game/Rezal/MonsterStateComponent.h"

namespace Rezal {

void SpybotBehaviour::Awake() {
  sprite_ = GetComponentInChildren<engine::SpriteRenderer>();
  if (auto* s = sprite_.Get()) hit.baseColor = s->color();
  state_ = &MonsterStateComponent::GetOrAdd(gameObject());
  motion.DrawNoiseOffset();
}

void SpybotBehaviour::Start() {
  currentHealth = maxHealth;
  // Both figures are filled from maxHealth, so stats applied before Start still hold.
  if (auto* s = state_.Get()) s->maxHealth = s->currentHealth = maxHealth;
  player_ = FindWithTag(PLAYER_TAG);
  if (!player_.Get()) engine::Log::Warning(fmt::format("플레이어({})를 찾을 수 없습니다!", PLAYER_TAG));
}

float SpybotBehaviour::TargetSpeed(float dist) const {
  // With maintainDistance 10 it approaches beyond 10.5, retreats below 9.5 and stops in between,
  // edges included. The gap keeps it from switching direction at every small change in distance.
  if (dist > maintainDistance + 0.5f) return moveSpeed;
  if (dist < maintainDistance - 0.5f) return -moveSpeed;
  return 0.0f;
}

void SpybotBehaviour::Update() {
  const float dt = engine::Time::deltaTime();
  hit.Step(dt, sprite_.Get());
  engine::GameObject* player = player_.Get();
  if (dead_ || stunned_ || !player) return;
  const engine::Vector3 d3 = engine::TransformOf(*player).position() - transform().position();
  const engine::Vector2 d(d3.x, d3.y);
  const float dist = d.magnitude();
  // Only the outer edge counts, so it goes on firing while it retreats from a player who is too
  // close.
  attacking_ = dist <= maintainDistance + 0.5f;
  motion.Move(transform(), d, TargetSpeed(dist), dt, static_cast<float>(engine::Time::time()));
  if (!attacking_) return;
  // Counts down only while attacking, so time spent out of range does not shorten the wait. The
  // first shot comes at once, since the cooldown starts at 0, and at fireRate 2 the next follows
  // 0.5 seconds later.
  cooldown_ -= dt;
  if (cooldown_ <= 0.0f) {
    Fire();
    cooldown_ = 1.0f / fireRate;
  }
}

void SpybotBehaviour::Fire() {
  // Returns before the shot is counted. The caller still resets the cooldown, so this error
  // repeats at the firing rate and not every frame.
  if (!projectileTemplate.Get()) {
    engine::Log::Error("SpybotBehaviour: no projectile template is set.");
    return;
  }
  ++shots_;
  engine::GameObject* shot = SpawnAt(projectileTemplate, transform().position());
  if (!shot) return;
  // Up is the front that Move turns toward the player. Turning is gradual, so a shot can miss a
  // player who moves quickly to one side.
  const engine::Vector3 facing = transform().rotation() * engine::Vector3::up;
  if (auto* body = engine::FindComponent<engine::Rigidbody2D>(*shot))
    body->SetVelocity(engine::Vector2(facing.x, facing.y) * projectileSpeed);
  else
    engine::Log::Warning(fmt::format("SpybotBehaviour: the projectile template '{}' has no physics body.",
                                     engine::NameOf(*projectileTemplate)));
}

void SpybotBehaviour::TakeDamage(float damage) {
  if (dead_) return;
  currentHealth -= damage;
  if (auto* s = state_.Get()) s->currentHealth = currentHealth;
  // A fade already under way is left to finish.
  if (!hit.running && sprite_.Get()) hit.Start(sprite_.Get());
  if (currentHealth <= 0.0f) Die();
}

void SpybotBehaviour::Die() {
  if (dead_) return;
  DropFrom(gameObject());
  dead_ = true;
  SpawnAt(deathEffectTemplate, transform().position());
  // Destruction waits for the end of the frame, so the collider is switched off now to stop
  // further contacts.
  if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  engine::Destroy(&gameObject());
}

void SpybotBehaviour::SetStats(float health, float damage) {
  maxHealth = currentHealth = health;
  attackDamage = damage;
  if (auto* s = state_.Get()) s->maxHealth = s->currentHealth = health;
  engine::Log::Info(
      fmt::format("SpybotBehaviour '{}' 스탯 업데이트: 체력={}, 공격력={}", name(), health, damage));
}

}  // namespace Rezal
