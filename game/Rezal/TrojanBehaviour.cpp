/*
 * Runs an enemy in one of two modes chosen by canSplit: a parent flies straight along a direction
 * fixed in Start, while a copy homes in on the player every frame. Damage goes from TakeDamage to
 * Die, and a parent's Die calls Split, which creates copies and configures each through
 * BecomeSplitOf. That call belongs after the copy's Awake, which finds its sprite, and before its
 * Start, which must know it is a copy. The dead_ flag stops movement, contact damage and further
 * hits once the end has begun.
 */
#include "game/Rezal/TrojanBehaviour.h"

#include <cmath>
#include <fmt/format.h>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Rezal/MonsterStateComponent.h"

namespace Rezal {

void TrojanBehaviour::Awake() {
  sprite_ = GetComponentInChildren<engine::SpriteRenderer>();
  if (auto* s = sprite_.Get()) hit.baseColor = s->color();
  state_ = &MonsterStateComponent::GetOrAdd(gameObject());
}

void TrojanBehaviour::Start() {
  if (!player_.Get()) player_ = FindWithTag(PLAYER_TAG);
  if (!player_.Get()) engine::Log::Warning(fmt::format("플레이어({})를 찾을 수 없습니다!", PLAYER_TAG));
  dead_ = false;
  // One full interval in the past, so a touch right at time 0 can already hurt.
  lastDamageTime = -damageInterval;
  currentRotationSpeed = DrawSpinSpeed(positiveRotationSpeedRange, negativeRotationSpeedRange);
  // A parent rolls its size, speed and heading here. A split copy falls through both branches and
  // keeps what BecomeSplitOf gave it; a trojan that is neither gets full health and the plain base
  // speed.
  if (canSplit) {
    currentHealth = maxHealth;
    const float s = engine::Random::Range(minScale, maxScale);
    transform().SetLocalScale({s, s, s});
    moveSpeed = baseMoveSpeed * engine::Random::Range(moveSpeedMultiplierRange.x, moveSpeedMultiplierRange.y);
    const engine::Vector3 target(engine::Random::Range(-targetZoneSize.x / 2, targetZoneSize.x / 2),
                                 engine::Random::Range(-targetZoneSize.y / 2, targetZoneSize.y / 2), 0.0f);
    moveDirection = (target - transform().position()).normalized();
  } else if (!splitCopy_) {
    currentHealth = maxHealth;
    moveSpeed = baseMoveSpeed;
  }
  if (auto* s = state_.Get()) s->SetInitialStats(maxHealth, damageToPlayer);
  if (auto* s = state_.Get()) s->currentHealth = currentHealth;
}

void TrojanBehaviour::Update() {
  const float dt = engine::Time::deltaTime();
  // Stepped before the early return so the hit colour keeps fading while the trojan is dead or
  // stunned.
  hit.Step(dt, sprite_.Get());
  if (dead_ || stunned_) return;
  engine::Transform& t = transform();
  if (canSplit) {
    t.SetPosition(t.position() + moveDirection * (moveSpeed * dt));
    const engine::Vector3 p = t.position();
    // With a 10 by 10 area centred on 0, the trojan is removed once x or y passes 7 in either
    // direction.
    if (areaSize.x > 0.0f && areaSize.y > 0.0f &&
        (std::fabs(p.x - areaCentre.x) > areaSize.x / 2 + 2 || std::fabs(p.y - areaCentre.y) > areaSize.y / 2 + 2)) {
      // Left the test area: gone without a split.
      dead_ = true;
      engine::Destroy(&gameObject());
      return;
    }
  } else if (engine::GameObject* player = player_.Get()) {
    const engine::Vector3 to = (engine::TransformOf(*player).position() - t.position()).normalized();
    t.SetPosition(t.position() + to * (moveSpeed * dt));
  }
  t.SetLocalEulerAngles({0, 0, t.localEulerAngles().z + currentRotationSpeed * dt});
}

void TrojanBehaviour::FixedUpdate() {
  if (dead_) return;
  auto* own = GetComponent<engine::Collider2D>();
  if (!own) return;
  const double now = engine::Time::time();
  // The interval is shared by all contacts: after one touch at 1.5 seconds per interval, the
  // overlap query is not even run until the time is up.
  if (now - lastDamageTime < damageInterval) return;
  engine::ContactFilter2D solid;
  solid.useTriggers = false;
  std::vector<engine::Ref<engine::Collider2D>> hits;
  const int n = own->Overlap(solid, hits);
  for (int i = 0; i < n; ++i) {
    engine::Collider2D* c = hits[static_cast<std::size_t>(i)].Get();
    if (!c || !c->CompareTag(PLAYER_TAG)) continue;
    IDamageable* d = FindDamageable(c->gameObject());
    if (d && !d->IsDead()) d->TakeDamage(damageToPlayer);
    // Set for the first player collider found, whether or not damage was dealt, and the return
    // keeps a player with several colliders from being hit more than once.
    lastDamageTime = now;
    return;
  }
}

void TrojanBehaviour::TakeDamage(float damage) {
  if (dead_) return;
  currentHealth -= damage;
  if (auto* s = state_.Get()) s->UpdateCurrentHealth(currentHealth);
  // A hit during a running fade does not restart it.
  if (!hit.running && sprite_.Get()) hit.Start(sprite_.Get());
  if (currentHealth <= 0.0f) Die();
}

void TrojanBehaviour::Die() {
  if (dead_) return;
  // Set before anything else so that a second call during the steps below returns at once.
  dead_ = true;
  if (canSplit) Split();
  SpawnAt(deathEffectTemplate, transform().position());
  // The object lives on for one second, so its collider and sprite are switched off now: it can
  // neither touch nor be seen in that time.
  if (auto* c = GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  if (auto* s = sprite_.Get()) s->SetEnabled(false);
  DestroyAfter(1.0f);
}

void TrojanBehaviour::Split() {
  // The address is loaded only when no handle was set, and the result is kept in selfTemplate,
  // which the copies then inherit.
  if (!selfTemplate.Get() && !selfTemplateAddress.empty())
    selfTemplate = engine::Engine::Current().assets().LoadTemplate(selfTemplateAddress);
  if (!selfTemplate.Get()) {
    engine::Log::Warning(fmt::format("TrojanBehaviour '{}': no template to split from.", name()));
    return;
  }
  for (int i = 0; i < splitCount; ++i) {
    const engine::Vector2 off = engine::Random::InsideUnitCircle() * 0.5f;
    engine::GameObject* made = SpawnAt(selfTemplate, transform().position() + engine::Vector3(off.x, off.y, 0));
    if (auto* copy = made ? engine::FindComponent<TrojanBehaviour>(*made) : nullptr)
      copy->BecomeSplitOf(*this);
  }
}

void TrojanBehaviour::BecomeSplitOf(const TrojanBehaviour& parent) {
  player_ = parent.player_;
  canSplit = false;
  splitCopy_ = true;
  selfTemplate = parent.selfTemplate;
  // With the defaults a parent of 100 health and 10 damage yields copies of 60 and 6. Their speed
  // is 3 * 1.2 = 3.6, taken from the base speed and not from the parent's random roll.
  maxHealth = parent.maxHealth * parent.splitScale;
  currentHealth = maxHealth;
  moveSpeed = parent.baseMoveSpeed * parent.splitMoveSpeedMultiplier;
  // A parent at scale 1 gives copies between 0.8 * 0.6 = 0.48 and 1.2 * 0.6 = 0.72.
  const float s = engine::Random::Range(parent.splitSizeMultiplierRange.x, parent.splitSizeMultiplierRange.y) *
                  parent.transform().localScale().x * parent.splitScale;
  transform().SetLocalScale({s, s, s});
  damageToPlayer = parent.damageToPlayer * parent.splitScale;
  hit.baseColor = parent.hit.baseColor;
  // The stored base colour is used because the parent's sprite may be in the middle of a hit fade.
  if (auto* sr = sprite_.Get()) sr->SetColor(parent.hit.baseColor);
}

void TrojanBehaviour::SetStats(float health, float damage) {
  // Health set before Start survives it for a parent, since Start refills from maxHealth.
  maxHealth = currentHealth = health;
  damageToPlayer = damage;
  if (auto* s = state_.Get()) s->SetInitialStats(health, damage);
  engine::Log::Info(
      fmt::format("TrojanBehaviour '{}' 스탯 업데이트: 체력={}, 공격력={}", name(), health, damage));
}

}  // namespace Rezal
