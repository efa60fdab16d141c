/*
 * Builds the player's weapon objects from the unlock stats and registers them with the player.
 * EquipWeapons first settles two bit masks, weapon kinds and extras, then creates one object per
 * chosen kind, feeds it data, stat layers and modules, and refreshes its totals. The weapon's
 * stats go back into the player's list, from which UpdateStat sums them. InstallPlayerWeaponEquip
 * hooks this into PlayerCharacterBehaviour::OnStart through a function pointer.
 */
#include "game/Character/Weapons/PlayerWeaponEquip.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/SaveData/Records/Save_Module.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Stat/PlayerStat.h"
#include "game/Weapon/Kinds/WeaponKinds.h"
#include "game/Weapon/WeaponBase.h"
#include "game/Weapon/WeaponKindClasses.h"

namespace {
bool Unlocked(const StatValue& v) { return v.Value() > BigDouble::Zero; }
}  // namespace

namespace PlayerWeaponEquip {

void EquipModules(WeaponBase& weapon) {
  const SaveDataManager& save = SaveDataManager::instance();
  for (const std::shared_ptr<Save_Module>& m : save.GetEquippedModules(save.GetModulePageIndex()))
    if (m) weapon.EquipModuleByData(m->groupId, m->dataId);
}

void EquipWeapons(PlayerCharacterBehaviour& player) {
  // The unlock values come from the summed sheet, so UpdateStat must have run before; OnStart sees
  // to that.
  const StatBase& s = PlayerCharacterBehaviour::status();
  if (!player.weaponParent) return;  // a player without a weapon parent is armed by its scene
  // With the test flag set the mask is kept as given. PlayerCharacterBehaviour::OnAwake clears
  // this flag, so it has to be set after waking.
  if (!player.isTestWeapon) {
    player.testWeapon = 0;
    for (const WeaponKind& kind : WeaponKinds())
      if (Unlocked(s.*kind.unlock)) player.testWeapon |= kind.bit;
  }
  if (!player.isTestWeapon_Extra) {
    player.testWeapon_Extra = 0;
    for (const WeaponExtra& extra : WeaponExtras())
      if (Unlocked(s.*extra.unlock)) player.testWeapon_Extra |= extra.bit;
  }
  engine::Transform* parent = player.weaponParent.Get();
  const PlayerStat& layers = *PlayerStat::instance();
  for (const WeaponKind& kind : WeaponKinds()) {
    if ((player.testWeapon & kind.bit) == 0) continue;
    engine::GameObject& go = engine::CreateObject(std::string(kind.objectName));
    engine::TransformOf(go).SetParent(parent, false);
    engine::TransformOf(go).SetLocalPosition({});
    engine::TransformOf(go).SetLocalRotation(engine::Quaternion::identity);
    engine::TransformOf(go).SetLocalScale({1, 1, 1});
    WeaponBase* made = AddWeaponOfKind(go, kind.type);
    if (!made) {
      engine::Log::Warning(fmt::format("No weapon for {0} in this build; skipped", kind.objectName));
      // The object made for this kind is removed and the loop goes on, so one missing kind does
      // not stop the others.
      engine::Destroy(&go);
      continue;
    }
    WeaponBase& weapon = *made;
    weapon.SetOwner(&player);
    for (const WeaponExtra& extra : WeaponExtras())
      if ((player.testWeapon_Extra & extra.bit) != 0) weapon.AddExtraWeaponData(extra.rowId);
    weapon.SetWeaponData(kind.rowId);
    weapon.SetStatBase(layers.Stat_Base().get());
    weapon.SetNodeStat(layers.Node_Stat().get());
    weapon.SetOverclockStat(layers.Overclock_Stat().get());
    EquipModules(weapon);
    // Comes after the data, layers and modules so that the totals can take them in.
    weapon.RefreshTotalStat();
    player.equippedWeapons.emplace_back(&weapon);
    // Shares the weapon's stat object, so the sheet follows the weapon's later refreshes.
    if (weapon.weaponStat)
      player.weaponAdditionalStats.emplace_back(weapon.weaponStat, &weapon.weaponStat->additionalStats);
  }
}

}  // namespace PlayerWeaponEquip

void InstallPlayerWeaponEquip() { PlayerCharacterBehaviour::equipWeapons = &PlayerWeaponEquip::EquipWeapons; }
