/*
 * Builds the training stage, where the player sets up dummies from a panel, and registers it with
 * its pause popup. The panel is wired in both directions: clicks call methods of
 * UI_DummyStagePanel, and that object writes its state back to the screen through the show
 * callbacks filled in here. Its option rows are also collected in a list, so a selection frame can
 * be moved to a row by index. The container of spawn points must be built before the panel and the
 * HUD before both, and on a phone the finished panels are then moved to the right.
 */
#include <fmt/format.h>

#include <string>
#include <utility>

#include "content/stage/ModeStageContent.h"
#include "content/stage/PhoneTrainingLayout.h"
#include "content/stage/StageHud.h"
#include "content/stage/StageKit.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/ColliderKinds2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/UI/Button/HoldButton.h"
#include "game/Ingame/IngameManager.h"
#include "game/Scene/DummyStageScene.h"
#include "game/Scene/UI_DummyStagePanel.h"
#include "game/UI/Screens/UI_Dummy_Result.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace content::boot;
using content::stagekit::StageActions;

// Lays six points round the centre, clockwise from the upper left, as children of the container.
// The panel later gets the same container as its arrangedObjectsContainer.
void SpawnPoints(GameObject& container) {
  const Vector2 at[] = {{-2, 3}, {2, 3}, {5, 0}, {2, -3}, {-2, -3}, {-5, 0}};
  for (const Vector2& p : at) {
    GameObject& point = engine::CreateObject("SpawnPoint", &engine::TransformOf(container));
    engine::TransformOf(point).SetPosition({p.x, p.y, 0});
    auto& box = engine::AddComponentTo<engine::BoxCollider2D>(point);
    box.SetSize({1, 1});
    box.SetIsTrigger(true);
    // A faint bracket marks where a dummy stands.
    auto& frame = engine::AddComponentTo<engine::LineRenderer>(point);
    const Color c = engine::palette::WithAlpha(engine::palette::kAmber, 0.35f);
    // The corners include p itself, so they are world coordinates. The first corner is repeated at
    // the end to close the frame: for the point (5, 0) it runs from 4.4 to 5.6 across and from
    // -0.6 to 0.6 up.
    frame.SetPositions({{p.x - 0.6f, p.y - 0.6f, 0},
                        {p.x + 0.6f, p.y - 0.6f, 0},
                        {p.x + 0.6f, p.y + 0.6f, 0},
                        {p.x - 0.6f, p.y + 0.6f, 0},
                        {p.x - 0.6f, p.y - 0.6f, 0}});
    frame.SetWidths(0.04f, 0.04f);
    frame.SetColors(c, c);
    frame.SetSortingOrder(-5);
  }
}

// "INVINCIBLE: ON" and the like, in the chosen language.
std::string Switch(TextEnum format, bool on) {
  return LiveCaption(format, GlobalText::GetGlobal(on ? TextEnum::UI_title_option_on : TextEnum::UI_title_option_off));
}

// A button whose caption is rewritten by the panel ("DPS: ON").
struct CaptionButton {
  // Both pointers belong to the scene. Code that keeps the caption for later wraps it in a Ref.
  engine::Button* button = nullptr;
  engine::Text* caption = nullptr;
};

// Makes one full-width option at height y. The caption is looked up under the new button, so it is
// null if the button has no Text, and the callbacks test for that.
CaptionButton Row(Transform& parent, float y, const std::string& caption, Color color) {
  engine::Button& b = stagekit::HudButton(caption, parent, Vector2(0, y), Vector2(300, 40), color, 18);
  return {&b, b.GetComponentInChildren<engine::Text>()};
}

// Searches direct children only and returns null when no name matches, so a renamed or deeper HUD
// object is not found.
engine::RectTransform* Child(Transform& parent, const char* name) {
  for (Transform* c : parent.children())
    if (c->name() == name) return engine::RectTransformOf(c->gameObject());
  return nullptr;
}

// On a phone the stick rests where the panel stands on a desktop: the panel goes right.
void PlacePanelsOnPhone(StageHud& hud, GameObject& earned, GameObject& panel) {
  using stagekit::PhoneTrainingLayout;
  // The layout component sits on the HUD object and receives the four rectangles it has to
  // arrange. The two found by name depend on the HUD using exactly these names.
  auto& layout = engine::AddComponentTo<PhoneTrainingLayout>(hud.gameObject());
  layout.panel = engine::RectTransformOf(panel);
  layout.earned = engine::RectTransformOf(earned);
  layout.hp = Child(hud.transform(), "PlayerHP");
  layout.button = Child(hud.transform(), "DISCONNECT");
  // Just these two are anchored anew here; the HP bar and the button are handed over as the HUD
  // built them.
  PhoneTrainingLayout::AnchorTopRight(*engine::RectTransformOf(panel));
  PhoneTrainingLayout::AnchorTopRight(*engine::RectTransformOf(earned));
}

// Creates the panel's widgets from top to bottom and connects each to the UI_DummyStagePanel
// component. The controller, container and actions are passed as plain pointers, so they must
// outlive the panel's use of them.
GameObject& BuildPanel(DummyStageScene& controller, GameObject& container, StageActions& actions,
                       StageHud& stageHud) {
  Transform& hud = stageHud.transform();
  GameObject& panel = Rect("TrainingPanel", hud, Vector2(-470, 0), Vector2(330, 440), kPanel);
  Outline(panel, kAmber, 1);
  Transform& p = engine::TransformOf(panel);
  Label("TRAINING", p, Vector2(0, 196), Vector2(300, 30), 24, kAmber);
  auto& ui = engine::AddComponentTo<UI_DummyStagePanel>(panel);
  ui.dummyStageScene = &controller;
  ui.arrangedObjectsContainer = &container;
  ui.menuAction = actions.menu.get();
  ui.navigateAction = actions.navigate.get();
  ui.submitAction = actions.submit.get();
  ui.cancelAction = actions.cancel.get();
  ui.northAction = actions.north.get();
  // The listeners hold the panel through this Ref and test it, so a click that arrives after the
  // panel is gone does nothing.
  engine::Ref<UI_DummyStagePanel> self(&ui);
  // The order of the entries is the option index used by showSelection: 0 invincible, 1 dummy HP,
  // 2 spawn, 3 DPS, 4 damage numbers, 5 clear. A new row must be added at the place that matches
  // the panel's own numbering.
  std::vector<engine::Ref<GameObject>> rows;

  CaptionButton invincible = Row(p, 158, Switch(TextEnum::UI_training_invincible, false), kCyan);
  engine::Ref<engine::Text> invText(invincible.caption);
  ui.showInvincible = [invText](bool on) {
    if (invText) invText->SetText(Switch(TextEnum::UI_training_invincible, on));
  };
  invincible.button->onClick().AddListener([self] {
    if (!self) return;
    // The opposite of the current state is requested, and the caption is then drawn from the
    // panel's field, so it shows what the panel really holds after the call.
    self->OnEntityInvincibleChanged(!self->isInvincible);
    if (self->showInvincible) self->showInvincible(self->isInvincible);
  });
  rows.emplace_back(&invincible.button->gameObject());

  // The label, the two buttons and the field share one parent, so they count as a single row for
  // the selection frame.
  GameObject& hpRow = engine::CreateUIObject("EntityHP", &p);
  engine::RectTransformOf(hpRow)->SetAnchoredPosition(Vector2(0, 92));
  Label("DUMMY HP", engine::TransformOf(hpRow), Vector2(0, 31), Vector2(300, 18), 13, kDim);
  engine::Button& down =
      stagekit::HudButton("-", engine::TransformOf(hpRow), Vector2(-125, 0), Vector2(44, 40), kCyan, 24);
  engine::Button& up =
      stagekit::HudButton("+", engine::TransformOf(hpRow), Vector2(125, 0), Vector2(44, 40), kCyan, 24);
  GameObject& fieldObject =
      Rect("HPField", engine::TransformOf(hpRow), Vector2(0, 0), Vector2(190, 40), kChrome);
  // The image must accept pointer hits, or a click on the field would not reach the InputField.
  engine::FindComponent<engine::Image>(fieldObject)->SetRaycastTarget(true);
  Outline(fieldObject, Color(kCyan.r, kCyan.g, kCyan.b, 0.5f));
  engine::Text& typed =
      Label("", engine::TransformOf(fieldObject), Vector2(0, 0), Vector2(180, 36), 20, kCyan);
  auto& field = engine::AddComponentTo<engine::InputField>(fieldObject);
  field.SetTextComponent(&typed);
  field.SetCharacterLimit(16);
  engine::Ref<engine::InputField> fieldRef(&field);
  ui.showEntityHP = [fieldRef](const std::string& s) {
    // Writing without notification keeps the panel's own update from coming back as if the player
    // had typed it.
    if (fieldRef) fieldRef->SetTextWithoutNotify(s);
  };
  // The text is passed on when editing ends, not at each key: while 1500 is being typed, the 1, 15
  // and 150 on the way are not taken as HP values.
  field.onEndEdit().AddListener([self](const std::string& s) {
    if (self) self->OnEntityHPTextChanged(s);
  });
  down.onClick().AddListener([self] {
    if (self) self->OnEntityHPDownClicked();
  });
  up.onClick().AddListener([self] {
    if (self) self->OnEntityHPUpClicked();
  });
  rows.emplace_back(&hpRow);

  GameObject& spawnRow = engine::CreateUIObject("EntitySpawn", &p);
  engine::RectTransformOf(spawnRow)->SetAnchoredPosition(Vector2(0, 44));
  engine::Button& spawn = stagekit::HudButton("SPAWN", engine::TransformOf(spawnRow), Vector2(-76, 0),
                                              Vector2(148, 40), kAmber, 18);
  engine::Button& mode =
      stagekit::HudButton(LiveCaption(TextEnum::UI_training_spawn_in_order), engine::TransformOf(spawnRow),
                          Vector2(76, 0), Vector2(148, 40), kDim, 16);
  engine::Ref<engine::Text> modeText(mode.GetComponentInChildren<engine::Text>());
  spawn.onClick().AddListener([self] {
    if (self) self->OnEntitySpawnClicked();
  });
  mode.onClick().AddListener([self, modeText] {
    if (!self) return;
    // The argument is an option index: 0 spawns in order, 1 at random. A stage now spawning at
    // random therefore sends 0, and the caption is then read from the updated field.
    self->OnSpawnDropdownChanged(self->isRandomSpawnPosition ? 0 : 1);
    if (modeText)
      modeText->SetText(LiveCaption(self->isRandomSpawnPosition ? TextEnum::UI_training_spawn_random
                                                                : TextEnum::UI_training_spawn_in_order));
  });
  rows.emplace_back(&spawnRow);

  CaptionButton dps = Row(p, -8, Switch(TextEnum::UI_training_dps_meter, false), kCyan);
  engine::Ref<engine::Text> dpsText(dps.caption);
  ui.showDPSCount = [dpsText](bool on) {
    if (dpsText) dpsText->SetText(Switch(TextEnum::UI_training_dps_meter, on));
  };
  dps.button->onClick().AddListener([self] {
    if (!self) return;
    // The counter object's active flag is the state, so no second flag can disagree with it. A
    // visible counter gives false; a hidden or absent one gives true.
    const bool on = !(self->obj_DPSCounter && engine::ActiveSelf(*self->obj_DPSCounter));
    self->OnDPSCountChanged(on);
    if (self->showDPSCount) self->showDPSCount(on);
  });
  rows.emplace_back(&dps.button->gameObject());

  CaptionButton damage = Row(p, -60, Switch(TextEnum::UI_training_damage_numbers, false), kCyan);
  engine::Ref<engine::Text> damageText(damage.caption);
  // Both lambdas share this flag. The show callback writes it, so the next click starts from the
  // last state shown, whoever changed it.
  auto damageOn = std::make_shared<bool>(false);
  ui.showDamageDebug = [damageText, damageOn](bool on) {
    *damageOn = on;
    if (damageText) damageText->SetText(Switch(TextEnum::UI_training_damage_numbers, on));
  };
  damage.button->onClick().AddListener([self, damageOn] {
    if (!self) return;
    self->OnDamageDebugChanged(!*damageOn);
    if (self->showDamageDebug) self->showDamageDebug(!*damageOn);
  });
  rows.emplace_back(&damage.button->gameObject());

  GameObject& clear = Rect("HOLD TO CLEAR", p, Vector2(0, -116), Vector2(300, 44),
                           engine::palette::WithAlpha(engine::palette::kMagenta, 0.12f));
  // As with the HP field, the image has to take pointer hits for the hold to be noticed.
  engine::FindComponent<engine::Image>(clear)->SetRaycastTarget(true);
  Outline(clear, kMagenta, 2);
  GameObject& fill = Rect("Fill", engine::TransformOf(clear), Vector2(0, 0), Vector2(296, 40),
                          engine::palette::WithAlpha(engine::palette::kMagenta, 0.4f));
  // With the pivot on the left edge, a change of width grows the fill to the right only. Its left
  // edge lies at -148, 2 units inside the 300 wide button, and it starts with width 0.
  engine::RectTransformOf(fill)->SetPivot({0, 0.5f});
  engine::RectTransformOf(fill)->SetAnchoredPosition({-148, 0});
  engine::RectTransformOf(fill)->SetSizeDelta({0, 40});
  Label("HOLD TO CLEAR", engine::TransformOf(clear), Vector2(0, 0), Vector2(300, 44), 18, kMagenta);
  engine::AddComponentTo<engine::Button>(clear);
  ui.btn_EntityClear = &engine::AddComponentTo<HoldButton>(clear);
  engine::Ref<engine::RectTransform> fillRef(engine::RectTransformOf(fill));
  ui.showClearFill = [fillRef](float f) {
    // The fraction f scales the full width of 296, so 0.5 gives 148. It is not clamped here: a
    // value above 1 would run past the button.
    if (fillRef) fillRef->SetSizeDelta({296 * f, 40});
  };
  rows.emplace_back(&clear);

  // The gamepad's selection: a bright frame around the chosen option.
  GameObject& selection = Rect("Selection", p, Vector2(0, 0), Vector2(316, 50), Color(0, 0, 0, 0));
  Outline(selection, kAmber, 2);
  // The frame starts hidden; the panel receives it as obj_PanelSelectable and can show it when
  // needed.
  engine::SetActive(selection, false);
  ui.obj_PanelSelectable = &selection;
  engine::Ref<GameObject> selectionRef(&selection);
  // The list is copied into the lambda, so this must stay after the last row is added. An index
  // outside the list, or a row that no longer exists, leaves the frame where it was.
  ui.showSelection = [selectionRef, rows](int index) {
    if (!selectionRef) return;
    if (index < 0 || index >= static_cast<int>(rows.size()) || !rows[static_cast<std::size_t>(index)]) return;
    // The rows and the frame have the same parent, so a row's anchored position can be used
    // unchanged. At 316 by 50 the frame leaves a margin round a 300 by 40 row.
    const Vector2 at = engine::RectTransformOf(*rows[static_cast<std::size_t>(index)])->anchoredPosition();
    engine::RectTransformOf(*selectionRef)->SetAnchoredPosition(at);
  };
  Label("TAB / SELECT: PANEL", p, Vector2(0, -172), Vector2(300, 20), 13, kDim);
  Label("ESC: PAUSE", p, Vector2(0, -194), Vector2(300, 20), 13, kDim);

  // The panel's DPS option shows or hides the HUD's one counter.
  ui.obj_DPSCounter = stageHud.dpsCounter;
  controller.ui_DummyStagePanel = &ui;
  return panel;
}

void BuildDummyStage() {
  stagekit::BuildWorld(kAmber);
  stagekit::StageParts system = stagekit::BuildStageBase(Enum_GameMode::Mode_Dummy, Addresses::kStageMusic);
  GameObject& container = engine::CreateObject("ArrangedObjects");
  SpawnPoints(container);
  auto& controller = engine::AddComponentTo<DummyStageScene>(*system.system);
  controller.cancelAction = system.actions->cancel.get();
  controller.menuAction = system.actions->menu.get();
  // The DPS counter sits top centre, clear of the training panel on the left; on a phone,
  // whose panel is on the right, under the HP bar as in the other stages.
  const bool phone = engine::Platform::IsMobile();
  // The phone takes the HUD's default options; the desktop overrides just the counter's position.
  StageHud& hud = stagekit::BuildHud(*system.run, phone ? stagekit::HudOptions{} : stagekit::HudOptions{.dpsAt = {0, 250}});
  GameObject& earned = stagekit::EarnedPanel(hud, "TRAINING", kAmber);
  stagekit::DisconnectButton(hud.transform(), controller);
  GameObject& panel = BuildPanel(controller, container, *system.actions, hud);
  // This comes last because it looks up the DISCONNECT button by name, and that button must
  // already exist.
  if (phone) PlacePanelsOnPhone(hud, earned, panel);
}

UI_ResultPopup& AddDummyResult(GameObject& root) { return engine::AddComponentTo<UI_Dummy_Result>(root); }

}  // namespace

void RegisterDummyStageContent() {
  // The scene is registered at the end of this function, so finding it means the popup is
  // registered as well and a repeated call does nothing.
  if (engine::ContentRegistry::FindScene(Addresses::kDummyStageScene)) return;
  stagekit::PopupLook look;
  look.title = "TRAINING PAUSED";
  look.accent = kAmber;
  look.deployCaption = "RESUME";
  stagekit::RegisterResultPopup(IngameManager::GAME_DUMMY_STAGE_PAUSE_POPUP_PATH, AddDummyResult, look,
                                [](UI_ResultPopup& popup, Transform& panel) {
                                  stagekit::ModeEarnedRows(popup, panel,
                                                           "TARGETS HOLD - SIMULATION SUSPENDED");
                                });
  engine::ContentRegistry::RegisterScene(Addresses::kDummyStageScene, BuildDummyStage);
}

}  // namespace content
