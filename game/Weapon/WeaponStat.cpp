/*
 * Adds a weapon's stat sheets and module stats into TotalStat and works out attack speed and
 * damage from it. The two final getters first call PrepareTotalStat, which can reuse a total
 * already built in the same frame, and then combine it with the weapon's data row. Equipping or
 * removing a module changes only the module lists, so the total follows at the next refresh.
 * Damage also draws on the player's critical stats and on three module types that act on the hit
 * itself.
 */
#include "game/Weapon/WeaponStat.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/Function/CombatTables.h"
#include "game/Function/ModuleFunction/Function_Module_BypassUnit.h"
#include "game/Function/ModuleFunction/Function_Module_Sniper.h"
#include "game/Function/ModuleFunction/Function_Module_SoftcalcUnit.h"
#include "game/Stat/PlayerStat.h"

// GetFinalDamage takes both of its critical draws through this pointer, so replacing it fixes the
// outcome of a hit.
WeaponStat::RandomValueFn WeaponStat::randomValue = &engine::Random::Value;

namespace {
// The text getters return references, so their fallback has to outlive the call.
const std::string kEmpty;

// Walks the six stat slots in order and skips those with an id of zero or less before looking up
// the stat row, which decides whether the value counts as a percentage.
template <class Op>
void ForEachPair(const DataTable_Weapon& row, Op op) {
  const std::pair<std::int32_t, const BigDouble*> pairs[] = {
      {row.stat_ID_01, &row.stat_v_01}, {row.stat_ID_02, &row.stat_v_02}, {row.stat_ID_03, &row.stat_v_03},
      {row.stat_ID_04, &row.stat_v_04}, {row.stat_ID_05, &row.stat_v_05}, {row.stat_ID_06, &row.stat_v_06}};
  for (const auto& [statId, value] : pairs)
    if (statId > 0) op(statId, StatValue(*value, CombatTables().Stat().at(statId)->isPercent));
}

BigDouble Eff(const StatValue& v) { return v.Value(); }

std::int32_t FrameNumber() { return static_cast<std::int32_t>(engine::Time::frameCount()); }
}  // namespace

std::shared_ptr<WeaponStat> WeaponStat::FromDataTable(const DataTable_Weapon& weaponData) {
  StatBase sheet;
  ForEachPair(weaponData, [&](std::int32_t statId, const StatValue& v) { sheet.SetStat(statId, v); });
  return std::make_shared<WeaponStat>(weaponData.ID, &sheet);
}

// The main row's pairs are set first and the extra row's are then added to them. The local sheet
// may end with this call because the constructor clones it.
std::shared_ptr<WeaponStat> WeaponStat::FromDataTable(const DataTable_Weapon& weaponData,
                                                      const DataTable_Weapon& weaponDataExtra) {
  StatBase sheet;
  ForEachPair(weaponData, [&](std::int32_t statId, const StatValue& v) { sheet.SetStat(statId, v); });
  ForEachPair(weaponDataExtra, [&](std::int32_t statId, const StatValue& v) { sheet.AddStat(statId, v); });
  return std::make_shared<WeaponStat>(weaponData.ID, weaponDataExtra.ID, &sheet, true);
}

WeaponStat::WeaponStat(std::int32_t id_, const StatBase* additional)
    : id(id_), additionalStats(additional ? additional->Clone() : StatBase()) {
  weaponData_Real = CombatTables().Weapon().at(id_);
}

// The id stays that of the main row; the extra row is kept beside it. A null sheet gives empty
// additional stats.
WeaponStat::WeaponStat(std::int32_t id_, std::int32_t extraId, const StatBase* additional, bool extra)
    : id(id_), additionalStats(additional ? additional->Clone() : StatBase()), isExtra(extra) {
  weaponData_Real = CombatTables().Weapon().at(id_);
  weaponData_Extra = CombatTables().Weapon().at(extraId);
}

// Files a module by name, which shares ownership and feeds the total, and by id as a bare pointer.
// One that fails IsModuleOfId still counts in the total but gets no id entry. Equipping the same
// object twice files it twice.
void WeaponStat::EquipModule(const ModulePtr& module) {
  if (!module) return;
  const std::optional<ModuleId> moduleId = FindModuleId(module->functionName);
  if (moduleId && IsModuleOfId(*module, *moduleId))
    modulesById_[static_cast<std::size_t>(*moduleId)].push_back(module.get());
  for (auto& [name, list] : equippedModules) {
    if (name == module->functionName) {
      list.push_back(module);
      return;
    }
  }
  equippedModules.emplace_back(module->functionName, ModuleList{module});
}

// Looks for this very object, not just its name, so a second module of the same name stays
// equipped. A null or unequipped module gives false.
bool WeaponStat::UnequipModule(const Function_ModuleBase* module) {
  if (!module) return false;
  for (auto& [name, list] : equippedModules) {
    if (name != module->functionName) continue;
    auto it = std::find_if(list.begin(), list.end(), [&](const ModulePtr& m) { return m.get() == module; });
    if (it == list.end()) return false;
    list.erase(it);
    if (const std::optional<ModuleId> moduleId = FindModuleId(module->functionName)) {
      auto& filed = modulesById_[static_cast<std::size_t>(*moduleId)];
      if (auto at = std::find(filed.begin(), filed.end(), module); at != filed.end()) filed.erase(at);
    }
    return true;
  }
  return false;
}

// A name whose last module was removed keeps its list, so a result that is not null can still be
// empty.
const WeaponStat::ModuleList* WeaponStat::GetModule(std::string_view functionName) const {
  for (const auto& [name, list] : equippedModules)
    if (name == functionName) return &list;
  return nullptr;
}

// This and the next two getters read the main row even when an extra row is present.
const std::string& WeaponStat::Function() const {
  return weaponData_Real->function ? *weaponData_Real->function : kEmpty;
}
const std::string& WeaponStat::ResourcePath() const {
  return weaponData_Real->resource_path ? *weaponData_Real->resource_path : kEmpty;
}
const std::string& WeaponStat::BeshotVFX_Path() const {
  return weaponData_Real->beshotVFX_path ? *weaponData_Real->beshotVFX_path : kEmpty;
}

// Starts from the base sheet each time, so repeated calls do not pile up. Modules are handed the
// sum before node and overclock stats join it; moving those earlier would change what a module
// sees.
void WeaponStat::RefreshTotalStat() {
  TotalStat = stat_base + additionalStats;
  for (const auto& [name, list] : equippedModules)
    for (const auto& m : list) m->AddBaseStatTo(TotalStat);
  TotalStat = TotalStat + node_stat + overclock_stat;
  ++refreshCount;
  // Stamping here makes a direct refresh count for the frame too. The separate flag tells a total
  // never built from one built in frame 0.
  if (TotalStatReuse::IsEnabled) {
    totalStatFrame = FrameNumber();
    hasTotalStatFrame = true;
  }
}

// With reuse on, a stat changed after the frame's first build shows up only in the next frame
// unless RefreshTotalStat is called directly. With reuse off, every call rebuilds.
void WeaponStat::PrepareTotalStat(bool /*isAttackSpeed*/) {
  if (TotalStatReuse::IsEnabled && hasTotalStatFrame && totalStatFrame == FrameNumber()) return;
  RefreshTotalStat();
}

// The 0.01 floor guards only the flat sum; a rate or modifier of zero or less still gives a speed
// of zero. For example, row 1 plus 0.5 base plus 0.5 add is 2, times rate 1.2 is 2.4, times
// modifier 1.5 is 3.6.
BigDouble WeaponStat::GetFinalAttackSpeed() {
  PrepareTotalStat(true);
  const DataTable_Weapon& row = weaponData();
  const BigDouble modifier = row.modifier_atkspd + Eff(TotalStat.modifier_atkspd);
  BigDouble speed = BigDouble::Max(BigDouble(0.01), row.atk_speed + Eff(TotalStat.stat_common_atkspeed_base) +
                                                        Eff(TotalStat.stat_common_atkspeed_add));
  speed = speed * BigDouble::Max(BigDouble::Zero, Eff(TotalStat.stat_common_atkspeed_rate));
  return speed * BigDouble::Max(BigDouble::Zero, modifier);
}

WeaponStat::FinalDamage WeaponStat::GetFinalDamage(const BaseCharacterBehaviour* attacker,
                                                   const BaseCharacterBehaviour* defender,
                                                   const WeaponStat_OnceApply& onceApply) {
  PrepareTotalStat();
  const DataTable_Weapon& row = weaponData();
  const StatBase& t = TotalStat;
  BigDouble base, rate, modifier, fixBase, fixRate, fixModifier, defIgnore;
  // The cast also fails for a null attacker, and the values below then keep their defaults.
  if (dynamic_cast<const PlayerCharacterBehaviour*>(attacker)) {
    base = row.dmg_base + Eff(t.stat_common_damage_base) + Eff(t.stat_common_damage_add);
    rate = Eff(t.stat_common_damage_rate);
    modifier = row.modifier_dmg + Eff(t.modifier_dmg);
    fixBase = row.dmg_fixed + Eff(t.stat_common_fixdamage_base) + Eff(t.stat_common_fixdamage_add);
    fixRate = Eff(t.stat_common_fixdamage_rate);
    fixModifier = row.modifier_fixdmg + Eff(t.modifier_fixdmg);
    defIgnore = Eff(t.stat_common_damage_defignore);
  }
  BigDouble defense;
  // Only enemies have defense here: 100 with a defIgnore of 0.3 leaves 70.
  if (const auto* enemy = dynamic_cast<const EnemyCharacterBehaviour*>(defender))
    defense = enemy->GetDefense() * (BigDouble(1.0) - defIgnore);

  // Defense comes off the flat base before the rate applies: base 120 less 70 is 50, times 1 plus
  // a one-time 0.5 is 75. Clamping each factor separately keeps two negatives from multiplying
  // into a positive hit. Fixed damage skips defense.
  const BigDouble damage = BigDouble::Max(BigDouble::Zero, base - defense) *
                           BigDouble::Max(BigDouble::Zero, rate + onceApply.rateDamage);
  const BigDouble fixDamage = BigDouble::Max(BigDouble::Zero, fixBase) *
                              BigDouble::Max(BigDouble::Zero, fixRate + onceApply.fixRateDamage);

  BigDouble moduleAddedDamage, moduleAddedFixDamage;
  // This module type turns normal damage into a fixed bonus, and the next does the reverse. Both
  // read the amounts from before any bonus, so neither feeds the other.
  ForEachModule<Function_Module_BypassUnit>([&](const Function_Module_BypassUnit& f) {
    f.ApplyFunction_Optional_01(moduleAddedFixDamage, damage);
  });
  ForEachModule<Function_Module_SoftcalcUnit>([&](const Function_Module_SoftcalcUnit& f) {
    f.ApplyFunction_Optional_01(moduleAddedDamage, fixDamage);
  });
  ForEachModule<Function_Module_Sniper>([&](const Function_Module_Sniper& f) {
    f.ApplyFunction_Optional_01(attacker, defender, moduleAddedDamage, damage);
  });

  // Bonuses join before the modifier, so it and a critical scale them as well: 75 plus 25, times
  // 1.2, is 120.
  BigDouble finalDamage = (damage + moduleAddedDamage) * modifier;
  BigDouble finalFixDamage = (fixDamage + moduleAddedFixDamage) * fixModifier;

  float chance = 0.0f;
  BigDouble multiplier;
  if (!playerStat_) playerStat_ = PlayerStat::instance();
  // Without a player sheet the chance stays 0 and no draw can fall below it.
  if (const StatSheet& sheet = playerStat_->PlayerCharacterStat) {
    chance = (sheet->stat_common_critrate_base + sheet->stat_common_critrate_add).Value().ToFloat();
    multiplier = Eff(sheet->stat_common_critdmg_base) + Eff(sheet->stat_common_critdmg_add);
  }
  // Both draws are made whatever the chance, so each call uses exactly two. The parts turn
  // critical independently: at chance 0.25, draws of 0.1 and 0.6 raise only the normal damage.
  const float r1 = randomValue();
  const float r2 = randomValue();
  const bool crit = r1 < chance;
  const bool critFixed = r2 < chance;
  if (crit) finalDamage = finalDamage * multiplier;
  if (critFixed) finalFixDamage = finalFixDamage * multiplier;
  // A negative modifier or critical multiplier must never turn a hit into healing.
  finalDamage = BigDouble::Max(BigDouble::Zero, finalDamage);
  finalFixDamage = BigDouble::Max(BigDouble::Zero, finalFixDamage);
  // The flags report the draws, so a hit can be marked critical with zero damage.
  return {finalDamage, finalFixDamage, crit, critFixed};
}
