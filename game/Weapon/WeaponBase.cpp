/*
 * Turns a weapon's table row, the rows of its extras and its equipped modules into stats, and
 * makes and sets up the attack objects that use them. SetWeaponData has to come first, because it
 * creates the weaponStat that the stat, module and attack methods work on. Attack objects get a
 * function object from GetFunctionData, which ties them to the main stat or to an extra's own
 * stat. The static, poison and deadbolt extras act in OnAttack, OnHitAction and
 * OnTargetDeadWeapon, while the grenade runs on a timer of its own.
 */
#include "game/Weapon/WeaponBase.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

#include "engine/core/AssetStore.h"
#include "engine/core/ObjectCalls.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Component/CC/CorrosionComponent.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/Function/CombatAssets.h"
#include "game/Function/CombatTables.h"
#include "game/Function/ModuleFunction/ModuleFunctionFactory.h"
#include "game/Function/WeaponFunction/Function_Weapon_CorrosionParams.h"
#include "game/Function/WeaponFunction/Function_Weapon_ElectricParams.h"
#include "game/Function/WeaponFunction/Function_Weapon_Extra_Deadbolt.h"
#include "game/Function/WeaponFunction/Function_Weapon_Extra_Grenade.h"
#include "game/Visual/EffectPool.h"
#include "game/Weapon/AttackType/CorrosionBase.h"
#include "game/Weapon/AttackType/ElectricBase.h"
#include "game/Weapon/AttackType/ExplosionBase.h"
#include "game/Weapon/AttackType/ProjectileBase.h"
#include "game/Weapon/AttackType/ProjectilePool.h"
#include "game/Weapon/WeaponKindClasses.h"

namespace {
// a/b/name.ext -> a/b/name_additional.ext; an address without extension gets the suffix at its end.
std::string AdditionalPath(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder, not to an extension: a/b.c/name becomes
  // a/b.c/name_additional.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "_additional";
  return path.substr(0, dot) + "_additional" + path.substr(dot);
}

std::string ForwardSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}
}  // namespace

// Gives the typed function object of an extra, or an empty pointer when the weapon lacks that
// extra. The caller's cache is filled on the first successful lookup, which saves the name search
// and the cast on later calls. A failed lookup leaves the cache empty, so the next call tries
// again.
template <class T>
const std::shared_ptr<T>& WeaponBase::ExtraFunction(WeaponExtraId id, std::shared_ptr<T>& cache) {
  // The result is a reference, so the empty answer needs an object that outlives the call.
  static const std::shared_ptr<T> kNone;
  if (!HasExtra(id)) return kNone;
  if (!cache) cache = std::dynamic_pointer_cast<T>(GetFunctionData(GetWeaponExtra(id).functionName));
  return cache;
}

// Registers an extra's row and, when the row is paired with a base kind, builds a separate stat
// for it. Stat sources and modules are handed only to the extra stats that exist at that moment,
// so extras have to be added before SetStatBase, SetNodeStat, SetOverclockStat and EquipModule are
// called.
void WeaponBase::AddExtraWeaponData(std::int32_t extraDataId) {
  const auto& table = CombatTables().Weapon();
  weaponDataExtraList.push_back(table.at(extraDataId));
  const DataTable_Weapon& row = *weaponDataExtraList.back();
  if (const WeaponExtra* extra = row.function ? FindWeaponExtra(*row.function) : nullptr) {
    const auto slot = static_cast<std::size_t>(extra->id);
    hasExtra_[slot] = true;
    // The first row added for an extra stays its row; a later row with the same function still
    // joins the lists.
    if (!extraRows_[slot]) extraRows_[slot] = &row;
  }
  // Row 50 is stacked on base row 10. A row that is no extra yields 0 here and gets no stat.
  if (const int base = PairedBaseRow(extraDataId))
    extraWeaponStatList.push_back(WeaponStat::FromDataTable(*table.at(extraDataId), *table.at(base)));
}

void WeaponBase::SetWeaponData(std::int32_t dataId) {
  weaponData = CombatTables().Weapon().at(dataId);
  weaponStat = WeaponStat::FromDataTable(*weaponData);
  // The main function is looked up by the row's function name, so the one held for the previous
  // row must be dropped.
  mainFunction_.reset();
  attackType = weaponData->attack_type;
  const WeaponKind* kind = FindWeaponKind(attackType);
  // Names fill rangeLayers from the front, so an empty first entry means the kind has none and
  // realDistanceChecker is left as it was.
  if (kind && !kind->rangeLayers.front().empty()) {
    auto& checker = engine::AddComponentTo<RealDistanceChecker>(gameObject());
    checker.SetLayer("PlayerAttack");
    // Unused entries are empty and must not reach the checker: the projectile kind passes one name
    // of the two, the electric kind both.
    const auto layers = static_cast<std::size_t>(std::count_if(
        kind->rangeLayers.begin(), kind->rangeLayers.end(), [](std::string_view l) { return !l.empty(); }));
    checker.SetCheckLayers(std::span<const std::string_view>(kind->rangeLayers.data(), layers));
    realDistanceChecker = &checker;
  }
  // Both paths are worked out once here, so that a shot builds no strings. They have to be set
  // again whenever the resource path changes.
  projectilePath_ = ForwardSlashes(weaponStat->ResourcePath());
  projectileAdditionalPath_ = ForwardSlashes(AdditionalPath(weaponStat->ResourcePath()));
}

void WeaponBase::SetStatBase(const StatBase* statBase) {
  weaponStat->SetStatBase(statBase);
  for (auto& s : extraWeaponStatList) s->SetStatBase(statBase);
}
void WeaponBase::SetNodeStat(const StatBase* nodeStat) {
  weaponStat->SetNodeStat(nodeStat);
  for (auto& s : extraWeaponStatList) s->SetNodeStat(nodeStat);
}
void WeaponBase::SetOverclockStat(const StatBase* overclockStat) {
  weaponStat->SetOverclockStat(overclockStat);
  for (auto& s : extraWeaponStatList) s->SetOverclockStat(overclockStat);
}

void WeaponBase::EquipModuleByData(std::int32_t moduleGroupId, std::int32_t moduleDataId) {
  const DataTable_Module& row = *CombatTables().Module().at(moduleGroupId).at(moduleDataId);
  EquipModuleByName(row.function.value_or(""), moduleGroupId, moduleDataId);
}

// Returns false, with nothing equipped, when the factory knows no module of that name.
bool WeaponBase::EquipModuleByName(const std::string& moduleName, std::int32_t moduleGroupId,
                                   std::int32_t moduleDataId) {
  std::shared_ptr<Function_ModuleBase> module = CreateModuleFunction(moduleName);
  if (!module) {
    engine::Log::Error(fmt::format("알 수 없는 모듈 이름입니다: {0}", moduleName));
    return false;
  }
  EquipModule(module, moduleGroupId, moduleDataId);
  return true;
}

// One module object is shared by the main stat and all extra stats. Its own stat is initialised
// from the group and data ids before any of them receives it.
void WeaponBase::EquipModule(const std::shared_ptr<Function_ModuleBase>& module, std::int32_t moduleGroupId,
                             std::int32_t moduleDataId) {
  module->InitModuleStat(moduleGroupId, moduleDataId);
  modules.push_back(module);
  weaponStat->EquipModule(module);
  for (auto& s : extraWeaponStatList) s->EquipModule(module);
  engine::Log::Info(fmt::format("모듈 {0} (GroupID: {1}, ID: {2})이 무기에 장착되었습니다.",
                                module->functionName, moduleGroupId, moduleDataId));
}

// The module is taken out of the extra stats as well, but the result and the log line depend on
// the main stat alone.
bool WeaponBase::UnequipModule(const Function_ModuleBase* module) {
  const bool removed = weaponStat->UnequipModule(module);
  for (auto& s : extraWeaponStatList) s->UnequipModule(module);
  if (removed) engine::Log::Info("모듈 " + module->functionName + "이 무기에서 제거되었습니다.");
  return removed;
}

void WeaponBase::RefreshTotalStat() {
  weaponStat->RefreshTotalStat();
  for (auto& s : extraWeaponStatList) s->RefreshTotalStat();
  // The display copy is taken after the refresh, as it would otherwise show the totals from before
  // it. It covers the main stat only.
  displayStat.FromStatBase(weaponStat->TotalStat);
}

// Finds the function object by name or makes it on first use, so all attacks with the same
// function share one object and one stat. A name for which nothing can be made returns null and is
// not remembered.
std::shared_ptr<Function_WeaponBase> WeaponBase::GetFunctionData(std::string_view name) {
  for (const auto& [n, f] : functions_)
    if (n == name) return f;
  std::shared_ptr<Function_WeaponBase> made = MakeWeaponFunction(name);
  if (!made) return nullptr;
  const bool extra = FindWeaponExtra(name) != nullptr;
  if (extra) {
    // An extra's function works on the extra's own stat, matched by function name. If none
    // matches, weaponStat is not assigned here, which is why OnAttack and UpdateGrenade test it
    // before use.
    for (const auto& s : extraWeaponStatList)
      if (s->Function() == name) {
        made->weaponStat = s;
        break;
      }
  } else {
    made->weaponStat = weaponStat;
  }
  functions_.emplace_back(std::string(name), made);
  return made;
}

bool WeaponBase::HasExtra(std::string_view name) const {
  const WeaponExtra* extra = FindWeaponExtra(name);
  return extra && HasExtra(extra->id);
}

// Filled on first use after SetWeaponData; before that there is no row to name the function and
// the result is an empty pointer.
const std::shared_ptr<Function_WeaponBase>& WeaponBase::MainFunction() {
  if (!mainFunction_ && weaponData) mainFunction_ = GetFunctionData(weaponData->function.value_or(""));
  return mainFunction_;
}

void WeaponBase::OnUpdate(float deltaTime) {
  OnWeaponUpdate(deltaTime);
  if (HasExtra(WeaponExtraId::Grenade)) UpdateGrenade(deltaTime);
}

void WeaponBase::OnOnDestroy() {
  if (DebugDraw* d = debugDraw.Get()) d->RemoveCircle(ATTACK_RANGE_CIRCLE_ID);
}

// The cooldown is counted in attack speed times seconds, not in plain seconds: at speed 2, a frame
// of 0.25 s takes off 0.5. It stops at zero, so time beyond the end of a cooldown is not credited
// to the next one.
void WeaponBase::UpdateAttackCoolTime(float deltaTime) {
  const float speed = weaponStat->GetFinalAttackSpeed().ToFloat();
  currentAttackCoolTime = currentAttackCoolTime - BigDouble(speed * deltaTime);
  if (currentAttackCoolTime <= BigDouble::Zero) currentAttackCoolTime = BigDouble::Zero;
}

// Makes an attack object from the template at the path and registers this weapon as its hit
// listener. Returns null when the template is absent, has no AttackBase component or cannot be
// copied, so callers must test the result.
AttackBase* WeaponBase::MakeAttackObject(const std::string& path, engine::Vector3 position,
                                         engine::Quaternion rotation) {
  engine::GameObject* prototype = CombatTemplate(path);
  auto* templ = prototype ? engine::FindComponent<AttackBase>(*prototype) : nullptr;
  if (!templ) return nullptr;
  AttackBase* made = nullptr;
  // The template's actual class decides where the object comes from: projectiles are taken from
  // the pool, everything else is a fresh copy.
  if (auto* projectile = dynamic_cast<ProjectileBase*>(templ)) {
    made = ProjectilePool::Spawn(projectile, position, rotation);
  } else if (engine::GameObject* copy =
                 engine::Instantiate(engine::Ref<engine::GameObject>(prototype), position, rotation)) {
    made = engine::FindComponent<AttackBase>(*copy);
  }
  if (!made) return nullptr;
  // Set on every object, reused ones included, since a pooled projectile may have served another
  // weapon before.
  made->onHit = AttackBase::Listener::Of(this);
  made->targetType = Enum_CharacterType::Enemy;
  return made;
}

ProjectileBase* WeaponBase::CreateProjectileAt(const std::string& path, engine::Vector3 position,
                                               engine::Quaternion rotation) {
  auto* p = CreateAttackBaseAtPosition<ProjectileBase>(path, position, rotation);
  if (!p) engine::Log::Error("Failed to create projectile from path: " + path);
  return p;
}

ElectricBase* WeaponBase::Attack_Electric(BaseCharacterBehaviour* target) {
  auto* electric = CreateAttackBase<ElectricBase>(projectilePath_);
  if (!electric) return nullptr;
  electric->Owner = Owner;
  electric->SetFunctionData(MainFunction());
  electric->target = target;
  return electric;
}

ExplosionBase* WeaponBase::Create_Explosion() {
  auto* explosion = CreateAttackBase<ExplosionBase>(projectilePath_);
  if (!explosion) return nullptr;
  explosion->Owner = Owner;
  explosion->SetFunctionData(MainFunction());
  // As a child of the weapon the explosion moves along with it, whereas the grenade below is
  // detached and stays behind.
  explosion->transform().SetParent(&transform(), true);
  return explosion;
}

CorrosionBase* WeaponBase::Create_Corrosion() {
  auto* corrosion = CreateAttackBase<CorrosionBase>(ForwardSlashes(weaponData->resource_path.value_or("")));
  if (!corrosion) return nullptr;
  corrosion->Owner = Owner;
  corrosion->SetFunctionData(MainFunction());
  corrosion->transform().SetParent(&transform(), true);
  return corrosion;
}

// Makes a grenade from its own table row rather than from the weapon's projectile path. The
// function data passed in carries the extra's stat, which keeps grenade damage apart from the main
// attack.
ExplosionBase* WeaponBase::Create_Explosion_Grenade(
    const std::shared_ptr<Function_WeaponBase>& functionData) {
  const DataTable_Weapon* row = grenadeWeaponData();
  const std::string path = row && row->resource_path ? ForwardSlashes(*row->resource_path) : std::string();
  auto* grenade = CreateAttackBase<ExplosionBase>(path);
  if (!grenade) return nullptr;
  engine::SetName(grenade->gameObject(), "Grenade");
  grenade->SetGrenade(true);
  grenade->Owner = Owner;
  grenade->SetFunctionData(functionData);
  grenade->transform().SetParent(nullptr, true);
  return grenade;
}

// Keeps a single poison field per weapon: while the stored one is alive it is returned, and a new
// one is made only after it is gone.
CorrosionBase* WeaponBase::Create_Corrosion_Poison() {
  if (CorrosionBase* existing = corrosion_Poison.Get()) return existing;
  // The poison borrows the corrosion kind's field template.
  const WeaponKind* corrosionKind = FindWeaponKind(AttackType::Corrosion);
  const std::string_view corrosionFunction = corrosionKind ? corrosionKind->functionName : std::string_view();
  std::string path;
  // The template path comes from the first weapon row whose function is the corrosion kind's.
  // Without such a row the path stays empty.
  for (const auto& [id, row] : CombatTables().Weapon())
    if (row->function && *row->function == corrosionFunction) {
      path = ForwardSlashes(row->resource_path.value_or(""));
      break;
    }
  auto* poison = CreateAttackBase<CorrosionBase>(path);
  if (!poison) return nullptr;
  poison->SetPoison(true);
  poison->Owner = Owner;
  poison->SetFunctionData(GetFunctionData(GetWeaponExtra(WeaponExtraId::Poison).functionName));
  poison->transform().SetParent(&transform(), true);
  corrosion_Poison = poison;
  return poison;
}

// Rolls the static extra for an attack and, on success, sends at most one additional electric
// strike at a nearby enemy. The result is true on every path, whether or not a strike was made.
bool WeaponBase::OnAttack(BaseCharacterBehaviour* target) {
  const std::shared_ptr<Function_Weapon_Extra_Static>& f =
      ExtraFunction(WeaponExtraId::Static, staticFunction_);
  if (!f || !f->weaponStat || !(f->static_Rate() > randomValue())) return true;
  // The checker is separate from the main one because it uses the extra's range. It is added on
  // the first successful roll, and its distance is computed at that moment from the row's distance
  // plus the common distance bonus.
  if (!realDistanceChecker_Static) {
    f->weaponStat->RefreshTotalStat();
    auto& checker = engine::AddComponentTo<RealDistanceChecker>(gameObject());
    checker.SetLayer("PlayerAttack");
    checker.SetCheckLayer("EnemyBody");
    checker.SetCheckDistance(f->weaponStat->weaponData().distance.ToFloat() +
                             f->weaponStat->TotalStat.stat_common_distance.Value().ToFloat());
    realDistanceChecker_Static = &checker;
  }
  const auto& closest = realDistanceChecker_Static->GetClosestObjects();
  // An electric weapon passes over the enemy it is already attacking if there is another choice.
  // With A and B in range and A as the target, B is struck; with A alone, A is. Other kinds take
  // the first usable entry even if it is the target.
  const bool skipTarget = closest.size() >= 2 && weaponStat->AttackType() == AttackType::Electric;
  for (const auto& ref : closest) {
    engine::GameObject* go = ref.Get();
    auto* body = go ? engine::FindComponent<CollisionTriggerBody>(*go) : nullptr;
    if (!body) continue;
    BaseCharacterBehaviour* owner = body->OwnerCharacter();
    if (skipTarget && owner == target) continue;
    const DataTable_Weapon* row = staticWeaponData();
    const std::string path = row && row->resource_path ? ForwardSlashes(*row->resource_path) : std::string();
    if (auto* strike = CreateAttackBase<ElectricBase>(path)) {
      strike->Owner = Owner;
      strike->SetFunctionData(f);
      strike->target = owner;
    }
    // Reached for the first entry that is not skipped, even if its strike could not be made, so
    // there is never a second try.
    break;
  }
  return true;
}

// Charges a timer by the grenade's attack speed and throws one grenade when it reaches 1. At speed
// 0.5 that takes two seconds.
void WeaponBase::UpdateGrenade(float deltaTime) {
  if (weaponDataExtraList.empty()) return;
  ExtraFunction(WeaponExtraId::Grenade, _grenadeFunctionData);
  if (!_grenadeFunctionData || !_grenadeFunctionData->weaponStat) return;
  grenade_atkSpeedElapsedTime += _grenadeFunctionData->grenade_AtkSpd() * deltaTime;
  if (grenade_atkSpeedElapsedTime < 1.0f) return;
  // The timer restarts from zero rather than keeping the excess, so one update throws at most one
  // grenade. It is reset before the grenade is made, so a failed creation also waits for a full
  // charge.
  grenade_atkSpeedElapsedTime = 0.0f;
  ExplosionBase* grenade = Create_Explosion_Grenade(_grenadeFunctionData);
  if (!grenade) return;
  WeaponStat& stat = *_grenadeFunctionData->weaponStat;
  // The refresh has to precede the scale, which adds the row's area and two area bonuses from the
  // totals: 3 + 1 + 0.5 gives 4.5.
  stat.RefreshTotalStat();
  grenade->SetScaler(stat.weaponData().area.ToFloat() + stat.TotalStat.stat_common_area.Value().ToFloat() +
                     stat.TotalStat.stat_explosion_area.Value().ToFloat());
  grenade->destroyAction = [](ExplosionBase&) {};
  engine::Vector3 point = Owner ? Owner->transform().position() : transform().position();
  // The landing point is random within a circle of radius 100 around the owner, or around the
  // weapon if it has no owner.
  const engine::Vector2 r = engine::Random::InsideUnitCircle();
  point.x += r.x * 100.0f;
  point.y += r.y * 100.0f;
  grenade->ShootGrenade(point);
}

void WeaponBase::ShowDebug_AttackDistance() {
  if (!debugDraw) debugDraw = DebugDraw::AddOrGetDebugDraw(&gameObject());
  DebugDraw* d = debugDraw.Get();
  if (!d) return;
  if (!showDebug_AttackDistance) {
    d->HideCircle(ATTACK_RANGE_CIRCLE_ID);
    return;
  }
  // The same sum as in UpdateRangedAttack, so the circle matches the range used for targeting. The
  // totals are refreshed here only while the circle is shown.
  weaponStat->RefreshTotalStat();
  const float range = weaponStat->weaponData().distance.ToFloat() +
                      weaponStat->TotalStat.stat_common_distance.Value().ToFloat();
  d->DrawCircle(ATTACK_RANGE_CIRCLE_ID, transform().position(), range, debug_AttackRange_Color,
                circleSegments);
}

// One step of a weapon that aims at the closest enemy. The cooldown runs down first, so an attack
// that becomes available in this step can be made at once. Finding no target changes nothing, and
// the search is repeated on the next step.
void WeaponBase::UpdateRangedAttack(float deltaTime) {
  UpdateAttackCoolTime(deltaTime);
  if (IsAttackAvailable()) {
    weaponStat->RefreshTotalStat();
    const float range = weaponStat->weaponData().distance.ToFloat() +
                        weaponStat->TotalStat.stat_common_distance.Value().ToFloat();
    if (RealDistanceChecker* checker = realDistanceChecker.Get()) {
      // The range must be set before the search, since modules or stats may have changed it since
      // the last attack.
      checker->SetCheckDistance(range);
      if (engine::GameObject* closest = checker->GetClosestObject())
        if (auto* body = engine::FindComponent<CollisionTriggerBody>(*closest))
          Attack(body->OwnerCharacter());
    }
  }
  ShowDebug_AttackDistance();
}

void WeaponBase::ApplyPoison(BaseCharacterBehaviour& target) {
  const std::shared_ptr<Function_Weapon_Extra_Poison>& f =
      ExtraFunction(WeaponExtraId::Poison, poisonFunction_);
  // The roll comes before the field is requested, so a weapon makes its poison field only once a
  // roll has succeeded.
  if (!f || !(f->poison_chance_Rate() > randomValue())) return;
  if (CorrosionBase* poison = Create_Corrosion_Poison()) poison->ApplyCorrosionStack_Poison(target);
}

// Fires one projectile from the weapon's position and rotation, with the additional template if
// asked. The pool holds back the start of a reused projectile until its next batch, so the owner,
// function data, target and angle set here are in place by then.
void WeaponBase::Attack_Projectile(BaseCharacterBehaviour* target, float angle, bool isAdditional) {
  const std::string& path = isAdditional ? projectileAdditionalPath_ : projectilePath_;
  ProjectileBase* p = CreateProjectileAt(path, transform().position(), transform().rotation());
  if (!p) return;
  p->Owner = Owner;
  p->SetFunctionData(MainFunction());
  p->target = target;
  p->startAngle = angle;
  p->onTargetDead = AttackBase::Listener::Of(this);
}

void WeaponBase::OnHitAction(BaseCharacterBehaviour& target, AttackBase& attack) {
  // The effect follows the stat of the attack that hit, not this weapon's main stat, so an extra's
  // attack shows its own effect.
  if (WeaponStat* stat = attack.functionData ? attack.functionData->weaponStat.get() : nullptr) {
    engine::GameObject* fx = CombatTemplate(stat->BeshotVFX_Path());
    if (stat->AttackType() == AttackType::Projectile) {
      // Hit effects of projectiles are pooled and placed at the attack's position, not attached to
      // the target.
      if (fx)
        EffectPool::Spawn(engine::Ref<engine::GameObject>(fx), attack.transform().position(),
                          engine::Quaternion::identity);
    } else if (stat->AttackType() == AttackType::Corrosion) {
      // The mark is what shows a corroded enemy; without its template the stacks still count.
      if (fx)
        CorrosionComponent::GetOrAddCorrosionComponent(target.GetScaleTransform().gameObject())
            .vfxCorrosionTemplate = fx;
    } else if (fx) {
      // The remaining kinds put the effect under the target's scale transform, centred on it. A
      // multiplier of 3 sets the local scale to 3 on all axes; zero or less leaves the template's
      // scale.
      if (engine::GameObject* made = engine::Instantiate(fx, &target.GetScaleTransform())) {
        engine::TransformOf(*made).SetLocalPosition({0.0f, 0.0f, 0.0f});
        if (const int m = stat->BeshotVFX_multiply(); m > 0) {
          const auto s = static_cast<float>(m);
          engine::TransformOf(*made).SetLocalScale({s, s, s});
        }
      }
    }
  }
  // Outside the effect branches on purpose of order: poison is rolled for every hit, even one
  // without function data or an effect.
  ApplyPoison(target);
}

// When an enemy dies, launches deadbolt projectiles from its position at the nearest living
// enemies within kDeadboltRadius. The rate only has to be above zero; it is not rolled here.
void WeaponBase::OnTargetDeadWeapon(BaseCharacterBehaviour& dead, AttackBase& attack) {
  const std::shared_ptr<Function_Weapon_Extra_Deadbolt>& f =
      ExtraFunction(WeaponExtraId::Deadbolt, deadboltFunction_);
  if (!f || !(f->deadbolt_Rate() > 0.0f)) return;
  const engine::Vector3 at = dead.transform().position();
  const int layer = engine::LayerMask::NameToLayer("EnemyBody");
  engine::Physics2D::OverlapCircle({at.x, at.y}, kDeadboltRadius,
                                   engine::ContactFilter2D::Layers(engine::LayerMask::Bit(layer)),
                                   _deadboltColliderBuffer);
  if (_deadboltColliderBuffer.empty()) return;
  deadboltOrder_.clear();
  for (const auto& ref : _deadboltColliderBuffer) {
    engine::Collider2D* c = ref.Get();
    if (!c) continue;
    const engine::Vector2 p = c->ClosestPoint({at.x, at.y});
    const float dx = p.x - at.x;
    const float dy = p.y - at.y;
    // Squared distance to the collider's nearest point sorts the same as the distance itself and
    // saves a square root: offsets of 3 and 4 give 25.
    deadboltOrder_.emplace_back(dx * dx + dy * dy, c);
  }
  // A stable sort leaves equally distant colliders in the order in which the physics query
  // reported them.
  std::stable_sort(deadboltOrder_.begin(), deadboltOrder_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const DataTable_Weapon* row = deadboltWeaponData();
  const std::string path = row && row->resource_path ? ForwardSlashes(*row->resource_path) : std::string();
  int count = f->deadbolt_Count();
  for (const auto& [d, c] : deadboltOrder_) {
    if (count <= 0) break;
    auto* body = c->GetComponent<CollisionTriggerBody>();
    BaseCharacterBehaviour* owner = body ? body->OwnerCharacter() : nullptr;
    // The query can still report the body of the enemy that just died, so dead owners are passed
    // over. Skipped entries do not use up the count: with a count of 2, the first two that qualify
    // are shot at.
    if (!owner || owner->isDead || body->characterType != attack.targetType) continue;
    ProjectileBase* p = CreateProjectileAt(path, at, engine::Quaternion::identity);
    // All projectiles share one path, so after a failure the rest are not attempted, which also
    // limits the error log to one line.
    if (!p) return;
    p->Owner = Owner;
    p->IsDeadboltProjectile = true;
    p->SetFunctionData(f);
    p->target = owner;
    p->startAngle = 0.0f;
    // Turns the projectile towards its target at once, so this has to follow the assignment of
    // target and startAngle.
    p->UpdateTargetDirection();
    --count;
  }
  _deadboltColliderBuffer.clear();
}
