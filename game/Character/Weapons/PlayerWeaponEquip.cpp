#include "game/Character/Weapons/PlayerWeaponEquip.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Stat/PlayerStat.h"
#include "game/Weapon/Weapon_Corrosion.h"
#include "game/Weapon/Weapon_Electric.h"
#include "game/Weapon/Weapon_Explosion.h"
#include "game/Weapon/Weapon_Projectile.h"

namespace {
using WeaponMaker = WeaponBase& (*)(engine::GameObject&);

WeaponBase& MakeProjectile(engine::GameObject& go) { return go.AddComponent<Weapon_Projectile>(); }
WeaponBase& MakeExplosion(engine::GameObject& go) { return go.AddComponent<Weapon_Explosion>(); }
WeaponBase& MakeCorrosion(engine::GameObject& go) { return go.AddComponent<Weapon_Corrosion>(); }
WeaponBase& MakeElectric(engine::GameObject& go) { return go.AddComponent<Weapon_Electric>(); }

struct WeaponKind {
  int bit;
  const char* objectName;
  int rowId;
  WeaponMaker make;  // null for a kind this build has no weapon for
};

constexpr WeaponKind kKinds[] = {{1, "ProjectileWeapon", 10, &MakeProjectile},
                                 {2, "ExplosionWeapon", 20, &MakeExplosion},
                                 {4, "CorrosionWeapon", 30, &MakeCorrosion},
                                 {8, "ElectricWeapon", 40, &MakeElectric}};
constexpr int kExtraRows[][2] = {{1, 50}, {2, 60}, {4, 70}, {8, 80}};

bool Unlocked(const StatValue& v) { return v.Value() > BigDouble::Zero; }
}  // namespace

namespace PlayerWeaponEquip {

void EquipModules(WeaponBase& weapon) {
  const SaveDataManager& save = SaveDataManager::instance();
  for (const std::shared_ptr<Save_Module>& m : save.GetEquippedModules(save.GetModulePageIndex()))
    if (m) weapon.EquipModuleByData(m->groupId, m->dataId);
}

void EquipWeapons(PlayerCharacterBehaviour& player) {
  const StatBase& s = PlayerCharacterBehaviour::status();
  if (!player.weaponParent) return;  // a player without a weapon parent is armed by its scene
  if (!player.isTestWeapon) {
    player.testWeapon =
        (Unlocked(s.unlock_weapon_projectile) ? 1 : 0) | (Unlocked(s.unlock_weapon_explosion) ? 2 : 0) |
        (Unlocked(s.unlock_weapon_corrosion) ? 4 : 0) | (Unlocked(s.unlock_weapon_electric) ? 8 : 0);
  }
  if (!player.isTestWeapon_Extra) {
    player.testWeapon_Extra = (Unlocked(s.unlock_weapon_extra_deadbolt) ? 1 : 0) |
                              (Unlocked(s.unlock_weapon_extra_grenade) ? 2 : 0) |
                              (Unlocked(s.unlock_weapon_extra_poison) ? 4 : 0) |
                              (Unlocked(s.unlock_weapon_extra_static) ? 8 : 0);
  }
  engine::Transform* parent = player.weaponParent.Get();
  const PlayerStat& layers = *PlayerStat::instance();
  for (const WeaponKind& kind : kKinds) {
    if ((player.testWeapon & kind.bit) == 0) continue;
    if (!kind.make) {
      engine::Log::Warning(fmt::format("No weapon for {0} in this build; skipped", kind.objectName));
      continue;
    }
    engine::GameObject& go = engine::GameObject::Create(kind.objectName);
    go.transform().SetParent(parent, false);
    go.transform().SetLocalPosition({});
    go.transform().SetLocalRotation(engine::Quaternion::identity);
    go.transform().SetLocalScale({1, 1, 1});
    WeaponBase& weapon = kind.make(go);
    weapon.SetOwner(&player);
    for (const auto& [bit, row] : kExtraRows)
      if ((player.testWeapon_Extra & bit) != 0) weapon.AddExtraWeaponData(row);
    weapon.SetWeaponData(kind.rowId);
    weapon.SetStatBase(layers.Stat_Base().get());
    weapon.SetNodeStat(layers.Node_Stat().get());
    weapon.SetOverclockStat(layers.Overclock_Stat().get());
    EquipModules(weapon);
    weapon.RefreshTotalStat();
    player.equippedWeapons.emplace_back(&weapon);
    // Shares the weapon's stat object, so the sheet follows the weapon's later refreshes.
    if (weapon.weaponStat)
      player.weaponAdditionalStats.emplace_back(weapon.weaponStat, &weapon.weaponStat->additionalStats);
  }
}

}  // namespace PlayerWeaponEquip

void InstallPlayerWeaponEquip() { PlayerCharacterBehaviour::equipWeapons = &PlayerWeaponEquip::EquipWeapons; }
