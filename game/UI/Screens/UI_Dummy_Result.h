#pragma once
// The training stage's pause popup: it shows and saves nothing when it opens; Deploy resumes
// and Back banks whatever the run holds before it leaves for the node scene.
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/UI/Screens/UI_ModeStageResult.h"

class UI_Dummy_Result : public UI_ModeStageResult {
 public:
  static constexpr const char* DUMMY_STAGE_SCENE_PATH = Addresses::kDummyStageScene;

  void InitResult(Enum_ResultType type, const StageResultData& data) override {
    ShowAndBank(type, data, false);
    isActiveDeployButton = true;
  }

 protected:
  const char* DeployScene() const override { return DUMMY_STAGE_SCENE_PATH; }
};
