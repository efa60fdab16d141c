#include "content/devscenes/WeaponsScene.h"

#include "content/devscenes/DevAddresses.h"
#include "content/devscenes/DevSceneKit.h"
#include "content/devscenes/PrototypeEnemyTemplates.h"
#include "content/devscenes/RigTargets.h"
#include "content/devscenes/WeaponRigTemplates.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Palette.h"
#include "engine/render/TextMesh.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Rezal/Weapons/ChainLightningWeapon.h"
#include "game/Rezal/Weapons/Weapon.h"

namespace content {
namespace {
using engine::GameObject;
using engine::Vector3;

void Build() {
  RegisterPrototypeEnemyTemplates();
  RegisterWeaponRigTemplates();
  ShakeThisCamera(BuildRigFrame("PROTOTYPE WEAPONS", "left: aimed shots (bolts) and the homing test shot (diamonds)  //  right: chain lightning"));

  // The aimed weapons, on a stand-in player with moving targets around it.
  const Vector3 gunAt(-6.5f, -0.5f, 0);
  DevTestPlayer& gunner = BuildTestPlayer(gunAt, 0.0f);
  engine::SetName(gunner.gameObject(), "Gunner");
  auto& aimed = engine::AddComponentTo<Rezal::Weapon>(engine::CreateObject("Weapon", &gunner.transform()));
  aimed.projectilePrefab = RigTemplate(dev::kAimedShot);
  aimed.attackRange = 5.0f;
  aimed.fireSound = engine::Engine::Current().assets().LoadAudioClip(Addresses::kShotSound);
  auto& homing =
      engine::AddComponentTo<Rezal::Weapon>(engine::CreateObject("HomingTestWeapon", &gunner.transform()));
  homing.projectilePrefab = RigTemplate(dev::kHomingTestShot);
  homing.attackRange = 5.0f;
  homing.attackRate = 0.8f;
  homing.shakeIntensity = 0.0f;
  homing.fireSound = aimed.fireSound;
  for (int i = 0; i < 3; ++i) {
    GameObject& t = ReadoutTarget(gunAt + Vector3(3.5f, 0, 0));
    engine::Destroy(engine::FindComponent<HomeTether>(t));
    auto& orbit = engine::AddComponentTo<Orbiter>(t);
    orbit.centre = gunAt;
    // The radii come to 2.5, 3.7 and 4.9, so each orbit stays inside both weapons' attackRange of
    // 5; a fourth target, at 6.1, would not.
    orbit.radius = 2.5f + 1.2f * static_cast<float>(i);
    orbit.speed = i % 2 == 0 ? 0.5f : -0.35f;
    orbit.angle = 2.1f * static_cast<float>(i);
  }
  // Written by hand: "range 5" repeats attackRange, and the rate rests on Weapon's default
  // attackRate, which aimed leaves unset.
  Label("AIMED WEAPON  range 5  //  2 shots/s", gunAt + Vector3(0, 5.0f, 0), 0.3f, engine::palette::kCyan);

  // The chain lightning, striking a zigzag of targets each level a little further on.
  const Vector3 chainAt(0.5f, -3.5f, 0);
  DevTestPlayer& caster = BuildTestPlayer(chainAt, 0.0f);
  engine::SetName(caster.gameObject(), "Caster");
  auto& chain = engine::AddComponentTo<Rezal::ChainLightningWeapon>(
      engine::CreateObject("ChainLightning", &caster.transform()));
  chain.attackSpeed = 1.0f;
  chain.distance = 4.0f;  // the zigzag only, not the aimed weapon's targets
  chain.enemyLayerMask = engine::LayerMask::GetMask({"EnemyBody"});
  chain.lightningBoltPrefab = RigTemplate(dev::kChainBolt);
  chain.hitEffectPrefab = RigTemplate(dev::kChainHit);
  chain.shockEffectPrefab = RigTemplate(dev::kShockMark);
  // From the caster through the five targets the gaps are about 2.8, 2.9, 2.9, 2.7 and 3.4, each
  // under the chain's distance of 4, while skipping a target would take at least 4.47. Keep both
  // when moving a point.
  const Vector3 zigzag[] = {{2.5f, -1.5f, 0}, {5.0f, 0.0f, 0}, {6.5f, 2.5f, 0}, {9.0f, 3.5f, 0}, {10.5f, 0.5f, 0}};
  for (const Vector3& p : zigzag) ReadoutTarget(p);
  // Also fixed text: each figure is 0.7 of the one before.
  Label("CHAIN LIGHTNING  10 / 7 / 4.9 / 3.43  //  1 attack/s", {6.0f, 5.0f, 0}, 0.3f, engine::palette::kCyan);
}

}  // namespace

void RegisterWeaponsScene() { engine::ContentRegistry::RegisterScene(dev::kWeaponsScene, Build); }

}  // namespace content
