#pragma once
// The extra stage's mode manager: runs the stage's phases in order (each starts the enemy
// manager's spawning for its row), sets up each phase's goal when its opening wait ends with
// the run statistics counting from zero again, checks the goal every frame (also while
// paused, never during a wait) and declares the run won after the last phase.
//
//   manager.SetDataIdChangedAction([](int phaseId) { ... });  // the scene controller
//   manager.ChangeNextDataId();                               // starts the first phase
#include <functional>
#include <vector>

#include "game/DataTable/Rows/DataTable_EnemyGroup.h"
#include "game/DataTable/Rows/DataTable_Mode_ExtraStage.h"
#include "game/HalcyFramework/Base/ExistSceneSingleton.h"
#include "game/Managers/ExtraStageGoal.h"

class ExtraStageManager : public ExistSceneSingleton<ExtraStageManager> {
 public:
  // Where the phases and enemy groups come from; the defaults read the game's tables.
  struct Sources {
    std::function<std::vector<DataTable_Mode_ExtraStage>(int group)> phases;
    std::function<std::vector<DataTable_EnemyGroup>(int group)> enemyGroup;
  };
  Sources sources;

  int _GroupId = 0;
  int debug_currentDataId = -1;
  DataTable_Mode_ExtraStage modeExtraStageData;
  int dataIdIndex = -1;  // -1 before the first phase; stops at the phase count
  std::function<void(int)> onDataIdChanged;
  StageGoalKind goalKind = StageGoalKind::None;
  StageGoalCounters goal;
  StageGoalCounters current;

  // The scene parameter when set (above 0; it is kept), else the scene's own group.
  int GroupId();
  // The phase being played; -1 before the first one and after the last.
  int currentDataId() const;
  int PhaseCount() const { return static_cast<int>(phases_.size()); }
  const std::vector<DataTable_Mode_ExtraStage>& Phases() const { return phases_; }

  void SetDataIdChangedAction(std::function<void(int)> action) { onDataIdChanged = std::move(action); }
  // The next phase, or the run's win after the last one. A group without phases logs an
  // error and starts nothing: there is no stage to win.
  void ChangeNextDataId();
  // The current phase's goal, counted from zero.
  void InitFunction();
  void FunctionCheck();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void LoadPhases();
  bool loaded_ = false;
  bool missingLogged_ = false;
  std::vector<DataTable_Mode_ExtraStage> phases_;
};
