/*
 * Drives the training stage each frame, in a fixed order: play time first, then the checks on who
 * owns the input, then cancel, then the menu action. Play time thus keeps counting while the panel
 * holds the input.
 */
#include "game/Scene/DummyStageScene.h"

#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/Scene/UI_DummyStagePanel.h"

void DummyStageScene::OnStart() {
  BeginStage();
  HalcyInputManager* input = HalcyInputManager::instance();
  if (menuAction) {
    menuAction->Enable();
    if (input) input->RegisterInputActionReference(this, menuAction);
  }
  FinishStart();
}

void DummyStageScene::OnUpdate(float deltaTime) {
  IngameManager* run = IngameManager::instance();
  if (!run || run->isGameOver || run->isWin || run->isWaitTime) return;
  if (StatisticsManager* stats = StatisticsManager::instance()) stats->UpdateTotalPlayTime(deltaTime);
  HalcyInputManager* input = HalcyInputManager::instance();
  if (IsDecided(*run) || !input || !input->IsInputScriptActive(this)) return;
  if (elapsedFrame > 0) {
    // With 5 set, five updates that get this far only count down; the sixth reads input again.
    --elapsedFrame;
    return;
  }
  PressCancelIfAsked(*run);
  if (input->CurrentInputType() != Enum_InputType::Gamepad) return;
  // Tested after cancel, so a pause popup opened in this same frame keeps the panel from taking
  // the input.
  if (menuAction && menuAction->WasPressedThisFrame() && ui_DummyStagePanel && !run->PausePopup()) {
    ui_DummyStagePanel->SetInputScriptActive(true);
    elapsedFrame = 5;
  }
}
