#pragma once
// A stage in miniature: a player with a projectile weapon, enemies with body markers on
// the enemy body layer, the projectile templates, and frames of 0.02 s (one physics step
// each).
#include <memory>
#include <vector>

#include "content/prefabs/WeaponTemplates.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/SceneQueries.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/Function/CombatAssets.h"
#include "game/Weapon/AttackType/HomingCandidateCache.h"
#include "game/Weapon/AttackType/ProjectileBase.h"
#include "game/Weapon/AttackType/ProjectilePool.h"
#include "game/Weapon/Weapon_Projectile.h"
#include "tests/weapon/WeaponFixture.h"

namespace weapontest {

struct SceneTest : WeaponTest {
  PlayerCharacterBehaviour* player = nullptr;

  SceneTest() {
    RegisterWeaponTemplates();
    ProjectilePool::ResetStatics();
    ProjectileBase::ResetStatics();
    HomingCandidateCache::ResetStatics();
    UseTables();
    player = &engine::AddComponentTo<PlayerCharacterBehaviour>(engine::CreateObject("Player"));
  }

  EnemyCharacterBehaviour& Enemy(engine::Vector2 at, float radius = 0.3f, double hp = 1e6) {
    engine::GameObject& g = engine::CreateObject("Enemy");
    engine::TransformOf(g).SetPosition({at.x, at.y, 0.0f});
    engine::SetLayer(g, engine::LayerMask::NameToLayer("EnemyBody"));
    auto& e = engine::AddComponentTo<EnemyCharacterBehaviour>(g);
    e.maxHealth = e.currentHealth = BigDouble(hp);
    auto& c = engine::AddComponentTo<engine::CircleCollider2D>(g);
    c.SetRadius(radius);
    c.SetIsTrigger(true);
    auto& body = engine::AddComponentTo<CollisionTriggerBody>(g);
    body.characterType = Enum_CharacterType::Enemy;
    body.ownerCharacter = &e;
    body.col = &c;
    return e;
  }
  static int Hits(const EnemyCharacterBehaviour& e, double perHit) {
    return static_cast<int>(std::lround((e.maxHealth - e.currentHealth).ToDouble() / perHit));
  }

  // The projectile weapon on the player with base-layer stats (damage and speed rates 1 plus the given ones).
  Weapon_Projectile& Weapon(std::initializer_list<std::pair<int, double>> stats,
                            const std::vector<int>& extras = {}) {
    engine::GameObject& g = engine::CreateObject("ProjectileWeapon", &player->transform());
    auto& w = engine::AddComponentTo<Weapon_Projectile>(g);
    w.SetOwner(player);
    for (int id : extras) w.AddExtraWeaponData(id);
    w.SetWeaponData(10);
    StatBase base = Sheet({{310, 1.0}, {340, 1.0}, {380, 1.0}, {540, 10.0}});
    for (const auto& [id, v] : stats) base.SetStat(id, BaseValue(v));
    w.SetStatBase(&base);
    w.SetNodeStat(nullptr);
    w.SetOverclockStat(nullptr);
    w.RefreshTotalStat();
    return w;
  }
  // A pooled shot of the projectile table row at the origin, aimed at enemies, with a
  // function built from the given base-layer stats; no owner unless the test gives one.
  ProjectileBase* Shot(std::initializer_list<std::pair<int, double>> stats,
                       const engine::Quaternion& rotation = engine::Quaternion::identity) {
    auto stat = WeaponStat::FromDataTable(tables.Weapon(10));
    const StatBase base = Sheet(stats);
    stat->SetStatBase(&base);
    stat->RefreshTotalStat();
    auto function = std::make_shared<Function_Weapon_projectile>();
    function->SetFunctionData(stat);
    auto* templ = engine::FindComponent<ProjectileBase>(
        *CombatTemplate("Assets/Content/Prefabs/Weapon/Weapon_Projectile"));
    ProjectileBase* shot = ProjectilePool::Spawn(templ, {0, 0, 0}, rotation);
    shot->targetType = Enum_CharacterType::Enemy;
    shot->SetFunctionData(function);
    return shot;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02f);
  }
  ProjectilePool* Pool() const { return ProjectilePool::current.Get(); }
  std::vector<ProjectileBase*> ActiveProjectiles() const {
    std::vector<ProjectileBase*> out;
    for (ProjectileBase* p : engine::FindObjectsByType<ProjectileBase>())
      if (engine::ActiveInHierarchy(p->gameObject()) && p->pool) out.push_back(p);
    return out;
  }
};

}  // namespace weapontest
