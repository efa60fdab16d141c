/*
 * Builds what the stages have in common: camera and grid, run objects, HUD, earned panel and
 * result popups. BuildStageBase has to come before BuildHud, because the HP panel takes its player
 * from the run while it is being built. EarnedPanel then fills the StageHud's currency slots,
 * which must be there before that component's Start subscribes them. Popups take another path:
 * RegisterResultPopup stores a builder under an address, and the widgets are made when the
 * template is instanced. Input actions stay owned by the component that binds them, and others
 * borrow raw pointers.
 */
#include "content/stage/StageKit.h"

#include <fmt/format.h>

#include <memory>

#include "content/characters/CharacterContent.h"
#include "content/stage/HudOcclusionFade.h"
#include "content/stage/PhoneHudLayout.h"
#include "content/stage/StageHud.h"
#include "engine/core/AssetStore.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/rendering/RawImage.h"
#include "game/Character/EnemyManager.h"
#include "game/Character/PlayerCharacterBehaviour.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/Scene/StageMusic.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/Hud/UI_BossHP.h"
#include "game/UI/Hud/UI_DPS_Counter.h"
#include "game/UI/Hud/UI_ExtraStageBossHP.h"
#include "game/UI/Hud/UI_PlayerHP.h"
#include "game/UI/Screens/UI_ResultPopup.h"
#include "game/Weapon/Weapon_Projectile.h"

namespace content::stagekit {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace content::boot;

// One track for the whole run.
class FixedMusic : public engine::Behaviour {
 public:
  std::string track;

 protected:
  // Waits for Start because BuildStageBase assigns the track after adding the component; at
  // construction it would still be empty.
  void Start() override { Velkor::SoundManager::instance()->PlayBGM(track, 0.5f); }
};

// Until the loadout screens exist a save that arms no weapon fights with the first
// projectile weapon.
class StarterLoadout : public engine::Behaviour {
 public:
  // Kept in a component on the weapon's own object, so the address passed to SetStatBase does not
  // point at a local that is gone when EquipStarterWeapon returns.
  StatBase stats;
};

// Creates the weapon under the player and supplies owner, weapon data and stats before asking for
// the totals, so RefreshTotalStat runs with its inputs in place.
void EquipStarterWeapon(PlayerCharacterBehaviour& player) {
  GameObject& weaponObject = engine::CreateObject("ProjectileWeapon", &player.transform());
  auto& loadout = engine::AddComponentTo<StarterLoadout>(weaponObject);
  const std::pair<int, double> values[] = {{310, 1.0}, {340, 1.0}, {380, 2.5}, {540, 9.0},
                                           {550, 2.0}, {560, 9.0}, {580, 1.2}, {510, 1.0}};
  for (const auto& [id, v] : values) loadout.stats.SetStat(id, StatValue(BigDouble(v), false));
  auto& weapon = engine::AddComponentTo<Weapon_Projectile>(weaponObject);
  weapon.SetOwner(&player);
  weapon.SetWeaponData(10);
  weapon.SetStatBase(&loadout.stats);
  // No node or overclock stats are supplied; the loadout's values are the one stat source given to
  // this weapon.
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
    // Switches off after one check, whatever it found, so a weapon list that becomes empty later
    // in the run does not bring the starter weapon back. A missing player ends the check as well.
    SetEnabled(false);
  }
};

// A result popup's own input: submit, cancel and the selection's up/down, on keys and pads.
class PopupActions : public engine::Behaviour {
 public:
  // The component owns its three actions, and the popup on the same object receives raw pointers
  // to them, so removing this component while the popup lives would leave those pointers dangling.
  std::unique_ptr<engine::InputAction> submit = std::make_unique<engine::InputAction>("Submit");
  std::unique_ptr<engine::InputAction> cancel = std::make_unique<engine::InputAction>("Cancel");
  std::unique_ptr<engine::InputAction> navigate = std::make_unique<engine::InputAction>("Navigate");
  // Binding in the constructor means the actions are ready as soon as AddComponentTo returns,
  // before RegisterResultPopup hands them on.
  PopupActions() {
    submit->AddBinding("<Keyboard>/enter");
    submit->AddBinding("<Keyboard>/space");
    submit->AddBinding("<Gamepad>/buttonSouth");
    cancel->AddBinding("<Keyboard>/escape");
    cancel->AddBinding("<Gamepad>/buttonEast");
    cancel->AddBinding("<Gamepad>/start");
    navigate->AddMoveBindings();
  }
};

// On a phone the fight is drawn at 16:9 (the desktop frame size) into a texture that a full-screen image shows; the
// phone adaptation keeps its aspect (bars beside or above it) and puts the on-screen stick
// right above it, in this canvas that takes touches.
void BuildPhoneGameScreen(engine::Camera& world) {
  // Shared between the world camera that draws into it and the RawImage that shows it.
  auto view = std::make_shared<engine::RenderTexture>(1280, 720);
  world.SetTargetTexture(view);
  // Cameras with a lower depth draw earlier, so the fight is in the texture before the screen
  // camera shows it.
  world.SetDepth(-1);
  GameObject& screenCamera = engine::CreateObject("GameScreenCamera");
  engine::TransformOf(screenCamera).SetPosition({0, 0, -10});
  auto& bars = engine::AddComponentTo<engine::Camera>(screenCamera);
  bars.SetCullingMask(0);  // draws the game screen's canvas only
  // Black fills whatever part of the screen the 16:9 image leaves uncovered.
  bars.SetBackgroundColor(engine::Color::black);
  GameObject& canvasObject = engine::CreateUIObject("GameScreenCanvas");
  auto& canvas = engine::AddComponentTo<engine::Canvas>(canvasObject);
  canvas.SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas.SetWorldCamera(&bars);
  canvas.SetPlaneDistance(5);
  FitLayoutOnPhone(engine::AddComponentTo<engine::CanvasScaler>(canvasObject));
  engine::AddComponentTo<engine::GraphicRaycaster>(canvasObject);
  GameObject& screen = Stretch("GameScreen", engine::TransformOf(canvasObject));
  auto& image = engine::AddComponentTo<engine::RawImage>(screen);
  image.SetRenderTexture(view);
  image.SetMeshCells(8);
  // The image covers the game area, so as a raycast target it could take touches meant for
  // controls on this canvas.
  image.SetRaycastTarget(false);
}

}  // namespace

// Pausing is bound to escape and the pad's start button but not to buttonEast, which acts as
// cancel inside a popup. The navigate, submit and north actions have pad bindings alone here.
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

// Creates the main camera and a background grid centred on the origin. The grid colour's own alpha
// is ignored: the lines are drawn at a fixed 0.06 so that they stay faint behind the fight.
void BuildWorld(Color grid) {
  auto& cam = engine::CreateObject("Main Camera");
  engine::SetTag(cam, engine::Camera::kMainCameraTag);
  engine::TransformOf(cam).SetPosition({0, 0, -10});
  auto& camera = engine::AddComponentTo<engine::Camera>(cam);
  // Half the visible height, so the camera shows 15 world units from top to bottom and about 26.7
  // across at 16:9.
  camera.SetOrthographicSize(7.5f);
  camera.SetBackgroundColor(kField);
  // Has to follow the camera's creation, since the phone screen redirects this same camera into a
  // texture.
  if (engine::Platform::IsMobile()) BuildPhoneGameScreen(camera);
  GameObject& lines = engine::CreateObject("CircuitGrid");
  const Color line{grid.r, grid.g, grid.b, 0.06f};
  // Gives 49 lines per axis. Upright lines stand one unit apart from x -24 to 24; level ones are
  // 0.6 apart, so the outermost lie at y -14.4 and 14.4, just past the ends of the upright lines
  // at 14.
  for (int i = -24; i <= 24; ++i)
    for (int axis = 0; axis < 2; ++axis) {
      auto& r = engine::AddComponentTo<engine::LineRenderer>(
          engine::CreateObject("GridLine", &engine::TransformOf(lines)));
      const float v = static_cast<float>(i);
      if (axis == 0) r.SetPositions({{v, -14, 0}, {v, 14, 0}});
      else r.SetPositions({{-24, v * 0.6f, 0}, {24, v * 0.6f, 0}});
      r.SetWidths(0.02f, 0.02f);
      r.SetColors(line, line);
      // A negative order puts the grid behind renderers that use the default order of 0.
      r.SetSortingOrder(-10);
    }
}

// Creates the objects a run needs and returns pointers to those the stage still has to wire up.
// The characters are registered first because the player's template is loaded further down. The
// mode is written to both the run and the enemy manager, so a change to one must be made to the
// other too.
StageParts BuildStageBase(Enum_GameMode mode, const char* fixedTrack) {
  RegisterCharacterContent();
  StageParts parts;
  GameObject& system = engine::CreateObject("Stage");
  parts.system = &system;
  parts.run = &engine::AddComponentTo<IngameManager>(system);
  parts.run->gameMode = mode;
  engine::AddComponentTo<StatisticsManager>(system);
  parts.enemies = &engine::AddComponentTo<EnemyManager>(engine::CreateObject("EnemyManager"));
  parts.enemies->outerBounds = {30, 18};
  parts.enemies->gameMode = mode;
  // A stage gets one of the two music components, not both: a given track plays for the whole run,
  // while null leaves the music to StageMusic.
  if (fixedTrack) engine::AddComponentTo<FixedMusic>(system).track = fixedTrack;
  else engine::AddComponentTo<StageMusic>(system);
  engine::AddComponentTo<engine::EventSystem>(engine::CreateObject("EventSystem"));
  if (GameObject* player =
          engine::Instantiate(engine::Engine::Current().assets().LoadTemplate(Addresses::kPlayerTemplate))) {
    // Set here so that BuildHud can pass the player on. If the template yields no object, this
    // block is skipped: the run gets no player from here and no weapon fallback is added.
    parts.run->player = engine::FindComponent<PlayerCharacterBehaviour>(*player);
    engine::AddComponentTo<StarterWeaponFallback>(system).player = parts.run->player;
  }
  // Placed on the stage object, which also holds the run, so the actions last as long as the stage
  // does.
  parts.actions = &engine::AddComponentTo<StageActions>(system);
  return parts;
}

// The caption doubles as the object's name, so two buttons with the same caption under one parent
// cannot be told apart by name.
engine::Button& HudButton(const std::string& caption, Transform& parent, Vector2 pos, Vector2 size,
                          Color color, float fontSize) {
  GameObject& g = Rect(caption, parent, pos, size, Color(color.r, color.g, color.b, 0.12f));
  // Turned on explicitly because this image is the surface that pointer hits land on; without it
  // the button would not react to clicks or touches.
  engine::FindComponent<engine::Image>(g)->SetRaycastTarget(true);
  Outline(g, color, 2);
  Label(caption, engine::TransformOf(g), Vector2(0, 0), size, fontSize, color);
  engine::Button& b = engine::AddComponentTo<engine::Button>(g);
  b.SetTargetGraphic(engine::FindComponent<engine::Image>(g));
  return b;
}

// Returns the fill and not the track, so the caller drives the gauge through its fill amount. The
// phone layout finds the children by the names "Fill" and "Tick", which must therefore stay as
// they are. On a 500 wide bar the nine ticks run from x -200 to 200 in steps of 50, with their
// lower ends on the track's bottom edge.
engine::Image& FillBar(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, Color color) {
  // A near-opaque dark track tinted by the bar's colour: the HUD reads above the world, and
  // nothing of the fight shows through it.
  GameObject& back = Rect(name, parent, pos, size,
                          Color(0.027f + 0.08f * color.r, 0.043f + 0.08f * color.g, 0.078f + 0.08f * color.b, 0.92f));
  Outline(back, Color(color.r, color.g, color.b, 0.8f), 1);
  // Eight units smaller than the track in both directions, so a border of 4 shows all round: a 500
  // by 24 track holds a 492 by 16 fill.
  GameObject& fill = Rect("Fill", engine::TransformOf(back), Vector2(0, 0), Vector2(size.x - 8, size.y - 8),
                          Color(color.r, color.g, color.b, 0.62f));
  engine::Image& image = *engine::FindComponent<engine::Image>(fill);
  // The fill amount affects an image of the Filled type; as a plain image the bar would show at
  // full length whatever its value.
  image.SetType(engine::Image::Type::Filled);
  image.SetFillMethod(engine::Image::FillMethod::Horizontal);
  image.SetFillAmount(0);
  // Tick marks every tenth, so the bar reads as a gauge.
  for (int i = 1; i < 10; ++i)
    Rect("Tick", engine::TransformOf(back),
         Vector2(-size.x / 2 + size.x * static_cast<float>(i) / 10.0f, -size.y / 2 + 3), Vector2(1, 6),
         Color(0, 0, 0, 0.5f));
  return image;
}

// Lays out the HUD about the centre of the canvas and links its widgets to the run, leaving out
// the parts the options turn off. The names of the HP panel, the boss gauge and the gauge's
// children are looked up by the phone layout, so they have to change in both places.
StageHud& BuildHud(IngameManager& run, const HudOptions& options) {
  GameObject& canvas = MakeCanvas("HUD", 10);
  Transform& root = engine::TransformOf(canvas);
  StageHud& hud = engine::AddComponentTo<StageHud>(canvas);
  engine::AddComponentTo<HudOcclusionFade>(canvas);
  // Can be added before the widgets exist because it searches for them in its Start, once the HUD
  // has been built.
  if (engine::Platform::IsMobile()) engine::AddComponentTo<PhoneHudLayout>(canvas);

  // HP bar with its readout inside, top left; the corruption readout hangs below it.
  GameObject& hpPanel = engine::CreateUIObject("PlayerHP", &root);
  // With a bar 460 wide, the panel reaches from x -620 to -160.
  engine::RectTransformOf(hpPanel)->SetAnchoredPosition(Vector2(-390, 314));
  auto& hp = engine::AddComponentTo<UI_PlayerHP>(hpPanel);
  Label("INTEGRITY", engine::TransformOf(hpPanel), Vector2(-160, 30), Vector2(140, 22), 16, kCyan,
        engine::TextAlignment::Left);
  hp.hp_Fill = &FillBar("HPBar", engine::TransformOf(hpPanel), Vector2(0, 0), Vector2(460, 30), kCyan);
  hp.t_hp_inner = &Label("", engine::TransformOf(hpPanel), Vector2(0, 0), Vector2(440, 26), 18,
                         Color(0.93f, 0.98f, 1.0f, 1));
  // Read once, here: a player assigned to the run later would not reach the HP panel through this
  // line.
  hp.playerCharacter = run.player;
  if (options.corruption) {
    // A child of the HP panel, so it follows when the panel is pinned to a screen edge.
    GameObject& corruption = engine::CreateUIObject("Corruption", &engine::TransformOf(hpPanel));
    engine::RectTransformOf(corruption)->SetAnchoredPosition(Vector2(0, -34));
    Rect("Warn", engine::TransformOf(corruption), Vector2(-224, 0), Vector2(6, 22), kMagenta);
    Label("CORRUPTION", engine::TransformOf(corruption), Vector2(-140, 0), Vector2(150, 24), 16, kMagenta,
          engine::TextAlignment::Left);
    hp.corruption_Root = &corruption;
    hp.t_Corruption_Value = &Label("", engine::TransformOf(corruption), Vector2(0, 0), Vector2(120, 24), 18,
                                   kMagenta, engine::TextAlignment::Left);
    engine::SetActive(corruption, false);
    // Sits on the canvas and not on the readout, which starts hidden; a component on an inactive
    // object gets no updates and could not reveal it.
    auto& damage = engine::AddComponentTo<StageCurruptionDamage>(canvas);
    damage.stageType = options.corruptionStage;
    // The callbacks hold a ref and test it, so a call that arrives after the HP widget is
    // destroyed does nothing.
    engine::Ref<UI_PlayerHP> hpRef(&hp);
    damage.setCorruptionRoot = [hpRef](bool shown) {
      if (hpRef) hpRef->SetCorruptionRoot(shown);
    };
    damage.setCorruptionValue = [hpRef](float shortfall) {
      if (hpRef) hpRef->SetCorruptionValue(shortfall);
    };
  }

  // Boss gauge, top centre: a countdown to the boss, then its health.
  if (options.bossGauge) {
    GameObject& boss = engine::CreateUIObject("BossGauge", &root);
    // The 500 wide gauge spans x -140 to 360, which leaves 20 units after the HP bar and 70 before
    // the earned panel's left side at 430.
    engine::RectTransformOf(boss)->SetAnchoredPosition(Vector2(110, 314));
    // The extra-stage gauge is used through the base type, so the wiring that follows serves both
    // kinds.
    UI_BossHP& bossHP = options.extraStageGauge ? engine::AddComponentTo<UI_ExtraStageBossHP>(boss)
                                                : engine::AddComponentTo<UI_BossHP>(boss);
    bossHP.hp_Fill = &FillBar("Bar", engine::TransformOf(boss), Vector2(0, 0), Vector2(500, 24), kMagenta);
    GameObject& incoming = engine::CreateUIObject("Incoming", &engine::TransformOf(boss));
    Label("BOSS SIGNAL INCOMING", engine::TransformOf(incoming), Vector2(0, 28), Vector2(500, 22), 16, kDim);
    GameObject& present = engine::CreateUIObject("Present", &engine::TransformOf(boss));
    Label("BOSS", engine::TransformOf(present), Vector2(0, 28), Vector2(500, 22), 18, kMagenta);
    // Both captions occupy the same spot, so they would overprint if shown together.
    bossHP.t_comment = &incoming;
    bossHP.t_aftercomment = &present;
    hud.bossHP = &bossHP;
    hud.bossGauge = &boss;
    // Hidden until StageHud::Update finds that the run wants the gauge shown. That component lives
    // on the canvas, so it keeps running while this object is inactive.
    engine::SetActive(boss, false);
  }

  // Damage per second (only with the option on).
  if (options.dpsCounter) {
    GameObject& dps = engine::CreateUIObject("DPSCounter", &root);
    engine::RectTransformOf(dps)->SetAnchoredPosition(options.dpsAt);
    auto& counter = engine::AddComponentTo<UI_DPS_Counter>(dps);
    Label("DPS", engine::TransformOf(dps), Vector2(-64, 0), Vector2(60, 24), 16, kAmber,
          engine::TextAlignment::Left);
    counter.t_DPS_Value = &Label("0.0", engine::TransformOf(dps), Vector2(40, 0), Vector2(150, 24), 20,
                                 kAmber, engine::TextAlignment::Left);
    // Left unset when the option is off, so code that toggles the counter has to test the ref
    // first.
    hud.dpsCounter = &dps;
  }
  return hud;
}

// Creates the panel with three running totals and enters their slots in the StageHud. Call it
// before the HUD's first frame: StageHud::Start walks the slots once, and one added later would
// not be initialised or subscribed.
GameObject& EarnedPanel(StageHud& hud, const std::string& caption, Color accent) {
  GameObject& panel = Rect("Earned", hud.transform(), Vector2(530, 250), Vector2(200, 170), kPanel);
  Outline(panel, Color(accent.r, accent.g, accent.b, 0.5f), 1);
  if (!caption.empty())
    Label(caption, engine::TransformOf(panel), Vector2(0, 62), Vector2(180, 26), 16, accent);
  const CurrencyType rows[] = {CurrencyType::Bit, CurrencyType::Byte, CurrencyType::RAM};
  // The rows lie at y 26, -8 and -42, between the caption at 62 and the marks at -72.
  for (int i = 0; i < 3; ++i)
    hud.currencySlots[rows[i]] =
        &DataSlotRow(engine::TransformOf(panel), Vector2(0, 26 - 34.0f * static_cast<float>(i)), 184, 18);
  return panel;
}

// Both marks occupy the same place and are left active, so the caller has to show one and hide the
// other. The pair holds the replay mark first.
std::pair<GameObject*, GameObject*> EarnedMarks(GameObject& panel) {
  GameObject& cleared = engine::CreateUIObject("ClearedMark", &engine::TransformOf(panel));
  Label("REPLAY", engine::TransformOf(cleared), Vector2(0, -72), Vector2(180, 20), 14, kDim);
  GameObject& fresh = engine::CreateUIObject("NewMark", &engine::TransformOf(panel));
  Label("FIRST RUN", engine::TransformOf(fresh), Vector2(0, -72), Vector2(180, 20), 14, kAmber);
  return {&cleared, &fresh};
}

// The builder captures its arguments by value because it runs when the popup is instanced, by
// which time the caller's look and callbacks may be gone.
void RegisterResultPopup(const char* address, const std::function<UI_ResultPopup&(GameObject&)>& add,
                         const PopupLook& look, const PopupDecor& decor) {
  engine::ContentRegistry::RegisterTemplate(address, [=](GameObject& root) {
    // The root keeps the name the instancing gives it (the address's last part, marked as a
    // clone), so a closed popup is released rather than left hidden in the scene.
    engine::AddRectTransform(root);
    // The caller chooses the popup type through this function; everything after it works on the
    // base type.
    UI_ResultPopup& popup = add(root);
    auto& actions = engine::AddComponentTo<PopupActions>(root);
    popup.submitAction = actions.submit.get();
    popup.cancelAction = actions.cancel.get();
    popup.navigateAction = actions.navigate.get();

    const Color accent = look.accent;
    // An order of 100 against the HUD's 10 draws the popup and its dimming layer over the HUD.
    GameObject& canvas = MakeCanvas("Canvas", 100, &engine::TransformOf(root));
    Transform& c = engine::TransformOf(canvas);
    GameObject& dim = Stretch("Dim", c);
    engine::AddComponentTo<engine::Image>(dim).SetColor(Color(0, 0, 0, 0.6f));
    const Vector2 size = look.panelSize;
    // The shared panel colour is made fully opaque here, so the dimmed stage does not show through
    // behind the text.
    GameObject& panel = Rect("Panel", c, Vector2(0, 0), size, Color(kPanel.r, kPanel.g, kPanel.b, 1));
    Outline(panel, accent, 2);
    Rect("Bar", engine::TransformOf(panel), Vector2(0, size.y / 2 - 14), Vector2(size.x, 6), accent);
    // Placed from the panel's top edge, so it follows the panel's height: at 470 high the strip is
    // centred at y 221 and the title at 176.
    Label(look.title, engine::TransformOf(panel), Vector2(0, size.y / 2 - 59), Vector2(size.x - 40, 50), 38,
          accent);

    engine::Button& deploy =
        HudButton(look.deployCaption, engine::TransformOf(panel), look.deployAt, look.buttonSize, accent);
    engine::Button& back = HudButton("BACK", engine::TransformOf(panel), look.backAt, look.buttonSize, kDim);
    popup.btn_Deploy = &deploy;
    popup.btn_Back = &back;
    // Gives both buttons a selection target, stored in the field that matches the button, so the
    // two must stay paired.
    for (engine::Button* b : {&deploy, &back}) {
      auto& select = engine::AddComponentTo<SelectableRectTransform>(b->gameObject());
      select.rectTransform = engine::RectTransformOf(b->gameObject());
      (b == &deploy ? popup.select_Deploy : popup.select_Back) = &select;
    }
    // The click handlers hold a ref instead of the popup's address, so a click after the popup is
    // destroyed is ignored.
    engine::Ref<UI_ResultPopup> self(&popup);
    deploy.onClick().AddListener([self] {
      if (self) self->OnClickDeploy();
    });
    back.onClick().AddListener([self] {
      if (self) self->OnClickBack();
    });
    engine::Ref<GameObject> deployObject(&deploy.gameObject());
    // Lets the popup hide its Deploy button without knowing the object; the ref makes a late call
    // harmless.
    popup.onDeployShown = [deployObject](bool shown) {
      if (deployObject) engine::SetActive(*deployObject, shown);
    };
    // Runs last, so the decoration finds the popup's actions and buttons already wired. An empty
    // function is allowed and adds nothing.
    if (decor) decor(popup, engine::TransformOf(panel));
  });
}

// Divides the width into icon, name and value. For width 184 and font size 18 the icon is centred
// at x -82, the name runs from -68 to 14.8 and the value from 18.8 to 92, so 4 units separate the
// two texts. Narrower rows squeeze the value first, since 28 units are fixed.
UI_Data_Slot& DataSlotRow(Transform& parent, Vector2 at, float width, float fontSize) {
  GameObject& row = engine::CreateUIObject("UI_Data_Slot", &parent);
  engine::RectTransformOf(row)->SetAnchoredPosition(at);
  engine::RectTransformOf(row)->SetSizeDelta(Vector2(width, fontSize + 10));
  auto& slot = engine::AddComponentTo<UI_Data_Slot>(row);
  // The icon's shape and tint name the currency as well as its name does.
  GameObject& icon = Rect("img_Icon", engine::TransformOf(row), Vector2(-width / 2 + 10, 0),
                          Vector2(fontSize, fontSize), Color::white);
  engine::FindComponent<engine::Image>(icon)->SetPreserveAspect(true);
  slot.img_Icon = engine::FindComponent<engine::Image>(icon);
  const float nameWidth = width * 0.45f;
  slot.t_dataName = &Label("", engine::TransformOf(row), Vector2(-width / 2 + 24 + nameWidth / 2, 0),
                           Vector2(nameWidth, fontSize + 6), fontSize - 2, kDim, engine::TextAlignment::Left);
  // A long currency name shrinks to stay inside its column, here down to 12 from two units under
  // the row's font size.
  slot.t_dataName->SetEnableAutoSizing(true);
  slot.t_dataName->SetFontSizeMin(12);
  slot.t_dataName->SetFontSizeMax(fontSize - 2);
  const float valueWidth = width - nameWidth - 28;
  slot.t_dataValue =
      &Label("x 0", engine::TransformOf(row), Vector2(width / 2 - valueWidth / 2, 0),
             Vector2(valueWidth, fontSize + 6), fontSize, Color::white, engine::TextAlignment::Right);
  slot.t_dataValue->SetFontAddress("Fonts/Mono");
  return slot;
}

// Adds a message for an empty result and five blank rows, which the popup receives from top to
// bottom in list_DataSlot. With firstY 80 and step 34 the rows lie at 80, 46, 12, -22 and -56. The
// message is left active here, so hiding it is up to the popup.
void CurrencyRows(UI_ResultPopup& popup, Transform& panel, float firstY, float step, const char* noneText,
                  float noneY) {
  GameObject& none = engine::CreateUIObject("NothingEarned", &panel);
  Label(noneText, engine::TransformOf(none), Vector2(0, noneY), Vector2(520, 28), 20,
        Color(kDim.r, kDim.g, kDim.b, 0.6f));
  popup.obj_NothingEarned = &none;
  // One row for every currency a run can bring home.
  for (int i = 0; i < 5; ++i) {
    UI_Data_Slot& row = DataSlotRow(panel, Vector2(0, firstY - step * static_cast<float>(i)), 300, 22);
    // Starts hidden, so a row that the popup does not use takes up no visible space.
    engine::SetActive(row.gameObject(), false);
    popup.list_DataSlot.emplace_back(&row);
  }
}

// Puts a subtitle above the rows, which run from y 30 down to -114 in steps of 36. The subtitle
// must not be null, as a std::string is made from it.
void ModeEarnedRows(UI_ResultPopup& popup, Transform& panel, const char* subtitle) {
  Label(subtitle, panel, Vector2(0, 70), Vector2(520, 26), 18, kDim);
  // Compares the text and not the pointers, so an equal subtitle from elsewhere also counts. With
  // a different subtitle the message for an empty result is blank, because that popup does not
  // claim to list earnings.
  const bool listsEarnings = std::string(subtitle) == kEarnedSubtitle;
  CurrencyRows(popup, panel, 30, 36, listsEarnings ? "NO DATA RECOVERED" : "", 0);
}

}  // namespace content::stagekit
