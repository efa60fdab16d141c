/*
 * Gives weapon tests a running engine and a set of data tables built in memory, with critical
 * rolls they can script. Rows start in Tables, where a test may edit or add to them; UseTables
 * then encodes them into a loader and installs it for the combat code, so later edits need another
 * call. The table pointer, the random source and the player sheet are shared by the whole process,
 * which is why the fixture sets or clears them around each test.
 */
#pragma once
// Small tables for the fighting code (every stat id, the eight weapon rows, a few modules)
// served from memory, and a running engine so frames, clocks and physics exist.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Format/RecordCodec.h"
#include "game/DataTable/Rows/DataTable_Global.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/Function/CombatAssets.h"
#include "game/Function/CombatTables.h"
#include "game/Stat/PlayerStat.h"
#include "game/Stat/StatId.h"
#include "game/Weapon/WeaponStat.h"
#include "tests/support/MemoryTables.h"

namespace weapontest {

struct Tables {
  std::vector<DataTable_Stat> stat;
  std::vector<DataTable_Weapon> weapon;
  std::vector<DataTable_Module> module;
  std::vector<DataTable_Global> global;

  // Ids up to 40 become base weapons with damage, attack speed and knockback. The others keep
  // zeros there, so they bring no strength of their own.
  Tables() : stat(EveryStatRow()) {
    const struct {
      int id;
      AttackType type;
      const char* function;
      const char* path;
    } rows[] = {
        {10, AttackType::Projectile, "Weapon_projectile", "Assets/Content/Prefabs/Weapon/Weapon_Projectile"},
        {20, AttackType::Explosion, "Weapon_explosion", "Assets/Content/Prefabs/Weapon/Weapon_Explosion"},
        {30, AttackType::Corrosion, "Weapon_corrosion", "Assets/Content/Prefabs/Weapon/Weapon_Corrosion"},
        {40, AttackType::Electric, "Weapon_electric", "Assets/Content/Prefabs/Weapon/Weapon_Electric"},
        {50, AttackType::Projectile, "Extra_Deadbolt", "Assets/Content/Prefabs/Weapon/Weapon_Deadbolt"},
        {60, AttackType::Explosion, "Extra_Grenade", "Assets/Content/Prefabs/Weapon/Weapon_Grenade"},
        {70, AttackType::Corrosion, "Extra_Poison", "Assets/Content/Prefabs/Weapon/Weapon_Poison"},
        {80, AttackType::Electric, "Extra_Static", "Assets/Content/Prefabs/Weapon/Weapon_Static"}};
    for (const auto& r : rows) {
      DataTable_Weapon w;
      w.ID = r.id;
      w.Release = 1;
      w.attack_type = r.type;
      w.function = r.function;
      w.resource_path = r.path;
      w.beshotVFX_path = "Assets/Content/Effect/VFX_Hit_Projectile";
      const bool base = r.id <= 40;
      w.modifier_atkspd = base ? 1.0 : 0.0;
      w.modifier_dmg = base ? 1.0 : 0.0;
      w.modifier_fixdmg = base ? 1.0 : 0.0;
      // Row 10 thus deals 10 + 4 fixed = 14 per plain hit, the number that scene tests divide lost
      // health by. Changing either value shifts those expectations.
      w.dmg_base = base ? 10.0 : 0.0;
      w.dmg_fixed = base ? 4.0 : 0.0;
      w.atk_speed = base ? 1.6 : 0.0;
      w.distance = 7.0;
      w.knockback = base ? 0.5 : 0.0;
      weapon.push_back(w);
    }
    DataTable_Global g;
    g.ID = 1;
    g.Knockback_Duration = 0.2f;
    global.push_back(g);
  }

  // Returns the stored row itself, so a test can change it in place before UseTables. An unknown
  // id throws instead of handing back an empty row.
  DataTable_Weapon& Weapon(int id) {
    for (auto& w : weapon)
      if (w.ID == id) return w;
    throw std::out_of_range("weapon");
  }
  // A module row: (group, id, function, three free values, up to three (stat id, value)).
  void AddModule(int group, int id, const std::string& function, double o1, double o2, double o3,
                 std::vector<std::pair<int, double>> stats = {}) {
    // The row is appended without a check for an existing group and id pair, so callers must pick
    // unused ones.
    DataTable_Module m;
    m.GroupID = group;
    m.ID = id;
    m.function = function;
    m.optional_v_01 = o1;
    m.optional_v_02 = o2;
    m.optional_v_03 = o3;
    SetStatPairs(m, std::move(stats));
    module.push_back(m);
  }

  std::unique_ptr<DataTableLoader> Loader() const {
    // Encoding takes a snapshot: rows changed afterwards do not reach a loader that already
    // exists.
    return MemoryTableLoader({{"stat.bytes", EncodeRecord(stat)},
                              {"weapon.bytes", EncodeRecord(weapon)},
                              {"module.bytes", EncodeRecord(module)},
                              {"global.bytes", EncodeRecord(global)}});
  }
};

// A base-layer value: its floor far below, so negative values stay negative in the sums.
inline StatValue BaseValue(double v) { return StatValue(BigDouble(-1e9), BigDouble(v), false, true); }
// A sheet with the given (stat id, value) pairs.
inline StatBase Sheet(std::initializer_list<std::pair<int, double>> stats) {
  StatBase s;
  for (const auto& [id, v] : stats) s.SetStat(id, BaseValue(v));
  return s;
}

// The uniform draws the critical rolls take, in order.
inline std::vector<float>& Draws() {
  // One queue per process, so values left over from one test would reach the next if the fixture
  // did not clear it.
  static std::vector<float> draws;
  return draws;
}
// Takes from the front and falls back to 0.5 once empty: with 0.1 and 0.9 queued, the calls return
// 0.1, 0.9, 0.5, 0.5.
inline float NextDraw() {
  auto& d = Draws();
  if (d.empty()) return 0.5f;
  const float v = d.front();
  d.erase(d.begin());
  return v;
}

struct WeaponTest : ::testing::Test {
  engine::Engine engine;
  Tables tables;
  std::unique_ptr<DataTableLoader> loader;

  // No tables are installed yet; a test or derived fixture calls UseTables once its rows are
  // ready.
  WeaponTest() {
    WeaponStat::randomValue = &NextDraw;
    Draws().clear();
    ResetCombatTemplates();
    Singleton<PlayerStat>::instance()->PlayerCharacterStat = std::make_shared<StatBase>();
  }
  ~WeaponTest() override {
    // Runs before the members are destroyed, so the combat code has let go of the loader by the
    // time it is freed.
    SetCombatTables(nullptr);
    WeaponStat::randomValue = &engine::Random::Value;
    Singleton<PlayerStat>::instance()->PlayerCharacterStat = std::make_shared<StatBase>();
  }
  // Call after changing `tables`.
  void UseTables() {
    // The assignment frees the loader of an earlier call, so the new pointer must be installed
    // before another row is looked up. The fixture keeps ownership and passes on only a raw
    // pointer.
    loader = tables.Loader();
    SetCombatTables(loader.get());
  }
  void SetPlayerSheet(std::initializer_list<std::pair<int, double>> stats) {
    // Replaces the whole sheet instead of merging, so stats from an earlier call are gone.
    Singleton<PlayerStat>::instance()->PlayerCharacterStat = std::make_shared<StatBase>(Sheet(stats));
  }
};

}  // namespace weapontest
