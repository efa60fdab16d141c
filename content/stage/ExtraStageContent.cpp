/*
 * Builds the extra stage with its goal panels and phase readout, and registers the scene, three
 * result popups and ten phase shift banners. The goal widgets are written into the controller's
 * stageClearFunction, which thereby holds every label for the current value, the goal and the
 * time. The phase readout works the other way round: it asks ExtraStageManager each frame. The
 * manager and controller are created before the HUD parts that refer to them.
 */
#include <fmt/format.h>

#include <string>

#include "content/stage/ModeStageContent.h"
#include "content/stage/StageHud.h"
#include "content/stage/StageKit.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Ingame/IngameManager.h"
#include "game/Managers/ExtraStageManager.h"
#include "game/Scene/ExtraStageScene.h"
#include "game/UI/Screens/UI_ExtraPhaseShiftPopup.h"
#include "game/UI/Screens/UI_ExtraStage_Result.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace content::boot;

// "PHASE 2 / 3" above the goal panel.
class PhaseReadout : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;

 protected:
  // Polls the manager each frame but rewrites the text only when a number changed. Until the
  // manager exists, the label keeps its placeholder.
  void Update() override {
    ExtraStageManager* m = ExtraStageManager::instance();
    if (!m || !text) return;
    // The index counts from 0 and is capped at the phase count: with 3 phases, index 1 shows 2 and
    // index 3, past the last, still shows 3. With no phases the result is 0, which selects the
    // caption without numbers.
    const int shown = std::min(m->dataIdIndex + 1, m->PhaseCount());
    // The count is compared too, because the total can change while the phase shown stays the
    // same.
    if (shown == shownPhase_ && m->PhaseCount() == shownCount_) return;
    shownPhase_ = shown;
    shownCount_ = m->PhaseCount();
    text->SetText(shown > 0 ? LiveCaption(TextEnum::UI_caption_phase, shown, shownCount_)
                            : LiveCaption(TextEnum::UI_caption_phase_none));
  }

 private:
  // Neither start value fits a real phase or count, so the first Update with a manager writes the
  // text.
  int shownPhase_ = -1;
  int shownCount_ = -1;
};

// Every goal panel is made at the same spot and starts hidden, so they would overlap if more than
// one were switched on.
GameObject& GoalPanel(Transform& parent, const char* name, const char* title) {
  GameObject& p = Rect(name, parent, Vector2(0, 0), Vector2(300, 104), kPanel);
  Outline(p, kMagenta, 1);
  Label(title, engine::TransformOf(p), Vector2(0, 34), Vector2(280, 24), 16, kMagenta);
  engine::SetActive(p, false);
  return p;
}

engine::Text& Value(Transform& parent, Vector2 pos, float size, Color color, const char* text = "0") {
  return Label(text, parent, pos, Vector2(130, 30), size, color);
}

void BuildGoalPanels(ExtraStageScene& controller, Transform& hud) {
  GameObject& goal = engine::CreateUIObject("Goal", &hud);
  // On a phone the stick rests on the left: the goal goes right, between the earned panel
  // and DISCONNECT.
  engine::RectTransformOf(goal)->SetAnchoredPosition(engine::Platform::IsMobile() ? Vector2(480, -70)
                                                                                  : Vector2(-470, 180));
  // The readout sits on the parent of the goal panels, so it keeps running while those are hidden.
  auto& readout = engine::AddComponentTo<PhaseReadout>(goal);
  readout.text = &Label("PHASE --", engine::TransformOf(goal), Vector2(0, 72), Vector2(300, 26), 20, kAmber);
  // A reference, not a copy: the assignments below must reach the controller's own object.
  StageClearFunction& f = controller.stageClearFunction;
  Transform& g = engine::TransformOf(goal);

  GameObject& kill = GoalPanel(g, "Killall", "ELIMINATE");
  f.ui_Killall.obj = &kill;
  f.ui_Killall.t_value_current = &Value(engine::TransformOf(kill), Vector2(-55, -8), 30, kCyan);
  Label("/", engine::TransformOf(kill), Vector2(0, -8), Vector2(20, 30), 26, kDim);
  f.ui_Killall.t_value_goal = &Value(engine::TransformOf(kill), Vector2(55, -8), 30, kDim);

  // Three numbers share this panel, so current and goal move left, to -95 and -5 with the slash
  // between them at -50, and the time gets the right side at 90.
  GameObject& race = GoalPanel(g, "KillallTime", "ELIMINATE IN TIME");
  f.ui_KillallTime.obj = &race;
  f.ui_KillallTime.t_value_current = &Value(engine::TransformOf(race), Vector2(-95, -8), 28, kCyan);
  Label("/", engine::TransformOf(race), Vector2(-50, -8), Vector2(20, 30), 24, kDim);
  f.ui_KillallTime.t_value_goal = &Value(engine::TransformOf(race), Vector2(-5, -8), 28, kDim);
  f.ui_KillallTime.t_value_time = &Value(engine::TransformOf(race), Vector2(90, -8), 28, kAmber, "0.0");

  GameObject& time = GoalPanel(g, "Time", "SURVIVE");
  f.ui_Time.obj = &time;
  f.ui_Time.t_value_time = &Value(engine::TransformOf(time), Vector2(0, -8), 34, kAmber, "0.0");

  GameObject& hits = GoalPanel(g, "BeshotTime", "HOLD OUT - HITS LEFT");
  // Same layout as the timed elimination, but the current value is magenta because it stands for
  // the hits under this title.
  f.ui_BeshotTime.obj = &hits;
  f.ui_BeshotTime.t_value_current = &Value(engine::TransformOf(hits), Vector2(-95, -8), 28, kMagenta);
  Label("/", engine::TransformOf(hits), Vector2(-50, -8), Vector2(20, 30), 24, kDim);
  f.ui_BeshotTime.t_value_goal = &Value(engine::TransformOf(hits), Vector2(-5, -8), 28, kDim);
  f.ui_BeshotTime.t_value_time = &Value(engine::TransformOf(hits), Vector2(90, -8), 28, kAmber, "0.0");
}

void BuildExtraStage() {
  stagekit::BuildWorld(kMagenta);
  stagekit::StageParts parts =
      stagekit::BuildStageBase(Enum_GameMode::Mode_ExtraStage, Addresses::kStageMusic);
  engine::AddComponentTo<ExtraStageManager>(engine::CreateObject("ExtraStageManager"));
  auto& controller = engine::AddComponentTo<ExtraStageScene>(*parts.system);
  controller.cancelAction = parts.actions->cancel.get();
  // The goal panel takes the left side, so the DPS counter sits under it; on a phone, whose
  // goal panel is on the right, under the HP bar as in the other stages.
  const Vector2 dpsAt = engine::Platform::IsMobile() ? stagekit::HudOptions{}.dpsAt : Vector2(-520, 100);
  StageHud& hud = stagekit::BuildHud(*parts.run, {.bossGauge = true, .extraStageGauge = true, .dpsAt = dpsAt});
  stagekit::EarnedPanel(hud, "EXTRA STAGE", kMagenta);
  stagekit::DisconnectButton(hud.transform(), controller);
  // Needs the HUD's transform as parent and the controller to write into, so it comes after both.
  BuildGoalPanels(controller, hud.transform());
}

// The number n goes into the address only; every banner is built alike. The address is a local
// string and is not captured by the builder.
void PhaseShiftPopup(int n) {
  const std::string address = fmt::format(Addresses::kExtraPhaseShiftPattern, n);
  engine::ContentRegistry::RegisterTemplate(address, [](GameObject& root) {
    engine::AddRectTransform(root);
    engine::AddComponentTo<UI_ExtraPhaseShiftPopup>(root);
    GameObject& canvas = MakeCanvas("Canvas", 90, &engine::TransformOf(root));
    Transform& c = engine::TransformOf(canvas);
    GameObject& band = Rect("Band", c, Vector2(0, 40), Vector2(1280, 150), Color(0.10f, 0.02f, 0.10f, 0.85f));
    // The band is 150 high, so its edges lie at 75 and -75; strips 3 high centred at 74 and -74
    // cover them.
    Rect("EdgeTop", engine::TransformOf(band), Vector2(0, 74), Vector2(1280, 3), kMagenta);
    Rect("EdgeBottom", engine::TransformOf(band), Vector2(0, -74), Vector2(1280, 3), kMagenta);
    Label("PHASE SHIFT", engine::TransformOf(band), Vector2(0, 20), Vector2(1000, 60), 52, kMagenta);
    Label("THREAT PATTERN REWRITING - STAND BY", engine::TransformOf(band), Vector2(0, -34),
          Vector2(1000, 30), 20, kDim);
  });
}

UI_ResultPopup& AddExtraResult(GameObject& root) {
  return engine::AddComponentTo<UI_ExtraStage_Result>(root);
}

// The clear, over and pause popups share this builder and differ in address, title, accent and
// button caption.
void ExtraPopup(const char* address, const char* title, Color accent, const char* deploy) {
  stagekit::PopupLook look;
  look.title = title;
  look.accent = accent;
  look.deployCaption = deploy;
  stagekit::RegisterResultPopup(address, AddExtraResult, look, [](UI_ResultPopup& popup, Transform& panel) {
    stagekit::ModeEarnedRows(popup, panel);
    engine::Text& text = Label("", panel, Vector2(0, 118), Vector2(540, 48), 18, kDim);
    // The result text comes in later and its length is not known here, so it wraps within the 540
    // wide label.
    text.SetEnableWordWrapping(true);
    engine::Ref<engine::Text> ref(&text);
    // The cast holds because AddExtraResult, passed in the same call, adds a UI_ExtraStage_Result.
    static_cast<UI_ExtraStage_Result&>(popup).onResultText = [ref](const std::string& s) {
      if (ref) ref->SetText(s);
    };
  });
}

}  // namespace

void RegisterExtraStageContent() {
  // The scene is registered last, so its presence shows that the banners and popups were
  // registered before it.
  if (engine::ContentRegistry::FindScene(Addresses::kExtraStageScene)) return;
  // The numbers run from 1 to 10 inclusive. A phase shift that asks for a number outside this
  // range has no template from here.
  for (int n = 1; n <= 10; ++n) PhaseShiftPopup(n);
  ExtraPopup(IngameManager::GAME_EXTRA_STAGE_CLEAR_POPUP_PATH, "EXTRA STAGE CLEARED", kCyan, "REDEPLOY");
  ExtraPopup(IngameManager::GAME_EXTRA_STAGE_OVER_POPUP_PATH, "CONNECTION LOST", kMagenta, "RETRY");
  ExtraPopup(IngameManager::GAME_EXTRA_STAGE_PAUSE_POPUP_PATH, "PAUSED", kAmber, "RESUME");
  engine::ContentRegistry::RegisterScene(Addresses::kExtraStageScene, BuildExtraStage);
}

}  // namespace content
