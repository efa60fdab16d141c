// The two formulas every attack goes through, as tables of cases.
#include <gtest/gtest.h>

#include "engine/core/ObjectCalls.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/Function/ModuleFunction/Function_Module_BypassUnit.h"
#include "game/Function/ModuleFunction/Function_Module_Common.h"
#include "game/Function/ModuleFunction/Function_Module_Sniper.h"
#include "game/Function/ModuleFunction/Function_Module_SoftcalcUnit.h"
#include "tests/weapon/WeaponFixture.h"

using namespace weapontest;

namespace {

// Runs damage and attack speed through WeaponStat with one player, one enemy and weapon row 10,
// whose ordinary damage is 10 and fixed damage 4. A test fills the base sheet, may equip modules
// or set the player's sheet, and then calls a formula. GetFinalDamage returns ordinary damage,
// fixed damage and a critical flag for each, in that order. The formulas rebuild the stat's total
// themselves once a frame; changes made after that are followed by RefreshTotalStat where they
// must reach the total.
struct FormulaTest : WeaponTest {
  PlayerCharacterBehaviour* player = nullptr;
  EnemyCharacterBehaviour* enemy = nullptr;

  FormulaTest() {
    UseTables();
    // Cleared before the player component is added, so the setting is already in force when that
    // component starts up.
    PlayerCharacterBehaviour::buildStatLayersOnAwake = false;
    player = &engine::AddComponentTo<PlayerCharacterBehaviour>(engine::CreateObject("Player"));
    enemy = &engine::AddComponentTo<EnemyCharacterBehaviour>(engine::CreateObject("Enemy"));
  }
  // The projectile weapon's stat with damage and fixed-damage rates 1 in its base layer.
  std::shared_ptr<WeaponStat> Stat(std::initializer_list<std::pair<int, double>> extra = {}) {
    auto stat = WeaponStat::FromDataTable(tables.Weapon(10));
    StatBase base = Sheet({{310, 1.0}, {340, 1.0}, {380, 1.0}});
    // Setting an id again replaces its value, so a test can override the rates of 1 given above.
    for (const auto& [id, v] : extra) base.SetStat(id, BaseValue(v));
    stat->SetStatBase(&base);
    stat->RefreshTotalStat();
    return stat;
  }
};

double D(const BigDouble& v) { return v.ToDouble(); }

}  // namespace

// Ordinary damage is the row's 10 plus stats 290 and 300, times rate 310, less defense *
// correction * (1 - ignore). With defense 4 and ignore 1.5 that is 10 - 4 * (-0.5) = 12. The fixed
// part takes stats 320 and 330 and rate 340 but no defense: (4 + 1 + 1) * 0.5 = 3. Each part stops
// at 0 on its own.
TEST_F(FormulaTest, DamageFollowsDefenseIgnoreAndFixedParts) {
  struct Case {
    const char* name;
    double defense, defCorrect;
    std::vector<std::pair<int, double>> stats;
    double damage, fixDamage;
  } cases[] = {
      {"plain hit", 0, 1, {}, 10, 4},
      {"defense lowers the ordinary part only", 4, 1, {}, 6, 4},
      {"defense correction multiplies", 2, 2, {}, 6, 4},
      {"defense above damage leaves the fixed part whole", 15, 1, {}, 0, 4},
      {"defense ignore 1 ignores it", 4, 1, {{350, 1.0}}, 10, 4},
      {"defense ignore 1.5 adds half of it", 4, 1, {{350, 1.5}}, 12, 4},
      {"damage stats add to the row", 0, 1, {{290, 2.0}, {300, 3.0}}, 15, 4},
      {"rate multiplies", 0, 1, {{310, 2.0}}, 20, 4},
      {"negative rate gives nothing", 0, 1, {{310, -1.0}}, 0, 4},
      {"fixed stats and rate", 0, 1, {{320, 1.0}, {330, 1.0}, {340, 0.5}}, 10, 3},
      {"a negative modifier never heals", 0, 1, {{270, -3.0}, {280, -3.0}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy->enemyStat.Def = BigDouble(c.defense);
    enemy->enemyStat.defCorrect = static_cast<float>(c.defCorrect);
    std::vector<std::pair<int, double>> stats = {{310, 1.0}, {340, 1.0}};
    // Appended after the two default rates so that a case's own rate wins: 310 at 2 gives 20,
    // where adding it to the default would give 30.
    for (const auto& s : c.stats) stats.push_back(s);
    auto stat = WeaponStat::FromDataTable(tables.Weapon(10));
    StatBase base;
    for (const auto& [id, v] : stats) base.SetStat(id, BaseValue(v));
    stat->SetStatBase(&base);
    stat->RefreshTotalStat();
    const auto [damage, fix, crit, critFix] = stat->GetFinalDamage(player, enemy, {});
    EXPECT_DOUBLE_EQ(D(damage), c.damage);
    EXPECT_DOUBLE_EQ(D(fix), c.fixDamage);
  }
}

// Defense is subtracted for an enemy defender, 10 - 4 = 6, while a null or player defender leaves
// 10. Later tests pass a null defender to keep defense out of their numbers. Without a player as
// attacker both parts are 0.
TEST_F(FormulaTest, DefenderAndAttackerKinds) {
  enemy->enemyStat.Def = BigDouble(4);
  enemy->enemyStat.defCorrect = 1;
  auto stat = Stat();
  auto& other = engine::AddComponentTo<EnemyCharacterBehaviour>(engine::CreateObject("Other"));
  struct Case {
    const char* name;
    const BaseCharacterBehaviour* attacker;
    const BaseCharacterBehaviour* defender;
    double damage, fixDamage;
  } cases[] = {
      {"player on enemy", player, enemy, 6, 4},
      {"no defender is never reduced", player, nullptr, 10, 4},
      {"a player defender is never reduced", player, player, 10, 4},
      {"an enemy attacker deals nothing", &other, enemy, 0, 0},
      {"no attacker deals nothing", nullptr, enemy, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [damage, fix, crit, critFix] = stat->GetFinalDamage(c.attacker, c.defender, {});
    EXPECT_DOUBLE_EQ(D(damage), c.damage);
    EXPECT_DOUBLE_EQ(D(fix), c.fixDamage);
  }
}

// The first value of the pair joins the ordinary rate, 10 * (1 + 0.5) = 15, and the second joins
// the fixed rate.
TEST_F(FormulaTest, OnceApplyAddsToBothRates) {
  auto stat = Stat();
  const auto [damage, fix, crit, critFix] =
      stat->GetFinalDamage(player, enemy, {BigDouble(0.5), BigDouble(-2.0)});
  EXPECT_DOUBLE_EQ(D(damage), 15);
  EXPECT_DOUBLE_EQ(D(fix), 0);  // rate 1 - 2 floors at 0
}

TEST_F(FormulaTest, CriticalRollsAreSeparateDrawsAgainstThePlayersSheet) {
  auto stat = Stat();
  struct Case {
    double chance;
    float r1, r2;
    bool crit, critFix;
  } cases[] = {
      {0.5, 0.2f, 0.8f, true, false},  {0.5, 0.8f, 0.2f, false, true},  {0.5, 0.1f, 0.1f, true, true},
      {0.5, 0.9f, 0.9f, false, false}, {0.0, 0.0f, 0.0f, false, false}, {1.5, 1.0f, 1.0f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chance);
    // Chance and multiplier are each split over two stats to show that they are summed: 1.5 + 0.5
    // doubles 10 to 20 and 4 to 8.
    SetPlayerSheet({{390, c.chance * 0.5}, {400, c.chance * 0.5}, {410, 1.5}, {420, 0.5}});
    Draws() = {c.r1, c.r2};
    const auto [damage, fix, crit, critFix] = stat->GetFinalDamage(player, enemy, {});
    EXPECT_EQ(crit, c.crit);
    EXPECT_EQ(critFix, c.critFix);
    EXPECT_DOUBLE_EQ(D(damage), c.crit ? 20 : 10);
    EXPECT_DOUBLE_EQ(D(fix), c.critFix ? 8 : 4);
  }
  // Both flags are drawn even when the attacker deals nothing.
  SetPlayerSheet({{390, 1.0}, {410, 2.0}});
  Draws() = {0.0f, 0.0f};
  // The flags come out true without an attacker because the chance is taken from the player's
  // sheet, not from the attacker passed in.
  const auto [damage, fix, crit, critFix] = stat->GetFinalDamage(nullptr, enemy, {});
  EXPECT_TRUE(crit && critFix);
  EXPECT_DOUBLE_EQ(D(damage), 0);
  // A negative critical multiplier never heals.
  SetPlayerSheet({{390, 1.0}, {410, -2.0}});
  Draws() = {0.0f, 0.0f};
  const auto [negDamage, negFix, c1, c2] = stat->GetFinalDamage(player, enemy, {});
  EXPECT_DOUBLE_EQ(D(negDamage), 0);
  EXPECT_DOUBLE_EQ(D(negFix), 0);
}

// Speed is the row's value plus stats 360 and 370, raised to at least 0.01, then multiplied by
// rate 380 and by the row's modifier plus stat 260. The floor comes before the rate, so a speed of
// 0 at rate 2 gives 0.02. A negative rate or modifier brings the result to 0, below that floor:
// callers dividing by the speed have to allow for it.
TEST_F(FormulaTest, AttackSpeedBoundaries) {
  struct Case {
    const char* name;
    double rowSpeed;
    std::vector<std::pair<int, double>> stats;
    double expected;
  } cases[] = {
      {"row speed times rate", 1.6, {{380, 1.0}}, 1.6},
      {"base and add stats", 1.6, {{360, 0.4}, {370, 1.0}, {380, 1.5}}, 4.5},
      {"no speed at all floors at 0.01", 0.0, {{380, 2.0}}, 0.02},
      {"negative total floors at 0.01", 0.5, {{360, -3.0}, {380, 1.0}}, 0.01},
      {"negative rate gives 0", 1.6, {{380, -1.0}}, 0.0},
      {"negative total modifier gives 0", 1.6, {{380, 1.0}, {260, -2.0}}, 0.0},
      {"modifier stat adds to the row's", 1.0, {{380, 1.0}, {260, 1.0}}, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row is changed before the tables are put in use and before the stat is made from it, so
    // both start from this case's speed.
    tables.Weapon(10).atk_speed = c.rowSpeed;
    UseTables();
    auto stat = WeaponStat::FromDataTable(tables.Weapon(10));
    StatBase base;
    for (const auto& [id, v] : c.stats) base.SetStat(id, BaseValue(v));
    stat->SetStatBase(&base);
    // No refresh is needed first, as the formula rebuilds the total itself. The tolerance absorbs
    // rounding in sums such as 1.6 + 0.4 + 1.
    EXPECT_NEAR(D(stat->GetFinalAttackSpeed()), c.expected, 1e-12);
  }
}

TEST_F(FormulaTest, AnExtraReadsItsNumbersFromTheBaseRowAndItsNamesFromItsOwn) {
  tables.Weapon(50).stat_ID_01 = 290;
  tables.Weapon(50).stat_v_01 = 1.0;
  tables.Weapon(10).stat_ID_01 = 290;
  tables.Weapon(10).stat_v_01 = 2.0;
  tables.Weapon(10).atk_speed = 2.0;
  UseTables();
  // The first row gives the extra its id, function name and resource path; the second gives the
  // damage and speed numbers. Swapping them would still build a stat, but with the wrong identity.
  auto stat = WeaponStat::FromDataTable(tables.Weapon(50), tables.Weapon(10));
  EXPECT_TRUE(stat->isExtra);
  EXPECT_EQ(stat->ID(), 50);
  EXPECT_EQ(stat->Function(), "Extra_Deadbolt");
  EXPECT_EQ(stat->ResourcePath(), "Assets/Content/Prefabs/Weapon/Weapon_Deadbolt");
  EXPECT_EQ(stat->weaponData().ID, 10);
  // A stat both rows name holds their sum.
  EXPECT_DOUBLE_EQ(D(stat->AdditionalStats().stat_common_damage_base.Value()), 3.0);
  StatBase base = Sheet({{310, 1.0}, {340, 1.0}, {380, 1.0}});
  stat->SetStatBase(&base);
  const auto [damage, fix, crit, critFix] = stat->GetFinalDamage(player, nullptr, {});
  EXPECT_DOUBLE_EQ(D(damage), 13.0);  // row 10's 10 + 3
  EXPECT_DOUBLE_EQ(D(stat->GetFinalAttackSpeed()), 2.0);
}

TEST_F(FormulaTest, ModulesAddStatsAndDamageShares) {
  tables.AddModule(1, 1, "Common", 0, 0, 0, {{290, 5.0}});
  tables.AddModule(2, 1, "BypassUnit", 0.5, 0, 0);
  tables.AddModule(3, 1, "SoftcalcUnit", 0.25, 0, 0);
  tables.AddModule(4, 1, "Sniper", 10, 0.5, 0);
  UseTables();
  // InitModuleStat picks the module's row by group and level, so the rows have to be added and in
  // use before this is called.
  auto make = [](auto module, int group) {
    module->InitModuleStat(group, 1);
    return module;
  };
  auto stat = Stat();
  auto common = make(std::make_shared<Function_Module_Common>(), 1);
  stat->EquipModule(common);
  stat->RefreshTotalStat();
  auto [d1, f1, c1, cf1] = stat->GetFinalDamage(player, nullptr, {});
  EXPECT_DOUBLE_EQ(D(d1), 15);  // the module's stat, whatever its behaviour

  // SoftcalcUnit adds a quarter of the fixed part to the ordinary one, 15 + 1 = 16, and BypassUnit
  // adds half of the ordinary part to the fixed one, 4 + 7.5 = 11.5. Feeding one result into the
  // other would make the ordinary part 17.875, so neither may see the other's addition.
  stat->EquipModule(make(std::make_shared<Function_Module_BypassUnit>(), 2));
  stat->EquipModule(make(std::make_shared<Function_Module_SoftcalcUnit>(), 3));
  stat->RefreshTotalStat();
  auto [d2, f2, c2, cf2] = stat->GetFinalDamage(player, nullptr, {});
  EXPECT_DOUBLE_EQ(D(d2), 15 + 4 * 0.25);  // each sees the unchanged parts
  EXPECT_DOUBLE_EQ(D(f2), 4 + 15 * 0.5);

  EXPECT_TRUE(stat->UnequipModule(common.get()));
  // The module went with the first call, so a second removal has nothing to find and reports
  // false.
  EXPECT_FALSE(stat->UnequipModule(common.get()));
  Function_Module_Common stranger;
  stranger.functionName = "NeverEquipped";
  EXPECT_FALSE(stat->UnequipModule(&stranger));
  EXPECT_EQ(stat->GetModule("NoSuchName"), nullptr);
  EXPECT_NE(stat->GetModule<Function_Module_BypassUnit>(), nullptr);
}

TEST_F(FormulaTest, OnlyAModuleOfItsNamesClassActsAndOnlyWhileEquipped) {
  tables.AddModule(2, 1, "BypassUnit", 0.5, 0, 0);
  UseTables();
  auto stat = Stat();
  // A plain module under the BypassUnit name adds its stats but not the BypassUnit share.
  auto impostor = std::make_shared<Function_Module_Common>();
  // Initialising from group 2 gives this plain module the BypassUnit name, so name and class
  // disagree. The share needs both to match.
  impostor->InitModuleStat(2, 1);
  stat->EquipModule(impostor);
  stat->RefreshTotalStat();
  EXPECT_DOUBLE_EQ(D(std::get<1>(stat->GetFinalDamage(player, nullptr, {}))), 4);
  auto bypass = std::make_shared<Function_Module_BypassUnit>();
  bypass->InitModuleStat(2, 1);
  stat->EquipModule(bypass);
  stat->EquipModule(bypass);  // twice equipped, twice counted
  // The new share counts without a RefreshTotalStat, unlike a module's stats, which the tests
  // refresh for.
  EXPECT_DOUBLE_EQ(D(std::get<1>(stat->GetFinalDamage(player, nullptr, {}))), 4 + 2 * 10 * 0.5);
  // Takes out one of the two entries, not every entry for this module: the fixed part drops from
  // 14 to 9.
  EXPECT_TRUE(stat->UnequipModule(bypass.get()));
  EXPECT_DOUBLE_EQ(D(std::get<1>(stat->GetFinalDamage(player, nullptr, {}))), 4 + 10 * 0.5);
  stat->ClearModules();
  EXPECT_DOUBLE_EQ(D(std::get<1>(stat->GetFinalDamage(player, nullptr, {}))), 4);
}

// The share grows in a straight line up to the module's first value and then stays at its second:
// at distance 4 of 10 it is 0.4 * 0.5 = 0.2, and at 12 it is still 0.5. Level 2 has a full
// distance of 0, which must give the whole share at once and not divide by zero.
TEST_F(FormulaTest, SniperShareGrowsWithDistance) {
  tables.AddModule(4, 1, "Sniper", 10, 0.5, 0);
  tables.AddModule(4, 2, "Sniper", 0, 0.5, 0);
  UseTables();
  struct Case {
    int level;
    float distance;
    double added;
  } cases[] = {{1, 4, 0.2 * 10}, {1, 12, 0.5 * 10}, {1, 10, 0.5 * 10}, {1, 0, 0}, {2, 0, 0.5 * 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    Function_Module_Sniper sniper;
    sniper.InitModuleStat(4, c.level);
    // The player is not moved, so the enemy's x is the distance between them.
    enemy->transform().SetPosition({c.distance, 0, 0});
    BigDouble added;
    sniper.ApplyFunction_Optional_01(player, enemy, added, BigDouble(10.0));
    EXPECT_NEAR(D(added), c.added, 1e-6);
  }
  Function_Module_Sniper sniper;
  sniper.InitModuleStat(4, 1);
  enemy->isDead = true;
  BigDouble added;
  sniper.ApplyFunction_Optional_01(player, enemy, added, BigDouble(10.0));
  EXPECT_DOUBLE_EQ(D(added), 0);
}

TEST_F(FormulaTest, TotalIsRebuiltOncePerFrameByTheFormulas) {
  auto stat = Stat();
  // Stat() has already rebuilt the total in the current frame. Stepping on gives the formulas a
  // frame in which a rebuild is due, and the count is read after that.
  engine.Frame();
  const auto before = stat->refreshCount;
  stat->GetFinalDamage(player, enemy, {});
  stat->GetFinalAttackSpeed();
  // The damage call rebuilds and the speed call reuses its total, so two formulas cost one
  // rebuild.
  EXPECT_EQ(stat->refreshCount, before + 1);
  stat->RefreshTotalStat();  // an explicit refresh always rebuilds
  EXPECT_EQ(stat->refreshCount, before + 2);
  engine.Frame();
  stat->GetFinalDamage(player, enemy, {});
  EXPECT_EQ(stat->refreshCount, before + 3);
}
