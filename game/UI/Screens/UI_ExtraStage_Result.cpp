/*
 * Opens the extra stage's result and prepares its Deploy choice. InitResult sends the stage text
 * to the view, lets ShowAndBank handle rows and currencies, and then decides per result type
 * whether Deploy is offered. The group id remembered there travels to the next scene through
 * WriteDeployParameter, which the base popup calls on Deploy.
 */
#include "game/UI/Screens/UI_ExtraStage_Result.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "game/Achievement/AchievementConditions.h"
#include "game/Achievement/AchievementManager.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Rows/DataTable_Mode_ExtraStage.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/SaveData/SaveDataManager.h"

std::string UI_ExtraStage_Result::ResultText(int groupId) {
  const auto& groups = DataTableLoader::instance().Mode_ExtraStage();
  auto it = groups.find(groupId);
  // The first row speaks for the whole group; a missing group, an empty one and a null row all end
  // in the same logged error.
  if (it == groups.end() || it->second.empty() || !it->second.begin()->second) {
    engine::Log::Error(fmt::format("[UI_ExtraStage_Result] No extra stage {}.", groupId));
    return "";
  }
  const std::string name = it->second.begin()->second->result_TextEnum.value_or("");
  const std::optional<TextEnum> id = EnumFromName<TextEnum>(name);
  if (!id) {
    engine::Log::Error(fmt::format("[UI_ExtraStage_Result] Unknown result text '{}'.", name));
    return "";
  }
  return GlobalText::GetGlobal(*id);
}

void UI_ExtraStage_Result::InitResult(Enum_ResultType type, const StageResultData& data) {
  // A missing text is logged, but the run's currencies are banked all the same.
  if (onResultText) onResultText(ResultText(data.groupId));
  ShowAndBank(type, data, true);
  switch (type) {
    case Enum_ResultType::Win:
      isActiveDeployButton = false;
      // The clear is recorded before the all-clear check, so that the stage just won can count
      // towards it.
      SaveDataManager::instance().SetExtraStageData(data.groupId);
      if (AchievementConditions::IsAllExtraStageClear())
        if (AchievementManager* achievements = AchievementManager::instance())
          achievements->Unlock(ALL_EXTRA_STAGE_CLEAR_ACHIEVEMENT);
      break;
    case Enum_ResultType::Fail:
    case Enum_ResultType::Pause:
      // Fail passes this id on when Deploy reloads the stage; a pause only closes the popup and
      // never writes it.
      deployExtraStageGroupId = data.groupId;
      isActiveDeployButton = true;
      break;
    case Enum_ResultType::None: break;
  }
  if (onDeployShown) onDeployShown(isActiveDeployButton);
}

void UI_ExtraStage_Result::WriteDeployParameter() {
  SceneParameter::instance()->ExtraStageGroupId = deployExtraStageGroupId;
}

void UI_ExtraStage_Result::ClearParameter() { SceneParameter::instance()->ExtraStageGroupId = 0; }
