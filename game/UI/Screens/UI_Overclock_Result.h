#pragma once
// The overclock stage's result popup. It shows and banks no currency: Win lists the stat
// bonuses the cleared level grants, records the clear and offers the group's next level;
// Fail offers the same level again; Pause freezes the stage and resumes with Deploy. Back
// returns to the node scene and clears both overclock scene parameters.
//
//   popup->InitResult(Enum_ResultType::Win, data);  // data.groupId, data.dataId: the level
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/UI/Screens/UI_ResultPopup.h"

class UI_Overclock_Result : public UI_ResultPopup {
 public:
  static constexpr const char* OVERCLOCK_SCENE_PATH = Addresses::kOverclockScene;
  static constexpr const char* overclockStatTemplatePath = Addresses::kOverclockStatDescription;

  int deployOverclockId = 0;
  int deployOverclockGroupId = 0;
  // One stat row per granted bonus: told (stat title, value text) in the row's order.
  std::function<void(const std::string&, const std::string&)> onShowStat;
  // The stat rows shown, (stat id, value text), for inspection.
  std::vector<std::pair<int, std::string>> list_StatSlot;

  // type Win/Fail/Pause; data.groupId and data.dataId name the level played.
  void InitResult(Enum_ResultType type, const StageResultData& data) override;

  // The first row, in table order, with a higher id whose level is one more; none at the end.
  static std::optional<int> NextLevelId(const std::vector<std::pair<int, int>>& idAndLevel, int currentId);
  // A stat value with at most two decimals and no trailing zeros: 12, 0.5, 0.03.
  static std::string FormatStatValue(float value);

 protected:
  const char* DeployScene() const override { return OVERCLOCK_SCENE_PATH; }
  // Deploy starts a level (the next one after a Win); the group entered from the hub stays.
  void WriteDeployParameter() override;
  void ClearParameter() override;
  // A paused overclock run banks nothing.
  void BankPausedRun() override {}
};
