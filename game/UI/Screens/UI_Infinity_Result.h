#pragma once
// The infinity mode's result popup: Win and Fail bank the run's currencies (no clear is
// recorded); Fail offers the same level again; Pause banks only on Back.
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/UI/Screens/UI_ModeStageResult.h"

class UI_Infinity_Result : public UI_ModeStageResult {
 public:
  static constexpr const char* INFINITY_SCENE_PATH = Addresses::kInfinityScene;

  int deployInfinityId = 0;

  void InitResult(Enum_ResultType type, const StageResultData& data) override;

 protected:
  const char* DeployScene() const override { return INFINITY_SCENE_PATH; }
  void WriteDeployParameter() override;
  void ClearParameter() override;
};
