/*
 * Gives stage controllers their shared start, cancel and teardown steps. BeginStage comes first,
 * since it registers the controller that FinishStart later activates. CancelCheck then tests the
 * run and the input owner before a press may reach the pause popup. OnOnDestroy undoes the
 * registration and the speed change.
 */
#include "game/Scene/StageSceneController.h"

#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/Ingame/IngameManager.h"
#include "game/SaveData/Records/Save_Options.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Scene/ModeSectorScene.h"
#include "game/Scene/StagePhoneNotifications.h"

void StageSceneController::BeginStage() {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (input) {
    input->RegisterInputScript(this);
    // Remembered so that teardown withdraws only a registration that really took place.
    registered_ = true;
  }
  TimeScaleHelper::instance()->SetBaseTimeScale(
      ModeSectorScene::StageSpeed(SaveDataManager::instance().Options().gameSpeedRate));
  if (cancelAction) {
    cancelAction->Enable();
    if (input) input->RegisterInputActionReference(this, cancelAction);
  }
}

void StageSceneController::FinishStart() {
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->SetInputScriptActive(this, true);
  TimeScaleHelper::instance()->UpdateTimeScale();
}

void StageSceneController::OnClickDisconnect() {
  if (IngameManager* run = IngameManager::instance()) run->OpenPausePopup(*this);
}

// The isWill flags count as well, so cancel is already refused once an ending is announced but not
// yet complete.
bool StageSceneController::IsDecided(const IngameManager& run) {
  return run.isGameOver || run.isWillGameOver || run.isWin || run.isWillWin;
}

bool StageSceneController::PressCancelIfAsked(const IngameManager& run) {
  // The empty test on btn_Disconnect matters because calling an empty std::function throws;
  // without a handler the press is ignored and the result is false.
  if (!cancelAction || !cancelAction->WasPressedThisFrame() || run.PausePopup() || !btn_Disconnect)
    return false;
  btn_Disconnect();
  return true;
}

void StageSceneController::CancelCheck() {
  IngameManager* run = IngameManager::instance();
  if (!run || IsDecided(*run)) return;
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this)) return;
  PressCancelIfAsked(*run);
}

void StageSceneController::OnOnDestroy() {
  // The next scene must not find this controller among the input owners.
  if (registered_)
    if (HalcyInputManager* input = HalcyInputManager::instance()) input->UnregisterInputScript(this);
  // The time scale helper is reached through a shared instance, so a saved speed left in it would
  // carry over into whatever scene follows.
  TimeScaleHelper::instance()->SetBaseTimeScale(1.0f);
  TimeScaleHelper::instance()->UpdateTimeScale();
}

void StageSceneController::OnApplicationPause(bool paused) {
  StagePhoneNotifications::ApplicationPause(paused, *this);
}

void StageSceneController::OnApplicationFocus(bool focused) {
  StagePhoneNotifications::ApplicationFocus(focused, *this);
}
