#pragma once
// What the extra-stage, infinity and training result popups share: the run's currency rows,
// banking them into the save (Win and Fail when the popup opens; Pause only when the player
// leaves with Back, and then once), Deploy (a new run after Win or Fail, resume from Pause)
// and Back to the node scene. Each mode says which scene parameter it writes or clears.
#include <functional>
#include <map>

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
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

  // The gamepad's selection between the buttons; each action may be unset.
  engine::Ref<engine::InputAction> cancelAction, submitAction, navigateAction;
  int btnIndex = -1;
  int elapsedFrame = 0;
  // Puts the selection box on Deploy (true) or Back (false).
  std::function<void(bool deploy)> showSelection;

  enum class Choice { None, Deploy, Back };
  // One navigation step (+1 down, -1 up): with Deploy on offer the index stays within 0..1
  // (0 Deploy, 1 Back); without it only Back can be chosen, at index 0.
  static int NavigateIndex(int index, int step, bool deployActive);
  // What submit presses; nothing before the first navigation (index -1).
  static Choice SubmitChoice(int index, bool deployActive);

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
  // Registers the popup as an input owner; its input counts from five frames on.
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnClose(int closeCode) override;
  void OnOnDestroy() override;

 private:
  void Unregister();
  void BankCurrencies();
  bool leaving_ = false;
  bool registered_ = false;
};
