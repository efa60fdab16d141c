/*
 * Shows the high and last benchmark records and starts the benchmark scene from a click or the
 * confirm action. Both routes lead to OnClickStart, which launches the scene change and closes the
 * popup.
 */
#include "game/UI/HubMenu/UI_Mode_Benchmark_Level.h"

#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/UI/HubMenu/HubInputType.h"
#include "game/UI/HubMenu/SceneEntry.h"

void UI_Mode_Benchmark_Level::OnStart() {
  // The records are read once, at start; nothing here repaints them while the popup stays open.
  const auto [high, last] = SaveDataManager::instance().GetBenchmarkData();
  if (auto* t = t_HighRecord.Get()) t->SetText(engine::Format("{0:#,##0}", high));
  if (auto* t = t_LastRecord.Get()) t->SetText(engine::Format("{0:#,##0}", last));
  engine::Ref<UI_Mode_Benchmark_Level> self(this);
  if (auto* b = btn_Start.Get())
    b->SetClickAction([self] {
      if (self) self->OnClickStart();
    });
  inputRegistration.Register(*this, {cancelAction, confirmAction});
}

void UI_Mode_Benchmark_Level::OnClickStart() {
  SimpleButton* start = btn_Start.Get();
  // The button's enabled flag doubles as the once-only guard: it is cleared before the scene
  // change starts, so a second press or click returns here.
  if ((start && !start->enabled()) || isClosing()) return;
  if (start) start->SetEnabled(false);
  // The task runs on unawaited. It is static and touches no member, so closing the popup right
  // after is no problem for it.
  EnterBenchmarkScene().Forget();
  PopupClose(PopupCloseCode::Cancel);
}

engine::Task<> UI_Mode_Benchmark_Level::EnterBenchmarkScene() {
  engine::Log::Info("EnterBenchmarkScene");
  co_await SceneEntry::Enter(kBenchmarkScene);
}

void UI_Mode_Benchmark_Level::OnUpdate(float /*deltaTime*/) {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this) || isClosing()) return;
  const Enum_InputType type = HubInputType(*input);
  if (type != Enum_InputType::Keyboard && type != Enum_InputType::Gamepad) return;
  // Cancel wins over a confirm in the same frame.
  if (cancelAction && cancelAction->WasPressedThisFrame()) {
    PopupClose(PopupCloseCode::Cancel);
    return;
  }
  // The enabled test matches the guard in OnClickStart, and the press goes through the button's
  // own click.
  if (confirmAction && confirmAction->WasPressedThisFrame())
    if (SimpleButton* b = btn_Start.Get(); b && b->enabled()) b->InvokeClickButton();
}

void UI_Mode_Benchmark_Level::OnClose(int closeCode) {
  PopupBaseBehaviour::OnClose(closeCode);
  inputRegistration.Release();
}
