#pragma once
// What every stage result and pause popup does alike, whatever the mode: it owns the input
// while open (its first five frames ignore input), the gamepad or keyboard moves the
// selection frame between Deploy (0, selected first) and Back (1), submit presses the selected button and,
// in a pause popup, cancel resumes. Deploy after a Win or Fail starts the mode's scene
// again; in a pause popup it resumes. Back banks a paused run (once) and leaves for the node
// scene. Both leave behind the loading overlay; a failed scene change gives the buttons back.
// Each mode says which scene Deploy starts, which scene parameters it writes and clears,
// and what a paused run banks.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/Ingame/UI_StageResult.h"
#include "game/UI/Currency/UI_Data_Slot.h"

class UI_ResultPopup : public UI_StageResult {
 public:
  // Frames after opening in which the popup reads no input.
  static constexpr int kIgnoredFrames = 5;

  // Set by the template; an unset one is skipped.
  engine::Ref<engine::InputAction> cancelAction;
  engine::Ref<engine::InputAction> submitAction;
  engine::Ref<engine::InputAction> navigateAction;
  Enum_ResultType resultType = Enum_ResultType::None;
  engine::Ref<engine::Button> btn_Deploy;
  engine::Ref<engine::Button> btn_Back;
  // The rectangles the selection frame covers for each button.
  engine::Ref<SelectableRectTransform> select_Deploy;
  engine::Ref<SelectableRectTransform> select_Back;
  // Gamepad selection: 0 Deploy, 1 Back, -1 nothing selected yet (the first frame a pad or
  // the keys drive the popup selects the first button on offer).
  int btnIndex = -1;
  bool isActiveDeployButton = false;
  int elapsedFrame = 0;
  // The run's live currency totals (the run controller's own map), when the mode has any.
  RunCurrencyMap* dict_Currency = nullptr;
  // The template's currency rows: the n-th currency of the map fills row n; rows left over
  // stay hidden. A pause popup keeps its rows on the run's live totals.
  std::vector<engine::Ref<UI_Data_Slot>> list_DataSlot;
  // Shown while no row is (the "nothing recovered" line), when the template has one.
  engine::Ref<engine::GameObject> obj_NothingEarned;
  // Deploy's visibility follows whether it can be chosen.
  std::function<void(bool)> onDeployShown;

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
  // A scene change has started and not failed.
  bool IsLeaving() const { return leaving_; }

 protected:
  virtual const char* DeployScene() const = 0;
  virtual void WriteDeployParameter() {}
  virtual void ClearParameter() {}
  // What leaving a paused run with Back keeps; by default the run's currencies.
  virtual void BankPausedRun() { BankCurrencies(); }
  void BankCurrencies();
  // Rows for every currency of the map, in its order.
  void ShowRows();
  // Pause: each filled row follows its currency's live total (hidden once the map lacks it).
  void RefreshPauseRows();

  void OnInitUIElement() override {}
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnClose(int closeCode) override;

 private:
  void Navigate(float vertical);
  void Submit();
  engine::Task<> LeaveFor(const char* address, bool closeFirst);
  bool leaving_ = false;
  bool warnedRows_ = false;
};
