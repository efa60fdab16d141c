/*
 * Runs one brick of the wall by deriving its state afresh on each update. The head of the enemy
 * registry decides whether the brick descends, its health picks the crack level, and its height
 * and registry place decide whether it can be hurt. OnAwake records the start and floor positions
 * that these checks compare against. The update sets only the descent flag and does not move the
 * brick itself.
 */
#include "game/Character/Enemy/FirewallCharacterBehaviour.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/platform/Log.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/EnemyManager.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/Component/CC/KnockbackComponent.h"
#include "game/Ingame/IngameManager.h"

void FirewallCharacterBehaviour::OnAwake() {
  InitScale();
  targetYPosition = EndPositionY;
  startPosition = transform().position();
  targetPosition = {startPosition.x, targetYPosition, startPosition.z};
  UpdateInvincibility();
}

// At or above the spawn height the brick is invincible; below it, only the registry's first enemy
// is vulnerable. With no manager or an empty registry, a brick below its spawn height keeps its
// previous flag.
void FirewallCharacterBehaviour::UpdateInvincibility() {
  if (transform().position().y >= startPosition.y) {
    isInvincible = true;
  } else if (EnemyManager* m = EnemyManager::Current(); m && m->EnemyCount() > 0) {
    isInvincible = m->GetEnemy(0) != this;
  }
  // The trigger follows the flag on each call, so the body is on exactly while the brick can be
  // hurt.
  if (CollisionTriggerBody* body = GetCollisionTriggerBody()) body->SetTriggerEnabled(!isInvincible);
  Test_IsInvincible = isInvincible;
}

void FirewallCharacterBehaviour::OnUpdate(float /*deltaTime*/) {
  IngameManager* run = IngameManager::instance();
  if (run && run->isGameOver) return;
  if (isDead) return;
  // The head speaks for the whole wall: once it reaches the bottom, the others stop too. If the
  // first enemy is not a firewall, the flag keeps its value.
  if (EnemyManager* m = EnemyManager::Current(); m && m->EnemyCount() > 0)
    if (auto* head = dynamic_cast<FirewallCharacterBehaviour*>(m->GetEnemy(0)))
      isDescending = !head->IsReachBottom();
  // The brick's own floor overrides the head's answer.
  if (isDescending && transform().position().y <= targetPosition.y) isDescending = false;
  UpdateCrack();
  UpdateInvincibility();
}

void FirewallCharacterBehaviour::UpdateCrack() {
  const float ratio = HealthRatio();
  int level = -1;
  crackAmount = 0;
  // Tested from the lowest threshold up, so the worst match wins: a ratio of 0.5 fails 0.3, passes
  // 0.55 and gives level 1 with crackAmount55.
  if (ratio <= 0.3f) {
    level = 2;
    crackAmount = crackAmount30;
  } else if (ratio <= 0.55f) {
    level = 1;
    crackAmount = crackAmount55;
  } else if (ratio <= 0.8f) {
    level = 0;
    crackAmount = crackAmount80;
  }
  // The level recorded here only rises, so healing lowers crackAmount but does not replay an
  // effect. A single hit from 0.9 to 0.2 jumps from -1 to 2 and counts one effect.
  if (level > previousCrackLevel) {
    ++crackEffects;
    previousCrackLevel = level;
  }
}

bool FirewallCharacterBehaviour::TakeDamage(const BigDouble& damage) {
  if (isInvincible) return false;
  return EnemyCharacterBehaviour::TakeDamage(damage);
}

std::optional<engine::Vector3> FirewallCharacterBehaviour::GetBodyColliderBottomPosition() const {
  CollisionTriggerBody* body = GetCollisionTriggerBody();
  auto* box = body ? body->GetComponent<engine::BoxCollider2D>() : nullptr;
  if (!box) return std::nullopt;
  const engine::Vector3 p = box->transform().position();
  // The absolute scale keeps the height positive for a mirrored brick, so subtracting half of it
  // goes downward.
  const float h = box->size().y * std::abs(box->transform().lossyScale().y);
  return engine::Vector3{p.x + box->offset().x, p.y + box->offset().y - h / 2, p.z};
}

void FirewallCharacterBehaviour::DropItem() {
  if (moduleDropId == 0) return;
  const int wanted = PlayerCharacterBehaviour::status().module_reward_default.Value().ToInt();
  // A runaway stat must not stall the frame with a loop of millions of drops.
  const int count = std::clamp(wanted, 0, kMaxModuleRewards);
  if (count != wanted)
    engine::Log::Warning(fmt::format("Firewall module reward count {0} clamped to {1}", wanted, count));
  IngameManager* run = IngameManager::instance();
  if (!run) return;
  for (int i = 0; i < count; ++i)
    run->AddModuleBenchmark(benchmarkLevel, moduleDropId, transform().position());
}

void FirewallCharacterBehaviour::HandlePlayerPush() {
  engine::Transform* target = playerTransform.Get();
  if (!target) return;
  const engine::Vector3 d = target->position() - transform().position();
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  if (distance > pushDetectionRange) return;
  // At almost zero distance there is no usable direction, so a zero vector avoids the division.
  const engine::Vector3 away = distance <= 1e-5f ? engine::Vector3{} : engine::Vector3{d.x / distance, d.y / distance, 0};
  KnockbackComponent::GetOrAddKnockbackComponent(target->gameObject())
      .AddKnockback(away, pushForce, engine::AnimationCurve::EaseInOut(0, 1, 1, 0), 0.5f);
}
