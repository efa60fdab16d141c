/*
 * Deals splash damage around a character that was hit. ApplyFunction places the effect, queries
 * body colliders in a circle, reduces them to a list of distinct enemies, and only then damages
 * that list. Range and rate come in as arguments instead of being read from this module, which
 * lets the caller pass sums over several modules. The two member vectors are scratch space, reused
 * between calls and meaningless outside them.
 */
#include "game/Function/ModuleFunction/Function_Module_Impact.h"

#include <algorithm>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Function/CombatAssets.h"
#include "game/Visual/DebugDamageText.h"

void Function_Module_Impact::ApplyFunction(BaseCharacterBehaviour& target, AttackType hitAttackType,
                                           float damage, float fixDamage, float range, float damageRate) {
  engine::Transform& at = target.transform();
  // The effect is decoration: without its template the splash still lands.
  if (engine::GameObject* fx = CombatTemplate(kEffectAddress)) {
    if (engine::GameObject* made = engine::Instantiate(fx, &at)) {
      engine::TransformOf(*made).SetLocalPosition({0.0f, 0.0f, 0.0f});
      engine::TransformOf(*made).SetParent(nullptr, true);
      // Applied after detaching, so the effect's size follows the full range, the diameter of the
      // circle queried below.
      engine::TransformOf(*made).SetLocalScale({range, range, range});
    }
  }
  const engine::Vector3 p = at.position();
  const int bodyLayer = engine::LayerMask::NameToLayer("EnemyBody");
  engine::Physics2D::OverlapCircle({p.x, p.y}, range * 0.5f,
                                   engine::ContactFilter2D::Layers(engine::LayerMask::Bit(bodyLayer)),
                                   colliderBuffer_);
  // Victims are collected before anyone is hurt, so whatever TakeDamage sets off cannot disturb
  // the walk over the colliders.
  victims_.clear();
  for (const auto& c : colliderBuffer_) {
    engine::Collider2D* col = c.Get();
    if (!col) continue;
    auto* body = col->GetComponent<CollisionTriggerBody>();
    BaseCharacterBehaviour* owner = body ? body->OwnerCharacter() : nullptr;
    // The target has already taken the hit itself, and characters that are not enemies are left
    // out even if their collider is on the same layer.
    if (!owner || owner == &target || !dynamic_cast<EnemyCharacterBehaviour*>(owner)) continue;
    // An enemy with two body colliders is splashed once.
    if (std::find(victims_.begin(), victims_.end(), engine::Ref<BaseCharacterBehaviour>(owner)) !=
        victims_.end())
      continue;
    victims_.emplace_back(owner);
  }
  // Every victim takes the full amount, not a split of it: damage 100 and fixed damage 20 at rate
  // 0.3 give 30 + 6 = 36 each.
  const BigDouble shared(damage * damageRate);
  const BigDouble sharedFixed(fixDamage * damageRate);
  const BigDouble amount = shared + sharedFixed;
  for (const auto& v : victims_) {
    BaseCharacterBehaviour* e = v.Get();
    // Resolved again because damage to an earlier victim may have removed this one.
    if (!e) continue;
    DebugDamageText::CreateDamageText(&e->gameObject(), hitAttackType, shared, sharedFixed, false, false,
                                      "(Impact)");
    e->TakeDamage(amount);
  }
  victims_.clear();
}
