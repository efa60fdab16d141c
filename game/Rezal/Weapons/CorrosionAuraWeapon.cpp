/*
 * Keeps one corrosion field as a child of the weapon and uses its collider to find the enemies to
 * corrode. Start creates and sizes the field, and Update pulses it on a cooldown: ApplyAura
 * collects the overlapping colliders and ApplyCorrosionAndKnockback handles each. The lasting
 * damage is not dealt here but by a CorrosionEffect on the enemy, which a pulse either adds or
 * refreshes.
 */
#include "game/Rezal/Weapons/CorrosionAuraWeapon.h"

#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/platform/Log.h"
#include "game/Rezal/IDamageable.h"
#include "game/Rezal/Weapons/CorrosionEffect.h"
#include "game/Rezal/Weapons/CorrosionInstance.h"
#include "game/Rezal/Weapons/WeaponEffects.h"

namespace Rezal {

// The settings are read at the first frame: a template sets them after adding the component.
void CorrosionAuraWeapon::Start() {
  if (enemyLayerMask == 0) engine::Log::Warning(kEmptyEnemyLayerWarning);
  engine::GameObject* field =
      corrosionInstancePrefab.Get() ? engine::Instantiate(corrosionInstancePrefab, &transform()) : nullptr;
  CorrosionInstance* instance = field ? engine::FindComponent<CorrosionInstance>(*field) : nullptr;
  // Covers a missing prefab as well as one without a CorrosionInstance. Disabling the component
  // stops Update from pulsing without a field.
  if (!instance) {
    engine::Log::Error("[CorrosionAuraWeapon] 부식 장판 프리팹(Corrosion Instance Prefab)이 할당되지 않았습니다.");
    engine::Destroy(field);
    SetEnabled(false);
    return;
  }
  engine::TransformOf(*field).SetLocalPosition(engine::Vector3::zero);
  // The field is sized before active_ is set, so the first pulse already uses the full area.
  instance->Initialize(area);
  active_ = instance;
}

CorrosionInstance* CorrosionAuraWeapon::activeInstance() const { return active_.Get(); }

void CorrosionAuraWeapon::OnDestroy() {
  // The weapon component can be removed while its object stays, and the child field would then
  // remain behind.
  if (CorrosionInstance* i = active_.Get()) engine::Destroy(&i->gameObject());
}

void CorrosionAuraWeapon::Update() {
  attackCooldown -= engine::Time::deltaTime();
  if (attackCooldown > 0.0f) return;
  ApplyAura();
  if (attackSpeed <= 0.0f) return;
  attackCooldown = 1.0f / attackSpeed;
  // The indicator grows for exactly one pulse interval, 1 second at speed 1, so it reaches full
  // size about when the next pulse lands.
  if (CorrosionInstance* i = active_.Get()) i->ShowAttackCycle(1.0f / attackSpeed);
}

void CorrosionAuraWeapon::ApplyAura() {
  CorrosionInstance* instance = active_.Get();
  engine::Collider2D* field = instance ? instance->areaCollider.Get() : nullptr;
  if (!field) {
    engine::Log::Warning("Active Corrosion Instance 또는 Area Collider를 찾을 수 없습니다.");
    return;
  }
  std::vector<engine::Ref<engine::Collider2D>> hits;
  field->Overlap(engine::ContactFilter2D::Layers(enemyLayerMask), hits);
  for (const auto& h : hits)
    if (engine::Collider2D* c = h.Get()) ApplyCorrosionAndKnockback(c->gameObject());
}

void CorrosionAuraWeapon::ApplyCorrosionAndKnockback(engine::GameObject& enemy) {
  IDamageable* target = FindDamageableInParents(enemy);
  if (!target || target->IsDead()) return;
  // The effect sits on the damageable object, not on the collider's, so all shapes of one enemy
  // share a single stack count.
  engine::GameObject& host = target->DamageObject();
  auto* effect = engine::FindComponent<CorrosionEffect>(host);
  // An effect that wore off this frame is on its way out: a fresh one starts.
  if (effect && !effect->IsPendingDestroy()) {
    effect->RefreshStack();
  } else {
    engine::AddComponentTo<CorrosionEffect>(host).Initialize(maxStacks, damageInterval, stackDuration,
                                                             damagePerStack, enemyCorrosionVisualPrefab);
  }
  engine::Vector3 d = target->DamageTransform().position() - transform().position();
  // The push stays in the plane. An enemy exactly at the weapon's position has no direction and
  // gets a zero knockback.
  d.z = 0.0f;
  target->ApplyKnockback((d.sqrMagnitude() > 0.0f ? d.normalized() : engine::Vector3::zero) * knockback);
}

}  // namespace Rezal
