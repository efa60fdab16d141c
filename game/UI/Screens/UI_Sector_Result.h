#pragma once
// The sector's result popup, in its three kinds: Win and Fail bank the run's currencies
// into the save when they open (Win also records the clear and offers the next sector);
// Pause freezes the stage and banks only when the player leaves with Back. Input, Deploy
// and Back behave as in every stage popup (UI_ResultPopup).
//
//   popup->InitResult(Enum_ResultType::Win, data);  // by the run controller
#include <optional>
#include <utility>
#include <vector>

#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/UI/Screens/UI_ResultPopup.h"

class UI_Sector_Result : public UI_ResultPopup {
 public:
  static constexpr const char* SECTOR_SCENE_PATH = Addresses::kSectorScene;
  static constexpr int DEFAULT_SECTOR_ID = 10;
  static constexpr int ALL_SECTOR_CLEAR_ACHIEVEMENT = 30;

  int deploySectorId = 0;

  void InitResult(Enum_ResultType type, const StageResultData& data) override;
  // Unlocks the all-sectors achievement when every released sector is cleared.
  static void CheckAchievement();

  // The sector being played: the scene parameter, or the default when unset (0 or below).
  static int CurrentSectorId();
  // The first row, in table order, with a higher id whose stage is one more; none at the end.
  static std::optional<int> NextSectorId(const std::vector<std::pair<int, int>>& idAndStage, int currentId);

 protected:
  const char* DeployScene() const override { return SECTOR_SCENE_PATH; }
  void WriteDeployParameter() override;
  void ClearParameter() override;
};
