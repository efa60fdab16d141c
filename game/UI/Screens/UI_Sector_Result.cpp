#include "game/UI/Screens/UI_Sector_Result.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/GameFlow/SceneAssetLoader.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StageExit.h"
#include "game/SaveData/SaveDataManager.h"

int UI_Sector_Result::CurrentSectorId() {
  const int id = SceneParameter::instance()->SectorId;
  return id > 0 ? id : DEFAULT_SECTOR_ID;  // a negative id is as unset as 0
}

std::optional<int> UI_Sector_Result::NextSectorId(const std::vector<std::pair<int, int>>& idAndStage,
                                                  int currentId) {
  int stage = 0;
  bool found = false;
  for (const auto& [id, s] : idAndStage)
    if (id == currentId) {
      stage = s;
      found = true;
      break;
    }
  if (!found) return std::nullopt;
  for (const auto& [id, s] : idAndStage)
    if (id > currentId && s == stage + 1) return id;
  return std::nullopt;
}

void UI_Sector_Result::BankCurrencies() {
  if (!dict_Currency) return;
  SaveDataManager& save = SaveDataManager::instance();
  for (const auto& [type, amount] : *dict_Currency) save.AddCurrency(type, amount);
}

void UI_Sector_Result::InitResult(Enum_ResultType type, const StageResultData& data) {
  dict_Currency = data.currency;
  resultType = type;
  if (dict_Currency && onShowRow)
    for (const auto& [currency, amount] : *dict_Currency) onShowRow(currency, amount);
  const int current = CurrentSectorId();
  switch (type) {
    case Enum_ResultType::Win: {
      BankCurrencies();
      std::vector<std::pair<int, int>> rows;
      int stage = 0;
      for (const auto& [id, row] : DataTableLoader::instance().Mode_Sector()) {
        rows.emplace_back(row->ID, row->Stage);
        if (row->ID == current) stage = row->Stage;
      }
      const std::optional<int> next = NextSectorId(rows, current);
      isActiveDeployButton = next.has_value();
      if (next) deploySectorId = *next;
      SaveDataManager::instance().SetSectorData(current, stage);
      break;
    }
    case Enum_ResultType::Fail:
      BankCurrencies();
      isActiveDeployButton = true;
      deploySectorId = current;
      break;
    case Enum_ResultType::Pause:
      isActiveDeployButton = true;
      deploySectorId = current;
      TimeScaleHelper::instance()->SetIsPaused(true);
      break;
    case Enum_ResultType::None: break;
  }
  if (onDeployShown) onDeployShown(isActiveDeployButton);
}

void UI_Sector_Result::OnClickDeploy() {
  if (leaving_) return;
  if (resultType == Enum_ResultType::Pause) {
    PopupClose(PopupCloseCode::Result);
    return;
  }
  if (!isActiveDeployButton) return;
  leaving_ = true;
  SceneParameter::instance()->SectorId = deploySectorId;
  SceneAssetLoader::Instance().LoadSceneSync(SECTOR_SCENE_PATH, engine::LoadSceneMode::Single);
}

void UI_Sector_Result::OnClickBack() {
  if (leaving_) return;
  leaving_ = true;
  if (resultType == Enum_ResultType::Pause) {
    BankCurrencies();
    // Banked: the run must not credit these totals again, nor end in a result now.
    if (IngameManager* run = IngameManager::instance()) run->MarkRunBanked();
  }
  SceneParameter::instance()->SectorId = 0;
  if (!StageExit::ReturnNodeScene()) leaving_ = false;  // still here: Back may be tried again
}

void UI_Sector_Result::OnClose(int /*closeCode*/) {
  if (resultType == Enum_ResultType::Pause) TimeScaleHelper::instance()->SetIsPaused(false);
}
