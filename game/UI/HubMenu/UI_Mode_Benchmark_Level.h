#pragma once
// The benchmark entry: the best and the last recorded result, and Start into the benchmark
// stage (no id is handed over).
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Text.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/HalcyFramework/UI/Popup/PopupBaseBehaviour.h"

class UI_Mode_Benchmark_Level : public PopupBaseBehaviour {
 public:
  static constexpr const char* kAddress = Addresses::kBenchmarkSelectPopup;
  static constexpr const char* kBenchmarkScene = Addresses::kBenchmarkScene;

  engine::Ref<engine::Text> t_HighRecord;
  engine::Ref<engine::Text> t_LastRecord;
  engine::Ref<SimpleButton> btn_Start;
  engine::Ref<engine::InputAction> cancelAction;
  engine::Ref<engine::InputAction> confirmAction;

  void OnClickStart();

 protected:
  void OnStart() override;
  void OnUpdate(float deltaTime) override;
  void OnLateUpdate(float /*deltaTime*/) override {}
  void OnInitUIElement() override {}
  void OnClose(int closeCode) override;

 private:
  static engine::Task<> EnterBenchmarkScene();
};
