/*
 * Registers the sector scene and its three result popups, and assembles the scene from the shared
 * stage kit when it is opened. BuildSector creates the world and the run objects first, then
 * attaches the sector's manager and scene controller, and BuildSectorHud finally connects the HUD
 * labels and marks to that controller. The popups share one look and differ in title, accent and
 * button caption.
 */
#include "content/stage/StageContent.h"

#include "content/boot/BootWidgets.h"
#include "content/stage/EnemyMaterialContent.h"
#include "content/stage/SectorProgressHud.h"
#include "content/stage/StageHud.h"
#include "content/stage/StageKit.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Ingame/IngameManager.h"
#include "game/Managers/ModeSectorManager.h"
#include "game/Scene/ModeSectorScene.h"
#include "game/UI/Screens/UI_Sector_Result.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using namespace content::boot;

}  // namespace

void BuildSectorHud(ModeSectorScene& controller, IngameManager& run) {
  StageHud& hud = stagekit::BuildHud(run, {.corruption = true, .bossGauge = true});
  // Sector number and the earned-currency rows, top right.
  GameObject& panel = stagekit::EarnedPanel(hud, "", kCyan);
  // Takes the spot at y 62 where EarnedPanel would put a caption, which is why an empty one is
  // passed above.
  Label("SECTOR", engine::TransformOf(panel), Vector2(-30, 62), Vector2(120, 26), 16, kDim);
  controller.t_StageCount =
      &Label("01", engine::TransformOf(panel), Vector2(55, 62), Vector2(60, 26), 22, kCyan);
  const auto [cleared, fresh] = stagekit::EarnedMarks(panel);
  // The order matters to whoever indexes the list: the replay mark first, the first-run mark
  // second.
  controller.obj_EarnedCurrency = {cleared, fresh};
  stagekit::DisconnectButton(hud.transform(), controller);
  stagekit::AddSectorProgress(hud.transform());
}

namespace {

void BuildSector() {
  stagekit::BuildWorld();
  stagekit::StageParts parts = stagekit::BuildStageBase(Enum_GameMode::Mode_Sector);
  engine::AddComponentTo<ModeSectorManager>(engine::CreateObject("ModeSectorManager"));
  auto& controller = engine::AddComponentTo<ModeSectorScene>(*parts.system);
  // A borrowed pointer: the action stays owned by the StageActions component, which sits on the
  // same object as the controller.
  controller.cancelAction = parts.actions->cancel.get();
  // Comes after BuildStageBase, because the HUD reads the player from the run.
  BuildSectorHud(controller, *parts.run);
}

UI_ResultPopup& AddSectorResult(GameObject& root) { return engine::AddComponentTo<UI_Sector_Result>(root); }

// A sector result popup: title, earned rows, Deploy above Back.
void SectorPopup(const char* address, const char* title, Color accent, const char* deployCaption) {
  stagekit::PopupLook look;
  look.title = title;
  look.accent = accent;
  look.deployCaption = deployCaption;
  look.panelSize = {560, 470};
  look.deployAt = {0, -120};
  look.backAt = {0, -188};
  look.buttonSize = {300, 54};
  // The accent is captured by value since the decoration runs when a popup is built, after this
  // function has returned. Five rows from y 80 in steps of 34 end at -56, above the Deploy
  // button's top at -93.
  stagekit::RegisterResultPopup(
      address, AddSectorResult, look, [accent](UI_ResultPopup& popup, Transform& panel) {
        Label("EARNED THIS RUN", panel, Vector2(0, 124), Vector2(520, 26), 18, kDim);
        Rect("Rule", panel, Vector2(0, 106), Vector2(440, 1), Color(accent.r, accent.g, accent.b, 0.4f));
        stagekit::CurrencyRows(popup, panel, 80, 34, "NOTHING RECOVERED", 46);
      });
}

}  // namespace

void RegisterStageContent() {
  // The scene is registered last, so finding it means an earlier call has finished and nothing
  // needs registering twice.
  if (engine::ContentRegistry::FindScene(Addresses::kSectorScene)) return;
  RegisterEnemyMaterialContent();
  SectorPopup(IngameManager::GAME_SECTOR_CLEAR_POPUP_PATH, "SECTOR CLEARED", kCyan, "NEXT SECTOR");
  SectorPopup(IngameManager::GAME_SECTOR_OVER_POPUP_PATH, "CONNECTION LOST", kMagenta, "REDEPLOY");
  SectorPopup(IngameManager::GAME_SECTOR_PAUSE_POPUP_PATH, "PAUSED", kAmber, "RESUME");
  engine::ContentRegistry::RegisterScene(Addresses::kSectorScene, BuildSector);
}

}  // namespace content
