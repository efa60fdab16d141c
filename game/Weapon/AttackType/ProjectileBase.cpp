/*
 * Carries a projectile from pool activation through flight, homing and hits to its return.
 * ActivateFromPool can leave a start owed, and the first update or trigger contact pays it by
 * running OnStart. Each update then ages the projectile, steers it, moves it and repeats hits on
 * bodies it is still touching. New and repeated contacts both go through HandleTriggerEnter, which
 * deals the damage, may spawn fragments and uses up penetration. ReleaseObject queues a pooled
 * projectile once, and its pending flag stops further updates until ResetForPool restores the
 * template's values.
 */
#include "game/Weapon/AttackType/ProjectileBase.h"

#include <cmath>
#include <limits>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Random.h"
#include "game/Component/CC/GameClock.h"
#include "game/Component/CC/KnockbackComponent.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Global.h"
#include "game/Function/CombatAssets.h"
#include "game/Function/CombatTables.h"
#include "game/Function/ModuleFunction/Function_Module_Fragment.h"
#include "game/Function/ModuleFunction/Function_Module_Stalker.h"
#include "game/Function/ModuleFunction/Function_Module_SuperPiercing.h"
#include "game/Visual/DebugDamageText.h"
#include "game/Weapon/AttackType/HomingCandidateCache.h"
#include "game/Weapon/AttackType/ProjectilePool.h"

// The common starting set of projectiles with nothing to ignore. It must stay empty, so it is held
// with isFragmentIgnoreShared set, which makes AddFragmentIgnoreTarget copy before writing.
const std::shared_ptr<ProjectileBase::CharacterSet> ProjectileBase::EmptyFragmentIgnoreTargets =
    std::make_shared<ProjectileBase::CharacterSet>();

namespace {
float ZAngleOf(const engine::Quaternion& q) { return q.eulerAngles().z; }

// Turns a projectile's rotation toward a z angle by a fraction of the shortest arc.
engine::Quaternion TurnToward(const engine::Quaternion& from, float toDegrees, float fraction) {
  // Without the clamp, a long frame or a high strength would give a fraction above 1 and swing
  // past the target angle.
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  const float a = ZAngleOf(from);
  // The remainder lies between -360 and 360, so one correction is enough. Turning from 350 to 10
  // gives -340, which becomes 20, and half of that ends at 360.
  float delta = std::fmod(toDegrees - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return engine::Quaternion::Euler(0.0f, 0.0f, a + delta * fraction);
}
}  // namespace

int ProjectileBase::EnemyBodyLayer() {
  if (!isEnemyBodyLayerCached) {
    enemyBodyLayer = engine::LayerMask::NameToLayer("EnemyBody");
    isEnemyBodyLayerCached = true;
  }
  return enemyBodyLayer;
}

// Clearing the flag is enough, since EnemyBodyLayer looks the name up again before it returns the
// stored number.
void ProjectileBase::ResetStatics() { isEnemyBodyLayerCached = false; }

// Records the scale and the enabled state of each collider, inactive children included, as the
// state ResetForPool returns to. Call it before anything changes them. The two collider lists run
// in parallel by index.
void ProjectileBase::AttachToPool(ProjectilePool& owner, ProjectileBase& templ) {
  pool = &owner;
  poolTemplate = &templ;
  poolInitialScale = transform().localScale();
  poolColliders.clear();
  poolColliderEnabled.clear();
  for (engine::Collider2D* c : GetComponentsInChildren<engine::Collider2D>(true)) {
    poolColliders.emplace_back(c);
    poolColliderEnabled.push_back(c->enabled());
  }
}

void ProjectileBase::ActivateFromPool(engine::Vector3 position, engine::Quaternion rotation) {
  transform().SetPositionAndRotation(position, rotation);
  // Set before activation, so a callback raised by SetActive already sees the owed start. As
  // OnStart is put off, the spawner can still fill in target, angle and function data after this
  // call.
  isPoolStartPending = _is_start;
  engine::SetActive(gameObject(), true);
}

void ProjectileBase::DeactivateForPool() {
  // Switched off first, so the colliders and scale are restored while the object is inactive.
  engine::SetActive(gameObject(), false);
  ResetForPool();
}

// Settings come back from the template and per-flight state goes back to defaults. If the template
// is gone, the settings keep their last values. A new field that changes during flight has to be
// reset here, or it leaks into the next shot.
void ProjectileBase::ResetForPool() {
  if (ProjectileBase* t = poolTemplate.Get()) {
    moveSpeed = t->moveSpeed;
    remainPenetrationCount = t->remainPenetrationCount;
    totalPenetrationCount = t->totalPenetrationCount;
    lifeTime = t->lifeTime;
    hitSound = t->hitSound;
    HomingRadius = t->HomingRadius;
    homingStrength = t->homingStrength;
    excludeHitTargetsFromHoming = t->excludeHitTargetsFromHoming;
    targetSearchInterval = t->targetSearchInterval;
    ExistTriggeredInterval = t->ExistTriggeredInterval;
    knockBackPower = t->knockBackPower;
    CurrentUpdateStop = t->CurrentUpdateStop;
    CurrentTimeScale = t->CurrentTimeScale;
    IsWillDeactive = t->IsWillDeactive;
  }
  DeactiveDelayFrame = 0;
  Owner.Reset();
  functionData.reset();
  target.Reset();
  onHit = {};
  onTargetDead = {};
  startAngle = 0.0f;
  targetType = Enum_CharacterType::None;
  startPosition = {0.0f, 0.0f, 0.0f};
  lastVelocity = {0.0f, 0.0f};
  lastTargetSearchTime = 0.0f;
  hitTargets.clear();
  IsFragmentModule = IsFragmentChild = IsDeadboltProjectile = false;
  fragmentIgnoreTargets = EmptyFragmentIgnoreTargets;
  // Must go with the line above: with the flag false, the next ignored target would be written
  // into the set all projectiles share.
  isFragmentIgnoreShared = true;
  fragmentCount = framgmentAvailableCount = 0;
  module_rateDamage = module_fixRateDamage = BigDouble::Zero;
  fragment_rateDamage = fragment_fixRateDamage = BigDouble::Zero;
  // -1 makes FindHomingTarget work out the layer mask and filter anew for the next use.
  cachedTargetLayerMask = -1;
  colliderBuffer.clear();
  triggerBodyCache.clear();
  isLockOnHomingTarget = false;
  existTriggered.clear();
  existTriggeredBuffer.clear();
  isPoolStartPending = isPoolReleasePending = false;
  transform().SetLocalScale(poolInitialScale);
  for (std::size_t i = 0; i < poolColliders.size(); ++i)
    if (engine::Collider2D* c = poolColliders[i].Get(); c && c->enabled() != poolColliderEnabled[i])
      c->SetEnabled(poolColliderEnabled[i]);
}

void ProjectileBase::RunPendingPoolStart() {
  if (!isPoolStartPending) return;
  // Cleared before the call, so the start runs once whichever callback comes first.
  isPoolStartPending = false;
  OnStart();
}

void ProjectileBase::OnStart() {
  startPosition = transform().position();
  hitTargets.clear();
  lastTargetSearchTime = 0.0f;
  totalPenetrationCount = 0;
  // Snaps to the target plus startAngle. Without a live target the rotation given at spawn stays.
  UpdateDirection(true);
  PlayAudio(Enum_AttackEvent::Projectile_Start);
}

void ProjectileBase::OnUpdate(float deltaTime) {
  if (isPoolReleasePending) return;
  RunPendingPoolStart();
  // A lifeTime of 0 or less on entry means no time limit. A running one that reaches 0 releases
  // the projectile in this same frame, before it can move again.
  if (lifeTime > 0.0f) {
    lifeTime -= deltaTime;
    if (lifeTime <= 0.0f) {
      PlayAudio(Enum_AttackEvent::Projectile_Destroy);
      ReleaseObject();
      return;
    }
  }
  if (homingStrength > 0.0f) {
    const float t = GameClock();
    bool search = false;
    // Once a target has been locked, a new search waits until that target is gone or dead, and
    // then runs each frame until one is found. Before the first lock, searches are spaced by
    // targetSearchInterval.
    if (isLockOnHomingTarget) {
      BaseCharacterBehaviour* current = target.Get();
      search = !current || current->isDead;
    } else {
      search = t - lastTargetSearchTime >= targetSearchInterval;
    }
    if (search) {
      FindHomingTarget();
      lastTargetSearchTime = t;
    }
    UpdateDirection(false);
  }
  engine::Transform& self = transform();
  const engine::Vector3 up = self.rotation() * engine::Vector3(0.0f, 1.0f, 0.0f);
  self.Translate(up * (moveSpeed * deltaTime));
  const engine::Vector3 after = self.rotation() * engine::Vector3(0.0f, 1.0f, 0.0f);
  // This is a unit direction without the speed; ApplyKnockback passes it on as the push direction.
  lastVelocity = {after.x, after.y};
  // Comes last because a repeated hit can release the projectile.
  UpdateExistTriggered();
}

void ProjectileBase::OnFixedUpdate(float /*deltaTime*/) {
  // A fixed step can come before the first OnUpdate, so the owed start is paid here as well.
  if (!isPoolReleasePending) RunPendingPoolStart();
}

void ProjectileBase::OnStopUpdate() {
  if (!isPoolReleasePending) RunPendingPoolStart();
}

// Points the projectile's local up axis at the target, at once or by a share of the remaining
// angle. A missing, inactive or dead target is dropped and the rotation is left alone.
void ProjectileBase::UpdateDirection(bool immediate) {
  BaseCharacterBehaviour* t = target.Get();
  if (!t || !engine::ActiveInHierarchy(t->gameObject()) || t->isDead) {
    target.Reset();
    return;
  }
  const engine::Vector3 from = transform().position();
  const engine::Vector3 to = t->transform().position();
  float dx = to.x - from.x;
  float dy = to.y - from.y;
  const float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 1e-5f) dx = dy = 0.0f;
  const float a = std::atan2(dy, dx) * engine::Mathf::Rad2Deg;
  // atan2 measures from the x axis while the projectile flies along its up axis, hence the -90: a
  // target straight to the right gives angle 0 and z -90.
  const float z = a - 90.0f + (immediate ? startAngle : 0.0f);
  if (immediate) transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, z));
  else
    transform().SetRotation(
        TurnToward(transform().rotation(), z, homingStrength * engine::Time::deltaTime()));
}

// Remembers the lookup for each collider, including an empty result, so repeated contacts and
// searches do not search components again. The cache is emptied on release and on reset.
CollisionTriggerBody* ProjectileBase::BodyOf(engine::Collider2D& c) {
  const engine::Ref<engine::Collider2D> key(&c);
  auto it = triggerBodyCache.find(key);
  if (it == triggerBodyCache.end())
    it = triggerBodyCache.emplace(key, c.GetComponent<CollisionTriggerBody>()).first;
  return it->second.Get();
}

// Asks the shared cache first and runs its own circle query when the cache returns a non-zero
// code. Whatever comes out replaces the old target, so finding nobody clears it.
void ProjectileBase::FindHomingTarget() {
  if (cachedTargetLayerMask == -1) {
    const int layer = engine::LayerMask::NameToLayer(GetTargetLayer());
    // An unknown or empty layer name watches nothing (no shift by -1).
    cachedTargetLayerMask = static_cast<std::int32_t>(engine::LayerMask::Bit(layer));
    homingFilter = engine::ContactFilter2D::Layers(static_cast<std::uint32_t>(cachedTargetLayerMask), true);
  }
  engine::Ref<BaseCharacterBehaviour> found;
  const engine::Vector3 p = transform().position();
  const int code = HomingCandidateCache::TrySelect(
      p, HomingRadius, cachedTargetLayerMask, homingFilter, *fragmentIgnoreTargets,
      excludeHitTargetsFromHoming ? &hitTargets : nullptr, found);
  if (code != 0) {
    found.Reset();
    colliderBuffer.clear();
    engine::Physics2D::OverlapCircle({p.x, p.y}, HomingRadius, homingFilter, colliderBuffer);
    float best = std::numeric_limits<float>::infinity();
    for (const auto& ref : colliderBuffer) {
      engine::Collider2D* c = ref.Get();
      if (!c) continue;
      CollisionTriggerBody* body = BodyOf(*c);
      BaseCharacterBehaviour* owner = body ? body->OwnerCharacter() : nullptr;
      if (!owner) continue;
      const engine::Ref<BaseCharacterBehaviour> o(owner);
      // These exclusions must match the ones in HomingCandidateCache::Visit, or the two paths
      // would choose different targets.
      if (fragmentIgnoreTargets->count(o) || (excludeHitTargetsFromHoming && hitTargets.count(o))) continue;
      const float s = (c->transform().position() - p).sqrMagnitude();
      // On equal distances the first collider in the physics result wins. The cache cannot know
      // that order, which is why it reports a tie instead of choosing.
      if (s < best) {
        best = s;
        found = o;
      }
    }
  }
  target = found;
  // Stays set until the projectile is reset for the pool, even if this target is lost later.
  if (found) isLockOnHomingTarget = true;
}

void ProjectileBase::OnTriggerEnter2D(const engine::TriggerEvent2D& e) {
  if (engine::Collider2D* other = e.other()) HandleTriggerEnter(*other);
}

void ProjectileBase::OnTriggerExit2D(const engine::TriggerEvent2D& e) {
  const engine::Ref<engine::Collider2D>& key = e.otherRef();
  std::erase_if(existTriggered, [&](const auto& entry) { return entry.first == key; });
}

// Handles one hit, both for a new contact and for a repeat from UpdateExistTriggered. The checks
// on layer, owner, ignored targets and character type come first, so a rejected body costs no
// penetration and is not tracked for repeats.
void ProjectileBase::HandleTriggerEnter(engine::Collider2D& c) {
  // Has to run before the hit is recorded: OnStart clears hitTargets and totalPenetrationCount, so
  // a later start would wipe this hit.
  RunPendingPoolStart();
  if (engine::LayerOf(c.gameObject()) != EnemyBodyLayer()) return;
  CollisionTriggerBody* body = BodyOf(c);
  BaseCharacterBehaviour* owner = body ? body->OwnerCharacter() : nullptr;
  // A body whose owner already died (its colliders linger until its delayed release) is
  // no hit: a deadbolt launched from the corpse must not spend itself on it.
  if (!owner || owner->isDead) return;
  const engine::Ref<BaseCharacterBehaviour> ownerRef(owner);
  if (IsFragmentChild && fragmentIgnoreTargets->count(ownerRef)) return;
  if (body->characterType != targetType) return;
  const engine::Ref<engine::Collider2D> key(&c);
  // A repeated hit finds its entry here and keeps the time UpdateExistTriggered has just written.
  if (std::none_of(existTriggered.begin(), existTriggered.end(),
                   [&](const auto& e) { return e.first == key; }))
    existTriggered.emplace_back(key, GameClock());

  bool crit = false;
  bool critFixed = false;
  const auto [damage, fixDamage] = CalculateDamage(*owner, crit, critFixed);
  ApplyDamageToTarget(*owner, damage, fixDamage);
  ApplyKnockback(*owner);
  PlayAudio(Enum_AttackEvent::Projectile_Hit);
  if (const WeaponStat* stat = functionData ? functionData->weaponStat.get() : nullptr)
    DebugDamageText::CreateDamageText(&owner->gameObject(), stat->weaponData_Real->attack_type,
                                      BigDouble(damage), BigDouble(fixDamage), crit, critFixed,
                                      IsFragmentChild ? "(Fragment)" : "");

  // The body just hit is recorded and dropped as target, so the next search moves on to someone
  // else.
  if (excludeHitTargetsFromHoming) {
    hitTargets.insert(ownerRef);
    if (target == ownerRef) target.Reset();
  }
  if (IsFragmentModule && framgmentAvailableCount >= 1) SpawnFragments(*owner);
  totalPenetrationCount += 1;
  if (AttackListener* l = onHit.Get()) l->OnHitAction(*owner, *this);
  if (hitSound) Velkor::SoundManager::instance()->PlaySFX(hitSound, 1.0f, 1.0f);
  // The count is how many bodies may be passed through before the last hit. With 2 it goes to 1, 0
  // and -1, so the third hit releases; with 0 the first one does.
  remainPenetrationCount -= 1;
  if (remainPenetrationCount < 0) ReleaseObject();
}

std::pair<float, float> ProjectileBase::CalculateDamage(BaseCharacterBehaviour& hit, bool& crit,
                                                        bool& critFixed) {
  auto* f = dynamic_cast<Function_Weapon_ProjectileParams*>(functionData.get());
  // Without projectile parameters or weapon stats the damage is zero and the crit flags keep the
  // caller's values; the rest of the hit still runs.
  if (!f || !f->weaponStat) return {0.0f, 0.0f};
  const auto [damage, fixDamage, c1, c2] =
      f->weaponStat->GetFinalDamage(Owner.Get(), &hit, {module_rateDamage, module_fixRateDamage});
  crit = c1;
  critFixed = c2;
  // Fragment rates multiply the finished damage, after the module rates have gone into it: 200
  // damage at a rate of 0.3 becomes 60.
  if (IsFragmentChild)
    return {damage.ToFloat() * fragment_rateDamage.ToFloat(),
            fixDamage.ToFloat() * fragment_fixRateDamage.ToFloat()};
  return {damage.ToFloat(), fixDamage.ToFloat()};
}

void ProjectileBase::ApplyKnockback(BaseCharacterBehaviour& hit) {
  if (!(knockBackPower > 0.0f)) return;
  const auto& global = CombatTables().Global();
  auto it = global.find(1);
  // The duration comes from row 1 of the global table; without that row it is 0.
  const float duration = it != global.end() ? it->second->Knockback_Duration : 0.0f;
  KnockbackComponent::GetOrAddKnockbackComponent(hit.gameObject())
      .AddKnockback({lastVelocity.x, lastVelocity.y, 0.0f}, knockBackPower, knockBackCurve, duration);
}

// Hits bodies again that are still inside the projectile once the interval has passed. With an
// interval of 0.5, a body entered at 10.0 is hit again on the first frame at or after 10.5.
// Projectiles that exclude hit targets from homing do not repeat.
void ProjectileBase::UpdateExistTriggered() {
  if (excludeHitTargetsFromHoming || existTriggered.empty()) return;
  if (auto* f = functionData.get(); f && f->weaponStat)
    ExistTriggeredInterval = f->weaponStat->TotalStat.stat_projectile_damage_cycle.Value().ToFloat();
  // The loop runs over a copy because HandleTriggerEnter can add to existTriggered, which would
  // invalidate iterators into it.
  existTriggeredBuffer.assign(existTriggered.begin(), existTriggered.end());
  const float now = GameClock();
  for (const auto& [col, last] : existTriggeredBuffer) {
    // A repeated hit may have used the last penetration, and the remaining bodies must not be hit
    // after that.
    if (isPoolReleasePending) break;
    if (now - last < ExistTriggeredInterval) continue;
    // The new time goes into the live list, since the buffer is only a snapshot, and before the
    // hit, so the next interval counts from this frame.
    for (auto& entry : existTriggered)
      if (entry.first == col) entry.second = now;
    if (engine::Collider2D* c = col.Get()) HandleTriggerEnter(*c);
  }
}

void ProjectileBase::AddFragmentIgnoreTarget(BaseCharacterBehaviour* x) {
  const engine::Ref<BaseCharacterBehaviour> r(x);
  if (fragmentIgnoreTargets->count(r)) return;
  // Copy on write: other projectiles may hold the same set, so the first change makes a private
  // copy and later changes go straight into it.
  if (isFragmentIgnoreShared) {
    fragmentIgnoreTargets = std::make_shared<CharacterSet>(*fragmentIgnoreTargets);
    isFragmentIgnoreShared = false;
  }
  fragmentIgnoreTargets->insert(r);
}

// With no ignored targets of its own, the projectile takes the parent's set by pointer instead of
// copying it. Both sides are then marked shared, so whichever changes it next makes its own copy.
// Otherwise the parent's entries are added one by one.
void ProjectileBase::ShareFragmentIgnoreTargetsFrom(ProjectileBase& parent) {
  if (!fragmentIgnoreTargets->empty()) {
    for (const auto& r : *parent.fragmentIgnoreTargets) SetFragmentIgnoreTarget(r.Get());
    return;
  }
  fragmentIgnoreTargets = parent.fragmentIgnoreTargets;
  isFragmentIgnoreShared = true;
  parent.isFragmentIgnoreShared = true;
}

std::shared_ptr<Function_WeaponBase> ProjectileBase::GetFragmentChildFunctionData() {
  // Compares the exact type, so a class derived from the plain projectile function is not handed
  // on to fragments.
  if (const Function_WeaponBase* data = functionData.get();
      data && typeid(*data) == typeid(Function_Weapon_projectile))
    return functionData;
  const std::shared_ptr<WeaponStat>& stat = functionData ? functionData->weaponStat : nullptr;
  // The function built for fragments is reused as long as it refers to the same weapon stats, so
  // it is not made anew for each hit.
  if (fragmentChildFunctionData && fragmentChildFunctionData->weaponStat == stat)
    return fragmentChildFunctionData;
  auto made = std::make_shared<Function_Weapon_projectile>();
  made->SetFunctionData(stat);
  fragmentChildFunctionData = made;
  return made;
}

void ProjectileBase::SpawnFragments(BaseCharacterBehaviour& hit) {
  engine::GameObject* prototype = CombatTemplate(kFragmentTemplate);
  auto* templ = prototype ? engine::FindComponent<ProjectileBase>(*prototype) : nullptr;
  if (!templ) return;  // reported once by the template cache
  const std::shared_ptr<Function_WeaponBase> data = GetFragmentChildFunctionData();
  for (int i = 0; i < fragmentCount; ++i) {
    ProjectileBase* f = ProjectilePool::Spawn(templ, transform().position(), transform().rotation());
    if (!f) return;
    f->onHit = onHit;
    f->Owner = Owner;
    f->targetType = Enum_CharacterType::Enemy;
    // InitFunctionData reads this flag, so it is set before the function data is handed over.
    f->IsFragmentChild = true;
    f->SetFunctionData(data);
    f->target.Reset();
    f->startAngle = 0.0f;
    float x = engine::Random::Range(-1.0f, 1.0f);
    float y = engine::Random::Range(-1.0f, 1.0f);
    const float len = std::sqrt(x * x + y * y);
    // Scales the random point to length 1; a point almost at zero is left as it is to avoid
    // dividing by nearly nothing.
    if (len > 1e-5f) {
      x /= len;
      y /= len;
    }
    f->transform().SetRotation(
        engine::Quaternion::Euler(0.0f, 0.0f, std::atan2(y, x) * engine::Mathf::Rad2Deg - 90.0f));
    // Fragments appear at the spot of the hit, so the body just struck is ignored, or they could
    // spend themselves on it at once. After the first round it is already in the set and nothing
    // is copied.
    AddFragmentIgnoreTarget(&hit);
    f->ShareFragmentIgnoreTargetsFrom(*this);
    f->onTargetDead = onTargetDead;
    // Each generation has one split fewer. With 2 here the fragments get 1 and split once more,
    // and theirs get 0 and do not split.
    f->framgmentAvailableCount = framgmentAvailableCount - 1;
  }
}

void ProjectileBase::InitFunctionData() {
  // Any function with the projectile parameters (the projectile kind, the deadbolt extra).
  auto* f = dynamic_cast<Function_Weapon_ProjectileParams*>(functionData.get());
  if (!f || !f->weaponStat) return;
  WeaponStat& stat = *f->weaponStat;
  moveSpeed = f->projectile_Speed().ToFloat();
  remainPenetrationCount = f->projectile_Penetration();
  homingStrength = f->projectile_HomingPower();
  lifeTime = f->projectile_LifeTime();
  knockBackPower = (stat.TotalStat.stat_common_knockback.Value() + stat.weaponData().knockback).ToFloat();
  stat.ForEachModule<Function_Module_Stalker>(
      [&](const Function_Module_Stalker& s) { s.ApplyFunction(excludeHitTargetsFromHoming); });
  stat.ForEachModule<Function_Module_Fragment>([&](const Function_Module_Fragment& fr) {
    IsFragmentModule = true;
    // A fragment keeps the count SpawnFragments gives it; reading the full count again would let
    // fragments split without end.
    if (!IsFragmentChild) fr.ApplyFunction_FragmentAvailableCount(framgmentAvailableCount);
    fr.ApplyFunction(fragment_rateDamage, fragment_fixRateDamage);
    fr.ApplyFunction_FragmentCount(fragmentCount);
  });
  // The rates set here reach the damage through GetFinalDamage in CalculateDamage.
  stat.ForEachModule<Function_Module_SuperPiercing>([&](const Function_Module_SuperPiercing& sp) {
    sp.ApplyFunction(module_rateDamage, module_fixRateDamage);
  });
}

void ProjectileBase::OnReleaseObject() {
  hitTargets.clear();
  triggerBodyCache.clear();
}

// A projectile without a pool takes the base class release. A pooled one is only queued, so it can
// still be in use further up the call stack, for instance in the loop of UpdateExistTriggered.
void ProjectileBase::ReleaseObject() {
  ProjectilePool* owner = pool.Get();
  if (!owner) {
    IHalcyBehaviour::ReleaseObject();
    return;
  }
  OnReleaseObject();
  // One hit can ask for release more than once, for example from a listener and then from spent
  // penetration. The flag lets the projectile into the return queue a single time.
  if (isPoolReleasePending) return;
  isPoolReleasePending = true;
  owner->EnqueueReturn(*this);
}
