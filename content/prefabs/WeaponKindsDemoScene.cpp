/*
 * Places a player at the centre of two rings of targets and arms it with four weapons at once.
 * Loadout builds one stat table, and Arm turns it into a configured weapon of a given type under
 * the player, so the weapons differ only in their class, name and data row. Build lays out the
 * stage and targets first, then arms the player. Registration also makes sure the weapon templates
 * exist, since the weapons draw on them.
 */
#include "content/prefabs/WeaponKindsDemoScene.h"

#include <cmath>
#include <utility>

#include "content/prefabs/DemoSceneParts.h"
#include "content/prefabs/WeaponTemplates.h"
#include "engine/core/ContentRegistry.h"
#include "engine/math/Mathf.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Stat/StatId.h"
#include "game/Weapon/Weapon_Corrosion.h"
#include "game/Weapon/Weapon_Electric.h"
#include "game/Weapon/Weapon_Explosion.h"
#include "game/Weapon/Weapon_Projectile.h"

namespace {
using engine::GameObject;
using engine::Vector3;

// One loadout for every weapon: quick fire, fans of three, a short fuse, a chain of four,
// a corrosion of five stacks, the extras' chances, and no push so the ring keeps its shape.
StatBase Loadout() {
  // One table can serve all the weapons because most ids carry the name of the weapon or extra
  // they belong to, with the common ones shared. The fan of three is one shot plus the 2 in
  // stat_projectile_add.
  const std::pair<StatId, double> stats[] = {{StatId::stat_common_damage_rate, 1.0},
                                             {StatId::stat_common_fixdamage_rate, 1.0},
                                             {StatId::stat_common_atkspeed_rate, 1.5},
                                             {StatId::stat_common_knockback, -5.0},
                                             {StatId::stat_projectile_speed, 9.0},
                                             {StatId::stat_projectile_add, 2.0},
                                             {StatId::stat_projectile_angle, 12.0},
                                             {StatId::stat_projectile_lifetime, 1.2},
                                             {StatId::stat_explosion_waittime, 0.6},
                                             {StatId::stat_explosion_extra_count, 1.0},
                                             {StatId::stat_explosion_extra_interval, 0.25},
                                             {StatId::stat_explosion_extra_dmg_rate, 0.5},
                                             {StatId::stat_explosion_rangedrop_rate, 0.4},
                                             {StatId::stat_corrosion_maxstack, 5.0},
                                             {StatId::stat_corrosion_dmg_interval, 0.5},
                                             {StatId::stat_corrosion_duration, 3.0},
                                             {StatId::stat_electric_chaincount, 4.0},
                                             {StatId::stat_electric_chaintarget, 1.0},
                                             {StatId::stat_electric_distance, 3.0},
                                             {StatId::stat_electric_dmgdrop, 0.5},
                                             {StatId::stat_electric_angle, 120.0},
                                             {StatId::stat_electric_shock, 0.5},
                                             {StatId::stat_grenade_atkspd, 0.7},
                                             {StatId::stat_grenade_speed, 5.0},
                                             {StatId::stat_grenade_decelate, 0.8},
                                             {StatId::stat_grenade_delaytime, 0.8},
                                             {StatId::stat_grenade_waittime, 0.4},
                                             {StatId::stat_poison_rate, 0.3},
                                             {StatId::stat_static_rate, 0.4},
                                             {StatId::stat_static_chaincount, 2.0},
                                             {StatId::stat_static_chaintarget, 1.0},
                                             {StatId::stat_deadbolt_rate, 1.0},
                                             {StatId::stat_deadbolt_count, 2.0}};
  StatBase base;
  // SetStat takes a plain number, so the enum id is cast on the way in.
  for (const auto& [id, v] : stats)
    base.SetStat(static_cast<int>(id), StatValue(BigDouble(-1e9), BigDouble(v), false, true));
  return base;
}

// Creates a weapon of type W on its own child object and configures it. W must offer the setters
// used here, which lets one function arm the different classes without a switch. The row picks the
// weapon's data, and the loadout is passed on by address, not copied by this function.
template <class W>
void Arm(GameObject& playerObject, PlayerCharacterBehaviour& player, const char* name, int row,
         const StatBase& loadout) {
  GameObject& g = engine::CreateObject(name, &engine::TransformOf(playerObject));
  auto& w = engine::AddComponentTo<W>(g);
  w.SetOwner(&player);
  // Every weapon armed here carries the same four extras, and they are added before the weapon's
  // own data row is set.
  for (int extra : {50, 60, 70, 80}) w.AddExtraWeaponData(extra);
  w.SetWeaponData(row);
  w.SetStatBase(&loadout);
  w.SetNodeStat(nullptr);
  w.SetOverclockStat(nullptr);
  // Kept as the last step so that the totals are worked out with the owner, data and stat sources
  // in place. A stat source changed later needs another refresh.
  w.RefreshTotalStat();
}

void Build() {
  demo::CameraAndGrid(6.0f, 10, 6);

  GameObject& playerObject = engine::CreateObject("Player");
  // No position is set, so the player stays at the origin, which is also the centre of both rings
  // below.
  auto& player = engine::AddComponentTo<PlayerCharacterBehaviour>(playerObject);
  demo::Sprite(playerObject, Addresses::kWeaponPlayerArt, 15);

  // An inner ring inside the corrosion field and the explosion, an outer one for the shots
  // and the chain.
  for (int i = 0; i < 6; ++i) {
    // Angles run from 30 to 330 degrees in steps of 60. The first target lands near (1.39, 0.8),
    // and neighbours stand 1.6 apart, the same as the radius.
    const float a = engine::Mathf::Deg2Rad * (30.0f + 60.0f * static_cast<float>(i));
    demo::Target(Vector3(1.6f * std::cos(a), 1.6f * std::sin(a), 0.0f));
  }
  for (int i = 0; i < 10; ++i) {
    // Ten steps of 36 degrees close the circle without a duplicate, starting at (4.6, 0). The ring
    // is slightly flattened: 4.2 high against 4.6 wide, inside the camera's half height of 6.
    const float a = engine::Mathf::Deg2Rad * (36.0f * static_cast<float>(i));
    demo::Target(Vector3(4.6f * std::cos(a), 4.2f * std::sin(a), 0.0f));
  }

  // One table is built and shared by the four weapons, so a changed value affects them all.
  const StatBase loadout = Loadout();
  Arm<Weapon_Projectile>(playerObject, player, "ProjectileWeapon", 10, loadout);
  Arm<Weapon_Explosion>(playerObject, player, "ExplosionWeapon", 20, loadout);
  Arm<Weapon_Corrosion>(playerObject, player, "CorrosionWeapon", 30, loadout);
  Arm<Weapon_Electric>(playerObject, player, "ElectricWeapon", 40, loadout);
}
}  // namespace

void RegisterWeaponKindsDemoScene() {
  // Repeating this call is harmless because the function returns early once it has run, so this
  // scene can be registered alone or through the other one.
  RegisterWeaponTemplates();
  engine::ContentRegistry::RegisterScene(kWeaponKindsDemoScene, [] { Build(); });
}
