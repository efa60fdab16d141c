/*
 * Assembles the common part of a stage and hands back pointers to what a scene builder still has
 * to wire. BuildStageBase creates camera, grid, run controller, enemy manager, music and player in
 * one pass; HudButton and HpBar add interface pieces to a parent the caller supplies. The small
 * behaviours here carry work past the build: music begins in Start, and the weapon check waits for
 * the first Update.
 */
#include "content/stage/ModeStageKit.h"

#include "content/boot/BootWidgets.h"
#include "content/stage/StageHud.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/Character/Content/CharacterContent.h"
#include "game/Character/EnemyManager.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/Sound/SoundManager.h"
#include "game/Weapon/Weapon_Projectile.h"

namespace content::stagekit {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace content::boot;

// The track is assigned after AddComponent returns, so it is read in Start rather than on
// construction.
class StageMusic : public engine::Behaviour {
 public:
  std::string track;

 protected:
  void Start() override { Velkor::SoundManager::instance()->PlayBGM(track, 0.5f); }
};

void WorldGrid() {
  GameObject& grid = GameObject::Create("CircuitGrid");
  const Color line{0.24f, 0.95f, 1.0f, 0.06f};
  // Draws 49 vertical and 49 horizontal lines. The verticals are 1 unit apart from x = -24 to 24;
  // the horizontals are 0.6 apart from y = -14.4 to 14.4.
  for (int i = -24; i <= 24; ++i)
    for (int axis = 0; axis < 2; ++axis) {
      auto& r = GameObject::Create("GridLine", &grid.transform()).AddComponent<engine::LineRenderer>();
      const float v = static_cast<float>(i);
      if (axis == 0) r.SetPositions({{v, -14, 0}, {v, 14, 0}});
      else r.SetPositions({{-24, v * 0.6f, 0}, {24, v * 0.6f, 0}});
      r.SetWidths(0.02f, 0.02f);
      r.SetColors(line, line);
      r.SetSortingOrder(-10);
    }
}

// A save that arms no weapon yet still fights with the first projectile weapon.
class StarterLoadout : public engine::Behaviour {
 public:
  StatBase stats;
};

// The weapon is given the address of the loadout's stats, so both sit on one object and share its
// lifetime. The stats are filled first, and RefreshTotalStat comes last, once the base, node and
// overclock sources are set.
void EquipStarterWeapon(PlayerCharacterBehaviour& player) {
  GameObject& weaponObject = GameObject::Create("ProjectileWeapon", &player.transform());
  auto& loadout = weaponObject.AddComponent<StarterLoadout>();
  const std::pair<int, double> values[] = {{310, 1.0}, {340, 1.0}, {380, 2.5}, {540, 9.0},
                                           {550, 2.0}, {560, 9.0}, {580, 1.2}, {510, 1.0}};
  for (const auto& [id, v] : values) loadout.stats.SetStat(id, StatValue(BigDouble(v), false));
  auto& weapon = weaponObject.AddComponent<Weapon_Projectile>();
  weapon.SetOwner(&player);
  weapon.SetWeaponData(10);
  weapon.SetStatBase(&loadout.stats);
  weapon.SetNodeStat(nullptr);
  weapon.SetOverclockStat(nullptr);
  weapon.RefreshTotalStat();
}

// Checks once, on the first Update, so weapons equipped during start-up count; then it disables
// itself, whether or not a player was found.
class StarterWeaponFallback : public engine::Behaviour {
 public:
  engine::Ref<PlayerCharacterBehaviour> player;

 protected:
  void Update() override {
    if (PlayerCharacterBehaviour* p = player.Get(); p && p->equippedWeapons.empty()) EquipStarterWeapon(*p);
    SetEnabled(false);
  }
};

}  // namespace

StageParts BuildStageBase(Enum_GameMode mode, const std::string& music) {
  // Character content is registered before the player template is loaded below.
  RegisterCharacterContent();
  auto& cam = GameObject::Create("Main Camera");
  cam.SetTag(engine::Camera::kMainCameraTag);
  cam.transform().SetPosition({0, 0, -10});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(7.5f);
  camera.SetBackgroundColor(kField);
  WorldGrid();

  StageParts parts;
  GameObject& system = GameObject::Create("Stage");
  parts.system = &system;
  parts.run = &system.AddComponent<IngameManager>();
  parts.run->gameMode = mode;
  system.AddComponent<StatisticsManager>();
  parts.enemies = &GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
  parts.enemies->outerBounds = {30, 18};
  parts.enemies->gameMode = mode;
  system.AddComponent<StageMusic>().track = music;
  GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  // If no player can be instantiated the stage is still built, but run->player is not set here and
  // no weapon fallback is added.
  if (GameObject* player = engine::Instantiate(
          engine::Engine::Current().assets().LoadTemplate("Assets/Content/Prefabs/Character/Player"))) {
    parts.run->player = player->GetComponent<PlayerCharacterBehaviour>();
    system.AddComponent<StarterWeaponFallback>().player = parts.run->player;
  }
  parts.actions = &system.AddComponent<StageActions>();
  parts.actions->cancel->AddBinding("<Keyboard>/escape");
  parts.actions->cancel->AddBinding("<Gamepad>/start");
  return parts;
}

engine::Button& HudButton(const std::string& caption, Transform& parent, Vector2 pos, Vector2 size,
                          Color color) {
  GameObject& g = Rect(caption, parent, pos, size, Color(color.r, color.g, color.b, 0.12f));
  // Lets the image take pointer hits, so the whole rectangle is clickable and not just the
  // caption.
  g.GetComponent<engine::Image>()->SetRaycastTarget(true);
  Outline(g, color, 2);
  Label(caption, g.transform(), Vector2(0, 0), size, 24, color);
  engine::Button& b = g.AddComponent<engine::Button>();
  b.SetTargetGraphic(g.GetComponent<engine::Image>());
  return b;
}

StageHud& HpBar(GameObject& canvas) {
  Transform& root = canvas.transform();
  StageHud& hud = canvas.AddComponent<StageHud>();
  GameObject& hpBack = Rect("HPBar", root, Vector2(-400, 320), Vector2(440, 30), kPanel);
  Outline(hpBack, kCyan, 1);
  GameObject& fill = Rect("Fill", hpBack.transform(), Vector2(0, 0), Vector2(420, 18), kCyan);
  // With the pivot on the left edge, -210 (half of the 420 width) keeps the fill's left end in
  // place, and a change of width moves only the right end.
  fill.rectTransform()->SetPivot({0, 0.5f});
  fill.rectTransform()->SetAnchoredPosition({-210, 0});
  hud.hpFill = fill.rectTransform();
  hud.hpText =
      &Label("HP", root, Vector2(-400, 292), Vector2(440, 24), 18, kDim, engine::TextAlignment::Left);
  return hud;
}

}  // namespace content::stagekit
