#include "game/UI/Screens/UI_ModeStageResult.h"

#include "game/GameFlow/SceneAssetLoader.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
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

void UI_ModeStageResult::OnClose(int /*closeCode*/) {
  if (resultType == Enum_ResultType::Pause) TimeScaleHelper::instance()->SetIsPaused(false);
}
