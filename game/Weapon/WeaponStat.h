#pragma once
// The stat view of one weapon (or of an extra weapon paired with its kind's base row): the
// row, clones of the player's layers, the row's own stats, the equipped module functions
// and their sum TotalStat; plus the two formulas every attack goes through, final attack
// speed and final damage. Shared by its weapon, the weapon functions made for it and the
// attack objects that carry those.
//
//   auto stat = WeaponStat::FromDataTable(*tables.Weapon().at(10));
//   stat->EquipModule(module); stat->RefreshTotalStat();
//   auto [damage, fixDamage, crit, critFixed] = stat->GetFinalDamage(player, enemy, {});
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/Character/BaseCharacterBehaviour.h"
#include "game/DataTable/DataTableTypes.h"
#include "game/DataTable/Rows/DataTable_Weapon.h"
#include "game/Function/ModuleFunction/Function_ModuleBase.h"
#include "game/Function/ModuleFunction/ModuleId.h"
#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/Stat/StatBase.h"

class PlayerStat;

// One-off additions an attack makes to the two damage rates.
struct WeaponStat_OnceApply {
  BigDouble rateDamage;
  BigDouble fixRateDamage;
};

// Switch and marker of the once-per-frame reuse of TotalStat.
struct TotalStatReuse {
  static constexpr bool IsEnabled = true;
  static constexpr int REUSE_DEFAULT = -1;
};

// A stat id and a value; kept for tools, nothing in the game makes one.
class WeaponStatExtension {
 public:
  WeaponStatExtension(std::int32_t statID, const BigDouble& value) : statID_(statID), value_(value) {}
  std::int32_t StatID() const { return statID_; }
  const BigDouble& Value() const { return value_; }

 private:
  std::int32_t statID_;
  BigDouble value_;
};

class WeaponStat {
 public:
  using ModulePtr = std::shared_ptr<Function_ModuleBase>;
  using ModuleList = std::vector<ModulePtr>;
  // Function name -> modules, in first-equipped order of the names.
  using ModuleMap = std::vector<std::pair<std::string, ModuleList>>;
  using FinalDamage = std::tuple<BigDouble, BigDouble, bool, bool>;
  // The uniform [0, 1] draw of the critical rolls; tests replace it.
  using RandomValueFn = float (*)();
  static RandomValueFn randomValue;

  std::int32_t id = 0;
  ModuleMap equippedModules;
  StatBase stat_base;
  StatBase node_stat;
  StatBase overclock_stat;
  StatBase additionalStats;
  StatBase TotalStat;
  std::int32_t totalStatFrame = TotalStatReuse::REUSE_DEFAULT;
  bool hasTotalStatFrame = false;
  DataTableRow<DataTable_Weapon> weaponData_Real;
  DataTableRow<DataTable_Weapon> weaponData_Extra;
  bool isExtra = false;

  static std::shared_ptr<WeaponStat> FromDataTable(const DataTable_Weapon& weaponData);
  static std::shared_ptr<WeaponStat> FromDataTable(const DataTable_Weapon& weaponData,
                                                   const DataTable_Weapon& weaponDataExtra);
  WeaponStat(std::int32_t id, const StatBase* additionalStats);
  WeaponStat(std::int32_t id, std::int32_t extraId, const StatBase* additionalStats, bool isExtra);

  // The row the formulas read: the paired base row for an extra, else the own row.
  const DataTable_Weapon& weaponData() const { return isExtra ? *weaponData_Extra : *weaponData_Real; }

  void SetStatBase(const StatBase* statBase) { stat_base = statBase ? statBase->Clone() : StatBase(); }
  void SetNodeStat(const StatBase* nodeStat) { node_stat = nodeStat ? nodeStat->Clone() : StatBase(); }
  void SetOverclockStat(const StatBase* overclockStat) {
    overclock_stat = overclockStat ? overclockStat->Clone() : StatBase();
  }

  void EquipModule(const ModulePtr& module);
  // False when the module is not registered (also for a name no module was equipped under).
  bool UnequipModule(const Function_ModuleBase* module);
  void ClearModules() {
    equippedModules.clear();
    for (auto& list : modulesById_) list.clear();
  }
  // The list under a function name, or null (tools and tests; attacks use ForEachModule).
  const ModuleList* GetModule(std::string_view functionName) const;
  // Each equipped module of class T, in equip order: filed under its id when it was equipped,
  // so no name is compared and no cast tried here.
  template <class T, class Fn>
  void ForEachModule(Fn&& fn) const {
    for (Function_ModuleBase* m : modulesById_[static_cast<std::size_t>(ModuleIdOf<T>::value)])
      fn(*static_cast<T*>(m));
  }
  template <class T>
  bool HasModuleOf() const {
    return !modulesById_[static_cast<std::size_t>(ModuleIdOf<T>::value)].empty();
  }
  template <class T>
  bool HasModule() const {
    return GetModule<T>() != nullptr;
  }
  template <class T>
  T* GetModule() const {
    for (const auto& [name, list] : equippedModules)
      for (const auto& m : list)
        if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
  }
  const ModuleMap& EquippedModules() const { return equippedModules; }

  std::int32_t ID() const { return id; }
  bool IsReleased() const { return weaponData_Real->Release > 0; }
  ::AttackType AttackType() const { return weaponData_Real->attack_type; }
  TextEnum WeaponName() const { return weaponData_Real->name; }
  TextEnum Description() const { return weaponData_Real->description; }
  const std::string& Function() const;
  const std::string& ResourcePath() const;
  const std::string& BeshotVFX_Path() const;
  std::int32_t BeshotVFX_multiply() const { return weaponData_Real->beshotVFX_multiply; }
  const StatBase& AdditionalStats() const { return additionalStats; }

  void RefreshTotalStat();
  void PrepareTotalStat(bool isAttackSpeed = false);
  BigDouble GetFinalAttackSpeed();
  FinalDamage GetFinalDamage(const BaseCharacterBehaviour* attacker, const BaseCharacterBehaviour* defender,
                             const WeaponStat_OnceApply& onceApply);

  // Rebuilds of TotalStat so far (inspection for tests and benchmarks).
  std::int64_t refreshCount = 0;

 private:
  // The equipped modules of each id that are of its class; owned by equippedModules.
  std::array<std::vector<Function_ModuleBase*>, kModuleIdCount> modulesById_;
  // The player's stats, looked up on the first hit (the lookup takes a lock).
  const PlayerStat* playerStat_ = nullptr;
};
