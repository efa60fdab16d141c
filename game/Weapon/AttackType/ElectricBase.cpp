/*
 * Fires one lightning chain when it starts and then releases itself. InitFunctionData copies
 * limits, decay, shock and module flags from either of two weapon functions, so it has to run
 * before OnStart. TriggerAttack first builds the whole chain, level by level, and rolls damage
 * once; only then does it apply damage, bolts and effects along the chain, or gather the damage on
 * the first target when IsLightningRod is set. The searches share member buffers, so the list
 * returned by one is good only until the next.
 */
#include "game/Weapon/AttackType/ElectricBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Component/CC/ElectricComponent.h"
#include "game/Component/CC/ElectroMagnetComponent.h"
#include "game/Component/CC/KnockbackComponent.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Global.h"
#include "game/Function/CombatTables.h"
#include "game/Function/ModuleFunction/Function_Module_ElectroMagnet.h"
#include "game/Function/ModuleFunction/Function_Module_LightningRod.h"
#include "game/Function/WeaponFunction/Function_Weapon_ElectricParams.h"
#include "game/Visual/DebugDamageText.h"
#include "game/Visual/LightningBoltVisual.h"

namespace {
// A near-zero vector becomes zero instead of being divided by its length; Chained and
// ApplyKnockback both rely on getting zero when two positions coincide.
engine::Vector3 Normalized(engine::Vector3 d) {
  const float len = d.magnitude();
  return len > 1e-5f ? d / len : engine::Vector3(0.0f, 0.0f, 0.0f);
}
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

// Measures to the nearest point of the collider rather than to the position, so a large enemy
// counts as near as its edge: a circle of radius 2 centred 5 away is at distance 3. Only x and y
// matter; without a collider the position is used.
float ElectricBase::TransformSurfaceDistanceComparer::SurfaceDistance(engine::Vector2 center,
                                                                      engine::Transform& t) {
  engine::Vector2 p = Flat(t.position());
  if (auto* c = t.GetComponent<engine::Collider2D>()) p = c->ClosestPoint(center);
  const float dx = p.x - center.x;
  const float dy = p.y - center.y;
  return std::sqrt(dx * dx + dy * dy);
}

bool ElectricBase::TransformSurfaceDistanceComparer::operator()(const TransformRef& a,
                                                                const TransformRef& b) const {
  // Keeps the strict order that sorting needs: equal references, including two dead ones, compare
  // as not less, and dead ones sort behind live ones.
  if (a.Get() == b.Get()) return false;
  if (!a) return false;
  if (!b) return true;
  return SurfaceDistance(center, *a) < SurfaceDistance(center, *b);
}

ElectricBase::ElectricBase() { _overlapBuffer.reserve(128); }

void ElectricBase::OnAwake() {
  _enemyFilter2D = engine::ContactFilter2D::Layers(engine::LayerMask::GetMask({"EnemyBody"}), true);
}

void ElectricBase::InitFunctionData() {
  Function_Weapon_ElectricParams* p = nullptr;
  if (!functionData) return;
  // The two kinds name their chain limits differently, so each branch fills them itself; the rest
  // comes through the shared parameter type below.
  if (auto* s = dynamic_cast<Function_Weapon_Extra_Static*>(functionData.get())) {
    maxChainCount = s->static_ChainCount();
    targetsPerChain = s->static_ChainTarget();
    p = s;
  } else if (auto* e = dynamic_cast<Function_Weapon_electric*>(functionData.get())) {
    maxChainCount = e->electric_MaxChainCount();
    targetsPerChain = e->electric_ChainTargetCount();
    p = e;
  } else {
    return;
  }
  WeaponStat* stat = p->weaponStat.get();
  // Without stats, distance and knockback keep their earlier values, while the chain settings
  // below are still copied and the modules are skipped.
  if (stat) {
    distance = stat->weaponData().distance.ToFloat();
    knockBackPower = (stat->TotalStat.stat_common_knockback.Value() + stat->weaponData().knockback).ToFloat();
  }
  chainAngleLimit = p->electric_ChainAngleLimit();
  chainDistance = p->electric_ChainDistance();
  damageFalloffPerChain = p->electric_DamageDecayRate();
  shockDuration = p->electric_StunDuration();
  if (!stat) return;
  stat->ForEachModule<Function_Module_LightningRod>(
      [&](const Function_Module_LightningRod& r) { r.ApplyFunction(IsLightningRod); });
  stat->ForEachModule<Function_Module_ElectroMagnet>([&](const Function_Module_ElectroMagnet& em) {
    em.ApplyFunction(IsElectroMagnet, magnetPower, magnetDuration);
  });
}

void ElectricBase::OnStart() {
  if (fired_) return;
  // Set before the attack, so this object fires once even if OnStart runs again or is entered
  // during the attack.
  fired_ = true;
  PlayAudio(Enum_AttackEvent::Electric_Shot);
  TriggerAttack();
  ReleaseObject();
}

bool ElectricBase::InList(const std::vector<TransformRef>& list, const engine::Transform* t) const {
  for (const auto& r : list)
    if (r.Get() == t) return true;
  return false;
}

engine::Transform* ElectricBase::FindClosestEnemy(engine::Vector3 center, float radius,
                                                  const std::vector<TransformRef>* exclusions) {
  _overlapBuffer.clear();
  engine::Physics2D::OverlapCircle(Flat(center), radius, _enemyFilter2D, _overlapBuffer);
  engine::Transform* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& ref : _overlapBuffer) {
    engine::Collider2D* c = ref.Get();
    if (!c) continue;
    engine::Transform& t = c->transform();
    if (exclusions && InList(*exclusions, &t)) continue;
    const engine::Vector2 p = c->ClosestPoint(Flat(center));
    const float d = std::hypot(p.x - center.x, p.y - center.y);
    if (!best || d < bestDistance) {
      best = &t;
      bestDistance = d;
    }
  }
  return best;
}

// Takes a list and turns it into a set for the shared search. The returned reference points to
// found_, which the next search overwrites.
const std::vector<ElectricBase::TransformRef>& ElectricBase::FindChainedEnemies(
    engine::Transform* parent, engine::Transform& current, float radius,
    const std::vector<TransformRef>& exclusions) {
  exclusionSet_.clear();
  for (const auto& r : exclusions) exclusionSet_.insert(r.Get());
  return Chained(parent, current, radius, exclusionSet_);
}

const std::vector<ElectricBase::TransformRef>& ElectricBase::Chained(engine::Transform* parent,
                                                                     engine::Transform& current, float radius,
                                                                     const TransformSet& exclusions) {
  found_.clear();
  sortBuffer_.clear();
  const engine::Vector3 here = current.position();
  _overlapBuffer.clear();
  engine::Physics2D::OverlapCircle(Flat(here), radius, _enemyFilter2D, _overlapBuffer);
  const bool cone = chainAngleLimit > 0.0f && parent;
  // The cone opens along the last jump, from parent to current. With the parent at (0, 0), current
  // at (1, 0) and a limit of 90, an enemy at (3, 1) lies about 27 degrees off and passes, while
  // one at (1, 1) lies 90 off and fails the 45 allowed per side.
  const engine::Vector3 forward =
      cone ? Normalized(here - parent->position()) : engine::Vector3(0.0f, 0.0f, 0.0f);
  for (const auto& ref : _overlapBuffer) {
    engine::Collider2D* c = ref.Get();
    if (!c) continue;
    engine::Transform& t = c->transform();
    if (&t == &current) continue;
    if (!canRehitSameTarget && exclusions.count(&t)) continue;
    if (cone) {
      const engine::Vector3 dir = Normalized(t.position() - here);
      const float lengths = forward.magnitude() * dir.magnitude();
      float angle = 0.0f;
      // If either direction is zero there is no angle to measure; it stays 0 and the enemy passes.
      if (!(lengths < 1e-15f)) {
        // Rounding can push the cosine just beyond 1, where acos would return NaN.
        const float cosine = std::clamp(engine::Vector3::Dot(forward, dir) / lengths, -1.0f, 1.0f);
        angle = std::acos(cosine) * engine::Mathf::Rad2Deg;
      }
      if (angle > chainAngleLimit * 0.5f) continue;
    }
    sortBuffer_.emplace_back(TransformSurfaceDistanceComparer::SurfaceDistance(Flat(here), t),
                             TransformRef(&t));
  }
  // Distances measured once per candidate, then sorted, instead of per comparison.
  std::stable_sort(sortBuffer_.begin(), sortBuffer_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [d, t] : sortBuffer_) found_.push_back(t);
  return found_;
}

ElectricBase::DamageRoll ElectricBase::CalculateDamage(BaseCharacterBehaviour* hit) {
  Function_WeaponBase* f = functionData.get();
  const bool ours =
      dynamic_cast<Function_Weapon_electric*>(f) || dynamic_cast<Function_Weapon_Extra_Static*>(f);
  if (!ours || !f->weaponStat) return {0.0f, 0.0f, false, false};
  const auto [d, fd, c1, c2] = f->weaponStat->GetFinalDamage(Owner.Get(), hit, {});
  return {d.ToFloat(), fd.ToFloat(), c1, c2};
}

void ElectricBase::TriggerAttack() {
  lastChain.clear();
  float radius = distance;
  if (functionData && functionData->weaponStat)
    radius += functionData->weaponStat->TotalStat.stat_common_distance.Value().ToFloat();
  engine::Transform* first = nullptr;
  // The handed target is weak: one destroyed before this frame falls back to a search.
  if (BaseCharacterBehaviour* t = target.Get())
    if (auto* body = t->GetComponent<CollisionTriggerBody>()) first = &body->transform();
  // Also reached when the target has no trigger body. A handed target is used without a range
  // check; the radius limits only this search.
  if (!first) first = FindClosestEnemy(transform().position(), radius, nullptr);
  if (!first) return;

  std::unordered_map<const engine::Transform*, TransformRef> parentOf;
  // The first target's parent is the attack object, so the cone for the first jump opens away from
  // it.
  parentOf[first] = TransformRef(&transform());
  TransformSet visited{first};
  std::vector<std::vector<TransformRef>> levels;
  std::vector<TransformRef> current{TransformRef(first)};
  std::vector<TransformRef> candidates;
  lastChain.push_back(current);
  const int levelCount = targetsPerChain > 0 ? maxChainCount : 0;
  // Each level pools what all current targets can reach, removes duplicates and keeps the
  // targetsPerChain nearest to the attack object. The limit holds for the level as a whole, not
  // per parent: 2 targets and 3 levels give at most 1 + 2 x 3 = 7 entries.
  for (int level = 0; level < levelCount; ++level) {
    candidates.clear();
    for (const auto& ref : current) {
      engine::Transform* here = ref.Get();
      if (!here) continue;  // destroyed mid-chain
      auto pit = parentOf.find(here);
      engine::Transform* parent = pit != parentOf.end() ? pit->second.Get() : nullptr;
      for (const auto& f : Chained(parent, *here, chainDistance, visited)) {
        // The first target to find an enemy becomes its parent, which later decides where its bolt
        // starts.
        if (!parentOf.count(f.Get())) parentOf[f.Get()] = ref;
        candidates.push_back(f);
      }
    }
    if (candidates.empty()) break;
    std::vector<TransformRef> next;
    TransformSet seen;
    for (const auto& c : candidates)
      if (c && seen.insert(c.Get()).second) next.push_back(c);
    const engine::Vector2 centre = Flat(transform().position());
    std::vector<std::pair<float, TransformRef>> order;
    order.reserve(next.size());
    for (auto& n : next) order.emplace_back(TransformSurfaceDistanceComparer::SurfaceDistance(centre, *n), n);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    next.clear();
    for (std::size_t i = 0; i < order.size() && static_cast<int>(i) < targetsPerChain; ++i)
      next.push_back(order[i].second);
    if (next.empty()) break;
    levels.push_back(next);
    if (!canRehitSameTarget)
      for (const auto& n : next) visited.insert(n.Get());
    TransformSet kept;
    for (const auto& n : next) kept.insert(n.Get());
    // Candidates that weren't kept lose their parent, so a later level that finds them again can
    // record the new one. Otherwise the old link would stay, because parents are written only
    // where none is present.
    for (const auto& c : candidates)
      if (!kept.count(c.Get())) parentOf.erase(c.Get());
    current = next;
  }
  for (const auto& l : levels) lastChain.push_back(l);

  auto* firstBody = first->GetComponent<CollisionTriggerBody>();
  BaseCharacterBehaviour* firstCharacter = firstBody ? firstBody->OwnerCharacter() : nullptr;
  // One roll against the first target serves the whole chain, critical flags included; later links
  // only scale its amounts.
  auto [damage, fixDamage, crit, critFixed] = CalculateDamage(firstCharacter);
  const engine::Ref<BaseCharacterBehaviour> firstRef(firstCharacter);

  auto pull = [&](engine::Transform& t) {
    if (!IsElectroMagnet) return;
    auto* body = t.GetComponent<CollisionTriggerBody>();
    BaseCharacterBehaviour* chained = body ? body->OwnerCharacter() : nullptr;
    if (!chained) return;
    ElectroMagnetComponent::GetOrAddElectroMagnetComponent(chained->gameObject())
        .ApplyElectroMagnet(firstRef.Get(), chained, magnetPower, magnetDuration);
  };
  auto parentPosition = [&](engine::Transform& t) {
    auto it = parentOf.find(&t);
    // A parent destroyed by earlier damage has no position left, so the bolt then starts at the
    // attack object.
    engine::Transform* p = it != parentOf.end() ? it->second.Get() : nullptr;
    return p ? p->position() : transform().position();
  };

  if (!IsLightningRod) {
    ApplyEffectsAndVisuals(*first, damage, fixDamage, crit, critFixed, transform().position(), 0);
    for (std::size_t k = 0; k < levels.size(); ++k)
      for (const auto& ref : levels[k]) {
        engine::Transform* t = ref.Get();
        if (!t || !parentOf.count(t)) continue;
        // The first target is step 0, hence k + 1 here: with a falloff of 0.8, a roll of 100 gives
        // 100, then 80, then 64.
        ApplyEffectsAndVisuals(*t, damage, fixDamage, crit, critFixed, parentPosition(*t),
                               static_cast<int>(k) + 1);
        pull(*t);
      }
    return;
  }
  float totalDamage = damage;
  float totalFix = fixDamage;
  // Adds what a full chain would deal, counted from the limits rather than from the enemies found:
  // a roll of 100, falloff 0.5, 2 targets and 2 levels give 100 + 2 x (50 + 25) = 250.
  if (targetsPerChain > 0 && maxChainCount > 0)
    for (int slot = 0; slot < targetsPerChain; ++slot)
      for (int k = 1; k <= maxChainCount; ++k) {
        const float f = std::pow(damageFalloffPerChain, static_cast<float>(k));
        totalDamage += f * damage;
        totalFix += f * fixDamage;
      }
  ApplyEffectsAndVisuals(*first, totalDamage, totalFix, crit, critFixed, transform().position(), 0);
  // The chained enemies get no damage or bolt here, since the first target took it all; only the
  // magnet effect reaches them.
  for (const auto& level : levels)
    for (const auto& ref : level)
      if (engine::Transform* t = ref.Get(); t && parentOf.count(t)) pull(*t);
}

void ElectricBase::Visuals(engine::Transform& hitTransform, engine::Vector3 boltStartPosition) {
  if (lightningVisualTemplate) {
    engine::GameObject* bolt = engine::Instantiate(lightningVisualTemplate, engine::Vector3(0.0f, 0.0f, 0.0f),
                                                   engine::Quaternion::identity);
    if (bolt)
      if (auto* v = engine::FindComponent<rezal::LightningBoltVisual>(*bolt))
        v->Initialize(boltStartPosition, hitTransform.position());
  }
  if (hitEffectTemplate) {
    engine::GameObject* fx =
        engine::Instantiate(hitEffectTemplate, hitTransform.position(), engine::Quaternion::identity);
    if (fx) {
      const engine::Vector3 s = engine::TransformOf(*fx).localScale();
      const engine::Vector3 w = hitTransform.lossyScale();
      // The effect isn't parented to the target, so the target's world scale is multiplied in by
      // hand: 0.5 on an enemy of scale 2 becomes 1.
      engine::TransformOf(*fx).SetLocalScale({s.x * w.x, s.y * w.y, s.z * w.z});
    }
  }
}

void ElectricBase::ApplyVisualsOnly(engine::Transform& hitTransform, engine::Vector3 boltStartPosition) {
  Visuals(hitTransform, boltStartPosition);
}

void ElectricBase::ApplyEffectsAndVisuals(engine::Transform& hitTransform, float damage, float fixDamage,
                                          bool crit, bool critFixed, engine::Vector3 boltStartPosition,
                                          int chainCount) {
  if (chainCount > 0) {
    const float f = std::pow(damageFalloffPerChain, static_cast<float>(chainCount));
    damage *= f;
    fixDamage *= f;
  }
  Visuals(hitTransform, boltStartPosition);
  auto* body = hitTransform.GetComponent<CollisionTriggerBody>();
  BaseCharacterBehaviour* hit = body ? body->OwnerCharacter() : nullptr;
  // Comes after the visuals, so a bolt is still drawn to a target that is already dead, but
  // nothing more happens to it.
  if (!hit || hit->isDead) return;
  // The damage step may destroy what it hits (Impact splash, kill handlers): hold it weakly.
  const engine::Ref<BaseCharacterBehaviour> keep(hit);
  ApplyDamageToTarget(*hit, damage, fixDamage);
  if (!keep) return;
  ApplyKnockback(*hit);
  PlayAudio(Enum_AttackEvent::Electric_Hit);
  if (functionData && functionData->weaponStat)
    DebugDamageText::CreateDamageText(&hit->gameObject(), functionData->weaponStat->AttackType(),
                                      BigDouble(damage), BigDouble(fixDamage), crit, critFixed, "");
  auto& shock =
      ElectricComponent::GetOrAddElectricComponent(hit->gameObject(), &hit->GetScaleTransform().gameObject());
  shock.vfxShockTemplate = shockEffectTemplate;
  shock.ApplyShock(shockDuration, nullptr);
  // The listener gets a reference, so the target must still exist after the steps above.
  if (!keep) return;
  if (AttackListener* l = onHit.Get()) l->OnHitAction(*hit, *this);
}

void ElectricBase::ApplyKnockback(BaseCharacterBehaviour& hit) {
  if (!(knockBackPower > 0.0f)) return;
  const auto& global = CombatTables().Global();
  auto it = global.find(1);
  const float duration = it != global.end() ? it->second->Knockback_Duration : 0.0f;
  // Pushes away from the attack object, not from the previous link, so the whole chain is driven
  // outward from one point. A missing table row gives a duration of 0.
  KnockbackComponent::GetOrAddKnockbackComponent(hit.gameObject())
      .AddKnockback(Normalized(hit.transform().position() - transform().position()), knockBackPower,
                    knockBackCurve, duration);
}
