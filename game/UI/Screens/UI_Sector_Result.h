#pragma once
// The sector's result popup, in its three kinds: Win and Fail bank the run's currencies
// into the save when they open (Win also records the clear and offers the next sector);
// Pause freezes the stage and banks only when the player leaves with Back.
//
//   popup->InitResult(Enum_ResultType::Win, data);  // by the run controller
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/Ingame/UI_StageResult.h"

class UI_Sector_Result : public UI_StageResult {
 public:
  static constexpr const char* SECTOR_SCENE_PATH = "Assets/Content/Scenes/ModeSectorScene";
  static constexpr int DEFAULT_SECTOR_ID = 10;

  Enum_ResultType resultType = Enum_ResultType::None;
  int deploySectorId = 0;
  bool isActiveDeployButton = false;
  std::map<CurrencyType, int>* dict_Currency = nullptr;
  // Rows showing each earned currency: told (currency, amount) in the map's order.
  std::function<void(CurrencyType, int)> onShowRow;
  // Deploy's visibility follows whether it can be chosen.
  std::function<void(bool)> onDeployShown;

  void InitResult(Enum_ResultType type, const StageResultData& data) override;

  // Win and Fail: starts the sector run again (the next sector after a Win); Pause: resumes.
  void OnClickDeploy();
  // Leaves for the node scene; a paused run banks what it has collected first.
  void OnClickBack();

  // The sector being played: the scene parameter, or the default when unset (0 or below).
  static int CurrentSectorId();
  // The first row, in table order, with a higher id whose stage is one more; none at the end.
  static std::optional<int> NextSectorId(const std::vector<std::pair<int, int>>& idAndStage, int currentId);

 protected:
  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  void OnClose(int closeCode) override;

 private:
  void BankCurrencies();
  bool leaving_ = false;
};
