#pragma once
// What the extra-stage, infinity and training result popups share: the run's currency rows,
// banking them into the save (Win and Fail when the popup opens; Pause only when the player
// leaves with Back, and then once), Deploy (a new run after Win or Fail, resume from Pause)
// and Back to the node scene. Each mode says which scene parameter it writes or clears.
#include <functional>
#include <map>

#include "game/Ingame/UI_StageResult.h"

class UI_ModeStageResult : public UI_StageResult {
 public:
  Enum_ResultType resultType = Enum_ResultType::None;
  bool isActiveDeployButton = false;
  std::map<CurrencyType, int>* dict_Currency = nullptr;
  // Rows showing each earned currency: told (currency, amount) in the map's order.
  std::function<void(CurrencyType, int)> onShowRow;
  // Deploy's visibility follows whether it can be chosen.
  std::function<void(bool)> onDeployShown;

  // Win or Fail: starts the mode's scene again; Pause: resumes.
  void OnClickDeploy();
  // Leaves for the node scene; a paused run banks what it has collected first.
  void OnClickBack();

 protected:
  // Fills the rows and, unless paused, banks the run; Pause freezes the stage.
  void ShowAndBank(Enum_ResultType type, const StageResultData& data, bool showRows);
  virtual const char* DeployScene() const = 0;
  virtual void WriteDeployParameter() {}
  virtual void ClearParameter() {}

  void OnInitUIElement() override {}
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {}
  void OnClose(int closeCode) override;

 private:
  void BankCurrencies();
  bool leaving_ = false;
};
