/*
 * Keeps the health and damage figures an enemy copies to its object, and looks up damage and stats
 * code by interface rather than by concrete class. Enemies get their record once through GetOrAdd
 * and write later changes straight into it.
 */
#include "game/Rezal/MonsterStateComponent.h"

#include "engine/core/GameObject.h"
#include "game/Rezal/IDamageable.h"
#include "game/Rezal/IMonsterStats.h"

namespace Rezal {

void MonsterStateComponent::SetInitialStats(float health, float damage) {
  maxHealth = currentHealth = health;
  damage_ = damage;
}

MonsterStateComponent& MonsterStateComponent::GetOrAdd(engine::GameObject& object) {
  if (auto* s = engine::FindComponent<MonsterStateComponent>(object)) return *s;
  return engine::AddComponentTo<MonsterStateComponent>(object);
}

// Returns the first match in component order, passing over destroyed components, or null when
// there is none.
IDamageable* FindDamageable(const engine::GameObject& object) {
  for (const auto& c : object.components())
    if (auto* d = dynamic_cast<IDamageable*>(c.get()); d && !c->IsDestroyed()) return d;
  return nullptr;
}

IMonsterStats* FindMonsterStats(const engine::GameObject& object) {
  for (const auto& c : object.components())
    if (auto* s = dynamic_cast<IMonsterStats*>(c.get()); s && !c->IsDestroyed()) return s;
  return nullptr;
}

}  // namespace Rezal
