#include "game/UI/Screens/UI_Sector_Result.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "engine/platform/Log.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/GameFlow/SceneParameter.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StageExit.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/Screens/StageSceneChange.h"

int UI_Sector_Result::CurrentSectorId() {
  const int id = SceneParameter::instance()->SectorId;
  return id > 0 ? id : DEFAULT_SECTOR_ID;  // a negative id is as unset as 0
}

std::optional<int> UI_Sector_Result::NextSectorId(const std::vector<std::pair<int, int>>& idAndStage,
                                                  int currentId) {
  int stage = 0;
  bool found = false;
  for (const auto& [id, s] : idAndStage)
    if (id == currentId) {
      stage = s;
      found = true;
      break;
    }
  if (!found) return std::nullopt;
  for (const auto& [id, s] : idAndStage)
    if (id > currentId && s == stage + 1) return id;
  return std::nullopt;
}

void UI_Sector_Result::BankCurrencies() {
  if (!dict_Currency) return;
  SaveDataManager& save = SaveDataManager::instance();
  for (const auto& [type, amount] : *dict_Currency) save.AddCurrency(type, amount);
}

void UI_Sector_Result::InitResult(Enum_ResultType type, const StageResultData& data) {
  dict_Currency = data.currency;
  resultType = type;
  if (dict_Currency && onShowRow)
    for (const auto& [currency, amount] : *dict_Currency) onShowRow(currency, amount);
  const int current = CurrentSectorId();
  switch (type) {
    case Enum_ResultType::Win: {
      BankCurrencies();
      std::vector<std::pair<int, int>> rows;
      int stage = 0;
      for (const auto& [id, row] : DataTableLoader::instance().Mode_Sector()) {
        rows.emplace_back(row->ID, row->Stage);
        if (row->ID == current) stage = row->Stage;
      }
      const std::optional<int> next = NextSectorId(rows, current);
      isActiveDeployButton = next.has_value();
      if (next) deploySectorId = *next;
      SaveDataManager::instance().SetSectorData(current, stage);
      break;
    }
    case Enum_ResultType::Fail:
      BankCurrencies();
      isActiveDeployButton = true;
      deploySectorId = current;
      break;
    case Enum_ResultType::Pause:
      isActiveDeployButton = true;
      deploySectorId = current;
      TimeScaleHelper::instance()->SetIsPaused(true);
      break;
    case Enum_ResultType::None: break;
  }
  if (onDeployShown) onDeployShown(isActiveDeployButton);
}

void UI_Sector_Result::OnStart() {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input) return;
  input->RegisterInputScript(this);
  inputRegistered_ = true;
  for (const auto& action : {cancelAction, submitAction, navigateAction})
    if (action) {
      action->Enable();
      input->RegisterInputActionReference(this, action);
    }
  input->SetInputScriptActive(this, true);
}

void UI_Sector_Result::OnUpdate(float /*deltaTime*/) {
  if (elapsedFrame < kIgnoredFrames) {
    ++elapsedFrame;
    return;
  }
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this) || leaving_ || isClosing()) return;
  // The pointer and touch press the buttons themselves; the selection is for the pads and keys.
  const Enum_InputType device = input->CurrentInputType();
  if (device != Enum_InputType::Gamepad && device != Enum_InputType::Keyboard) return;
  if (cancelAction && cancelAction->WasPressedThisFrame() && resultType == Enum_ResultType::Pause) {
    PopupClose(PopupCloseCode::Result);
    return;
  }
  if (navigateAction && navigateAction->WasPressedThisFrame()) Navigate(navigateAction->ReadVector2().y);
  if (submitAction && submitAction->WasPressedThisFrame()) Submit();
}

void UI_Sector_Result::Navigate(float vertical) {
  if (vertical < -0.1f) ++btnIndex;
  else if (vertical > 0.1f) --btnIndex;
  SelectableRectTransform* target = nullptr;
  if (isActiveDeployButton) {
    btnIndex = std::clamp(btnIndex, 0, 1);
    target = btnIndex == 0 ? select_Deploy.Get() : select_Back.Get();
  } else {
    btnIndex = 0;  // Back is the only choice
    target = select_Back.Get();
  }
  if (HalcyInputManager* input = HalcyInputManager::instance(); input && target)
    input->MakeGlobalSelectBox(target);
}

void UI_Sector_Result::Submit() {
  engine::Button* pressed = nullptr;
  if (isActiveDeployButton) {
    if (btnIndex == 0) pressed = btn_Deploy.Get();
    else if (btnIndex == 1) pressed = btn_Back.Get();
  } else if (btnIndex == 0) {
    pressed = btn_Back.Get();
  }
  if (pressed) pressed->onClick().Invoke();
}

void UI_Sector_Result::OnClickDeploy() {
  if (leaving_) return;
  if (resultType == Enum_ResultType::Pause) {
    PopupClose(PopupCloseCode::Result);
    return;
  }
  if (!isActiveDeployButton) return;
  leaving_ = true;
  SceneParameter::instance()->SectorId = deploySectorId;
  LeaveFor(SECTOR_SCENE_PATH, false).Forget();
}

void UI_Sector_Result::OnClickBack() {
  if (leaving_) return;
  leaving_ = true;
  if (resultType == Enum_ResultType::Pause) {
    BankCurrencies();
    // Banked: the run must not credit these totals again, nor end in a result now.
    if (IngameManager* run = IngameManager::instance()) run->MarkRunBanked();
  }
  SceneParameter::instance()->SectorId = 0;
  LeaveFor(StageExit::NODE_SCENE_PATH, true).Forget();
}

engine::Task<> UI_Sector_Result::LeaveFor(const char* address, bool closeFirst) {
  const engine::Ref<UI_Sector_Result> self(this);
  // Back closes the popup just before the node scene activates; Deploy leaves it to go
  // with the stage.
  std::function<void()> beforeActivate;
  if (closeFirst)
    beforeActivate = [self] {
      if (self) self->PopupClose(PopupCloseCode::Result);
    };
  bool changed = false;
  try {
    changed = co_await StageSceneChange::BehindLoading(address, std::move(beforeActivate));
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[UI_Sector_Result] The scene change failed: {}", e.what()));
  }
  // Still here: the buttons work again.
  if (!changed && self) self->leaving_ = false;
}

void UI_Sector_Result::UnregisterInput() {
  if (!inputRegistered_) return;
  inputRegistered_ = false;
  if (HalcyInputManager* input = HalcyInputManager::instance()) input->UnregisterInputScript(this);
}

void UI_Sector_Result::OnClose(int /*closeCode*/) {
  if (resultType == Enum_ResultType::Pause) TimeScaleHelper::instance()->SetIsPaused(false);
  UnregisterInput();
}

void UI_Sector_Result::OnOnDestroy() { UnregisterInput(); }
