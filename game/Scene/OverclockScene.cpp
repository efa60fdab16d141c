/*
 * Turns an overclock table row into a goal panel and keeps that panel current. OnStart looks up
 * the row for the manager's group and data id, stores its goal function and fills the matching
 * panel. OnUpdate derives the goal kind from the same stored string each frame and writes the
 * statistics and the countdown into that panel. The code here only displays progress; it does not
 * decide the run.
 */
#include "game/Scene/OverclockScene.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/ObjectCalls.h"
#include "game/HalcyFramework/Input/HalcyInputManager.h"
#include "game/Ingame/IngameManager.h"
#include "game/Ingame/StatisticsManager.h"
#include "game/Managers/OverclockManager.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (obj) engine::SetActive(*obj, shown);
}
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
}  // namespace

void OverclockScene::OnStart() {
  BeginStage();
  if (OverclockManager* mode = OverclockManager::instance()) {
    // Without a matching row the panels stay as the scene set them, and the stage still finishes
    // its start.
    if (auto row = OverclockManager::FindRow(mode->GroupId(), mode->DataId())) {
      // Has to be stored before SetupGoalPanel, which picks the goal kind from this field and not
      // from the row it is given.
      stageFunction = row->function.value_or("");
      SetupGoalPanel(*row);
    }
  }
  FinishStart();
}

void OverclockScene::SetupGoalPanel(const DataTable_Mode_Overclock& row) {
  StageClearFunction& f = stageClearFunction;
  // All four are hidden first, so a second call with another goal kind leaves only the new panel
  // visible.
  Show(f.ui_Killall.obj, false);
  Show(f.ui_KillallTime.obj, false);
  Show(f.ui_Time.obj, false);
  Show(f.ui_BeshotTime.obj, false);
  // One decimal, as in CountdownStep, so 90 reads 90.0 from the start and the format does not
  // change when the countdown begins.
  const std::string time = fmt::format("{:.1f}", row.countdown);
  switch (OverclockGoal::KindOf(stageFunction)) {
    case GoalKind::Killall:
      Show(f.ui_Killall.obj, true);
      Write(f.ui_Killall.t_value_current, "0");
      Write(f.ui_Killall.t_value_goal, fmt::format("{}", row.killcount));
      break;
    case GoalKind::KillallTime:
      Show(f.ui_KillallTime.obj, true);
      Write(f.ui_KillallTime.t_value_current, "0");
      Write(f.ui_KillallTime.t_value_goal, fmt::format("{}", row.killcount));
      Write(f.ui_KillallTime.t_value_time, time);
      // The live countdown starts at the same value as the text; the plain kill goal has no time
      // and leaves this field alone.
      countdown = row.countdown;
      break;
    case GoalKind::Time:
      Show(f.ui_Time.obj, true);
      Write(f.ui_Time.t_value_time, time);
      countdown = row.countdown;
      break;
    case GoalKind::BeshotTime:
      Show(f.ui_BeshotTime.obj, true);
      Write(f.ui_BeshotTime.t_value_current, "0");
      Write(f.ui_BeshotTime.t_value_goal, fmt::format("{}", row.beshot_count));
      Write(f.ui_BeshotTime.t_value_time, time);
      countdown = row.countdown;
      break;
    case GoalKind::None: break;
  }
}

void OverclockScene::CountdownStep(engine::Text* label, float deltaTime) {
  // Stops at zero: with 0.01 left and a frame of 0.016 the result is 0, so the label shows no
  // negative time.
  countdown = std::max(0.0f, countdown - deltaTime);
  if (label) label->SetText(fmt::format("{:.1f}", countdown));
}

void OverclockScene::OnUpdate(float deltaTime) {
  IngameManager* run = IngameManager::instance();
  if (!run || run->isGameOver || run->isWin) return;
  StatisticsManager* stats = StatisticsManager::instance();
  if (stats) stats->UpdateTotalPlayTime(deltaTime);
  // Without a statistics manager the panel shows zeros, while the countdown still runs.
  const int kills = stats ? stats->totalKillcount : 0;
  const int hits = stats ? stats->totalBeshotcount : 0;
  StageClearFunction& f = stageClearFunction;
  switch (OverclockGoal::KindOf(stageFunction)) {
    case GoalKind::Killall: Write(f.ui_Killall.t_value_current, fmt::format("{}", kills)); break;
    case GoalKind::KillallTime:
      Write(f.ui_KillallTime.t_value_current, fmt::format("{}", kills));
      CountdownStep(f.ui_KillallTime.t_value_time.Get(), deltaTime);
      break;
    case GoalKind::Time: CountdownStep(f.ui_Time.t_value_time.Get(), deltaTime); break;
    case GoalKind::BeshotTime:
      Write(f.ui_BeshotTime.t_value_current, fmt::format("{}", hits));
      CountdownStep(f.ui_BeshotTime.t_value_time.Get(), deltaTime);
      break;
    case GoalKind::None: break;
  }
  // A run that is about to be decided still gets its play time and panel updated above, but no
  // longer accepts cancel.
  if (run->isWillGameOver || run->isWillWin) return;
  HalcyInputManager* input = HalcyInputManager::instance();
  if (!input || !input->IsInputScriptActive(this)) return;
  PressCancelIfAsked(*run);
}
