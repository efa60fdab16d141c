/*
 * Common behaviour of the stage result popups: currency rows, button selection and leaving the
 * stage. Each frame OnUpdate turns pad or key input into Navigate and Submit, and Submit reaches
 * OnClickDeploy or OnClickBack, directly or through the button's click. Those two either close a
 * paused popup or start LeaveFor, which changes the scene. The leaving_ flag blocks further
 * choices while that change runs, and derived popups supply the scene and its parameters.
 */
#include "game/UI/Screens/UI_ResultPopup.h"

#include <fmt/format.h>

#include <exception>
#include <string>

#include "engine/core/ObjectCalls.h"
#include "engine/platform/Log.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StageExit.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/Screens/StageSceneChange.h"

// With Deploy active, index 0 is Deploy and 1 is Back; without it, Back is the sole button at
// index 0. The index is clamped, not wrapped: 1 plus 1 stays 1, and the initial -1 with step 0
// becomes 0.
int UI_ResultPopup::NavigateIndex(int index, int step, bool deployActive) {
  if (!deployActive) return 0;
  const int next = index + step;
  return next < 0 ? 0 : (next > 1 ? 1 : next);
}

// Navigate and Submit both map the index through here, so the highlighted button is the one that
// gets pressed.
UI_ResultPopup::Choice UI_ResultPopup::SubmitChoice(int index, bool deployActive) {
  if (deployActive) return index == 0 ? Choice::Deploy : (index == 1 ? Choice::Back : Choice::None);
  return index == 0 ? Choice::Back : Choice::None;
}

void UI_ResultPopup::BankCurrencies() {
  if (!dict_Currency) return;
  SaveDataManager& save = SaveDataManager::instance();
  for (const auto& [type, amount] : *dict_Currency) save.AddCurrency(type, amount);
}

void UI_ResultPopup::ShowRows() {
  // All rows are hidden first, so a row that receives no currency cannot show old content.
  for (const auto& row : list_DataSlot)
    if (row) engine::SetActive(row->gameObject(), false);
  std::size_t shown = 0;
  if (dict_Currency && !list_DataSlot.empty()) {
    for (const auto& [currency, amount] : *dict_Currency) {
      // With five currencies and three rows, three are filled and the fourth pass logs once and
      // stops; banking uses the map and is not cut short.
      if (shown >= list_DataSlot.size()) {
        if (!warnedRows_)
          engine::Log::Warning(fmt::format("[UI_ResultPopup] {} currencies earned but only {} rows to show them",
                                           dict_Currency->size(), list_DataSlot.size()));
        warnedRows_ = true;
        break;
      }
      UI_Data_Slot* row = list_DataSlot[shown++].Get();
      if (row && row->SetData(currency, amount)) engine::SetActive(row->gameObject(), true);
    }
  }
  if (engine::GameObject* none = obj_NothingEarned.Get()) engine::SetActive(*none, shown == 0);
}

// Goes by row, not by map: each row keeps the currency ShowRows gave it and rereads the amount
// through dict_Currency, so the map must stay alive while the popup is open.
void UI_ResultPopup::RefreshPauseRows() {
  for (const auto& ref : list_DataSlot) {
    UI_Data_Slot* row = ref.Get();
    if (!row || !row->IsInit()) continue;
    const RunCurrencyMap* map = dict_Currency;
    const bool held = map && map->contains(row->GetCurrencyType());
    row->SetValue(held ? map->find(row->GetCurrencyType())->second : 0);
    engine::SetActive(row->gameObject(), held);
  }
}

void UI_ResultPopup::OnStart() {
  inputRegistration.Register(*this, {cancelAction, submitAction, navigateAction});
}

void UI_ResultPopup::OnUpdate(float /*deltaTime*/) {
  if (resultType == Enum_ResultType::Pause) RefreshPauseRows();
  // A press during the first frames after opening is dropped, so the input that opened the popup
  // does not also answer it.
  if (elapsedFrame < kIgnoredFrames) {
    ++elapsedFrame;
    return;
  }
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this) || leaving_ || isClosing()) return;
  // The pointer and touch press the buttons themselves; the selection is for the pads and keys.
  const Enum_InputType device = input->CurrentInputType();
  if (device != Enum_InputType::Gamepad && device != Enum_InputType::Keyboard) return;
  // The first button is selected as soon as a pad or the keys drive the popup, so the very
  // first confirm presses it.
  if (btnIndex < 0) Navigate(0);
  // Cancel works only as resume; Win and Fail have to be answered with a button. Returning here
  // keeps a submit in the same frame from acting on the closing popup.
  if (cancelAction && cancelAction->WasPressedThisFrame() && resultType == Enum_ResultType::Pause) {
    PopupClose(PopupCloseCode::Result);
    return;
  }
  if (navigateAction && navigateAction->WasPressedThisFrame()) Navigate(navigateAction->ReadVector2().y);
  if (submitAction && submitAction->WasPressedThisFrame()) Submit();
}

void UI_ResultPopup::Navigate(float vertical) {
  // Up is positive but moves towards index 0, hence the reversed sign: -1.0 steps from Deploy to
  // Back, while 0.05 lies in the dead zone and only refreshes the selection.
  const int step = vertical < -0.1f ? 1 : (vertical > 0.1f ? -1 : 0);
  btnIndex = NavigateIndex(btnIndex, step, isActiveDeployButton);
  SelectableRectTransform* target = SubmitChoice(btnIndex, isActiveDeployButton) == Choice::Deploy
                                        ? select_Deploy.Get()
                                        : select_Back.Get();
  if (HalcyInputManager* input = HalcyInputManager::instance(); input && target)
    input->MakeGlobalSelectBox(target);
}

void UI_ResultPopup::Submit() {
  // Pressing raises the button's click, so its listeners run as for a pointer; a popup
  // without the button takes the choice itself.
  switch (SubmitChoice(btnIndex, isActiveDeployButton)) {
    case Choice::Deploy:
      if (engine::Button* b = btn_Deploy.Get()) b->onClick().Invoke();
      else OnClickDeploy();
      break;
    case Choice::Back:
      if (engine::Button* b = btn_Back.Get()) b->onClick().Invoke();
      else OnClickBack();
      break;
    case Choice::None: break;
  }
}

void UI_ResultPopup::OnClickDeploy() {
  if (leaving_) return;
  // Resuming loads no scene, so leaving_ stays false and OnClose lifts the pause.
  if (resultType == Enum_ResultType::Pause) {
    PopupClose(PopupCloseCode::Result);
    return;
  }
  if (!isActiveDeployButton) return;
  leaving_ = true;
  // Written before the load starts, so the parameter is in place when the next scene is built.
  WriteDeployParameter();
  LeaveFor(DeployScene(), false).Forget();
}

void UI_ResultPopup::OnClickBack() {
  if (leaving_) return;
  leaving_ = true;
  if (resultType == Enum_ResultType::Pause) {
    {
      // The block limits the commit's lifetime: it ends after the banking and before the run is
      // marked as banked.
      SaveDataManager::Commit commit(SaveDataManager::instance());
      BankPausedRun();
    }
    // Banked: the run must not credit these totals again, nor end in a result now.
    if (IngameManager* run = IngameManager::instance()) run->MarkRunBanked();
  }
  ClearParameter();
  LeaveFor(StageExit::NODE_SCENE_PATH, true).Forget();
}

engine::Task<> UI_ResultPopup::LeaveFor(const char* address, bool closeFirst) {
  // The popup can be destroyed while the coroutine is suspended, so later access goes through this
  // reference and is checked first.
  const engine::Ref<UI_ResultPopup> self(this);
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
    engine::Log::Error(fmt::format("[UI_ResultPopup] The scene change failed: {}", e.what()));
  }
  // Still here: the buttons work again.
  if (!changed && self) self->leaving_ = false;
}

void UI_ResultPopup::OnClose(int /*closeCode*/) {
  // Cancel, Deploy and Back all close a paused popup through PopupClose, so the freeze set on
  // opening is lifted in this one place.
  if (resultType == Enum_ResultType::Pause) TimeScaleHelper::instance()->SetIsPaused(false);
  inputRegistration.Release();
}
