// The typed parameters the weapon functions read from a weapon's total sheet.
#include <gtest/gtest.h>

#include "game/Function/WeaponFunction/Function_Weapon_CorrosionParams.h"
#include "game/Function/WeaponFunction/Function_Weapon_ElectricParams.h"
#include "game/Function/WeaponFunction/Function_Weapon_Extra_Deadbolt.h"
#include "game/Function/WeaponFunction/Function_Weapon_Extra_Grenade.h"
#include "game/Function/WeaponFunction/Function_Weapon_explosion.h"
#include "game/Function/WeaponFunction/Function_Weapon_projectile.h"
#include "tests/weapon/WeaponFixture.h"

using namespace weapontest;

namespace {
// Feeds chosen stat values into a weapon's sheet and checks the typed parameters that weapon
// functions read back. StatWith builds the stat from weapon row 10, and SetFunctionData hands it
// to the function under test. The function keeps reading that same stat object, so a later rebuild
// of its total shows through the getters without another SetFunctionData.
struct WeaponFunctionTest : WeaponTest {
  WeaponFunctionTest() { UseTables(); }
  std::shared_ptr<WeaponStat> StatWith(std::initializer_list<std::pair<int, double>> stats) {
    auto stat = WeaponStat::FromDataTable(tables.Weapon(10));
    StatBase base = Sheet(stats);
    stat->SetStatBase(&base);
    // The getters read the total, and setting the base layer does not rebuild it, so this has to
    // come after SetStatBase.
    stat->RefreshTotalStat();
    return stat;
  }
};
}  // namespace

TEST_F(WeaponFunctionTest, LaunchFanFromProjectileCountAndAngle) {
  struct Case {
    double add, angle;
    std::vector<float> angles;
  } cases[] = {
      {0, 15, {0}},
      {2, 15, {0, 15, -15}},
      {3, 15, {0, 15, -15, 30}},
      {1.5, 10, {0, 10, -10}},  // halves round to even
      {2.5, 10, {0, 10, -10}},
      {-1, 15, {}},
      {-5, 15, {}},
      {4, 100, {0, 100, -100, 200, -200}},  // the raw angle, even past a full circle
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.add);
    Function_Weapon_projectile f;
    f.SetFunctionData(StatWith({{550, c.add}, {560, c.angle}}));
    EXPECT_EQ(f.GetLaunchAngles(), c.angles);
  }
}

// The getter limits the angle to an equal share of the circle: 3 added makes four projectiles, and
// 360 / 4 = 90 replaces 100. With three projectiles the share is 120, so 100 stands.
TEST_F(WeaponFunctionTest, CappedAngleAndDefaultsWithoutStat) {
  Function_Weapon_projectile f;
  f.SetFunctionData(StatWith({{550, 3}, {560, 100}}));
  EXPECT_FLOAT_EQ(f.projectile_Angle(), 90.0f);
  f.SetFunctionData(StatWith({{550, 2}, {560, 100}}));
  EXPECT_FLOAT_EQ(f.projectile_Angle(), 100.0f);

  // These functions never receive a stat, so each getter has to answer with its default instead of
  // reading through a missing one.
  Function_Weapon_projectile none;
  EXPECT_EQ(none.projectile_Count(), 1);
  EXPECT_FLOAT_EQ(none.projectile_LifeTime(), 1.0f);
  EXPECT_EQ(none.projectile_Penetration(), 0);
  Function_Weapon_electric electric;
  EXPECT_FLOAT_EQ(electric.electric_ChainAngleLimit(), 360.0f);
  EXPECT_FLOAT_EQ(electric.electric_DamageDecayRate(), 1.0f);
  Function_Weapon_Extra_Grenade grenade;
  EXPECT_FLOAT_EQ(grenade.grenade_AtkSpd(), 1.0f);
  Function_Weapon_explosion explosion;
  EXPECT_FLOAT_EQ(explosion.explosion_AdditionalInterval(), 1.0f);
  Function_Weapon_corrosion corrosion;
  EXPECT_EQ(corrosion.corrosion_MaxStack(), 0);
  EXPECT_EQ(corrosion.functionName, "Weapon_corrosion");
  EXPECT_EQ(corrosion.functionType, Enum_FunctionType::Weapon);
}

TEST_F(WeaponFunctionTest, ParametersReadTheTotalAsItStands) {
  auto stat = StatWith({{800, 0.5}, {810, 2}, {510, 3}, {580, 2.5}});
  Function_Weapon_Extra_Deadbolt f;
  f.SetFunctionData(stat);
  EXPECT_FLOAT_EQ(f.deadbolt_Rate(), 0.5f);
  EXPECT_EQ(f.deadbolt_Count(), 2);
  EXPECT_EQ(f.projectile_Penetration(), 3);
  EXPECT_FLOAT_EQ(f.projectile_LifeTime(), 2.5f);
  StatBase changed = Sheet({{800, 0.9}});
  stat->SetStatBase(&changed);
  EXPECT_FLOAT_EQ(f.deadbolt_Rate(), 0.5f);  // no recompute until the total is rebuilt
  stat->RefreshTotalStat();
  EXPECT_FLOAT_EQ(f.deadbolt_Rate(), 0.9f);
}
