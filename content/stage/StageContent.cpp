#include "content/stage/StageContent.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "content/boot/BootWidgets.h"
#include "content/stage/StageHud.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputAction.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/Character/Content/CharacterContent.h"
#include "game/Character/EnemyManager.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/Managers/ModeSectorManager.h"
#include "game/Managers/StageCurruptionDamage.h"
#include "game/Scene/ModeSectorScene.h"
#include "game/Scene/StageMusic.h"
#include "game/UI/Hud/UI_BossHP.h"
#include "game/UI/Hud/UI_DPS_Counter.h"
#include "game/UI/Hud/UI_PlayerHP.h"
#include "game/UI/Screens/UI_Sector_Result.h"
#include "game/Weapon/Weapon_Projectile.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace content::boot;

constexpr const char* kSectorScene = "Assets/Content/Scenes/ModeSectorScene";
const std::string kPlayerTemplate = "Assets/Content/Prefabs/Character/Player";

const char* CurrencyName(CurrencyType t) {
  switch (t) {
    case CurrencyType::Bit: return "BIT";
    case CurrencyType::Byte: return "BYTE";
    case CurrencyType::RAM: return "RAM";
    case CurrencyType::Cache: return "CACHE";
    case CurrencyType::Script: return "SCRIPT";
    default: return "DATA";
  }
}

Color CurrencyColor(CurrencyType t) {
  switch (t) {
    case CurrencyType::Bit: return kCyan;
    case CurrencyType::Byte: return kAmber;
    case CurrencyType::RAM: return kMagenta;
    default: return kDim;
  }
}

// The stage's input actions live as long as the stage.
class StageActions : public engine::Behaviour {
 public:
  std::unique_ptr<engine::InputAction> cancel = std::make_unique<engine::InputAction>("Cancel");
};

void WorldGrid() {
  GameObject& grid = GameObject::Create("CircuitGrid");
  const Color line{0.24f, 0.95f, 1.0f, 0.06f};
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

engine::Button& HudButton(const std::string& caption, Transform& parent, Vector2 pos, Vector2 size,
                          Color color) {
  GameObject& g = Rect(caption, parent, pos, size, Color(color.r, color.g, color.b, 0.12f));
  g.GetComponent<engine::Image>()->SetRaycastTarget(true);
  Outline(g, color, 2);
  Label(caption, g.transform(), Vector2(0, 0), size, 24, color);
  engine::Button& b = g.AddComponent<engine::Button>();
  b.SetTargetGraphic(g.GetComponent<engine::Image>());
  return b;
}

engine::Image& FillBar(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, Color color) {
  GameObject& back = Rect(name, parent, pos, size, Color(color.r, color.g, color.b, 0.10f));
  Outline(back, Color(color.r, color.g, color.b, 0.8f), 1);
  GameObject& fill = Rect("Fill", back.transform(), Vector2(0, 0), Vector2(size.x - 8, size.y - 8),
                          Color(color.r, color.g, color.b, 0.62f));
  engine::Image& image = *fill.GetComponent<engine::Image>();
  image.SetType(engine::Image::Type::Filled);
  image.SetFillMethod(engine::Image::FillMethod::Horizontal);
  image.SetFillAmount(0);
  // Tick marks every tenth, so the bar reads as a gauge.
  for (int i = 1; i < 10; ++i)
    Rect("Tick", back.transform(),
         Vector2(-size.x / 2 + size.x * static_cast<float>(i) / 10.0f, -size.y / 2 + 3), Vector2(1, 6),
         Color(0, 0, 0, 0.5f));
  return image;
}

}  // namespace

void BuildSectorHud(ModeSectorScene& controller, IngameManager& run) {
  GameObject& canvas = MakeCanvas("HUD", 10);
  Transform& root = canvas.transform();
  StageHud& hud = canvas.AddComponent<StageHud>();

  // HP bar with its readout inside, top left; the corruption readout hangs below it.
  GameObject& hpPanel = GameObject::CreateUI("PlayerHP", &root);
  hpPanel.rectTransform()->SetAnchoredPosition(Vector2(-390, 314));
  auto& hp = hpPanel.AddComponent<UI_PlayerHP>();
  Label("INTEGRITY", hpPanel.transform(), Vector2(-160, 30), Vector2(140, 22), 16, kCyan,
        engine::TextAlignment::Left);
  hp.hp_Fill = &FillBar("HPBar", hpPanel.transform(), Vector2(0, 0), Vector2(460, 30), kCyan);
  hp.t_hp_inner =
      &Label("", hpPanel.transform(), Vector2(0, 0), Vector2(440, 26), 18, Color(0.93f, 0.98f, 1.0f, 1));
  hp.playerCharacter = run.player;
  GameObject& corruption = GameObject::CreateUI("Corruption", &hpPanel.transform());
  corruption.rectTransform()->SetAnchoredPosition(Vector2(0, -34));
  Rect("Warn", corruption.transform(), Vector2(-224, 0), Vector2(6, 22), kMagenta);
  Label("CORRUPTION", corruption.transform(), Vector2(-140, 0), Vector2(150, 24), 16, kMagenta,
        engine::TextAlignment::Left);
  hp.corruption_Root = &corruption;
  hp.t_Corruption_Value = &Label("", corruption.transform(), Vector2(0, 0), Vector2(120, 24), 18, kMagenta,
                                 engine::TextAlignment::Left);
  corruption.SetActive(false);
  auto& damage = canvas.AddComponent<StageCurruptionDamage>();
  damage.stageType = Enum_StageType::ModeSector;
  engine::Ref<UI_PlayerHP> hpRef(&hp);
  damage.setCorruptionRoot = [hpRef](bool shown) {
    if (hpRef) hpRef->SetCorruptionRoot(shown);
  };
  damage.setCorruptionValue = [hpRef](float shortfall) {
    if (hpRef) hpRef->SetCorruptionValue(shortfall);
  };

  // Boss gauge, top centre: a countdown to the boss, then its health.
  GameObject& boss = GameObject::CreateUI("BossGauge", &root);
  boss.rectTransform()->SetAnchoredPosition(Vector2(110, 314));
  auto& bossHP = boss.AddComponent<UI_BossHP>();
  bossHP.hp_Fill = &FillBar("Bar", boss.transform(), Vector2(0, 0), Vector2(500, 24), kMagenta);
  GameObject& incoming = GameObject::CreateUI("Incoming", &boss.transform());
  Label("BOSS SIGNAL INCOMING", incoming.transform(), Vector2(0, 28), Vector2(500, 22), 16, kDim);
  GameObject& present = GameObject::CreateUI("Present", &boss.transform());
  Label("BOSS", present.transform(), Vector2(0, 28), Vector2(500, 22), 18, kMagenta);
  bossHP.t_comment = &incoming;
  bossHP.t_aftercomment = &present;
  hud.bossHP = &bossHP;
  hud.bossGauge = &boss;
  boss.SetActive(false);

  // Damage per second, under the HP bar (only with the option on).
  GameObject& dps = GameObject::CreateUI("DPSCounter", &root);
  dps.rectTransform()->SetAnchoredPosition(Vector2(-520, 240));
  auto& counter = dps.AddComponent<UI_DPS_Counter>();
  Label("DPS", dps.transform(), Vector2(-64, 0), Vector2(60, 24), 16, kAmber, engine::TextAlignment::Left);
  counter.t_DPS_Value = &Label("0.0", dps.transform(), Vector2(40, 0), Vector2(150, 24), 20, kAmber,
                               engine::TextAlignment::Left);

  // Sector number and the earned-currency rows, top right.
  GameObject& panel = Rect("Earned", root, Vector2(530, 250), Vector2(200, 170), kPanel);
  Outline(panel, Color(kCyan.r, kCyan.g, kCyan.b, 0.5f), 1);
  Label("SECTOR", panel.transform(), Vector2(-30, 62), Vector2(120, 26), 16, kDim);
  controller.t_StageCount = &Label("01", panel.transform(), Vector2(55, 62), Vector2(60, 26), 22, kCyan);
  const CurrencyType rows[] = {CurrencyType::Bit, CurrencyType::Byte, CurrencyType::RAM};
  for (int i = 0; i < 3; ++i) {
    const float y = 26 - 34.0f * static_cast<float>(i);
    Label(CurrencyName(rows[i]), panel.transform(), Vector2(-45, y), Vector2(90, 26), 18,
          CurrencyColor(rows[i]), engine::TextAlignment::Left);
    hud.currencyTexts[rows[i]] = &Label("0", panel.transform(), Vector2(45, y), Vector2(90, 26), 20, kDim,
                                        engine::TextAlignment::Right);
  }
  GameObject& cleared = GameObject::CreateUI("ClearedMark", &panel.transform());
  Label("REPLAY", cleared.transform(), Vector2(0, -72), Vector2(180, 20), 14, kDim);
  GameObject& fresh = GameObject::CreateUI("NewMark", &panel.transform());
  Label("FIRST RUN", fresh.transform(), Vector2(0, -72), Vector2(180, 20), 14, kAmber);
  controller.obj_EarnedCurrency = {&cleared, &fresh};

  engine::Button& disconnect =
      HudButton("DISCONNECT", root, Vector2(540, -320), Vector2(180, 44), Color(kDim.r, kDim.g, kDim.b, 1));
  engine::Ref<ModeSectorScene> self(&controller);
  disconnect.onClick().AddListener([self] {
    if (self) self->OnClickDisconnect();
  });
  engine::Ref<engine::Button> button(&disconnect);
  controller.btn_Disconnect = [button] {
    if (button) button->onClick().Invoke();
  };
}

namespace {

// Until the loadout screens exist the stage hands the player the first projectile weapon.
class StarterLoadout : public engine::Behaviour {
 public:
  StatBase stats;
};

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

// The player arms itself from the save in its first-frame start; a save with no weapon
// unlocked yet still gets the starter weapon, once, in the first update after it.
class StarterWeaponFallback : public engine::Behaviour {
 public:
  engine::Ref<PlayerCharacterBehaviour> player;

 protected:
  void Update() override {
    if (PlayerCharacterBehaviour* p = player.Get(); p && p->equippedWeapons.empty()) EquipStarterWeapon(*p);
    SetEnabled(false);
  }
};

void BuildSector() {
  RegisterCharacterContent();
  auto& cam = GameObject::Create("Main Camera");
  cam.SetTag(engine::Camera::kMainCameraTag);
  cam.transform().SetPosition({0, 0, -10});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(7.5f);
  camera.SetBackgroundColor(kField);
  WorldGrid();

  GameObject& system = GameObject::Create("Stage");
  auto& run = system.AddComponent<IngameManager>();
  run.gameMode = Enum_GameMode::Mode_Sector;
  system.AddComponent<StatisticsManager>();
  auto& enemies = GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
  enemies.outerBounds = {30, 18};
  GameObject::Create("ModeSectorManager").AddComponent<ModeSectorManager>();
  system.AddComponent<StageMusic>();
  GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();

  if (GameObject* player =
          engine::Instantiate(engine::Engine::Current().assets().LoadTemplate(kPlayerTemplate))) {
    run.player = player->GetComponent<PlayerCharacterBehaviour>();
    system.AddComponent<StarterWeaponFallback>().player = run.player;
  }

  auto& actions = system.AddComponent<StageActions>();
  actions.cancel->AddBinding("<Keyboard>/escape");
  actions.cancel->AddBinding("<Gamepad>/start");
  auto& controller = system.AddComponent<ModeSectorScene>();
  controller.cancelAction = actions.cancel.get();
  BuildSectorHud(controller, run);
}

// The popup's own input: submit, cancel and the selection's up/down.
class PopupActions : public engine::Behaviour {
 public:
  std::unique_ptr<engine::InputAction> submit = std::make_unique<engine::InputAction>("Submit");
  std::unique_ptr<engine::InputAction> cancel = std::make_unique<engine::InputAction>("Cancel");
  std::unique_ptr<engine::InputAction> navigate = std::make_unique<engine::InputAction>("Navigate");
};

// A sector result popup: title, earned rows, Deploy above Back.
void SectorPopup(const char* address, const char* title, Color accent, const char* deployCaption) {
  engine::ContentRegistry::RegisterTemplate(address, [=](GameObject& root) {
    root.AddRectTransform();
    auto& popup = root.AddComponent<UI_Sector_Result>();
    auto& actions = root.AddComponent<PopupActions>();
    actions.submit->AddBinding("<Keyboard>/enter");
    actions.submit->AddBinding("<Keyboard>/space");
    actions.submit->AddBinding("<Gamepad>/buttonSouth");
    actions.cancel->AddBinding("<Keyboard>/escape");
    actions.cancel->AddBinding("<Gamepad>/buttonEast");
    actions.cancel->AddBinding("<Gamepad>/start");
    actions.navigate->AddMoveBindings();
    popup.submitAction = actions.submit.get();
    popup.cancelAction = actions.cancel.get();
    popup.navigateAction = actions.navigate.get();

    GameObject& canvas = MakeCanvas("Canvas", 100, &root.transform());
    Transform& c = canvas.transform();
    GameObject& dim = Stretch("Dim", c);
    dim.AddComponent<engine::Image>().SetColor(Color(0, 0, 0, 0.6f));
    GameObject& panel =
        Rect("Panel", c, Vector2(0, 0), Vector2(560, 470), Color(kPanel.r, kPanel.g, kPanel.b, 1));
    Outline(panel, accent, 2);
    Rect("Bar", panel.transform(), Vector2(0, 221), Vector2(560, 6), accent);
    Label(title, panel.transform(), Vector2(0, 176), Vector2(520, 50), 38, accent);
    Label("EARNED THIS RUN", panel.transform(), Vector2(0, 124), Vector2(520, 26), 18, kDim);
    Rect("Rule", panel.transform(), Vector2(0, 106), Vector2(440, 1),
         Color(accent.r, accent.g, accent.b, 0.4f));
    engine::Text& nothing = Label("NOTHING RECOVERED", panel.transform(), Vector2(0, 46), Vector2(520, 28),
                                  20, Color(kDim.r, kDim.g, kDim.b, 0.6f));
    std::shared_ptr<int> rowCount = std::make_shared<int>(0);
    engine::Ref<Transform> panelRef(&panel.transform());
    engine::Ref<GameObject> nothingRef(&nothing.gameObject());
    popup.onShowRow = [panelRef, rowCount, nothingRef](CurrencyType type, int amount) {
      if (!panelRef) return;
      if (nothingRef) nothingRef->SetActive(false);
      const float y = 80 - 34.0f * static_cast<float>((*rowCount)++);
      Label(CurrencyName(type), *panelRef, Vector2(-90, y), Vector2(160, 30), 22, CurrencyColor(type),
            engine::TextAlignment::Left);
      Label(fmt::format("+{}", amount), *panelRef, Vector2(90, y), Vector2(160, 30), 24, kDim,
            engine::TextAlignment::Right);
    };
    engine::Button& deploy =
        HudButton(deployCaption, panel.transform(), Vector2(0, -120), Vector2(300, 54), accent);
    engine::Button& back = HudButton("BACK", panel.transform(), Vector2(0, -188), Vector2(300, 54), kDim);
    popup.btn_Deploy = &deploy;
    popup.btn_Back = &back;
    for (engine::Button* b : {&deploy, &back}) {
      auto& select = b->gameObject().AddComponent<SelectableRectTransform>();
      select.rectTransform = b->gameObject().rectTransform();
      (b == &deploy ? popup.select_Deploy : popup.select_Back) = &select;
    }
    engine::Ref<UI_Sector_Result> self(&popup);
    deploy.onClick().AddListener([self] {
      if (self) self->OnClickDeploy();
    });
    back.onClick().AddListener([self] {
      if (self) self->OnClickBack();
    });
    engine::Ref<GameObject> deployObject(&deploy.gameObject());
    popup.onDeployShown = [deployObject](bool shown) {
      if (deployObject) deployObject->SetActive(shown);
    };
  });
}

}  // namespace

void RegisterStageContent() {
  if (engine::ContentRegistry::FindScene(kSectorScene)) return;
  SectorPopup(IngameManager::GAME_SECTOR_CLEAR_POPUP_PATH, "SECTOR CLEARED", kCyan, "NEXT SECTOR");
  SectorPopup(IngameManager::GAME_SECTOR_OVER_POPUP_PATH, "CONNECTION LOST", kMagenta, "REDEPLOY");
  SectorPopup(IngameManager::GAME_SECTOR_PAUSE_POPUP_PATH, "PAUSED", kAmber, "RESUME");
  engine::ContentRegistry::RegisterScene(kSectorScene, BuildSector);
}

}  // namespace content
