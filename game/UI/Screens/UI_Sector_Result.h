#pragma once
// The sector's result popup, in its three kinds: Win and Fail bank the run's currencies
// into the save when they open (Win also records the clear and offers the next sector);
// Pause freezes the stage and banks only when the player leaves with Back. Deploy and Back
// leave behind the loading overlay. With a gamepad or the keyboard, navigate moves the
// selection frame between Deploy (0) and Back (1), submit presses the selected button and,
// in the pause popup, cancel resumes; the first five frames ignore input.
//
//   popup->InitResult(Enum_ResultType::Win, data);  // by the run controller
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/Ingame/UI_StageResult.h"

class UI_Sector_Result : public UI_StageResult {
 public:
  static constexpr const char* SECTOR_SCENE_PATH = "Assets/Content/Scenes/ModeSectorScene";
  static constexpr int DEFAULT_SECTOR_ID = 10;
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
  // Gamepad selection: 0 Deploy, 1 Back, -1 nothing selected yet.
  int btnIndex = -1;
  int deploySectorId = 0;
  bool isActiveDeployButton = false;
  int elapsedFrame = 0;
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
  // A scene change has started and not failed.
  bool IsLeaving() const { return leaving_; }

  // The sector being played: the scene parameter, or the default when unset (0 or below).
  static int CurrentSectorId();
  // The first row, in table order, with a higher id whose stage is one more; none at the end.
  static std::optional<int> NextSectorId(const std::vector<std::pair<int, int>>& idAndStage, int currentId);

 protected:
  void OnInitUIElement() override {}
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnClose(int closeCode) override;
  void OnOnDestroy() override;

 private:
  void BankCurrencies();
  void Navigate(float vertical);
  void Submit();
  void UnregisterInput();
  engine::Task<> LeaveFor(const char* address, bool closeFirst);
  bool leaving_ = false;
  bool inputRegistered_ = false;
};
