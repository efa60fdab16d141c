/*
 * Handles the input, speed and HUD of a sector stage. At start the controller registers with the
 * input manager, applies the saved speed and fills the HUD. A cancel press then goes through the
 * btn_Disconnect callback, and destruction undoes the input registration and the speed. Every
 * input call is skipped when there is no input manager.
 */
#include "game/Scene/ModeSectorScene.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/ObjectCalls.h"
#include "engine/ui/Text.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Mode_Sector.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/Ingame/IngameManager.h"
#include "game/Managers/ModeSectorManager.h"
#include "game/SaveData/Records/Save_Options.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Scene/StagePhoneNotifications.h"

// A NaN, infinite, zero or negative rate becomes 1, because such a value cannot drive the time
// scale; 1.5 passes through unchanged.
float ModeSectorScene::StageSpeed(float savedRate) {
  return std::isfinite(savedRate) && savedRate > 0.0f ? savedRate : 1.0f;
}

void ModeSectorScene::OnStart() {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (input) {
    input->RegisterInputScript(this);
    // Lets OnOnDestroy unregister only if this registration really took place.
    registered_ = true;
  }
  SaveDataManager& save = SaveDataManager::instance();
  TimeScaleHelper::instance()->SetBaseTimeScale(StageSpeed(save.Options().gameSpeedRate));
  const bool cleared = save.GetSectorCleared(ModeSectorManager::ModeId);
  if (obj_EarnedCurrency[0]) engine::SetActive(*obj_EarnedCurrency[0], cleared);
  if (obj_EarnedCurrency[1]) engine::SetActive(*obj_EarnedCurrency[1], !cleared);
  if (cancelAction) {
    cancelAction->Enable();
    if (input) input->RegisterInputActionReference(this, cancelAction);
  }
  if (input) input->SetInputScriptActive(this, true);
  if (t_StageCount) {
    const auto& sectors = DataTableLoader::instance().Mode_Sector();
    // A sector id that is not in the table leaves the label untouched; stage 7 is written as 07.
    if (auto it = sectors.find(ModeSectorManager::ModeId); it != sectors.end())
      t_StageCount->SetText(fmt::format("{:02}", it->second->Stage));
  }
  TimeScaleHelper::instance()->UpdateTimeScale();
}

void ModeSectorScene::OnClickDisconnect() {
  if (IngameManager* run = IngameManager::instance()) run->OpenPausePopup(*this);
}

void ModeSectorScene::OnUpdate(float /*deltaTime*/) {
  IngameManager* run = IngameManager::instance();
  // Cancel does nothing once the run is decided or about to be.
  if (!run || run->isGameOver || run->isWillGameOver || run->isWin || run->isWillWin) return;
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this)) return;
  // While the pause popup is up, a further press is ignored, so it cannot open a second one.
  if (cancelAction && cancelAction->WasPressedThisFrame() && !run->PausePopup() && btn_Disconnect)
    btn_Disconnect();
}

void ModeSectorScene::OnOnDestroy() {
  // The next scene must not find this controller among the input owners.
  if (registered_)
    if (HalcyInputManager* input = HalcyInputManager::instance()) input->UnregisterInputScript(this);
  // The time scale helper is shared and outlives this scene, so without this reset the stage's
  // speed would carry over into a scene that sets none of its own.
  TimeScaleHelper::instance()->SetBaseTimeScale(1.0f);
  TimeScaleHelper::instance()->UpdateTimeScale();
}

void ModeSectorScene::OnApplicationPause(bool paused) {
  StagePhoneNotifications::ApplicationPause(paused, *this);
}

void ModeSectorScene::OnApplicationFocus(bool focused) {
  StagePhoneNotifications::ApplicationFocus(focused, *this);
}
