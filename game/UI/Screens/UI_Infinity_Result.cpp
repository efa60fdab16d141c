#include "game/UI/Screens/UI_Infinity_Result.h"

#include "game/GameFlow/SceneParameter.h"
#include "game/Managers/ModeInfinityManager.h"

void UI_Infinity_Result::InitResult(Enum_ResultType type, const StageResultData& data) {
  ShowAndBank(type, data, true);
  // Deploy is there in every kind; after a win it starts the default level.
  isActiveDeployButton = true;
  if (type == Enum_ResultType::Fail || type == Enum_ResultType::Pause)
    deployInfinityId = ModeInfinityManager::ModeId;
  if (onDeployShown) onDeployShown(true);
}

void UI_Infinity_Result::WriteDeployParameter() { SceneParameter::instance()->InfinityId = deployInfinityId; }

void UI_Infinity_Result::ClearParameter() { SceneParameter::instance()->InfinityId = 0; }
