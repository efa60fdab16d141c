/*
 * Lays out the function-test scene and hands all of its parts to one FunctionTest component, which
 * runs the test from there. Build registers the templates, makes the camera and shaker, then the
 * armed player, and finally fills in the driver's settings and text references. Registration has
 * to come first, because the later steps look templates up by address. Nothing here runs per
 * frame: after Build the driver, the player and the weapons work on their own.
 * RegisterFunctionTestScene only stores Build under the scene's address.
 */
#include "content/devscenes/FunctionTestScene.h"

#include <vector>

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
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/TextMesh.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Rezal/FunctionTest.h"
#include "game/Rezal/Weapons/ChainLightningWeapon.h"
#include "game/Rezal/Weapons/Weapon.h"

namespace content {
namespace {
using engine::GameObject;
using engine::Vector3;
using engine::palette::kCyan;
using engine::palette::kSmallText;

// A bar of a length along its object's x axis, drawn in the object's own space so the
// object's x scale shortens it from the right.
void Bar(GameObject& parent, float length, float width, engine::Color c, int order) {
  auto& line =
      engine::AddComponentTo<engine::LineRenderer>(engine::CreateObject("Bar", &engine::TransformOf(parent)));
  // Local space is what lets the parent's scale act on the bar: with an x scale of 0.5 a bar of
  // length 8 is drawn 4 long, its left end staying put.
  line.SetUseWorldSpace(false);
  line.SetPositions({{0, 0, 0}, {length, 0, 0}});
  line.SetWidths(width, width);
  line.SetColors(c, c);
  line.SetSortingOrder(order);
}

// The boss gauge: a track, a fill that grows from the left (its x scale is the fill) and a caption.
void BuildGauge(Rezal::FunctionTest& driver) {
  GameObject& gauge = engine::CreateObject("BossGauge");
  // The bars start at the gauge's own origin, so x = -4 with a length of 8 centres the gauge on
  // the screen, from -4 to 4.
  engine::TransformOf(gauge).SetPosition({-4.0f, 4.9f, 0});
  Bar(gauge, 8.0f, 0.26f, engine::palette::kTrack, 40);
  GameObject& fill = engine::CreateObject("Fill", &engine::TransformOf(gauge));
  Bar(fill, 8.0f, 0.18f, engine::palette::kViolet, 41);
  // Starts empty. The driver gets this transform as its fill, and x = 1 covers the whole track.
  engine::TransformOf(fill).SetLocalScale({0, 1, 1});
  engine::TextMesh& caption = Label("", {0, 5.35f, 0}, 0.3f, engine::palette::kViolet);
  // The caption was placed in world coordinates, so it is attached with its world position kept;
  // otherwise the gauge's own offset would shift it. Being a child, it is hidden and shown
  // together with the bars.
  caption.transform().SetParent(&engine::TransformOf(gauge), true);
  driver.bossGaugeUIContainer = &gauge;
  driver.bossGaugeFillImage = &engine::TransformOf(fill);
  driver.bossGaugeText = &caption;
  // Hidden at the start. The driver holds the container, so it can switch track, fill and caption
  // as one.
  engine::SetActive(gauge, false);
}

// Each row is a fixed name and, 2.6 units to its right, a value text whose reference is stored
// straight into the driver's field. The names sit at x = -10.6 and the values at x = -8, both
// centred on those points. A new row needs a field on the driver to receive it.
void BuildStatus(Rezal::FunctionTest& driver) {
  const float x = -10.6f;
  auto row = [&](const char* name, float y, engine::Ref<engine::TextMesh>& field) {
    Label(name, {x, y, 0}, 0.26f, kSmallText);
    field = &Label("", {x + 2.6f, y, 0}, 0.3f, kCyan);
  };
  row("TIME", 4.3f, driver.gameTimeText);
  row("HP | DMG", 3.8f, driver.statMultiplierText);
  row("HEALTH", 3.3f, driver.currentHealthText);
  row("DAMAGE", 2.8f, driver.currentDamageText);
  row("MONSTERS", 2.3f, driver.monsterCountText);
}

// The weight is passed on as it is. The five used in this scene add up to 44, so they are not
// percentages of a whole.
Rezal::MonsterSpawnData Entry(const char* address, float weight) {
  Rezal::MonsterSpawnData d;
  d.monsterTemplate = RigTemplate(address);
  d.spawnProbability = weight;
  return d;
}

// Both weapons are children of the player, so they travel along its orbit without code of their
// own. Their templates come from the weapon rig set, which must be registered before this is
// called.
void ArmPlayer(DevTestPlayer& player) {
  auto& chain = engine::AddComponentTo<Rezal::ChainLightningWeapon>(
      engine::CreateObject("ChainLightning", &player.transform()));
  chain.attackSpeed = 0.8f;
  chain.baseDamage = 20.0f;
  chain.distance = 6.0f;
  // Must name the same layer that the enemy and boss templates are put on; with another name the
  // chain would look for targets on the wrong layer.
  chain.enemyLayerMask = engine::LayerMask::GetMask({"EnemyBody"});
  chain.lightningBoltPrefab = RigTemplate(dev::kChainBolt);
  chain.hitEffectPrefab = RigTemplate(dev::kChainHit);
  chain.shockEffectPrefab = RigTemplate(dev::kShockMark);
  auto& gun = engine::AddComponentTo<Rezal::Weapon>(engine::CreateObject("Weapon", &player.transform()));
  gun.projectilePrefab = RigTemplate(dev::kAimedShot);
  gun.attackRange = 6.0f;
  gun.fireSound = engine::Engine::Current().assets().LoadAudioClip(Addresses::kShotSound);
}

void Build() {
  RegisterPrototypeEnemyTemplates();
  // Both sets are needed: the monsters come from the first, the shots, the test character and the
  // boss from the second, and the boss's death effect again from the first.
  RegisterWeaponRigTemplates();
  ShakeThisCamera(BuildRigFrame("FUNCTION TEST", "K kill a character  //  M monster  //  1 character  //  Z X C shake tests"));

  // The start point lies on the orbit at angle 0, so the player moves off without a jump.
  DevTestPlayer& player = BuildTestPlayer({2.0f, 0, 0}, 2.0f);
  player.readout = &Label("PLAYER DAMAGE TAKEN 0", {7.5f, 4.3f, 0}, 0.3f, kCyan);
  ArmPlayer(player);

  auto& driver = engine::AddComponentTo<Rezal::FunctionTest>(engine::CreateObject("FunctionTest"));
  driver.characterTemplates = {RigTemplate(dev::kTestCharacter)};
  driver.initialSpawnCount = 6;
  driver.outerBounds = {20.0f, 8.0f};
  driver.innerBounds = {6.0f, 5.0f};
  driver.enableAutoSpawn = true;
  driver.spawnInterval = 1.2f;
  driver.maxSpawnPerInterval = 2;
  driver.maxMonsterCount = 10;
  driver.monsterSpawnList = {Entry(dev::kMalware, 10), Entry(dev::kRansom, 10), Entry(dev::kSpybot, 8),
                             Entry(dev::kTrojan, 6), Entry(dev::kWorm, 10)};
  driver.baseStats = {40.0f, 4.0f};
  driver.statIncreaseInterval = 10.0f;
  driver.bossData.enableBossSpawn = true;
  driver.bossData.spawnTime = 20.0f;
  driver.bossData.bossTemplate = RigTemplate(dev::kTestBoss);
  driver.bossData.bossHealth = 500.0f;
  driver.bossData.bossDamage = 10.0f;
  driver.bossData.spawnEffectTemplate = RigTemplate(dev::kBossArrival);
  // The three slots share the same shake code but differ in settings: the first changes only its
  // key and keeps the other defaults, the second sets an intensity, and the third also takes
  // priority and follows a curve over 0.8 s.
  driver.shakeTestSlots[0].TestKey = "z";
  driver.shakeTestSlots[1].TestKey = "x";
  driver.shakeTestSlots[1].Intensity = 15.0f;
  driver.shakeTestSlots[2].TestKey = "c";
  driver.shakeTestSlots[2].IsPriority = true;
  driver.shakeTestSlots[2].UseCurve = true;
  driver.shakeTestSlots[2].Duration = 0.8f;
  driver.shakeTestSlots[2].Intensity = 30.0f;
  BuildGauge(driver);
  BuildStatus(driver);
}

}  // namespace

void RegisterFunctionTestScene() { engine::ContentRegistry::RegisterScene(dev::kFunctionTestScene, Build); }

}  // namespace content
