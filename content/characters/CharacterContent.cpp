/*
 * Registers the builders for the player, enemies and pickups, and a demo scene that puts them on
 * one stage. Each builder receives an empty root and adds its layer, behaviour, colliders and art,
 * so a character is defined wholly in code. BuildStage later loads those templates by address,
 * which means registration has to come first. It prepares the player's stat layers and the
 * managers, then spawns the player, the crowd that targets it, and the loose currency. The pickups
 * are linked to the drop pool by the addresses that DropItemPool::CurrencyAddress returns.
 */
#include "content/characters/CharacterContent.h"

#include <cmath>
#include <string>

#include "content/characters/CharacterArt.h"
#include "content/characters/CharacterHitFlash.h"
#include "content/characters/PlayerMoveInput.h"
#include "engine/core/AssetAddress.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Component.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/Renderer.h"
#include "game/Character/Character2DController.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/DropItemBehaviour.h"
#include "game/Character/DropItemPool.h"
#include "game/Character/Enemy/DummyEnemyChatacterBehaviour.h"
#include "game/Character/Enemy/FirewallCharacterBehaviour.h"
#include "game/Character/Enemy/MalwareCharacterBehaviour.h"
#include "game/Character/Enemy/RansomCharacterBehaviour.h"
#include "game/Character/Enemy/RepeaterMovement.h"
#include "game/Character/Enemy/RootkiktCharacterBehaviour.h"
#include "game/Character/Enemy/SpybotCharacterBehaviour.h"
#include "game/Character/Enemy/TrojanCharacterBehaviour.h"
#include "game/Character/Enemy/WormCharacterBehaviour.h"
#include "game/Character/EnemyManager.h"
#include "game/Character/ItemMagnetComponent.h"
#include "game/Character/PhysicsOptimizationHelper.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Services/ResourceLoader.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/Stat/PlayerStat.h"

using CharacterArt::Shape;

namespace {

// Shared recipe for the round-bodied enemies; Kind supplies the behaviour, and the arguments
// supply look and size. The builder keeps address as a bare pointer, so the text must outlive the
// registration. The collider radius is chosen separately from the drawn outline, so a change to
// the art does not resize the body.
template <class Kind>
void EnemyTemplate(const char* address, Shape shape, engine::Color color, float radius) {
  engine::ContentRegistry::RegisterTemplate(address, [=](engine::GameObject& root) {
    engine::SetName(root, engine::AssetAddress::LastSegment(address));
    engine::SetLayer(root, engine::LayerMask::NameToLayer("EnemyBody"));
    auto& enemy = engine::AddComponentTo<Kind>(root);
    auto& flash = engine::AddComponentTo<CharacterHitFlash>(root);
    // Fragments take the enemy's own colour, while the flash colour keeps the component's default.
    flash.fragmentColor = color;
    enemy.feedback = &flash;
    ResourceLoader& loader = *Singleton<ResourceLoader>::instance();
    enemy.dict_Audio[Enum_EnemyEvent::Enemy_TakeDamage] = loader.LoadAudio(Addresses::kHitSound);
    enemy.dict_Audio[Enum_EnemyEvent::Enemy_Die] = loader.LoadAudio(Addresses::kEnemyDestroySound);
    // Solid bodies: the player's body is the trigger, so the crowd never searches itself.
    engine::AddComponentTo<engine::CircleCollider2D>(root).SetRadius(radius);
    engine::AddComponentTo<CollisionTriggerBody>(root).characterType = Enum_CharacterType::Enemy;
    // Has to run before the lookup below, which searches for the "Art" child that Draw creates.
    // Draw adds each glow before its core, so the first child is the wide glow of the first
    // outline.
    CharacterArt::Draw(root, shape, color);
    // The variant material goes on the outline art.
    if (engine::Transform* art = engine::TransformOf(root).Find("Art"); art && !art->children().empty())
      enemy.spriteRenderer = art->children().front()->GetComponent<engine::Renderer>();
    // The mark is a sibling of "Art" and starts inactive, so it can be switched on without
    // touching the normal outline.
    enemy.obj_BossMark = CharacterArt::DrawBossMark(root, shape);
  });
}

// Pickups of every kind share one 0.3-unit trigger box, whatever their outline. The template fixes
// only the look; for currency, the kind and amount arrive through InitItem when a piece is taken
// from the pool.
void PickupTemplate(const std::string& address, Shape shape, engine::Color color) {
  engine::ContentRegistry::RegisterTemplate(address, [=](engine::GameObject& root) {
    engine::SetLayer(root, engine::LayerMask::NameToLayer("DropItem"));
    auto& box = engine::AddComponentTo<engine::BoxCollider2D>(root);
    box.SetSize({0.3f, 0.3f});
    box.SetIsTrigger(true);
    engine::AddComponentTo<DropItemBehaviour>(root);
    CharacterArt::Draw(root, shape, color, 0.045f);
  });
}

// Builds a fresh object on every call instead of loading a template. It is handed to the spybot
// behaviour as a function pointer, so its signature must match projectileTemplate. The collider is
// a trigger, so a shot reports contact without pushing bodies.
SpybotProjectileBehaviour* MakeEnemyShot(engine::Vector3 at) {
  engine::GameObject& go = engine::CreateObject("SpybotShot");
  engine::SetLayer(go, engine::LayerMask::NameToLayer("EnemyAttack"));
  engine::TransformOf(go).SetPosition(at);
  auto& c = engine::AddComponentTo<engine::CircleCollider2D>(go);
  c.SetRadius(0.12f);
  c.SetIsTrigger(true);
  CharacterArt::Draw(go, Shape::Shot, CharacterArt::kEnemyHot, 0.07f);
  return &engine::AddComponentTo<SpybotProjectileBehaviour>(go);
}

// Lays 41 lines along each axis behind the stage. Vertical lines stand 1 unit apart and horizontal
// ones 0.6 apart; the outermost horizontal line is at 20 * 0.6 = 12, exactly where the vertical
// ones end, so the edges meet.
void Grid() {
  engine::GameObject& grid = engine::CreateObject("CircuitGrid");
  const engine::Color line{0.24f, 0.95f, 1.0f, 0.07f};
  for (int i = -20; i <= 20; ++i) {
    for (int axis = 0; axis < 2; ++axis) {
      auto& r = engine::AddComponentTo<engine::LineRenderer>(
          engine::CreateObject("GridLine", &engine::TransformOf(grid)));
      const float v = static_cast<float>(i);
      if (axis == 0) r.SetPositions({{v, -12, 0}, {v, 12, 0}});
      else r.SetPositions({{-20, v * 0.6f, 0}, {20, v * 0.6f, 0}});
      r.SetWidths(0.02f, 0.02f);
      r.SetColors(line, line);
      // Far below the characters' orders of 0 and 1, so the grid stays behind them.
      r.SetSortingOrder(-10);
    }
  }
}

// Picks a random point in an elliptical ring, stretched 1.5 times sideways. For r = 4.5, angle 0
// gives x = 6.75 and a quarter turn gives y = 4.5. The radius is drawn evenly rather than by area,
// so points lie denser towards the inner edge.
engine::Vector3 Around(float inner, float outer) {
  const float a = engine::Random::Range(0.0f, 6.2831853f), r = engine::Random::Range(inner, outer);
  return {std::cos(a) * r * 1.5f, std::sin(a) * r, 0};
}

// Returns null both when nothing was instantiated and when the object has no enemy behaviour, so
// callers that use the result test it first.
EnemyCharacterBehaviour* Spawn(const std::string& address, engine::Vector3 at) {
  engine::GameObject* go = engine::Instantiate(engine::Engine::Current().assets().LoadTemplate(address), at,
                                               engine::Quaternion::identity);
  return go ? engine::FindComponent<EnemyCharacterBehaviour>(*go) : nullptr;
}

// Gives a value to just these four stats; the others stay as a new StatBase leaves them.
StatSheet DemoSheet() {
  auto s = std::make_shared<StatBase>();
  auto set = [&s](StatId id, double v) { s->SetStat(static_cast<int>(id), StatValue(BigDouble(v))); };
  set(StatId::stat_common_hp_base, 500);
  set(StatId::stat_common_hp_rate, 1);
  set(StatId::stat_common_movespeed, 5);
  set(StatId::resource_collect_range, 2.5);
  return s;
}

void BuildStage() {
  // The demo stands alone: the player's layers come from here, not from the saves.
  PlayerCharacterBehaviour::buildStatLayersOnAwake = false;
  // All four layers are filled before the player is instantiated below. Three of them get empty
  // sheets, so the demo's numbers come from the base layer alone.
  PlayerStat& layers = *PlayerStat::instance();
  layers.Stat_Base(DemoSheet());
  layers.Node_Stat(std::make_shared<StatBase>());
  layers.Overclock_Stat(std::make_shared<StatBase>());
  layers.CommonModule_Stat(std::make_shared<StatBase>());

  auto& cam = engine::CreateObject("Main Camera");
  engine::SetTag(cam, engine::Camera::kMainCameraTag);
  engine::TransformOf(cam).SetPosition({0, 0, -10});
  auto& camera = engine::AddComponentTo<engine::Camera>(cam);
  camera.SetOrthographicSize(7.5f);
  camera.SetBackgroundColor(engine::palette::kFieldStage);
  Grid();

  // The managers are created ahead of the player and the enemies, so they are in place when those
  // wake.
  auto& run = engine::AddComponentTo<IngameManager>(engine::CreateObject("IngameManager"));
  engine::AddComponentTo<StatisticsManager>(engine::CreateObject("StatisticsManager"));
  auto& manager = engine::AddComponentTo<EnemyManager>(engine::CreateObject("EnemyManager"));
  manager.outerBounds = {30, 18};

  engine::GameObject& player =
      *engine::Instantiate(engine::Engine::Current().assets().LoadTemplate(Addresses::kPlayerTemplate));
  run.player = engine::FindComponent<PlayerCharacterBehaviour>(player);

  const struct {
    const char* address;
    int count;
    Shape shape;
  } crowd[] = {
      {Addresses::kMalwareTemplate, 9, Shape::Malware}, {Addresses::kRansomTemplate, 5, Shape::Ransom},
      {Addresses::kWormTemplate, 10, Shape::Worm},      {Addresses::kTrojanTemplate, 7, Shape::Trojan},
      {Addresses::kSpybotTemplate, 6, Shape::Spybot},   {Addresses::kRootkitTemplate, 3, Shape::Rootkit}};
  // One row is reused as scratch space for every spawn. It is never passed to an enemy: only its
  // address and type are read, here in this function.
  DataTable_Enemy row;
  for (const auto& kind : crowd)
    for (int i = 0; i < kind.count; ++i) {
      row.resource = kind.address;
      // Every third enemy of a kind is the stronger variant. Nine Malware give three, at i = 2, 5
      // and 8, while five Ransom give one, at i = 2.
      row.Enemy_Type = i % 3 == 2 ? EnemyType::Alter : EnemyType::Normal;
      EnemyCharacterBehaviour* e = Spawn(*row.resource, Around(4.5f, 7.0f));
      if (!e) continue;
      // The stronger variant keeps the silhouette and adds a violet outer outline.
      if (row.Enemy_Type == EnemyType::Alter)
        CharacterArt::Draw(e->gameObject(), kind.shape, CharacterArt::kBoss, 0.03f, true);
      // The stats are assigned before InitStatus so that it has this enemy's numbers to work from.
      // Each enemy gets the same figures, and the stronger variant differs only in its drawing.
      e->enemyStat = EnemyStat(EnemyStat::Args{.maxHp = BigDouble(50),
                                               .hpCorrect = 1,
                                               .Dmg = BigDouble(1),
                                               .dmgCorrect = 1,
                                               .Def = BigDouble(0),
                                               .defCorrect = 1,
                                               .BitValue = 3});
      e->InitStatus();
      e->SetTarget(&engine::TransformOf(player));
    }
  row.resource = Addresses::kMalwareTemplate;
  if (EnemyCharacterBehaviour* boss = Spawn(*row.resource, {-8.5f, 4.2f, 0})) {
    // The flag and the size are set before SetBossScale, which takes no arguments and so can only
    // work from what the enemy already holds.
    boss->isBoss = true;
    boss->bossSize = 2.5f;
    boss->SetBossScale();
    boss->SetTarget(&engine::TransformOf(player));
  }
  for (int i = 0; i < 3; ++i) {
    row.resource = Addresses::kFirewallTemplate;
    // The three walls stack at y = 5.5, 4.4 and 3.3. With boxes 0.9 high, the 1.1 step leaves a
    // gap of 0.2 between them.
    Spawn(*row.resource, {9.5f, 5.5f - 1.1f * static_cast<float>(i), 0});
  }
  row.resource = Addresses::kTargetDummyTemplate;
  // Placed in the corner opposite the walls and given no target, as are the walls themselves.
  Spawn(*row.resource, {-9.5f, -4.5f, 0});

  DropItemPool& pool = DropItemPool::instance();
  for (int i = 0; i < 70; ++i) {
    // Every third piece is currency 20, the rest 10: of 70 pieces, 24 are the former and 46 the
    // latter.
    const int currency = i % 3 == 0 ? 20 : 10;
    if (PooledItem* piece = pool.GetPooled(DropItemPool::CurrencyAddress(currency), Around(1.5f, 6.5f),
                                           engine::Quaternion::identity)) {
      piece->dropItem->InitItem(DropItemData(currency, 1, 1, 0));
      // Activated only after InitItem, so the piece never goes live with the data of an earlier
      // use. A null from the pool just leaves one piece fewer on the stage.
      engine::SetActive(piece->gameObject(), true);
    }
  }
}

}  // namespace

// Installs the shared enemy hooks, then every template, then the scene. Call it before anything
// loads one of these addresses.
void RegisterCharacterContent() {
  // The scene is registered last, so finding it means that an earlier call ran to the end, and a
  // repeated call changes nothing.
  if (engine::ContentRegistry::FindScene(kStageTestScene)) return;
  EnemyCharacterBehaviour::UseGameTables();
  // Every spybot of every stage fires the same shot.
  SpybotCharacterBehaviour::projectileTemplate = MakeEnemyShot;
  engine::ContentRegistry::RegisterTemplate(Addresses::kPlayerTemplate, [](engine::GameObject& root) {
    engine::SetName(root, "Player");
    engine::SetTag(root, "Player");
    engine::SetLayer(root, engine::LayerMask::NameToLayer("PlayerBody"));
    auto& player = engine::AddComponentTo<PlayerCharacterBehaviour>(root);
    auto& body = engine::AddComponentTo<engine::CircleCollider2D>(root);
    body.SetRadius(0.4f);
    body.SetIsTrigger(true);
    engine::AddComponentTo<CollisionTriggerBody>(root).characterType = Enum_CharacterType::Player;
    auto& controller = engine::AddComponentTo<Character2DController>(root);
    player.controller = &controller;
    // Input and player share one controller: PlayerMoveInput holds the same pointer as the
    // behaviour, so both must live on this object.
    engine::AddComponentTo<PlayerMoveInput>(root).controller = &controller;
    auto& magnet = engine::AddComponentTo<ItemMagnetComponent>(root);
    // Builds the body and the magnet's two trigger circles when the player wakes.
    auto& physics = engine::AddComponentTo<PhysicsOptimizationHelper>(root);
    // The outer circle, radius 3, detects pickups and the inner one, 0.6, collects them; keep the
    // second smaller so that a piece is noticed before it is taken.
    physics.playerDetectionRadius = 3;
    physics.playerCollectionRadius = 0.6f;
    player.itemMagnetComponent = &magnet;
    auto& flash = engine::AddComponentTo<CharacterHitFlash>(root);
    flash.flashColor = engine::palette::kError;  // the player's hurt red, not the enemies' white
    flash.flashFrames = 6;
    flash.fragmentCount = 12;
    flash.fragmentColor = CharacterArt::kPlayer;
    player.feedback = &flash;
    player.dict_Audio[Enum_PlayerEvent::Player_TakeDamage] =
        Singleton<ResourceLoader>::instance()->LoadAudio(Addresses::kPlayerHitSound);
    player.dict_Audio[Enum_PlayerEvent::Player_Die] =
        Singleton<ResourceLoader>::instance()->LoadAudio(Addresses::kExplosionSound);
    // An empty child of the player, so whatever is parented to it moves along with the player.
    player.weaponParent = &engine::TransformOf(engine::CreateObject("Weapons", &engine::TransformOf(root)));
    CharacterArt::Draw(root, Shape::Player, CharacterArt::kPlayer, 0.07f);
  });
  EnemyTemplate<MalwareCharacterBehaviour>(Addresses::kMalwareTemplate, Shape::Malware, CharacterArt::kEnemy,
                                           0.4f);
  EnemyTemplate<RansomCharacterBehaviour>(Addresses::kRansomTemplate, Shape::Ransom, CharacterArt::kEnemyHot,
                                          0.4f);
  EnemyTemplate<WormCharacterBehaviour>(Addresses::kWormTemplate, Shape::Worm, CharacterArt::kEnemy, 0.3f);
  EnemyTemplate<TrojanCharacterBehaviour>(Addresses::kTrojanTemplate, Shape::Trojan, CharacterArt::kEnemyHot,
                                          0.42f);
  EnemyTemplate<SpybotCharacterBehaviour>(Addresses::kSpybotTemplate, Shape::Spybot, CharacterArt::kEnemy,
                                          0.35f);
  EnemyTemplate<RootkiktCharacterBehaviour>(Addresses::kRootkitTemplate, Shape::Rootkit, {0.85f, 0.3f, 1.0f},
                                            0.4f);
  EnemyTemplate<DummyEnemyChatacterBehaviour>(Addresses::kTargetDummyTemplate, Shape::Dummy,
                                              {0.9f, 0.95f, 1.0f}, 0.5f);
  // Built by hand because it needs a box instead of a circle; it also goes without the hit flash,
  // sounds and boss mark that EnemyTemplate adds.
  engine::ContentRegistry::RegisterTemplate(Addresses::kFirewallTemplate, [](engine::GameObject& root) {
    engine::SetName(root, "Enemy_Firewall");
    engine::SetLayer(root, engine::LayerMask::NameToLayer("EnemyBody"));
    // Equal minimum and maximum leave a single possible scale. At 1 the 2.2 by 0.9 box matches the
    // drawn wall, which runs from -1.1 to 1.1 and from -0.45 to 0.45; the jagged line on top rises
    // above the box.
    engine::AddComponentTo<FirewallCharacterBehaviour>(root).minScale = 1.0f;
    engine::FindComponent<FirewallCharacterBehaviour>(root)->maxScale = 1.0f;
    engine::AddComponentTo<engine::BoxCollider2D>(root).SetSize({2.2f, 0.9f});
    engine::AddComponentTo<CollisionTriggerBody>(root).characterType = Enum_CharacterType::Enemy;
    CharacterArt::Draw(root, Shape::Firewall, CharacterArt::kEnemyHot, 0.05f);
  });
  engine::ContentRegistry::RegisterTemplate(Addresses::kRepeaterTemplate, [](engine::GameObject& root) {
    engine::SetName(root, "Enemy_Repeater");
    engine::SetLayer(root, engine::LayerMask::NameToLayer("Repeater"));
    // Reuses the dummy's behaviour to count as an enemy, with damage switched off, while
    // RepeaterMovement handles its motion.
    engine::AddComponentTo<DummyEnemyChatacterBehaviour>(root).SetInvincible(true);
    engine::AddComponentTo<RepeaterMovement>(root);
    auto& c = engine::AddComponentTo<engine::CircleCollider2D>(root);
    c.SetRadius(0.3f);
    c.SetIsTrigger(true);
    // The electric weapon's range finder picks bodies by their marker: without one the
    // satellite, always the nearest, would hold the weapon back for good.
    engine::AddComponentTo<CollisionTriggerBody>(root).characterType = Enum_CharacterType::Enemy;
    // Drawn in the player's colour although its marker says Enemy, so it does not look like part
    // of the hostile crowd.
    CharacterArt::Draw(root, Shape::Repeater, CharacterArt::kPlayer, 0.05f);
  });
  // The addresses come from the same function that BuildStage uses when it asks the pool for 10 or
  // 20, so the two sides cannot drift apart.
  PickupTemplate(DropItemPool::CurrencyAddress(10), Shape::Bit, CharacterArt::kBit);
  PickupTemplate(DropItemPool::CurrencyAddress(20), Shape::Byte, CharacterArt::kByte);
  PickupTemplate(Addresses::kModuleBoxPickup, Shape::ModuleBox, CharacterArt::kPlayer);
  // Keep this as the last registration, because the check at the top takes the scene's presence as
  // proof that everything else is registered.
  engine::ContentRegistry::RegisterScene(kStageTestScene, BuildStage);
}
