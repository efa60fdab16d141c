#include "game/Scene/BenchmarkScene.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/Character/EnemyManager.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/Ingame/IngameManager.h"
#include "game/Managers/BenchmarkManager.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Scene/ModeSectorScene.h"
#include "game/Scene/StagePhoneNotifications.h"

void BenchmarkScene::OnStart() {
  HalcyInputManager* input = HalcyInputManager::instance();
  if (input) {
    input->RegisterInputScript(this);
    registered_ = true;
  }
  TimeScaleHelper::instance()->SetBaseTimeScale(
      ModeSectorScene::StageSpeed(SaveDataManager::instance().Options().gameSpeedRate));
  if (cancelAction) {
    cancelAction->Enable();
    if (input) input->RegisterInputActionReference(this, cancelAction);
  }
  if (input) input->SetInputScriptActive(this, true);
  gameTime = BenchmarkManager::DescentDuration();
  if (t_benchmark_Time) t_benchmark_Time(gameTime);
  TimeScaleHelper::instance()->UpdateTimeScale();
}

void BenchmarkScene::OnUpdate(float deltaTime) {
  IngameManager* run = IngameManager::instance();
  if (!run || run->isGameOver || run->isWin) return;
  if (state == 1) {
    gameTime = std::max(0.0f, gameTime - deltaTime);
    if (t_benchmark_Time) t_benchmark_Time(gameTime);
  } else if (const EnemyManager* enemies = EnemyManager::Current(); enemies && enemies->EnemyCount() > 0) {
    state = 1;
  }
  if (run->isWillGameOver || run->isWillWin) return;
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this)) return;
  if (cancelAction && cancelAction->WasPressedThisFrame() && !run->PausePopup() && btn_Disconnect) {
    btn_Disconnect();
    engine::Log::Info("btn_Disconnect.InvokeClickButton");
  }
}

void BenchmarkScene::OnClickDisconnect() {
  if (IngameManager* run = IngameManager::instance()) run->OpenPausePopup(*this);
}

void BenchmarkScene::OnOnDestroy() {
  // The next scene must not find this controller among the input owners.
  if (registered_)
    if (HalcyInputManager* input = HalcyInputManager::instance()) input->UnregisterInputScript(this);
  TimeScaleHelper::instance()->SetBaseTimeScale(1.0f);
  TimeScaleHelper::instance()->UpdateTimeScale();
}

void BenchmarkScene::OnApplicationPause(bool paused) {
  StagePhoneNotifications::ApplicationPause(paused, *this);
}

void BenchmarkScene::OnApplicationFocus(bool focused) {
  StagePhoneNotifications::ApplicationFocus(focused, *this);
}
