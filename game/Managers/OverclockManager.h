#pragma once
// The overclock mode of a stage scene: which level is played (the scene parameters, or the
// scene's own group and level 10 when unset), the start of its spawns, and its goal, checked
// every frame (also while paused) against the run statistics. The outcome is a request to
// the run controller, which decides the run in its next frame.
#include <cstdint>
#include <optional>

#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/HalcyFramework/Base/ExistSceneSingleton.h"
#include "game/Managers/OverclockGoal.h"

class OverclockManager : public ExistSceneSingleton<OverclockManager> {
 public:
  static constexpr std::int32_t DEFAULT_LEVEL_ID = 10;

  std::int32_t _GroupId = 0;
  std::int32_t _ModeId = DEFAULT_LEVEL_ID;
  std::optional<DataTable_Mode_Overclock> modeOverclockData;
  OverclockGoal goal;
  int current_killcount = 0;
  float current_countdown = 0.0f;
  int current_beshotcount = 0;

  // The scene parameter when set (above 0, and then remembered), else the own field.
  std::int32_t GroupId();
  std::int32_t DataId();

  // The level's row of the process's tables, or nothing.
  static std::optional<DataTable_Mode_Overclock> FindRow(std::int32_t groupId, std::int32_t levelId);

  void InitFunction();
  void FunctionCheck();

 protected:
  void Awake() override { CreateInstance(); }
  void Start() override;
  void Update() override { FunctionCheck(); }
};
