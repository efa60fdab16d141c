/*
 * Registers the infinity stage and its clear, over and pause popups, which share one result
 * component and differ in address, title, accent and button caption. BuildInfinity assembles the
 * scene from the stage kit: world and stage base come first, because the controller goes on the
 * base's system object and the HUD needs its run controller.
 */
#include "content/stage/ModeStageContent.h"
#include "content/stage/StageHud.h"
#include "content/stage/StageKit.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/Ingame/IngameManager.h"
#include "game/Managers/ModeInfinityManager.h"
#include "game/Scene/ModeInfinityScene.h"
#include "game/UI/Screens/UI_Infinity_Result.h"

namespace content {
namespace {

using namespace content::boot;

void BuildInfinity() {
  stagekit::BuildWorld(kAmber);
  stagekit::StageParts parts = stagekit::BuildStageBase(Enum_GameMode::Mode_Infinity, Addresses::kStageMusic);
  engine::AddComponentTo<ModeInfinityManager>(engine::CreateObject("ModeInfinityManager"));
  auto& controller = engine::AddComponentTo<ModeInfinityScene>(*parts.system);
  // The controller borrows a plain pointer; the actions component keeps ownership, so it has to
  // outlive the controller's use of it.
  controller.cancelAction = parts.actions->cancel.get();
  StageHud& hud = stagekit::BuildHud(*parts.run, {.bossGauge = true});
  // The earned panel needs the HUD built above; the two marks it yields go to the controller as a
  // pair, cleared first.
  const auto [cleared, fresh] = stagekit::EarnedMarks(stagekit::EarnedPanel(hud, "INFINITY", kAmber));
  controller.obj_EarnedCurrency = {cleared, fresh};
  stagekit::DisconnectButton(hud.transform(), controller);
}

UI_ResultPopup& AddInfinityResult(engine::GameObject& root) {
  return engine::AddComponentTo<UI_Infinity_Result>(root);
}

void InfinityPopup(const char* address, const char* title, engine::Color accent, const char* deploy) {
  stagekit::PopupLook look;
  look.title = title;
  look.accent = accent;
  look.deployCaption = deploy;
  stagekit::RegisterResultPopup(
      address, AddInfinityResult, look,
      [](UI_ResultPopup& popup, engine::Transform& panel) { stagekit::ModeEarnedRows(popup, panel); });
}

}  // namespace

void RegisterInfinityContent() {
  // The scene is registered last, so finding it means the popups are in place too and a second
  // call does nothing.
  if (engine::ContentRegistry::FindScene(Addresses::kInfinityScene)) return;
  InfinityPopup(IngameManager::GAME_INFINITY_CLEAR_POPUP_PATH, "LOOP COMPLETE", kCyan, "REDEPLOY");
  InfinityPopup(IngameManager::GAME_INFINITY_OVER_POPUP_PATH, "CONNECTION LOST", kMagenta, "RETRY");
  InfinityPopup(IngameManager::GAME_INFINITY_PAUSE_POPUP_PATH, "PAUSED", kAmber, "RESUME");
  engine::ContentRegistry::RegisterScene(Addresses::kInfinityScene, BuildInfinity);
}

}  // namespace content
