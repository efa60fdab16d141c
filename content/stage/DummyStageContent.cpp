#include <fmt/format.h>

#include <string>
#include <utility>

#include "content/stage/ModeStageContent.h"
#include "content/stage/PhoneTrainingLayout.h"
#include "content/stage/StageHud.h"
#include "content/stage/StageKit.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/GameObject.h"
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

void SpawnPoints(GameObject& container) {
  const Vector2 at[] = {{-2, 3}, {2, 3}, {5, 0}, {2, -3}, {-2, -3}, {-5, 0}};
  for (const Vector2& p : at) {
    GameObject& point = GameObject::Create("SpawnPoint", &container.transform());
    point.transform().SetPosition({p.x, p.y, 0});
    auto& box = point.AddComponent<engine::BoxCollider2D>();
    box.SetSize({1, 1});
    box.SetIsTrigger(true);
    // A faint bracket marks where a dummy stands.
    auto& frame = point.AddComponent<engine::LineRenderer>();
    const Color c = engine::palette::WithAlpha(engine::palette::kAmber, 0.35f);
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
  engine::Button* button = nullptr;
  engine::Text* caption = nullptr;
};

CaptionButton Row(Transform& parent, float y, const std::string& caption, Color color) {
  engine::Button& b = stagekit::HudButton(caption, parent, Vector2(0, y), Vector2(300, 40), color, 18);
  return {&b, b.GetComponentInChildren<engine::Text>()};
}

engine::RectTransform* Child(Transform& parent, const char* name) {
  for (Transform* c : parent.children())
    if (c->name() == name) return c->gameObject().rectTransform();
  return nullptr;
}

// On a phone the stick rests where the panel stands on a desktop: the panel goes right.
void PlacePanelsOnPhone(StageHud& hud, GameObject& earned, GameObject& panel) {
  using stagekit::PhoneTrainingLayout;
  auto& layout = hud.gameObject().AddComponent<PhoneTrainingLayout>();
  layout.panel = panel.rectTransform();
  layout.earned = earned.rectTransform();
  layout.hp = Child(hud.transform(), "PlayerHP");
  layout.button = Child(hud.transform(), "DISCONNECT");
  PhoneTrainingLayout::AnchorTopRight(*panel.rectTransform());
  PhoneTrainingLayout::AnchorTopRight(*earned.rectTransform());
}

GameObject& BuildPanel(DummyStageScene& controller, GameObject& container, StageActions& actions,
                       StageHud& stageHud) {
  Transform& hud = stageHud.transform();
  GameObject& panel = Rect("TrainingPanel", hud, Vector2(-470, 0), Vector2(330, 440), kPanel);
  Outline(panel, kAmber, 1);
  Transform& p = panel.transform();
  Label("TRAINING", p, Vector2(0, 196), Vector2(300, 30), 24, kAmber);
  auto& ui = panel.AddComponent<UI_DummyStagePanel>();
  ui.dummyStageScene = &controller;
  ui.arrangedObjectsContainer = &container;
  ui.menuAction = actions.menu.get();
  ui.navigateAction = actions.navigate.get();
  ui.submitAction = actions.submit.get();
  ui.cancelAction = actions.cancel.get();
  ui.northAction = actions.north.get();
  engine::Ref<UI_DummyStagePanel> self(&ui);
  std::vector<engine::Ref<GameObject>> rows;

  CaptionButton invincible = Row(p, 158, Switch(TextEnum::UI_training_invincible, false), kCyan);
  engine::Ref<engine::Text> invText(invincible.caption);
  ui.showInvincible = [invText](bool on) {
    if (invText) invText->SetText(Switch(TextEnum::UI_training_invincible, on));
  };
  invincible.button->onClick().AddListener([self] {
    if (!self) return;
    self->OnEntityInvincibleChanged(!self->isInvincible);
    if (self->showInvincible) self->showInvincible(self->isInvincible);
  });
  rows.emplace_back(&invincible.button->gameObject());

  GameObject& hpRow = GameObject::CreateUI("EntityHP", &p);
  hpRow.rectTransform()->SetAnchoredPosition(Vector2(0, 92));
  Label("DUMMY HP", hpRow.transform(), Vector2(0, 31), Vector2(300, 18), 13, kDim);
  engine::Button& down =
      stagekit::HudButton("-", hpRow.transform(), Vector2(-125, 0), Vector2(44, 40), kCyan, 24);
  engine::Button& up =
      stagekit::HudButton("+", hpRow.transform(), Vector2(125, 0), Vector2(44, 40), kCyan, 24);
  GameObject& fieldObject = Rect("HPField", hpRow.transform(), Vector2(0, 0), Vector2(190, 40), kChrome);
  fieldObject.GetComponent<engine::Image>()->SetRaycastTarget(true);
  Outline(fieldObject, Color(kCyan.r, kCyan.g, kCyan.b, 0.5f));
  engine::Text& typed = Label("", fieldObject.transform(), Vector2(0, 0), Vector2(180, 36), 20, kCyan);
  auto& field = fieldObject.AddComponent<engine::InputField>();
  field.SetTextComponent(&typed);
  field.SetCharacterLimit(16);
  engine::Ref<engine::InputField> fieldRef(&field);
  ui.showEntityHP = [fieldRef](const std::string& s) {
    if (fieldRef) fieldRef->SetTextWithoutNotify(s);
  };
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

  GameObject& spawnRow = GameObject::CreateUI("EntitySpawn", &p);
  spawnRow.rectTransform()->SetAnchoredPosition(Vector2(0, 44));
  engine::Button& spawn =
      stagekit::HudButton("SPAWN", spawnRow.transform(), Vector2(-76, 0), Vector2(148, 40), kAmber, 18);
  engine::Button& mode = stagekit::HudButton(LiveCaption(TextEnum::UI_training_spawn_in_order), spawnRow.transform(),
                                             Vector2(76, 0), Vector2(148, 40), kDim, 16);
  engine::Ref<engine::Text> modeText(mode.GetComponentInChildren<engine::Text>());
  spawn.onClick().AddListener([self] {
    if (self) self->OnEntitySpawnClicked();
  });
  mode.onClick().AddListener([self, modeText] {
    if (!self) return;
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
    const bool on = !(self->obj_DPSCounter && self->obj_DPSCounter->activeSelf());
    self->OnDPSCountChanged(on);
    if (self->showDPSCount) self->showDPSCount(on);
  });
  rows.emplace_back(&dps.button->gameObject());

  CaptionButton damage = Row(p, -60, Switch(TextEnum::UI_training_damage_numbers, false), kCyan);
  engine::Ref<engine::Text> damageText(damage.caption);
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
  clear.GetComponent<engine::Image>()->SetRaycastTarget(true);
  Outline(clear, kMagenta, 2);
  GameObject& fill = Rect("Fill", clear.transform(), Vector2(0, 0), Vector2(296, 40),
                          engine::palette::WithAlpha(engine::palette::kMagenta, 0.4f));
  fill.rectTransform()->SetPivot({0, 0.5f});
  fill.rectTransform()->SetAnchoredPosition({-148, 0});
  fill.rectTransform()->SetSizeDelta({0, 40});
  Label("HOLD TO CLEAR", clear.transform(), Vector2(0, 0), Vector2(300, 44), 18, kMagenta);
  clear.AddComponent<engine::Button>();
  ui.btn_EntityClear = &clear.AddComponent<HoldButton>();
  engine::Ref<engine::RectTransform> fillRef(fill.rectTransform());
  ui.showClearFill = [fillRef](float f) {
    if (fillRef) fillRef->SetSizeDelta({296 * f, 40});
  };
  rows.emplace_back(&clear);

  // The gamepad's selection: a bright frame around the chosen option.
  GameObject& selection = Rect("Selection", p, Vector2(0, 0), Vector2(316, 50), Color(0, 0, 0, 0));
  Outline(selection, kAmber, 2);
  selection.SetActive(false);
  ui.obj_PanelSelectable = &selection;
  engine::Ref<GameObject> selectionRef(&selection);
  ui.showSelection = [selectionRef, rows](int index) {
    if (!selectionRef) return;
    if (index < 0 || index >= static_cast<int>(rows.size()) || !rows[static_cast<std::size_t>(index)]) return;
    const Vector2 at = rows[static_cast<std::size_t>(index)]->rectTransform()->anchoredPosition();
    selectionRef->rectTransform()->SetAnchoredPosition(at);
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
  GameObject& container = GameObject::Create("ArrangedObjects");
  SpawnPoints(container);
  auto& controller = system.system->AddComponent<DummyStageScene>();
  controller.cancelAction = system.actions->cancel.get();
  controller.menuAction = system.actions->menu.get();
  // The DPS counter sits top centre, clear of the training panel on the left; on a phone,
  // whose panel is on the right, under the HP bar as in the other stages.
  const bool phone = engine::Platform::IsMobile();
  StageHud& hud = stagekit::BuildHud(*system.run, phone ? stagekit::HudOptions{} : stagekit::HudOptions{.dpsAt = {0, 250}});
  GameObject& earned = stagekit::EarnedPanel(hud, "TRAINING", kAmber);
  stagekit::DisconnectButton(hud.transform(), controller);
  GameObject& panel = BuildPanel(controller, container, *system.actions, hud);
  if (phone) PlacePanelsOnPhone(hud, earned, panel);
}

UI_ResultPopup& AddDummyResult(GameObject& root) { return root.AddComponent<UI_Dummy_Result>(); }

}  // namespace

void RegisterDummyStageContent() {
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
