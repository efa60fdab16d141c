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
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "game/Character/BaseCharacterBehaviour.h"
#include "game/Component/RealDistanceChecker.h"
#include "game/DataTable/DataTableTypes.h"
#include "game/DataTable/Rows/DataTable_Weapon.h"
#include "game/Function/WeaponFunction/Function_WeaponBase.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/Weapon/AttackType/AttackBase.h"
#include "game/Weapon/WeaponStat.h"

class ProjectileBase;

class WeaponBase : public HalcyBehaviour, public AttackListener {
 public:
  static inline const BigDouble MAX_ATTACK_COOL_TIME = BigDouble(1.0);
  static constexpr float kDeadboltRadius = 150.0f;

  engine::Ref<BaseCharacterBehaviour> Owner;
  AttackType attackType{};
  DataTableRow<DataTable_Weapon> weaponData;
  std::vector<DataTableRow<DataTable_Weapon>> weaponDataExtraList;
  std::shared_ptr<WeaponStat> weaponStat;
  std::vector<std::shared_ptr<WeaponStat>> extraWeaponStatList;
  BigDouble currentAttackCoolTime;
  engine::Ref<RealDistanceChecker> realDistanceChecker;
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
  bool HasExtra(std::string_view functionName);
  const DataTable_Weapon* deadboltWeaponData();

  AttackType GetAttackType() const { return attackType; }
  void UpdateAttackCoolTime(float deltaTime);
  bool IsAttackAvailable() const { return currentAttackCoolTime <= BigDouble::Zero; }
  bool Attack(BaseCharacterBehaviour* target) { return AttackWeapon(target); }
  void Attack_Projectile(BaseCharacterBehaviour* target, float angle, bool isAdditional);
  // A projectile of a template address from the pool, at a place; filled with onHit and the
  // Enemy side. Null (with the error logged) when the template is missing.
  ProjectileBase* CreateProjectileAt(const std::string& resourcePath, engine::Vector3 position,
                                     engine::Quaternion rotation);

  void OnHitAction(BaseCharacterBehaviour& target, AttackBase& attack) override;
  void OnTargetDead(BaseCharacterBehaviour& target, AttackBase& attack) override {
    OnTargetDeadWeapon(target, attack);
  }

  void OnStart() override { OnWeaponStart(); }
  void OnUpdate(float deltaTime) override { OnWeaponUpdate(deltaTime); }
  virtual void OnWeaponStart() {}
  virtual void OnWeaponUpdate(float /*deltaTime*/) {}
  virtual bool OnAttack(BaseCharacterBehaviour* /*target*/) { return true; }

 protected:
  bool AttackWeapon(BaseCharacterBehaviour* target);
  void OnTargetDeadWeapon(BaseCharacterBehaviour& target, AttackBase& attack);

 private:
  std::vector<std::pair<std::string, std::shared_ptr<Function_WeaponBase>>> functions_;
  std::vector<std::pair<std::string, bool>> _extraDictionary;
  const DataTable_Weapon* _deadboltWeaponData = nullptr;
  std::vector<engine::Ref<engine::Collider2D>> _deadboltColliderBuffer;
  std::vector<std::pair<float, engine::Collider2D*>> deadboltOrder_;
  std::vector<float> launchAngles_;
  std::string projectilePath_;
  std::string projectileAdditionalPath_;
};
