// The weapon side of one projectile hit, without the flight and the physics that find it:
// the final damage (module formulas, critical roll), the damage applied (with the Impact
// check) and the weapon's hit action (hit effect, poison check). The projectile weapon carries
// the deadbolt and poison extras and six modules, three of them read by the damage formula;
// the enemy never dies, so every iteration is the same hit.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Format/RecordCodec.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/Function/CombatAssets.h"
#include "game/Function/CombatTables.h"
#include "game/Function/ModuleFunction/ModuleFunctionFactory.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/Stat/StatId.h"
#include "game/Weapon/AttackType/ProjectileBase.h"
#include "game/Weapon/Weapon_Projectile.h"

namespace {
std::unique_ptr<DataTableLoader> HitTables() {
  std::vector<DataTable_Stat> stat;
  for (const StatIdInfo& info : kStatIdList) {
    DataTable_Stat row;
    row.ID = info.id;
    stat.push_back(row);
  }
  std::vector<DataTable_Weapon> rows;
  const struct {
    int id;
    AttackType type;
    const char* function;
  } kRows[] = {{10, AttackType::Projectile, "Weapon_projectile"},
               {30, AttackType::Corrosion, "Weapon_corrosion"},
               {50, AttackType::Projectile, "Extra_Deadbolt"},
               {70, AttackType::Corrosion, "Extra_Poison"}};
  for (const auto& r : kRows) {
    DataTable_Weapon w;
    w.ID = r.id;
    w.Release = 1;
    w.attack_type = r.type;
    w.function = r.function;
    w.modifier_dmg = w.modifier_fixdmg = w.modifier_atkspd = 1.0;
    w.dmg_base = 10.0;
    w.atk_speed = 1.0;
    w.distance = 7.0;
    rows.push_back(w);
  }
  auto files = std::make_shared<std::map<std::string, std::vector<std::uint8_t>>>();
  (*files)["stat.bytes"] = EncodeRecord(stat);
  (*files)["weapon.bytes"] = EncodeRecord(rows);
  return std::make_unique<DataTableLoader>(
      [files](std::string_view a) -> std::optional<std::vector<std::uint8_t>> {
        auto it = files->find(std::string(a.substr(a.rfind('/') + 1)));
        if (it == files->end()) return std::nullopt;
        return it->second;
      });
}

void BM_OneHit(benchmark::State& state) {
  engine::Engine e;
  engine::Log::SetConsoleEnabled(false);
  const std::unique_ptr<DataTableLoader> tables = HitTables();
  SetCombatTables(tables.get());
  ResetCombatTemplates();
  engine::AddComponentTo<IngameManager>(engine::CreateObject("Ingame"));
  engine::AddComponentTo<StatisticsManager>(engine::CreateObject("Statistics"));
  auto& player = engine::AddComponentTo<PlayerCharacterBehaviour>(engine::CreateObject("Player"));
  auto& enemy = engine::AddComponentTo<EnemyCharacterBehaviour>(engine::CreateObject("Enemy"));
  enemy.maxHealth = enemy.currentHealth = 1e300;

  auto& weapon = engine::AddComponentTo<Weapon_Projectile>(engine::CreateObject("Weapon"));
  weapon.SetOwner(&player);
  weapon.AddExtraWeaponData(50);
  weapon.AddExtraWeaponData(70);
  weapon.SetWeaponData(10);
  StatBase base;
  base.SetStat(310, StatValue(BigDouble(1.0), false));
  weapon.SetStatBase(&base);
  // Equipped without their rows (all values zero): the lookups are what is measured.
  for (const char* name : {"Common", "Overdrive", "Stalker", "BypassUnit", "SoftcalcUnit", "Sniper"}) {
    std::shared_ptr<Function_ModuleBase> m = CreateModuleFunction(name);
    m->functionName = name;
    weapon.weaponStat->EquipModule(m);
  }
  weapon.RefreshTotalStat();

  auto& shot = engine::AddComponentTo<ProjectileBase>(engine::CreateObject("Shot"));
  shot.SetOwner(&player);
  shot.SetFunctionData(weapon.GetFunctionData("Weapon_projectile"));
  WeaponStat& stat = *weapon.weaponStat;
  e.Frame(0.02f);

  for (auto _ : state) {
    const auto [damage, fixDamage, crit, critFixed] = stat.GetFinalDamage(&player, &enemy, {});
    shot.ApplyDamageToTarget(enemy, damage.ToFloat(), fixDamage.ToFloat());
    weapon.OnHitAction(enemy, shot);
    benchmark::DoNotOptimize(crit);
  }
  SetCombatTables(nullptr);
}
BENCHMARK(BM_OneHit)->Unit(benchmark::kNanosecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace
