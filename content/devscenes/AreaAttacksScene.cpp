#include "content/devscenes/AreaAttacksScene.h"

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
#include "game/Rezal/Weapons/CorrosionAuraWeapon.h"
#include "game/Rezal/Weapons/ExplosionAttack.h"

namespace content {
namespace {
using engine::GameObject;
using engine::Vector3;

void Build() {
  // Registration comes before the RigTemplate calls below, which ask for templates by address.
  RegisterPrototypeEnemyTemplates();
  RegisterWeaponRigTemplates();
  ShakeThisCamera(BuildRigFrame("PROTOTYPE AREA ATTACKS", "captions: last damage  x stacks  //  pushed targets walk back home"));

  // The corrosion aura: area 4 (radius 2), a pulse a second; two targets inside, one at the edge
  // that the push moves out and the tether brings back, one outside.
  const Vector3 auraAt(-6.5f, 0.0f, 0);
  DevTestPlayer& host = BuildTestPlayer(auraAt, 0.0f);
  engine::SetName(host.gameObject(), "AuraHost");
  // Parented to the host, so the aura is centred on it and moves with it.
  auto& aura = engine::AddComponentTo<Rezal::CorrosionAuraWeapon>(
      engine::CreateObject("CorrosionAura", &host.transform()));
  aura.area = 4.0f;
  aura.knockback = 0.4f;
  // Limits the aura's mask to the EnemyBody layer; a target on another layer would not match it.
  aura.enemyLayerMask = engine::LayerMask::GetMask({"EnemyBody"});
  aura.corrosionInstancePrefab = RigTemplate(dev::kCorrosionField);
  aura.enemyCorrosionVisualPrefab = RigTemplate(dev::kCorrosionMark);
  // Distances from the host are about 1.17, 1.35, 2.30 and 3.85, against the radius of 2.
  for (const Vector3& off : {Vector3(1.0f, 0.6f, 0), Vector3(-0.9f, -1.0f, 0), Vector3(1.9f, -1.3f, 0),
                             Vector3(-3.4f, 1.8f, 0)})
    ReadoutTarget(auraAt + off);
  Label("CORROSION AURA  1 x stacks every 0.5 s  //  up to 10", auraAt + Vector3(0, 4.6f, 0), 0.3f,
        engine::palette::kCyan);

  // The explosion: area 3 (radius 1.5), falloff to half at the rim.
  const Vector3 blastAt(5.5f, 0.0f, 0);
  DevTestPlayer& bomber = BuildTestPlayer(blastAt, 0.0f);
  engine::SetName(bomber.gameObject(), "Bomber");
  auto& blast = engine::AddComponentTo<Rezal::ExplosionAttack>(
      engine::CreateObject("ExplosionAttack", &bomber.transform()));
  // Area, damage and burst count are not set here, so the numbers in the caption below rest on the
  // component's own defaults and must be changed along with them.
  blast.explosionPrefab = RigTemplate(dev::kExplosion);
  blast.atk_speed = 0.4f;
  blast.knockback = 3.0f;
  blast.shakeIntensity = 0.08f;
  // Distances from the centre are 0.9, 1.2, about 1.62 and about 3.53, against the radius of 1.5,
  // so the falloff can be compared near the middle and near the rim.
  for (const Vector3& off : {Vector3(0.0f, 0.9f, 0), Vector3(1.2f, 0.0f, 0), Vector3(-1.5f, -0.6f, 0),
                             Vector3(3.2f, 1.5f, 0)})
    ReadoutTarget(blastAt + off);
  Label("EXPLOSION  10 at the centre -> 5 at the rim  //  3 bursts", blastAt + Vector3(0, 4.6f, 0), 0.3f,
        engine::palette::kCyan);
}

}  // namespace

void RegisterAreaAttacksScene() { engine::ContentRegistry::RegisterScene(dev::kAreaAttacksScene, Build); }

}  // namespace content
