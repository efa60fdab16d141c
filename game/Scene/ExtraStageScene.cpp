/*
 * Shows the goal of the current extra stage and its progress on the HUD. A change of data id
 * stores the row's function name, may open a phase popup and hides the old goal; the end of the
 * wait time closes that popup and fills in the panel matching the name. From then on each update
 * refreshes that panel from the statistics and counts its time down. The code only displays:
 * neither a reached goal nor an expired countdown ends the stage here.
 */
#include "game/Scene/ExtraStageScene.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/ObjectCalls.h"
#include "game/Character/EnemyManager.h"
#include "game/HalcyFramework/UI/Popup/PopupCloseCode.h"
#include "game/HalcyFramework/UI/Popup/PopupManager.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/Managers/ExtraStageManager.h"
#include "game/UI/Screens/UI_ExtraPhaseShiftPopup.h"

namespace {
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
void Show(const engine::Ref<engine::GameObject>& o) {
  if (o) engine::SetActive(*o, true);
}
// Each panel object is optional, so unset references are skipped.
void HideAll(const StageClearFunction& f) {
  for (const engine::Ref<engine::GameObject>* o :
       {&f.ui_Killall.obj, &f.ui_KillallTime.obj, &f.ui_Time.obj, &f.ui_BeshotTime.obj})
    if (*o) engine::SetActive(*(*o), false);
}
}  // namespace

void ExtraStageScene::OnStart() {
  BeginStage();
  // The managers store these callbacks, so each one captures this reference and tests it before
  // use instead of relying on a bare pointer.
  engine::Ref<ExtraStageScene> self(this);
  ExtraStageManager* manager = ExtraStageManager::instance();
  if (manager)
    manager->SetDataIdChangedAction([self](int id) {
      if (self) self->OnDataIdChanged(id);
    });
  if (EnemyManager* enemies = EnemyManager::Current())
    enemies->SetExtraStageWaitTimeEndAction([self] {
      if (self) self->OnWaitTimeEnd();
    });
  // Comes after both callbacks are registered; otherwise the first id change would go unheard,
  // leaving stageFunction empty and no goal shown.
  if (manager) manager->ChangeNextDataId();
  FinishStart();
}

void ExtraStageScene::OnDataIdChanged(int /*dataId*/) {
  ExtraStageManager* manager = ExtraStageManager::instance();
  if (!manager) return;
  const DataTable_Mode_ExtraStage& row = manager->modeExtraStageData;
  // A row without a function gives an empty name, which matches no panel and leaves them all
  // hidden.
  stageFunction = row.function.value_or("");
  const std::string anim = row.wait_anim.value_or("");
  // A name of five characters or fewer, including a missing one, opens no popup.
  if (anim.size() > 5)
    if (PopupManager* popups = PopupManager::instance())
      extraPhaseShiftPopup = popups->InstantiatePopup<UI_ExtraPhaseShiftPopup>(anim);
  HideAll(stageClearFunction);
}

void ExtraStageScene::OnWaitTimeEnd() {
  // Get gives null when no popup was opened for this phase, so there may be nothing to close.
  if (PopupBaseBehaviour* popup = extraPhaseShiftPopup.Get()) popup->PopupClose(PopupCloseCode::Proceed);
  extraPhaseShiftPopup = nullptr;
  if (ExtraStageManager* manager = ExtraStageManager::instance()) manager->InitFunction();
  SetUpGoalPanel();
}

void ExtraStageScene::SetUpGoalPanel() {
  // Clears the previous goal first, so at most one panel is visible afterwards.
  HideAll(stageClearFunction);
  ExtraStageManager* manager = ExtraStageManager::instance();
  if (!manager) return;
  const DataTable_Mode_ExtraStage& row = manager->modeExtraStageData;
  const StageClearFunction& p = stageClearFunction;
  // Rounded to one decimal, the same format CountdownStep uses, so the text does not change shape
  // when counting begins.
  const std::string time = fmt::format("{:.1f}", row.countdown);
  // These names must match the ones tested in OnUpdate; a function added in one place only would
  // show a panel that never moves, or none.
  if (stageFunction == "Killall") {
    Show(p.ui_Killall.obj);
    SetText(p.ui_Killall.t_value_current, "0");
    SetText(p.ui_Killall.t_value_goal, fmt::format("{}", row.killcount));
  } else if (stageFunction == "KillallTime") {
    Show(p.ui_KillallTime.obj);
    SetText(p.ui_KillallTime.t_value_current, "0");
    SetText(p.ui_KillallTime.t_value_goal, fmt::format("{}", row.killcount));
    SetText(p.ui_KillallTime.t_value_time, time);
    // Restarts the clock for this phase; without it the countdown would go on from whatever the
    // previous phase left.
    countdown = row.countdown;
  } else if (stageFunction == "Time") {
    Show(p.ui_Time.obj);
    SetText(p.ui_Time.t_value_time, time);
    countdown = row.countdown;
  } else if (stageFunction == "BeshotTime") {
    Show(p.ui_BeshotTime.obj);
    SetText(p.ui_BeshotTime.t_value_current, "0");
    SetText(p.ui_BeshotTime.t_value_goal, fmt::format("{}", row.beshot_count));
    SetText(p.ui_BeshotTime.t_value_time, time);
    countdown = row.countdown;
  }
}

void ExtraStageScene::CountdownStep(float deltaTime, const engine::Ref<engine::Text>& text) {
  // Stops at zero: 0.01 left and a frame of 0.02 gives 0.0 rather than a negative time.
  countdown = std::max(0.0f, countdown - deltaTime);
  SetText(text, fmt::format("{:.1f}", countdown));
}

void ExtraStageScene::OnUpdate(float deltaTime) {
  IngameManager* run = IngameManager::instance();
  if (!run || run->isGameOver || run->isWin) return;
  // Play time, counters and countdown all stand still during the wait, but the cancel check below
  // still runs.
  if (!run->isWaitTime) {
    StatisticsManager* stats = StatisticsManager::instance();
    if (stats) stats->UpdateTotalPlayTime(deltaTime);
    // Without a statistics manager the counters show 0 while the countdown carries on.
    const int kills = stats ? stats->totalKillcount : 0;
    const int hits = stats ? stats->totalBeshotcount : 0;
    const StageClearFunction& p = stageClearFunction;
    if (stageFunction == "Killall") {
      SetText(p.ui_Killall.t_value_current, fmt::format("{}", kills));
    } else if (stageFunction == "KillallTime") {
      SetText(p.ui_KillallTime.t_value_current, fmt::format("{}", kills));
      CountdownStep(deltaTime, p.ui_KillallTime.t_value_time);
    } else if (stageFunction == "Time") {
      CountdownStep(deltaTime, p.ui_Time.t_value_time);
    } else if (stageFunction == "BeshotTime") {
      SetText(p.ui_BeshotTime.t_value_current, fmt::format("{}", hits));
      CountdownStep(deltaTime, p.ui_BeshotTime.t_value_time);
    }
  }
  CancelCheck();
}
