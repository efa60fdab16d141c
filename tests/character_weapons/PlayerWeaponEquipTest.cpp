// The player arms itself on its first frame from the unlock stats.
#include <gtest/gtest.h>

#include "engine/core/ObjectCalls.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/Character/Weapons/PlayerWeaponEquip.h"
#include "game/Stat/StatId.h"
#include "game/Weapon/Weapon_Corrosion.h"
#include "game/Weapon/Weapon_Electric.h"
#include "game/Weapon/Weapon_Explosion.h"
#include "game/Weapon/Weapon_Projectile.h"
#include "tests/weapon/WeaponFixture.h"

using namespace weapontest;

namespace {
struct PlayerWeaponEquipTest : WeaponTest {
  PlayerWeaponEquipTest() {
    UseTables();
    // Player() fills the stat layers itself, so the player's own building of them is turned off.
    // The flag and the equip hook are static and outlast a test, hence the destructor puts both
    // back.
    PlayerCharacterBehaviour::buildStatLayersOnAwake = false;
    InstallPlayerWeaponEquip();
  }
  ~PlayerWeaponEquipTest() override {
    PlayerCharacterBehaviour::equipWeapons = nullptr;
    PlayerCharacterBehaviour::buildStatLayersOnAwake = true;
  }
  // A player with a weapon parent and the given base-layer stats.
  PlayerCharacterBehaviour& Player(std::initializer_list<std::pair<int, double>> stats) {
    // The layers live in one shared PlayerStat, so a second call replaces what the first one set.
    // The other three get empty sheets, which leaves the given base stats as the only source of
    // unlocks.
    PlayerStat& layers = *PlayerStat::instance();
    layers.Stat_Base(std::make_shared<StatBase>(Sheet(stats)));
    layers.Node_Stat(std::make_shared<StatBase>());
    layers.Overclock_Stat(std::make_shared<StatBase>());
    layers.CommonModule_Stat(std::make_shared<StatBase>());
    engine::GameObject& go = engine::CreateObject("Player");
    auto& player = engine::AddComponentTo<PlayerCharacterBehaviour>(go);
    // Setting the parent after the component was added is early enough, because arming waits for
    // the first frame.
    player.weaponParent = &engine::TransformOf(engine::CreateObject("Weapons", &engine::TransformOf(go)));
    return player;
  }
  static constexpr int kProjectile = static_cast<int>(StatId::unlock_weapon_projectile);
  static constexpr int kExplosion = static_cast<int>(StatId::unlock_weapon_explosion);
  static constexpr int kCorrosion = static_cast<int>(StatId::unlock_weapon_corrosion);
  static constexpr int kElectric = static_cast<int>(StatId::unlock_weapon_electric);
  static constexpr int kDeadbolt = static_cast<int>(StatId::unlock_weapon_extra_deadbolt);
  static constexpr int kStatic = static_cast<int>(StatId::unlock_weapon_extra_static);
};

TEST_F(PlayerWeaponEquipTest, OneWeaponPerUnlockedKindWithEveryUnlockedExtra) {
  PlayerCharacterBehaviour& player = Player(
      {{kProjectile, 1}, {kExplosion, 1}, {kCorrosion, 1}, {kElectric, 1}, {kDeadbolt, 1}, {kStatic, 1}});
  engine.Frame();

  // Each unlocked kind sets one bit: 1 + 2 + 4 + 8 = 15. The two unlocked extras set two bits in
  // the other field: 1 + 8 = 9.
  EXPECT_EQ(player.testWeapon, 15);
  EXPECT_EQ(player.testWeapon_Extra, 9);
  // Must stop the test on a wrong size, since the table below indexes entries 0 to 3 while it is
  // being built.
  ASSERT_EQ(player.equippedWeapons.size(), 4u);
  const struct {
    const char* name;
    int row;
    // Worked out in the table because each row casts to a different class, which the loop could
    // not name.
    bool kindMatches;
  } expected[] = {
      {"ProjectileWeapon", 10, dynamic_cast<Weapon_Projectile*>(player.equippedWeapons[0].Get()) != nullptr},
      {"ExplosionWeapon", 20, dynamic_cast<Weapon_Explosion*>(player.equippedWeapons[1].Get()) != nullptr},
      {"CorrosionWeapon", 30, dynamic_cast<Weapon_Corrosion*>(player.equippedWeapons[2].Get()) != nullptr},
      {"ElectricWeapon", 40, dynamic_cast<Weapon_Electric*>(player.equippedWeapons[3].Get()) != nullptr}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].name);
    auto* weapon = dynamic_cast<WeaponBase*>(player.equippedWeapons[i].Get());
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(expected[i].kindMatches);
    EXPECT_EQ(weapon->name(), expected[i].name);
    EXPECT_EQ(weapon->transform().parent(), player.weaponParent.Get());
    EXPECT_EQ(weapon->Owner.Get(), &player);
    ASSERT_TRUE(weapon->weaponData);
    EXPECT_EQ(weapon->weaponData->ID, expected[i].row);
    // Both extras go to every weapon, whatever its kind, and in the same order.
    ASSERT_EQ(weapon->weaponDataExtraList.size(), 2u);
    EXPECT_EQ(weapon->weaponDataExtraList[0]->ID, 50);
    EXPECT_EQ(weapon->weaponDataExtraList[1]->ID, 80);
    // The weapon's own stats reach the player's sheet.
    ASSERT_EQ(player.weaponAdditionalStats.size(), 4u);
    // Compares addresses, not values: the player holds the weapon's own stats rather than a copy,
    // so later changes to them are seen without equipping again.
    EXPECT_EQ(player.weaponAdditionalStats[i].get(), &weapon->weaponStat->additionalStats);
  }
}

TEST_F(PlayerWeaponEquipTest, NothingUnlockedOrNoWeaponParentArmsNothing) {
  PlayerCharacterBehaviour& locked = Player({});
  engine.Frame();
  // Checked before the next Player() call, which puts an unlock into the shared layers.
  EXPECT_TRUE(locked.equippedWeapons.empty());

  PlayerCharacterBehaviour& bare = Player({{kProjectile, 1}});
  // Cleared before the first frame, so the projectile unlock is there but the weapon has no parent
  // to go under; the player then stays unarmed.
  bare.weaponParent = nullptr;
  engine.Frame();
  EXPECT_TRUE(bare.equippedWeapons.empty());
}
}  // namespace
