/*
 * Runs two roles of one enemy, chosen by canSplit. A splitting Trojan crosses the field in a fixed
 * direction and is released outside the bounds; its children wait out a knockback and then chase
 * the player. BeforeDie creates the children and copies its data, target and scale to them, while
 * InitStatus and Attack weaken them by splitScale. The flag therefore has to be set before a
 * child's status is computed.
 */
#include "game/Character/Enemy/TrojanCharacterBehaviour.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Character/Enemy/KindMath.h"
#include "game/Character/EnemyManager.h"
#include "game/Component/CC/KnockbackComponent.h"
#include "game/Ingame/IngameManager.h"

void TrojanCharacterBehaviour::OnAwake() {
  EnemyKindBehaviour::OnAwake();
  currentRotationSpeed = kind::PickRotationSpeed(positiveRotationSpeedRange, negativeRotationSpeedRange);
  // The base awake has to come first, because it supplies the mover used here.
  Movement().continuousRotationSpeed = currentRotationSpeed;
}

void TrojanCharacterBehaviour::InitScale() {
  // A child's scale is left alone here, since BeforeDie derives it from the parent.
  if (!canSplit) return;
  const float s = engine::Random::Range(minScale, maxScale);
  transform().SetLocalScale({s, s, s});
}

void TrojanCharacterBehaviour::InitStatus() {
  ReadTuning({&initialSpeed, &attackDelay, nullptr, &splitScale, &splitMoveSpeedMultiplier});
  // The null entry above skips value_03 because splitCount is an integer; it is read here and
  // rounded, so 2.9999 becomes 3 and not 2.
  splitCount = static_cast<int>(std::nearbyint(Tuning(3, static_cast<float>(splitCount))));
  EnemyCharacterBehaviour::InitStatus();
  if (!canSplit) {
    // With splitScale 0.5, a maximum of 100 becomes 50, and current health is refilled to match.
    maxHealth = maxHealth * BigDouble(static_cast<double>(splitScale));
    currentHealth = maxHealth;
  }
}

void TrojanCharacterBehaviour::OnStart() {
  EnemyKindBehaviour::OnStart();
  if (canSplit) {
    currentMoveSpeed =
        engine::Random::Range(moveSpeedMultiplierRange.x, moveSpeedMultiplierRange.y) * initialSpeed;
    // Aims at a random point in a rectangle around the world origin. The direction is kept from
    // then on, so the path is straight.
    const engine::Vector3 aim{engine::Random::Range(-targetZoneSize.x / 2, targetZoneSize.x / 2),
                              engine::Random::Range(-targetZoneSize.y / 2, targetZoneSize.y / 2), 0};
    currentDirection = kind::Normalized(kind::Planar(transform().position(), aim));
  } else {
    currentMoveSpeed = initialSpeed * splitMoveSpeedMultiplier;
  }
}

void TrojanCharacterBehaviour::OnUpdate(float deltaTime) {
  EnemyMovement& m = Movement();
  IngameManager* run = IngameManager::instance();
  if (run && run->isGameOver) {
    m.SetMoveable(false);
    m.continuousRotationSpeed = 0;
    return;
  }
  if (isDead) return;
  m.SetMoveable(!IsAbnormal(Enum_Abnormal::Shock));
  // Restores the rolled spin if something has set the mover's to zero.
  if (m.continuousRotationSpeed == 0.0f) m.continuousRotationSpeed = currentRotationSpeed;
  if (canSplit) {
    m.SetMovement(currentMoveSpeed, currentDirection);
    if (EnemyManager* manager = EnemyManager::Current()) {
      const engine::Vector2 b = manager->GetOuterBounds();
      const engine::Vector3 p = transform().position(), c = manager->transform().position();
      // Half the bounds plus a margin of 2 around the manager: a width of 20 allows 12 units to
      // either side. Leaving the field calls ReleaseObject, not Die.
      if (std::fabs(p.x - c.x) > b.x / 2 + 2 || std::fabs(p.y - c.y) > b.y / 2 + 2) {
        engine::Log::Info(
            fmt::format("Trojan destroyed: out of bounds. Position: ({0}, {1}, {2}), Bounds: ({3}, {4})", p.x,
                        p.y, p.z, b.x, b.y));
        ReleaseObject();
        // Stops a released Trojan from going on to the attack below.
        return;
      }
    }
  } else if (splitMoveDelayTime > 0) {
    // A fresh child stands still for the length of its knockback, so the chase does not pull
    // against the push.
    splitMoveDelayTime -= deltaTime;
    m.SetMovement(0, {});
  } else if (playerTransform) {
    // Re-aimed on each frame, unlike the parent's fixed course.
    m.SetMovement(currentMoveSpeed,
                  kind::Normalized(kind::Planar(transform().position(), playerTransform->position())));
  }
  if (currentAttackDelay <= 0) {
    // The delay restarts only after a successful attack, so a failed one is tried again on the
    // next active frame.
    if (Attack()) currentAttackDelay = attackDelay;
  } else {
    currentAttackDelay -= deltaTime;
  }
}

bool TrojanCharacterBehaviour::Attack() {
  BigDouble damage = GetFinalDamage();
  // A child's hit is scaled like its health: with splitScale 0.5, damage 20 becomes 10.
  if (!canSplit) damage = damage * BigDouble(static_cast<double>(splitScale));
  return ContactAttack(damage);
}

void TrojanCharacterBehaviour::Die(bool takeCall) {
  // A child's death never counts as a kill; it still drops the parent's currency.
  EnemyCharacterBehaviour::Die(takeCall && canSplit);
}

// Stops the mover in both roles, then spawns children only for a splitting Trojan with a positive
// count, a data row and a current manager.
void TrojanCharacterBehaviour::BeforeDie() {
  Movement().SetMoveable(false);
  IngameManager* run = IngameManager::instance();
  // Children born into a won run would only be swept again, and could never be killed for
  // credit; the win sweep ends the Trojan whole.
  if (!canSplit || splitCount <= 0 || !enemyData || (run && run->isWin)) return;
  EnemyManager* manager = EnemyManager::Current();
  if (!manager) return;
  PlayAudio(Enum_EnemyEvent::Trojan_Split, 1.0f);
  const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
  for (int i = 0; i < splitCount; ++i) {
    auto* child = dynamic_cast<TrojanCharacterBehaviour*>(
        manager->InstantiateEnemy(*enemyData, transform().position()));
    if (!child) continue;
    child->SetEnemyData(enemyData, enemyStat, 1.0f);
    if (skipRefreshMaterial) child->SetExtraEnemyUpgradeData();
    else child->SetEnemyUpgradeData(IsCurrupt() ? 10 : -1, IsEnhance() ? 20 : -1);
    engine::SetName(child->gameObject(), "Split_" + child->name());
    // Set before InitStatus below, which scales health only when this is false. It also stops a
    // child from splitting again.
    child->canSplit = false;
    child->playerTransform = playerTransform;
    // A parent scale of 2, a splitScale of 0.5 and a rolled multiplier of 1 give a child of scale
    // 1.
    const float s = engine::Random::Range(splitSizeMultiplierRange.x, splitSizeMultiplierRange.y) *
                    transform().localScale().x * splitScale;
    child->transform().SetLocalScale({s, s, s});
    child->currentRotationSpeed =
        kind::PickRotationSpeed(positiveRotationSpeedRange, negativeRotationSpeedRange);
    child->InitStatus();
    // The same duration is passed to the knockback below, so the wait and the push match.
    child->splitMoveDelayTime = splitKnockbackDuration;
    // Normalizing the random point makes the push distance independent of how far from the centre
    // it fell.
    const engine::Vector3 dir = kind::Normalized([] {
      const engine::Vector2 d = engine::Random::InsideUnitCircle();
      return engine::Vector3{d.x, d.y, 0};
    }());
    KnockbackComponent::GetOrAddKnockbackComponent(child->gameObject())
        .AddKnockback(dir, splitKnockbackDistance, curve, splitKnockbackDuration);
  }
}
