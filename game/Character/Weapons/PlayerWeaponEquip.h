#pragma once
// Arms the player on its first frame: one weapon object per unlocked kind under the
// player's weapon parent, each given every unlocked extra, the player's stat layers and the
// modules equipped on the current module page.
//
//   InstallPlayerWeaponEquip();  // once at start-up, before a stage loads
class PlayerCharacterBehaviour;
class WeaponBase;

namespace PlayerWeaponEquip {
void EquipWeapons(PlayerCharacterBehaviour& player);
void EquipModules(WeaponBase& weapon);
}  // namespace PlayerWeaponEquip

// Makes every player built from now on arm itself with PlayerWeaponEquip::EquipWeapons.
void InstallPlayerWeaponEquip();
