/*
 * Plans a whole lightning attack first and carries it out afterwards. Update fires TriggerAttack
 * on a cooldown; it picks the first target, then builds levels of further targets through
 * FindChainedEnemies, and writes them to lastAttack_ as a list of strikes. ApplyEffectsAndVisuals
 * then plays each strike and deals its damage, knockback and shock. Searches return collider nodes
 * ("shapes"), which RootOf maps to the damageable node ("root"); exclusion, parent links and
 * strikes all work on roots, so an enemy with several colliders counts as one.
 */
#include "game/Rezal/Weapons/ChainLightningWeapon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "game/Rezal/IDamageable.h"
#include "game/Rezal/Weapons/ShockEffect.h"
#include "game/Rezal/Weapons/WeaponEffects.h"
#include "game/Visual/LightningBoltVisual.h"

namespace Rezal {
namespace {

using engine::Transform;
using engine::Vector3;

bool Contains(const std::vector<Transform*>& list, const Transform* t) {
  return std::find(list.begin(), list.end(), t) != list.end();
}

// The node of the damage interface on the shape's object or its nearest ancestor.
Transform* RootOf(Transform& shape) {
  IDamageable* d = FindDamageableInParents(shape.gameObject());
  return d ? &d->DamageTransform() : nullptr;
}

// Enemy shapes on the layers within a radius, nearest (by node) first.
std::vector<Transform*> ShapesAround(Vector3 centre, float radius, std::uint32_t layers) {
  std::vector<engine::Ref<engine::Collider2D>> hits;
  engine::Physics2D::OverlapCircle({centre.x, centre.y}, radius, engine::ContactFilter2D::Layers(layers), hits);
  std::vector<Transform*> out;
  for (const auto& h : hits)
    if (engine::Collider2D* c = h.Get()) out.push_back(&c->transform());
  // Shapes at equal distance keep the order in which the query returned them.
  std::stable_sort(out.begin(), out.end(), [&](const Transform* a, const Transform* b) {
    return Vector3::Distance(centre, a->position()) < Vector3::Distance(centre, b->position());
  });
  return out;
}

// A zero vector stays zero, which callers read as "no direction".
Vector3 NormalisedOrZero(Vector3 v) { return v.sqrMagnitude() > 0.0f ? v.normalized() : Vector3::zero; }

}  // namespace

// The settings are read at the first frame: a template sets them after adding the component.
void ChainLightningWeapon::Start() {
  if (enemyLayerMask == 0) engine::Log::Warning(kEmptyEnemyLayerWarning);
}

void ChainLightningWeapon::Update() {
  attackCooldown -= engine::Time::deltaTime();
  if (attackCooldown <= 0.0f && attackSpeed > 0.0f) {
    // The cooldown starts at 0, so the first attack comes on the first update. At 2 attacks per
    // second the next follows after 0.5 seconds; time overshot past zero is dropped, not carried
    // over.
    attackCooldown = 1.0f / attackSpeed;
    TriggerAttack();
  }
}

Transform* ChainLightningWeapon::FindClosestEnemy(Vector3 centre, float radius,
                                                  const std::vector<Transform*>& exclude) const {
  // Shapes come nearest first, so the first with a damageable root outside the exclusion list is
  // the answer.
  for (Transform* shape : ShapesAround(centre, radius, enemyLayerMask))
    if (Transform* root = RootOf(*shape); root && !Contains(exclude, root)) return shape;
  return nullptr;
}

std::vector<Transform*> ChainLightningWeapon::FindChainedEnemies(Transform* parent, Transform& current, float radius,
                                                                 const std::vector<Transform*>& exclude) const {
  std::vector<Transform*> kept;
  const Vector3 at = current.position();
  for (Transform* shape : ShapesAround(at, radius, enemyLayerMask)) {
    Transform* root = RootOf(*shape);
    if (!root || (!canRehitSameTarget && Contains(exclude, root))) continue;
    if (chainAngleLimit > 0.0f && parent) {
      // The current node would give a zero direction and so an angle of 0, which passes any cone;
      // it has to be dropped beforehand.
      if (root == &current) continue;
      const Vector3 in = NormalisedOrZero(at - parent->position());
      const Vector3 out = NormalisedOrZero(root->position() - at);
      // The angle is the turn between the incoming and outgoing link. When either has no length
      // there is no turn to measure, and 0 lets the candidate through.
      const float angle = in.sqrMagnitude() > 0.0f && out.sqrMagnitude() > 0.0f ? Vector3::Angle(in, out) : 0.0f;
      // The limit is the full cone, so half of it is allowed to each side: at 90, a link arriving
      // along +x may turn by up to 45 degrees. From (3, 0), a target at (5, 1) turns about 27 and
      // is kept, one at (3, 4) turns 90 and is not.
      if (angle > chainAngleLimit / 2.0f) continue;
    }
    kept.push_back(shape);
  }
  return kept;
}

void ChainLightningWeapon::TriggerAttack() {
  lastAttack_.clear();
  Transform* firstShape = FindClosestEnemy(transform().position(), distance, {});
  Transform* r0 = firstShape ? RootOf(*firstShape) : nullptr;
  if (!r0) return;
  std::vector<Transform*> hitList{r0};
  // Maps each root to the node its bolt comes from. The first target's parent is the weapon, so
  // the cone already applies to the first jump.
  std::vector<std::pair<Transform*, Transform*>> parentOf{{r0, &transform()}};
  auto parentFor = [&](const Transform* r) -> Transform* {
    for (const auto& [child, parent] : parentOf)
      if (child == r) return parent;
    return nullptr;
  };
  std::vector<std::vector<Transform*>> levels;
  std::vector<Transform*> current{r0};
  const Vector3 here = transform().position();
  for (int chain = 0; chain < maxChainCount; ++chain) {
    std::vector<Transform*> candidates;
    for (Transform* r : current)
      for (Transform* shape : FindChainedEnemies(parentFor(r), *r, chainDistance, hitList)) {
        Transform* root = RootOf(*shape);
        // The first link to reach a root wins and is never replaced, so a root found from two
        // enemies of one level keeps a single bolt origin.
        if (root && !parentFor(root)) parentOf.emplace_back(root, r);
        candidates.push_back(shape);
      }
    if (candidates.empty()) break;
    std::vector<Transform*> next;
    // Several shapes or several parents can lead to the same root; it takes only one place in the
    // level.
    for (Transform* shape : candidates)
      if (Transform* root = RootOf(*shape); root && !Contains(next, root)) next.push_back(root);
    // Ranked by distance from the weapon, not from the enemy the chain jumps from.
    std::stable_sort(next.begin(), next.end(), [&](const Transform* a, const Transform* b) {
      return Vector3::Distance(here, a->position()) < Vector3::Distance(here, b->position());
    });
    // The cap holds for the level as a whole, not for each enemy in it. A negative setting counts
    // as 0 and ends the chain.
    if (next.size() > static_cast<std::size_t>(std::max(0, targetsPerChain)))
      next.resize(static_cast<std::size_t>(std::max(0, targetsPerChain)));
    if (next.empty()) break;
    levels.push_back(next);
    // Later levels exclude these roots unless repeat hits are allowed.
    if (!canRehitSameTarget) hitList.insert(hitList.end(), next.begin(), next.end());
    current = std::move(next);
  }
  // The chain is planned before any strike so a death mid-attack cannot change its shape.
  lastAttack_.push_back({r0, baseDamage, here});
  for (std::size_t k = 0; k < levels.size(); ++k) {
    // With base 10 and falloff 0.3 the levels deal 7, 4.9 and 3.43; the first target takes the
    // full 10.
    const float damage = baseDamage * std::pow(1.0f - damageFalloffPerChain, static_cast<float>(k + 1));
    // Every root in a level was entered in parentOf when it was found, so parentFor cannot return
    // null here. The start point is stored as a position, so it stays valid if the parent dies
    // first.
    for (Transform* root : levels[k]) lastAttack_.push_back({root, damage, parentFor(root)->position()});
  }
  // Each target is looked up again because an earlier strike may have destroyed it.
  for (const Strike& s : lastAttack_)
    if (Transform* t = s.target.Get()) ApplyEffectsAndVisuals(*t, s.damage, s.boltStart);
}

void ChainLightningWeapon::ApplyEffectsAndVisuals(Transform& target, float damage, Vector3 boltStart) {
  const Vector3 at = target.position();
  if (lightningBoltPrefab.Get())
    if (engine::GameObject* bolt = engine::Instantiate(lightningBoltPrefab, Vector3::zero, engine::Quaternion::identity))
      if (auto* visual = engine::FindComponent<rezal::LightningBoltVisual>(*bolt))
        visual->Initialize(boltStart, at);
  // The effect's own scale is multiplied by the target's world scale, so larger enemies show
  // larger hits.
  if (engine::GameObject* fx = SpawnEffect(hitEffectPrefab, at))
    engine::TransformOf(*fx).SetLocalScale(
        Vector3::Scale(engine::TransformOf(*fx).localScale(), target.lossyScale()));
  IDamageable* enemy = FindDamageable(target.gameObject());
  // An enemy that died earlier in the attack still gets its bolt and hit effect, but no damage,
  // knockback or shock.
  if (!enemy || enemy->IsDead()) return;
  enemy->TakeDamage(damage);
  enemy->ApplyKnockback(NormalisedOrZero(at - transform().position()) * knockback);
  // A shock that ended this frame is on its way out: a new one takes over.
  if (auto* shock = target.GetComponent<ShockEffect>(); shock && !shock->IsPendingDestroy())
    shock->RefreshDuration(shockDuration);
  else
    engine::AddComponentTo<ShockEffect>(target.gameObject())
        .Initialize(*enemy, shockDuration, shockEffectPrefab);
}

}  // namespace Rezal
