/*
 * Runs the benchmark's clock: the full descent time is shown at start, held until an enemy exists,
 * then counted down each frame while the run is undecided. Reaching zero ends nothing here.
 */
#include "game/Scene/BenchmarkScene.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/Character/EnemyManager.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/Ingame/IngameManager.h"
#include "game/Managers/BenchmarkManager.h"

void BenchmarkScene::OnStart() {
  BeginStage();
  gameTime = BenchmarkManager::DescentDuration();
  if (t_benchmark_Time) t_benchmark_Time(gameTime);
  FinishStart();
}

void BenchmarkScene::OnUpdate(float deltaTime) {
  IngameManager* run = IngameManager::instance();
  if (!run || run->isGameOver || run->isWin) return;
  if (state == 1) {
    // Clamped so a long last frame shows 0: 0.01 left minus 0.02 would otherwise be negative.
    gameTime = std::max(0.0f, gameTime - deltaTime);
    if (t_benchmark_Time) t_benchmark_Time(gameTime);
  } else if (const EnemyManager* enemies = EnemyManager::Current(); enemies && enemies->EnemyCount() > 0) {
    // Only switches state; the first subtraction comes on the next update.
    state = 1;
  }
  if (run->isWillGameOver || run->isWillWin) return;
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this)) return;
  if (PressCancelIfAsked(*run)) engine::Log::Info("btn_Disconnect.InvokeClickButton");
}
