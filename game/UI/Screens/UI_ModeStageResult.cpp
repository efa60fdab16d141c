#include "game/UI/Screens/UI_ModeStageResult.h"

#include "game/GameFlow/SceneAssetLoader.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StageExit.h"
#include "game/SaveData/SaveDataManager.h"

void UI_ModeStageResult::BankCurrencies() {
  if (!dict_Currency) return;
  SaveDataManager& save = SaveDataManager::instance();
  for (const auto& [type, amount] : *dict_Currency) save.AddCurrency(type, amount);
}

void UI_ModeStageResult::ShowAndBank(Enum_ResultType type, const StageResultData& data, bool showRows) {
  dict_Currency = data.currency;
  resultType = type;
  if (showRows && dict_Currency && onShowRow)
    for (const auto& [currency, amount] : *dict_Currency) onShowRow(currency, amount);
  if (type == Enum_ResultType::Pause) TimeScaleHelper::instance()->SetIsPaused(true);
  else if (type != Enum_ResultType::None) BankCurrencies();
}

void UI_ModeStageResult::OnClickDeploy() {
  if (leaving_) return;
  if (resultType == Enum_ResultType::Pause) {
    PopupClose(PopupCloseCode::Result);
    return;
  }
  if (!isActiveDeployButton) return;
  leaving_ = true;
  WriteDeployParameter();
  SceneAssetLoader::Instance().LoadSceneSync(DeployScene(), engine::LoadSceneMode::Single);
}

void UI_ModeStageResult::OnClickBack() {
  if (leaving_) return;
  leaving_ = true;
  if (resultType == Enum_ResultType::Pause) {
    BankCurrencies();
    // Banked: the run must not credit these totals again, nor end in a result now.
    if (IngameManager* run = IngameManager::instance()) run->MarkRunBanked();
  }
  ClearParameter();
  if (!StageExit::ReturnNodeScene()) leaving_ = false;  // still here: Back may be tried again
}

int UI_ModeStageResult::NavigateIndex(int index, int step, bool deployActive) {
  if (!deployActive) return 0;
  const int next = index + step;
  return next < 0 ? 0 : (next > 1 ? 1 : next);
}

UI_ModeStageResult::Choice UI_ModeStageResult::SubmitChoice(int index, bool deployActive) {
  if (deployActive) return index == 0 ? Choice::Deploy : (index == 1 ? Choice::Back : Choice::None);
  return index == 0 ? Choice::Back : Choice::None;
}

void UI_ModeStageResult::OnStart() {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input) return;
  input->RegisterInputScript(this);
  registered_ = true;
  for (const auto* action : {&cancelAction, &submitAction, &navigateAction})
    if (*action) {
      (*action)->Enable();
      input->RegisterInputActionReference(this, *action);
    }
  input->SetInputScriptActive(this, true);
}

void UI_ModeStageResult::OnUpdate(float /*deltaTime*/) {
  if (elapsedFrame < 5) {
    ++elapsedFrame;
    return;
  }
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this) || input->CurrentInputType() != Enum_InputType::Gamepad)
    return;
  if (cancelAction && cancelAction->WasPressedThisFrame() && resultType == Enum_ResultType::Pause) {
    PopupClose(PopupCloseCode::Result);
    return;
  }
  if (navigateAction && navigateAction->WasPressedThisFrame()) {
    const float y = navigateAction->ReadVector2().y;
    const int step = y < -0.1f ? 1 : (y > 0.1f ? -1 : 0);
    if (step != 0) {
      btnIndex = NavigateIndex(btnIndex, step, isActiveDeployButton);
      if (showSelection) showSelection(SubmitChoice(btnIndex, isActiveDeployButton) == Choice::Deploy);
    }
  }
  if (submitAction && submitAction->WasPressedThisFrame()) {
    switch (SubmitChoice(btnIndex, isActiveDeployButton)) {
      case Choice::Deploy: OnClickDeploy(); break;
      case Choice::Back: OnClickBack(); break;
      case Choice::None: break;
    }
  }
}

void UI_ModeStageResult::OnClose(int /*closeCode*/) {
  if (resultType == Enum_ResultType::Pause) TimeScaleHelper::instance()->SetIsPaused(false);
  Unregister();
}

// A popup that goes with its scene (Deploy) is never closed; it leaves the input owners too.
void UI_ModeStageResult::OnOnDestroy() { Unregister(); }

void UI_ModeStageResult::Unregister() {
  if (registered_)
    if (HalcyInputManager* input = HalcyInputManager::instance()) input->UnregisterInputScript(this);
  registered_ = false;
}
