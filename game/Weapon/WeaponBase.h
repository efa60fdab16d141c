#pragma once
// One weapon of the player: its row and extra rows with a WeaponStat each, a cool-down
// paced by the final attack speed, its range finder and its module functions. Every frame
// it counts down and, when ready, attacks the way its kind prescribes; it hears its attack
// objects' hits (hit effects) and kills (the deadbolt extra).
//
//   auto& w = object.AddComponent<Weapon_Projectile>();
//   w.SetOwner(player); w.AddExtraWeaponData(50); w.SetWeaponData(10);
//   w.SetStatBase(base); w.SetNodeStat(node); w.SetOverclockStat(overclock);
//   w.EquipModuleByData(group, id); w.RefreshTotalStat();
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/Component/RealDistanceChecker.h"
#include "game/DataTable/DataTableTypes.h"
#include "game/DataTable/Rows/DataTable_Weapon.h"
#include "game/Function/WeaponFunction/Function_WeaponBase.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/Stat/DebugStatBase.h"
#include "game/Visual/DebugDraw.h"
#include "game/Weapon/AttackType/AttackBase.h"
#include "game/Weapon/Kinds/WeaponKinds.h"
#include "game/Weapon/WeaponStat.h"

class CorrosionBase;
class ElectricBase;
class ExplosionBase;
class Function_Weapon_Extra_Deadbolt;
class Function_Weapon_Extra_Grenade;
class Function_Weapon_Extra_Poison;
class Function_Weapon_Extra_Static;
class ProjectileBase;

class WeaponBase : public HalcyBehaviour, public AttackListener {
 public:
  static inline const BigDouble MAX_ATTACK_COOL_TIME = BigDouble(1.0);
  static constexpr float kDeadboltRadius = 150.0f;
  static constexpr const char* ATTACK_RANGE_CIRCLE_ID = "AttackDistance";
  // The uniform [0, 1] draw of the poison and static chances (tests pin it).
  static inline float (*randomValue)() = &engine::Random::Value;

  engine::Ref<BaseCharacterBehaviour> Owner;
  AttackType attackType{};
  DataTableRow<DataTable_Weapon> weaponData;
  std::vector<DataTableRow<DataTable_Weapon>> weaponDataExtraList;
  std::shared_ptr<WeaponStat> weaponStat;
  std::vector<std::shared_ptr<WeaponStat>> extraWeaponStatList;
  // Inspection copy of the main total, refreshed with it; no rule reads it.
  DebugStatBase displayStat;
  BigDouble currentAttackCoolTime;
  engine::Ref<RealDistanceChecker> realDistanceChecker;
  engine::Ref<RealDistanceChecker> realDistanceChecker_Static;
  float grenade_atkSpeedElapsedTime = 0.0f;
  engine::Ref<CorrosionBase> corrosion_Poison;
  bool showDebug_AttackDistance = false;
  engine::Color debug_AttackRange_Color{1.0f, 1.0f, 1.0f, 1.0f};
  std::int32_t circleSegments = 32;
  engine::Ref<DebugDraw> debugDraw;
  std::vector<std::shared_ptr<Function_ModuleBase>> modules;

  void SetOwner(BaseCharacterBehaviour* owner) { Owner = owner; }
  void AddExtraWeaponData(std::int32_t extraDataId);
  void SetWeaponData(std::int32_t dataId);
  void SetStatBase(const StatBase* statBase);
  void SetNodeStat(const StatBase* nodeStat);
  void SetOverclockStat(const StatBase* overclockStat);
  void EquipModuleByData(std::int32_t moduleGroupId, std::int32_t moduleDataId);
  // False (with the error logged) for a name no module function has.
  bool EquipModuleByName(const std::string& moduleName, std::int32_t moduleGroupId,
                         std::int32_t moduleDataId);
  void EquipModule(const std::shared_ptr<Function_ModuleBase>& module, std::int32_t moduleGroupId,
                   std::int32_t moduleDataId);
  bool UnequipModule(const Function_ModuleBase* module);
  void RefreshTotalStat();

  // The weapon function of a name, one object per weapon and name (the parameters read the
  // total as it stands, so one object serves every attack); null for an unknown name.
  std::shared_ptr<Function_WeaponBase> GetFunctionData(std::string_view functionName);
  // The function of the weapon's own row (GetFunctionData of its name, looked up once).
  const std::shared_ptr<Function_WeaponBase>& MainFunction();
  // Whether an extra row with that function was added; the id form is the one frames and hits use.
  bool HasExtra(std::string_view functionName) const;
  bool HasExtra(WeaponExtraId id) const { return hasExtra_[static_cast<std::size_t>(id)]; }
  const DataTable_Weapon* ExtraRow(WeaponExtraId id) const {
    return extraRows_[static_cast<std::size_t>(id)];
  }
  const DataTable_Weapon* deadboltWeaponData() const { return ExtraRow(WeaponExtraId::Deadbolt); }
  const DataTable_Weapon* grenadeWeaponData() const { return ExtraRow(WeaponExtraId::Grenade); }
  const DataTable_Weapon* poisonWeaponData() const { return ExtraRow(WeaponExtraId::Poison); }
  const DataTable_Weapon* staticWeaponData() const { return ExtraRow(WeaponExtraId::Static); }

  AttackType GetAttackType() const { return attackType; }
  void UpdateAttackCoolTime(float deltaTime);
  bool IsAttackAvailable() const { return currentAttackCoolTime <= BigDouble::Zero; }
  bool Attack(BaseCharacterBehaviour* target) { return AttackWeapon(target); }
  void Attack_Projectile(BaseCharacterBehaviour* target, float angle, bool isAdditional);
  ElectricBase* Attack_Electric(BaseCharacterBehaviour* target);

  // An attack object of kind T from the template at an address: projectiles from the pool,
  // others as a copy; placed at the weapon (or at the given place), onHit = this weapon,
  // aimed at enemies. Null when the template or its T is missing (warned once per address).
  template <class T>
  T* CreateAttackBase(const std::string& resourcePath) {
    return CreateAttackBaseAtPosition<T>(resourcePath, transform().position(), transform().rotation());
  }
  template <class T>
  T* CreateAttackBaseAtPosition(const std::string& resourcePath, engine::Vector3 position,
                                engine::Quaternion rotation) {
    return dynamic_cast<T*>(MakeAttackObject(resourcePath, position, rotation));
  }
  // The stage's explosion / corrosion field, children of the weapon so they follow the player.
  ExplosionBase* Create_Explosion();
  CorrosionBase* Create_Corrosion();
  // One thrown grenade, detached from the weapon.
  ExplosionBase* Create_Explosion_Grenade(const std::shared_ptr<Function_WeaponBase>& functionData);
  // The poison corrosion object, made on the first poison hit and reused for every later one.
  CorrosionBase* Create_Corrosion_Poison();
  void UpdateGrenade(float deltaTime);
  // The attack range circle while showDebug_AttackDistance is on, hidden otherwise.
  void ShowDebug_AttackDistance();
  // A projectile of a template address from the pool, at a place; filled with onHit and the
  // Enemy side. Null (with the error logged) when the template is missing.
  ProjectileBase* CreateProjectileAt(const std::string& resourcePath, engine::Vector3 position,
                                     engine::Quaternion rotation);

  void OnHitAction(BaseCharacterBehaviour& target, AttackBase& attack) override;
  void OnTargetDead(BaseCharacterBehaviour& target, AttackBase& attack) override {
    OnTargetDeadWeapon(target, attack);
  }

  void OnStart() override { OnWeaponStart(); }
  void OnUpdate(float deltaTime) override;
  virtual void OnWeaponStart() {}
  virtual void OnWeaponUpdate(float /*deltaTime*/) {}
  // The static extra: a chance on every attack to strike one nearby enemy. Always true.
  virtual bool OnAttack(BaseCharacterBehaviour* target);

 protected:
  // One attack the way the kind prescribes; false when nothing was attacked.
  virtual bool AttackWeapon(BaseCharacterBehaviour* /*target*/) { return false; }
  void OnTargetDeadWeapon(BaseCharacterBehaviour& target, AttackBase& attack);
  // The projectile and electric kinds' frame: cool-down, then the closest body in range.
  void UpdateRangedAttack(float deltaTime);
  void OnOnDestroy() override;

 private:
  std::vector<std::pair<std::string, std::shared_ptr<Function_WeaponBase>>> functions_;
  AttackBase* MakeAttackObject(const std::string& resourcePath, engine::Vector3 position,
                               engine::Quaternion rotation);
  // The extra's function as its class, resolved on the first use; null without the extra.
  template <class T>
  const std::shared_ptr<T>& ExtraFunction(WeaponExtraId id, std::shared_ptr<T>& cache);
  void ApplyPoison(BaseCharacterBehaviour& target);

  std::array<bool, kWeaponExtraCount> hasExtra_{};
  std::array<const DataTable_Weapon*, kWeaponExtraCount> extraRows_{};
  std::shared_ptr<Function_WeaponBase> mainFunction_;
  std::shared_ptr<Function_Weapon_Extra_Grenade> _grenadeFunctionData;
  std::shared_ptr<Function_Weapon_Extra_Deadbolt> deadboltFunction_;
  std::shared_ptr<Function_Weapon_Extra_Poison> poisonFunction_;
  std::shared_ptr<Function_Weapon_Extra_Static> staticFunction_;
  std::vector<engine::Ref<engine::Collider2D>> _deadboltColliderBuffer;
  std::vector<std::pair<float, engine::Collider2D*>> deadboltOrder_;
  std::string projectilePath_;
  std::string projectileAdditionalPath_;
};
