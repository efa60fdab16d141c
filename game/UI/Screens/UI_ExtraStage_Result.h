#pragma once
// The extra stage's result popup. Every kind shows the stage's result text (the first
// phase row's text id); Win banks the run, records the stage's first clear and offers no
// next stage; Fail banks and offers the same stage again; Pause banks only on Back.
#include <functional>
#include <string>

#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/UI/Screens/UI_ModeStageResult.h"

class UI_ExtraStage_Result : public UI_ModeStageResult {
 public:
  static constexpr const char* EXTRA_STAGE_SCENE_PATH = Addresses::kExtraStageScene;
  static constexpr int ALL_EXTRA_STAGE_CLEAR_ACHIEVEMENT = 40;

  int deployExtraStageGroupId = 0;
  // Told the result text of the stage.
  std::function<void(const std::string&)> onResultText;

  // data.groupId is the extra stage played.
  void InitResult(Enum_ResultType type, const StageResultData& data) override;

  // The text shown for a group's result: its first row's text id, looked up; "" when the
  // group or the id is unknown (logged).
  static std::string ResultText(int groupId);

 protected:
  const char* DeployScene() const override { return EXTRA_STAGE_SCENE_PATH; }
  void WriteDeployParameter() override;
  void ClearParameter() override;
};
