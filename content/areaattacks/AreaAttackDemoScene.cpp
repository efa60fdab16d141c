/*
 * Sets up a scene in which a corrosion field, repeating explosions and a chained electric strike
 * act on groups of enemies at the same time. No weapon objects are involved: each attack is
 * instantiated from its template and given an owner and a function wrapped around a stat made from
 * weapon rows 20, 30 and 40 of the combat tables. The field is started while the scene is built,
 * whereas the explosion and the chain are driven by timers on every frame. Templates are
 * registered first, because everything after that looks them up by address.
 */
#include "content/areaattacks/AreaAttackDemoScene.h"

#include <memory>
#include <vector>

#include "content/areaattacks/AreaAttackArt.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/Time.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NeonShapes.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Character/CollisionTriggerBody.h"
#include "game/Character/EnemyCharacterBehaviour.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/Function/CombatAssets.h"
#include "game/Function/CombatTables.h"
#include "game/Function/WeaponFunction/Function_Weapon_CorrosionParams.h"
#include "game/Function/WeaponFunction/Function_Weapon_ElectricParams.h"
#include "game/Function/WeaponFunction/Function_Weapon_explosion.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Weapon/AttackType/CorrosionBase.h"
#include "game/Weapon/AttackType/ElectricBase.h"
#include "game/Weapon/AttackType/ExplosionBase.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr Color kBackground = engine::palette::kFieldStage;
using engine::palette::kCyan;
using engine::palette::kMagenta;
using engine::palette::kRedOrange;

// The weapon stat of a table row with the given sheet values (their floor far below, so a
// negative value cancels the row's knockback).
std::shared_ptr<WeaponStat> Stat(int row, std::initializer_list<std::pair<int, double>> v) {
  const auto& rows = CombatTables().Weapon();
  auto it = rows.find(row);
  // A row missing from the table gives a null stat, which the callers pass on to the function as
  // it is.
  if (it == rows.end()) return nullptr;
  auto stat = WeaponStat::FromDataTable(*it->second);
  StatBase base;
  // These three values are the same for every attack, so the lists passed in hold only what sets
  // one attack apart.
  base.SetStat(310, StatValue(BigDouble(1.0), false));
  base.SetStat(340, StatValue(BigDouble(1.0), false));
  base.SetStat(380, StatValue(BigDouble(1.0), false));
  for (const auto& [id, x] : v) base.SetStat(id, StatValue(BigDouble(-1e9), BigDouble(x), false, true));
  stat->SetStatBase(&base);
  // The refresh comes last, once the base holds every value, because it computes the totals the
  // attack will read.
  stat->RefreshTotalStat();
  return stat;
}

// Wraps a stat in the function type an attack expects and returns it as the common base, which is
// how the attacks and the driver hold it.
template <class F>
std::shared_ptr<Function_WeaponBase> Function(std::shared_ptr<WeaponStat> stat) {
  auto f = std::make_shared<F>();
  f->SetFunctionData(std::move(stat));
  return f;
}

EnemyCharacterBehaviour& Enemy(Vector3 at, bool spiky) {
  GameObject& g = engine::CreateObject("Enemy");
  engine::TransformOf(g).SetPosition(at);
  engine::SetLayer(g, engine::LayerMask::NameToLayer("EnemyBody"));
  // Both looks are static, so each is rasterised once however many enemies are placed.
  static const auto malware = engine::MakeNeonPolygon(engine::Star(8, 0.85f, 0.45f), kMagenta);
  static const auto trojan = engine::MakeNeonPolygon(engine::RegularPolygon(4, 0.8f, 45.0f), kRedOrange);
  // The sprite sits on a child so that its 0.7 scale does not shrink the collider on the root.
  GameObject& look = engine::CreateObject("Look", &engine::TransformOf(g));
  engine::TransformOf(look).SetLocalScale({0.7f, 0.7f, 1.0f});
  auto& r = engine::AddComponentTo<engine::SpriteRenderer>(look);
  r.SetSprite(spiky ? malware : trojan);
  r.SetSortingOrder(10);
  auto& e = engine::AddComponentTo<EnemyCharacterBehaviour>(g);
  // Enough health to outlast a long demo, so the groups stay complete.
  e.maxHealth = e.currentHealth = 1e12;
  auto& c = engine::AddComponentTo<engine::CircleCollider2D>(g);
  c.SetRadius(0.3f);
  c.SetIsTrigger(true);
  // Ties the collider to the character, so that whatever touches the circle can find who it
  // belongs to.
  auto& body = engine::AddComponentTo<CollisionTriggerBody>(g);
  body.characterType = Enum_CharacterType::Enemy;
  body.ownerCharacter = &e;
  body.col = &c;
  return e;
}

// Marks every enemy the field stacks, the way the corrosion weapon's hit handler does.
struct MarkOnHit : engine::Behaviour, AttackListener {
  void OnHitAction(BaseCharacterBehaviour& hit, AttackBase& /*attack*/) override {
    // Repeated hits on one enemy get the same component back, so setting the template again adds
    // no second one.
    auto& c = CorrosionComponent::GetOrAddCorrosionComponent(hit.GetScaleTransform().gameObject());
    c.vfxCorrosionTemplate = CombatTemplate(Addresses::kCorrosionMark);
  }
  void OnTargetDead(BaseCharacterBehaviour& /*dead*/, AttackBase& /*attack*/) override {}
};

// Fires the chain and starts the explosion cycle on timers, as the weapons would.
struct Driver : engine::Behaviour {
  engine::Ref<BaseCharacterBehaviour> player;
  engine::Ref<ExplosionBase> explosion;
  engine::Ref<BaseCharacterBehaviour> chainTarget;
  std::shared_ptr<Function_WeaponBase> electric;
  // The first strike waits 0.35 s, later ones 0.45 s; the explosion timer starts at 0, so its
  // cycle begins on the first update.
  float chainTimer = 0.35f;
  float explosionTimer = 0.0f;
  void Update() override {
    // At the weapon's pace: a later cycle places its area at once, so a start every frame
    // would stack areas.
    explosionTimer -= engine::Time::deltaTime();
    if (explosionTimer <= 0.0f) {
      // The timer is set anew rather than added to, so any overshoot is dropped and a gap may last
      // up to one frame longer than 1.3 s.
      explosionTimer = 1.3f;
      // The reference is empty when the template could not be found, and the chain still runs.
      if (ExplosionBase* e = explosion.Get()) e->StartExplosion();
    }
    chainTimer -= engine::Time::deltaTime();
    // The explosion is handled above this return, so waiting for the chain does not hold it up.
    if (chainTimer > 0.0f) return;
    chainTimer = 0.45f;
    engine::GameObject* t = CombatTemplate(Addresses::kElectricWeapon);
    // Each strike is a new object created at the player's current position. If the template, the
    // copy or its component is missing, this strike is skipped and the timer tries again later.
    GameObject* made = t ? engine::Instantiate(engine::Ref<GameObject>(t), player->transform().position(),
                                               engine::Quaternion::identity)
                         : nullptr;
    auto* strike = made ? engine::FindComponent<ElectricBase>(*made) : nullptr;
    if (!strike) return;
    strike->SetOwner(player.Get());
    strike->SetFunctionData(electric);
    // The target is given last, when the strike already has its owner and its values.
    strike->SetTarget(chainTarget.Get());
  }
};

void Build() {
  // Must come before the first template lookup below, and does nothing if the templates are
  // already registered.
  RegisterAreaAttackTemplates();
  GameObject& camObject = engine::CreateObject("Main Camera");
  engine::SetTag(camObject, engine::Camera::kMainCameraTag);
  engine::TransformOf(camObject).SetPosition({0, 0, -10});
  auto& cam = engine::AddComponentTo<engine::Camera>(camObject);
  cam.SetOrthographicSize(6.0f);
  cam.SetBackgroundColor(kBackground);

  GameObject& grid = engine::CreateObject("Grid");
  const Color gridColor(kCyan.r, kCyan.g, kCyan.b, 0.07f);
  // Each line gets its own child object. Columns run from -11 to 11 and reach 6.5 up and down,
  // past the camera's size of 6, so their ends stay out of view.
  for (int i = -11; i <= 11; ++i) {
    auto& line = engine::AddComponentTo<engine::LineRenderer>(
        engine::CreateObject("Column", &engine::TransformOf(grid)));
    line.SetPositions({{static_cast<float>(i), -6.5f, 0.0f}, {static_cast<float>(i), 6.5f, 0.0f}});
    line.SetWidths(0.015f, 0.015f);
    line.SetColors(gridColor, gridColor);
    line.SetSortingOrder(-10);
  }
  for (int j = -6; j <= 6; ++j) {
    auto& line =
        engine::AddComponentTo<engine::LineRenderer>(engine::CreateObject("Row", &engine::TransformOf(grid)));
    line.SetPositions({{-11.5f, static_cast<float>(j), 0.0f}, {11.5f, static_cast<float>(j), 0.0f}});
    line.SetWidths(0.015f, 0.015f);
    line.SetColors(gridColor, gridColor);
    line.SetSortingOrder(-10);
  }

  GameObject& playerObject = engine::CreateObject("Player");
  engine::TransformOf(playerObject).SetPosition({-6.0f, -0.5f, 0.0f});
  auto& player = engine::AddComponentTo<PlayerCharacterBehaviour>(playerObject);
  GameObject& hull = engine::CreateObject("Hull", &engine::TransformOf(playerObject));
  engine::TransformOf(hull).SetLocalScale({0.9f, 0.9f, 1.0f});
  auto& hullSprite = engine::AddComponentTo<engine::SpriteRenderer>(hull);
  hullSprite.SetSprite(engine::MakeNeonPolygon(engine::RegularPolygon(6, 0.8f, 90.0f), kCyan));
  hullSprite.SetSortingOrder(8);
  GameObject& core = engine::CreateObject("Core", &engine::TransformOf(playerObject));
  engine::TransformOf(core).SetLocalScale({0.35f, 0.35f, 1.0f});
  auto& coreSprite = engine::AddComponentTo<engine::SpriteRenderer>(core);
  coreSprite.SetSprite(engine::MakeNeonPolygon(engine::RegularPolygon(6, 0.5f, 90.0f), Color::white));
  coreSprite.SetSortingOrder(9);

  // The corrosion field on the player, with enemies inside and at its edge.
  auto& marker = engine::AddComponentTo<MarkOnHit>(engine::CreateObject("Marks"));
  if (GameObject* t = CombatTemplate(Addresses::kCorrosionWeapon)) {
    // Parented to the player, so the field moves with it.
    GameObject* made = engine::Instantiate(engine::Ref<GameObject>(t), &engine::TransformOf(playerObject));
    if (auto* field = made ? engine::FindComponent<CorrosionBase>(*made) : nullptr) {
      field->SetOwner(&player);
      field->SetFunctionData(
          Function<Function_Weapon_corrosion>(Stat(30, {{630, 5}, {650, 0.5}, {640, 3.0}, {520, -1.0}})));
      // The collider's radius is 0.5 under the scaler, so a scale of 4.5 reaches 2.25 units from
      // the player.
      field->SetScaler(4.5f);
      field->SetOnHit(AttackBase::Listener::Of(&marker));
      // Started only after owner, values, size and listener are set, so that the first pulse
      // already has them all.
      field->StartCorrosion();
    }
  }
  // The farthest of these is 1.84 units from the player at (-6, -0.5): 1.2 across and 1.4 up.
  const Vector3 corroded[] = {{-7.2f, 0.9f, 0}, {-4.6f, 0.4f, 0}, {-5.4f, -1.9f, 0}, {-7.4f, -1.6f, 0}};
  for (std::size_t i = 0; i < std::size(corroded); ++i) Enemy(corroded[i], i % 2 == 0);

  // The explosion, placing its areas in a pack at the top right.
  GameObject* boomObject = nullptr;
  if (GameObject* t = CombatTemplate(Addresses::kExplosionWeapon))
    boomObject = engine::Instantiate(engine::Ref<GameObject>(t), Vector3(3.0f, 2.6f, 0.0f),
                                     engine::Quaternion::identity);
  auto* boom = boomObject ? engine::FindComponent<ExplosionBase>(*boomObject) : nullptr;
  // Only configured here; the driver starts the cycles, the first on its first update.
  if (boom) {
    boom->SetOwner(&player);
    boom->SetFunctionData(Function<Function_Weapon_explosion>(
        Stat(20, {{590, 0.8}, {610, 1}, {620, 0.25}, {621, 0.5}, {600, 0.4}, {520, -1.0}})));
    boom->SetScaler(4.6f);
  }
  // All five stand within 1.5 units of the explosion object at (3, 2.6).
  const Vector3 pack[] = {
      {2.0f, 3.3f, 0}, {3.9f, 3.4f, 0}, {2.6f, 1.6f, 0}, {4.3f, 1.9f, 0}, {3.1f, 2.7f, 0}};
  for (std::size_t i = 0; i < std::size(pack); ++i) Enemy(pack[i], i % 2 == 1);

  // A line of enemies the chain runs along.
  std::vector<EnemyCharacterBehaviour*> line;
  line.reserve(5);
  // Enemies stand 2.3 apart and every second one is 0.35 higher, so the chain bends: i = 3 gives
  // (5.4, -2.25).
  for (int i = 0; i < 5; ++i)
    line.push_back(&Enemy(
        {-1.5f + 2.3f * static_cast<float>(i), -2.6f + 0.35f * static_cast<float>(i % 2), 0.0f}, true));

  auto& driver = engine::AddComponentTo<Driver>(engine::CreateObject("Driver"));
  driver.player = &player;
  driver.explosion = boom;
  // The chain starts at the left end, the enemy of this line nearest the player, and has the rest
  // of the line to run along.
  driver.chainTarget = line.front();
  driver.electric = Function<Function_Weapon_electric>(
      Stat(40, {{660, 4}, {680, 1}, {670, 3.0}, {690, 0.5}, {710, 120.0}, {700, 0.5}, {520, -1.0}}));
}
}  // namespace

// Only stores the builder under the scene's name; nothing is created until that scene is loaded.
void RegisterAreaAttackDemoScene() { engine::ContentRegistry::RegisterScene(kAreaAttackDemoScene, Build); }

}  // namespace content
