/*
 * Fills the sector popup for a finished or paused run and settles which sector Deploy leads to.
 * InitResult takes over the run's currency map and shows its rows, then the result type decides
 * what is banked or saved and which id lands in deploySectorId. WriteDeployParameter puts that id
 * into the shared SceneParameter, the same field CurrentSectorId reads to learn which sector is
 * being played.
 */
#include "game/UI/Screens/UI_Sector_Result.h"

#include "game/Achievement/AchievementConditions.h"
#include "game/Achievement/AchievementManager.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Mode_Sector.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/SaveData/SaveDataManager.h"

int UI_Sector_Result::CurrentSectorId() {
  const int id = SceneParameter::instance()->SectorId;
  return id > 0 ? id : DEFAULT_SECTOR_ID;  // a negative id is as unset as 0
}

// Works in two passes: the first finds the current row's stage, the second the row to offer. With
// (10,1), (20,1), (30,2) and current 10, row 20 is passed over for its equal stage and 30 is
// returned. An id missing from the table gives none.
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

void UI_Sector_Result::InitResult(Enum_ResultType type, const StageResultData& data) {
  // Set before ShowRows and BankCurrencies, which take no map and work from the popup's own state.
  dict_Currency = data.currency;
  resultType = type;
  ShowRows();
  const int current = CurrentSectorId();
  switch (type) {
    case Enum_ResultType::Win: {
      BankCurrencies();
      std::vector<std::pair<int, int>> rows;
      // Stays 0 when no row has the current id, the same case in which NextSectorId finds nothing.
      int stage = 0;
      for (const auto& [id, row] : DataTableLoader::instance().Mode_Sector()) {
        rows.emplace_back(row->ID, row->Stage);
        if (row->ID == current) stage = row->Stage;
      }
      const std::optional<int> next = NextSectorId(rows, current);
      isActiveDeployButton = next.has_value();
      if (next) deploySectorId = *next;
      SaveDataManager::instance().SetSectorData(current, stage);
      CheckAchievement();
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
  // Told after the switch, so the listener gets the final value for this result.
  if (onDeployShown) onDeployShown(isActiveDeployButton);
}

void UI_Sector_Result::CheckAchievement() {
  // Asked after this sector's clear is saved, so the last clear unlocks it in this popup.
  if (!AchievementConditions::IsAllSectorClear()) return;
  if (AchievementManager* achievements = AchievementManager::instance())
    achievements->Unlock(ALL_SECTOR_CLEAR_ACHIEVEMENT);
}

void UI_Sector_Result::WriteDeployParameter() { SceneParameter::instance()->SectorId = deploySectorId; }

// 0 counts as unset, so CurrentSectorId then falls back to DEFAULT_SECTOR_ID.
void UI_Sector_Result::ClearParameter() { SceneParameter::instance()->SectorId = 0; }
