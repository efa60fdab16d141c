#pragma once
// A developer's walk-through of cloud saving: explains at its first frame how the store's
// automatic synchronisation differs from the game's own, and shows where the game would call
// the save manager's cloud entry points (which save locally in this build).
#include "engine/core/Behaviour.h"

class SteamCloudUsageExample : public engine::Behaviour {
 public:
  static constexpr float kBackupIntervalSeconds = 300.0f;

  void ExplainSteamCloudMechanism();
  // Runs the three examples below, then backs up every 300 s from 300 s on.
  void UsageExamples();
  void OnLevelClear();
  void OnSettingsChanged();
  void OnGameStart();
  // Skipped with a note while a synchronisation is running.
  void PeriodicBackup();
  void RealWorldScenarios();
  void ComparisonTable();
  void RecommendedUsagePattern();

 protected:
  void Start() override { ExplainSteamCloudMechanism(); }
  void Update() override;

 private:
  bool backingUp_ = false;
  float untilBackup_ = 0.0f;
};
