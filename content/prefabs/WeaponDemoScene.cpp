/*
 * Sets up one player with a single projectile weapon facing six targets, and registers that scene
 * together with the one for all weapon kinds. The weapon hangs under the player and is configured
 * in steps: owner, data row, stats, then the refresh.
 */
#include "content/prefabs/WeaponDemoScene.h"

#include <string>

#include "content/prefabs/DemoSceneParts.h"
#include "content/prefabs/WeaponKindsDemoScene.h"
#include "content/prefabs/WeaponTemplates.h"
#include "engine/core/ContentRegistry.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Weapon/Weapon_Projectile.h"

namespace {
using engine::GameObject;
using engine::Vector3;

void Build() {
  demo::CameraAndGrid(5.0f, 9, 5);

  GameObject& playerObject = engine::CreateObject("Player");
  engine::TransformOf(playerObject).SetPosition(Vector3(-3.5f, -0.5f, 0.0f));
  // A turn of -90 degrees about z points the player's local up axis along +x, towards the targets.
  engine::TransformOf(playerObject).SetLocalEulerAngles(Vector3(0, 0, -90));
  auto& player = engine::AddComponentTo<PlayerCharacterBehaviour>(playerObject);
  demo::Sprite(playerObject, Addresses::kWeaponPlayerArt, 15);

  for (int i = 0; i < 6; ++i) {
    // Rows run from y -3.5 to 3.5 in steps of 1.4, while x cycles through 1.5, 2.4 and 3.3.
    const float y = -3.5f + 1.4f * static_cast<float>(i);
    demo::Target(Vector3(1.5f + 0.9f * static_cast<float>(i % 3), y, 0.0f));
  }

  GameObject& weaponObject = engine::CreateObject("ProjectileWeapon", &engine::TransformOf(playerObject));
  auto& weapon = engine::AddComponentTo<Weapon_Projectile>(weaponObject);
  weapon.SetOwner(&player);
  weapon.SetWeaponData(10);
  // A practice loadout: three-shot fans, quick fire, a pierce.
  StatBase base;
  const std::pair<int, double> stats[] = {{310, 1.0}, {340, 1.0}, {380, 2.5}, {540, 9.0},
                                          {550, 2.0}, {560, 9.0}, {580, 1.2}, {510, 1.0}};
  for (const auto& [id, v] : stats) base.SetStat(id, StatValue(BigDouble(v), false));
  weapon.SetStatBase(&base);
  weapon.SetNodeStat(nullptr);
  weapon.SetOverclockStat(nullptr);
  // Comes last, once the stat sources are set; the table above is the only one that is not null.
  weapon.RefreshTotalStat();
}
}  // namespace

void RegisterWeaponDemoScene() {
  RegisterWeaponTemplates();
  engine::ContentRegistry::RegisterScene(kWeaponDemoScene, [] { Build(); });
  RegisterWeaponKindsDemoScene();
}
