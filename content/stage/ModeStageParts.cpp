/*
 * Supplies the pieces a mode stage scene is put together from: world, stage system, HUD and result
 * popups. BuildSystem returns the run controller and input actions, and BuildHud ties its widgets
 * to a scene controller the caller has already made. RegisterResultPopup stores a builder that
 * creates the popup later and connects it through callbacks. Those callbacks hold engine::Ref
 * handles and test them before use, since the objects they reach may be gone by then.
 */
#include "content/stage/ModeStageParts.h"

#include <fmt/format.h>

#include <utility>

#include "content/stage/StageHud.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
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
#include "game/Scene/StageSceneController.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Screens/UI_ModeStageResult.h"
#include "game/Weapon/Weapon_Projectile.h"

namespace content::modestage {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace content::boot;

const std::string kPlayerTemplate = "Assets/Content/Prefabs/Character/Player";

class StageMusic : public engine::Behaviour {
 protected:
  void Start() override { Velkor::SoundManager::instance()->PlayBGM("Assets/Content/Sound/BGM/Stage", 0.5f); }
};

// A save with no weapon unlocked yet still fights: the first projectile weapon, once.
class StarterLoadout : public engine::Behaviour {
 public:
  StatBase stats;
};

// Stats are written before the weapon gets their address, and RefreshTotalStat runs after the
// three stat sources are set. The loadout is a component on the weapon's object so that the
// address stays valid while the weapon uses it.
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

// Looks at the player's weapons on the first Update instead of during the build, so a loadout
// equipped in between counts; without that delay such a player could get the starter weapon as
// well.
class StarterWeaponFallback : public engine::Behaviour {
 public:
  engine::Ref<PlayerCharacterBehaviour> player;

 protected:
  void Update() override {
    if (PlayerCharacterBehaviour* p = player.Get(); p && p->equippedWeapons.empty()) EquipStarterWeapon(*p);
    // Disabling is unconditional, so a player who loses the last weapon later is not armed again.
    SetEnabled(false);
  }
};

// A result popup's input actions live as long as the popup.
class PopupActions : public engine::Behaviour {
 public:
  // Owned here while the popup gets plain pointers, so this component must stay on the popup's
  // object.
  std::unique_ptr<engine::InputAction> navigate = std::make_unique<engine::InputAction>("Navigate");
  std::unique_ptr<engine::InputAction> submit = std::make_unique<engine::InputAction>("Submit");
  std::unique_ptr<engine::InputAction> cancel = std::make_unique<engine::InputAction>("Cancel");
  PopupActions() {
    navigate->AddBinding("<Gamepad>/dpad");
    navigate->AddBinding("<Gamepad>/leftStick");
    submit->AddBinding("<Gamepad>/buttonSouth");
    cancel->AddBinding("<Gamepad>/buttonEast");
    cancel->AddBinding("<Gamepad>/start");
  }
};

}  // namespace

// Cancel and menu have keyboard keys; navigate, submit and north are bound to the gamepad alone.
StageActions::StageActions() {
  cancel->AddBinding("<Keyboard>/escape");
  cancel->AddBinding("<Gamepad>/start");
  menu->AddBinding("<Keyboard>/tab");
  menu->AddBinding("<Gamepad>/select");
  navigate->AddBinding("<Gamepad>/dpad");
  navigate->AddBinding("<Gamepad>/leftStick");
  submit->AddBinding("<Gamepad>/buttonSouth");
  north->AddBinding("<Gamepad>/buttonNorth");
}

// A type without a case reads DATA, so a new currency needs its own entry to be told apart.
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

// Cache and Script have names above but share the dim default colour here.
Color CurrencyColor(CurrencyType t) {
  switch (t) {
    case CurrencyType::Bit: return kCyan;
    case CurrencyType::Byte: return kAmber;
    case CurrencyType::RAM: return kMagenta;
    default: return kDim;
  }
}

// The accent colours the grid lines, at alpha 0.06; the camera's background is kField whatever the
// accent.
void BuildWorld(Color accent) {
  auto& cam = GameObject::Create("Main Camera");
  cam.SetTag(engine::Camera::kMainCameraTag);
  cam.transform().SetPosition({0, 0, -10});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.SetOrthographicSize(7.5f);
  camera.SetBackgroundColor(kField);
  GameObject& grid = GameObject::Create("CircuitGrid");
  const Color line{accent.r, accent.g, accent.b, 0.06f};
  // Each step draws one vertical and one horizontal line. At i = 10 they lie at x = 10 and y = 6,
  // so cells are 1 wide and 0.6 high.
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

// Registers character content before loading the player template, and gives the run controller and
// enemy manager the same mode so that they agree. If the player cannot be instantiated, the system
// is returned without one and without the weapon fallback.
StageSystem BuildSystem(Enum_GameMode mode) {
  RegisterCharacterContent();
  StageSystem out;
  GameObject& system = GameObject::Create("Stage");
  out.root = &system;
  auto& run = system.AddComponent<IngameManager>();
  run.gameMode = mode;
  out.run = &run;
  system.AddComponent<StatisticsManager>();
  auto& enemies = GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
  enemies.outerBounds = {30, 18};
  enemies.gameMode = mode;
  system.AddComponent<StageMusic>();
  GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
  if (GameObject* player =
          engine::Instantiate(engine::Engine::Current().assets().LoadTemplate(kPlayerTemplate))) {
    run.player = player->GetComponent<PlayerCharacterBehaviour>();
    system.AddComponent<StarterWeaponFallback>().player = run.player;
  }
  out.actions = &system.AddComponent<StageActions>();
  return out;
}

// The tinted image is both the click area and the button's target graphic; the caption is a child
// laid over its full size.
engine::Button& NeonButton(const std::string& caption, Transform& parent, Vector2 pos, Vector2 size,
                           Color color, float fontSize) {
  GameObject& g = Rect(caption, parent, pos, size, Color(color.r, color.g, color.b, 0.12f));
  g.GetComponent<engine::Image>()->SetRaycastTarget(true);
  Outline(g, color, 2);
  Label(caption, g.transform(), Vector2(0, 0), size, fontSize, color);
  engine::Button& b = g.AddComponent<engine::Button>();
  b.SetTargetGraphic(g.GetComponent<engine::Image>());
  return b;
}

// Expects a live controller, because the last step connects the disconnect button and the
// controller in both directions.
GameObject& BuildHud(StageSceneController& controller, const std::string& title, Color accent,
                     GameObject** clearedMark, GameObject** freshMark) {
  GameObject& canvas = MakeCanvas("HUD", 10);
  Transform& root = canvas.transform();
  StageHud& hud = canvas.AddComponent<StageHud>();

  GameObject& hpBack = Rect("HPBar", root, Vector2(-400, 320), Vector2(440, 30), kPanel);
  Outline(hpBack, kCyan, 1);
  GameObject& fill = Rect("Fill", hpBack.transform(), Vector2(0, 0), Vector2(420, 18), kCyan);
  // Left pivot at -210, half of 420: shrinking the fill keeps its left end in place and draws in
  // the right one.
  fill.rectTransform()->SetPivot({0, 0.5f});
  fill.rectTransform()->SetAnchoredPosition({-210, 0});
  hud.hpFill = fill.rectTransform();
  hud.hpText =
      &Label("HP", root, Vector2(-400, 292), Vector2(440, 24), 18, kDim, engine::TextAlignment::Left);

  // The HP frame ends at x = -180 and this one starts at 120 - 290 = -170, leaving 10 between
  // them.
  GameObject& boss = Rect("BossGauge", root, Vector2(120, 320), Vector2(580, 26), kPanel);
  Outline(boss, kMagenta, 1);
  GameObject& bossFill = Rect("Fill", boss.transform(), Vector2(0, 0), Vector2(560, 14), kMagenta);
  bossFill.rectTransform()->SetPivot({0, 0.5f});
  bossFill.rectTransform()->SetAnchoredPosition({-280, 0});
  hud.bossGauge = &boss;
  hud.bossFill = bossFill.rectTransform();
  // A child of the gauge, so hiding the gauge hides its caption too.
  hud.bossText = &Label("", boss.transform(), Vector2(0, -26), Vector2(560, 22), 16, kMagenta);

  GameObject& panel = Rect("Earned", root, Vector2(530, 250), Vector2(200, 170), kPanel);
  Outline(panel, Color(accent.r, accent.g, accent.b, 0.5f), 1);
  Label(title, panel.transform(), Vector2(0, 62), Vector2(180, 26), 16, accent);
  const CurrencyType rows[] = {CurrencyType::Bit, CurrencyType::Byte, CurrencyType::RAM};
  for (int i = 0; i < 3; ++i) {
    // Rows land at y = 26, -8 and -42.
    const float y = 26 - 34.0f * static_cast<float>(i);
    Label(CurrencyName(rows[i]), panel.transform(), Vector2(-45, y), Vector2(90, 26), 18,
          CurrencyColor(rows[i]), engine::TextAlignment::Left);
    hud.currencyTexts[rows[i]] = &Label("0", panel.transform(), Vector2(45, y), Vector2(90, 26), 20, kDim,
                                        engine::TextAlignment::Right);
  }
  // With just one out-pointer given, neither mark is made and nothing is written. Both labels use
  // the same spot, so they are readable one at a time.
  if (clearedMark && freshMark) {
    GameObject& cleared = GameObject::CreateUI("ClearedMark", &panel.transform());
    Label("REPLAY", cleared.transform(), Vector2(0, -72), Vector2(180, 20), 14, kDim);
    GameObject& fresh = GameObject::CreateUI("NewMark", &panel.transform());
    Label("FIRST RUN", fresh.transform(), Vector2(0, -72), Vector2(180, 20), 14, kAmber);
    *clearedMark = &cleared;
    *freshMark = &fresh;
  }

  engine::Button& disconnect =
      NeonButton("DISCONNECT", root, Vector2(540, -320), Vector2(180, 44), Color(kDim.r, kDim.g, kDim.b, 1));
  engine::Ref<StageSceneController> self(&controller);
  disconnect.onClick().AddListener([self] {
    if (self) self->OnClickDisconnect();
  });
  engine::Ref<engine::Button> button(&disconnect);
  // Lets the controller trigger a disconnect through the button's own click event, so input
  // without a pointer runs the same listeners as a click.
  controller.btn_Disconnect = [button] {
    if (button) button->onClick().Invoke();
  };
  return canvas;
}

void RegisterResultPopup(const char* address, const std::function<UI_ModeStageResult&(GameObject&)>& add,
                         const char* title, Color accent, const char* deployCaption, const PopupDecor& extra,
                         const char* subtitle) {
  // The builder copies the `const char*` arguments as pointers, so the texts must outlive the
  // registration, as string literals do; `add` and `extra` are copied whole.
  engine::ContentRegistry::RegisterTemplate(address, [=](GameObject& root) {
    const std::string path(address);
    // The object is named after the last path part: "UI/Result" gives "Result". Without a slash
    // rfind yields npos, and npos + 1 wraps to 0, keeping the whole string.
    root.SetName(path.substr(path.rfind('/') + 1));
    root.AddRectTransform();
    UI_ModeStageResult& popup = add(root);
    GameObject& canvas = MakeCanvas("Canvas", 100, &root.transform());
    Transform& c = canvas.transform();
    GameObject& dim = Stretch("Dim", c);
    dim.AddComponent<engine::Image>().SetColor(Color(0, 0, 0, 0.6f));
    GameObject& panel = Rect("Panel", c, Vector2(0, 0), Vector2(600, 460), kPanel);
    Outline(panel, accent, 2);
    Rect("Bar", panel.transform(), Vector2(0, 216), Vector2(600, 6), accent);
    Label(title, panel.transform(), Vector2(0, 172), Vector2(560, 50), 38, accent);
    Label(subtitle, panel.transform(), Vector2(0, 70), Vector2(520, 26), 18, kDim);
    // Compared as text, because equal literals need not share an address.
    const bool listsEarnings = std::string(subtitle) == kEarnedSubtitle;
    GameObject& none = GameObject::CreateUI("NothingEarned", &panel.transform());
    Label(listsEarnings ? "NO DATA RECOVERED" : "", none.transform(), Vector2(0, 0), Vector2(520, 30), 20,
          Color(kDim.r, kDim.g, kDim.b, 0.6f));
    // Shared so that copies of the callback advance one count; a new one is made each time the
    // builder runs, so rows start at the top again.
    auto rowCount = std::make_shared<int>(0);
    engine::Ref<Transform> panelRef(&panel.transform());
    engine::Ref<GameObject> noneRef(&none);
    popup.onShowRow = [panelRef, rowCount, noneRef](CurrencyType type, int amount) {
      if (!panelRef) return;
      if (noneRef) noneRef->SetActive(false);
      // Rows go at y = 30, -6, -42 and so on. Five fit: the fifth reaches down to -129, and the
      // buttons begin at -152.
      const float y = 30 - 36.0f * static_cast<float>((*rowCount)++);
      Label(CurrencyName(type), *panelRef, Vector2(-90, y), Vector2(160, 30), 22, CurrencyColor(type),
            engine::TextAlignment::Left);
      Label(fmt::format("+{}", amount), *panelRef, Vector2(90, y), Vector2(160, 30), 24, kDim,
            engine::TextAlignment::Right);
    };
    engine::Button& deploy =
        NeonButton(deployCaption, panel.transform(), Vector2(-140, -180), Vector2(230, 56), accent);
    engine::Button& back = NeonButton("BACK", panel.transform(), Vector2(140, -180), Vector2(230, 56), kDim);
    engine::Ref<UI_ModeStageResult> self(&popup);
    deploy.onClick().AddListener([self] {
      if (self) self->OnClickDeploy();
    });
    back.onClick().AddListener([self] {
      if (self) self->OnClickBack();
    });
    auto& actions = root.AddComponent<PopupActions>();
    popup.navigateAction = actions.navigate.get();
    popup.submitAction = actions.submit.get();
    popup.cancelAction = actions.cancel.get();
    // A clear fill with an outline, 8 pixels wider than a button on each side; it stays hidden
    // until showSelection is first called.
    GameObject& selection =
        Rect("Selection", panel.transform(), Vector2(0, -180), Vector2(246, 70), Color(0, 0, 0, 0));
    Outline(selection, kAmber, 2);
    selection.SetActive(false);
    engine::Ref<GameObject> selectionRef(&selection);
    popup.showSelection = [selectionRef](bool onDeploy) {
      if (!selectionRef) return;
      selectionRef->SetActive(true);
      // These are the x positions of the two buttons, so moving a button means changing them too.
      selectionRef->rectTransform()->SetAnchoredPosition(Vector2(onDeploy ? -140.0f : 140.0f, -180));
    };
    engine::Ref<GameObject> deployObject(&deploy.gameObject());
    popup.onDeployShown = [deployObject](bool shown) {
      if (deployObject) deployObject->SetActive(shown);
    };
    // Runs last, so it can replace callbacks set above. An empty std::function would throw if
    // called, hence the test.
    if (extra) extra(popup, panel.transform());
  });
}

}  // namespace content::modestage
