#pragma once
// The conditions of the achievements that are re-checked retroactively (20, 30, 40, 60),
// read from the shipped tables and the saves.
class AchievementConditions {
 public:
  // Every level of every overclock group recorded as cleared (an empty table: true).
  static bool IsAllOverclockClear();
  // Every released sector (Release > 0) recorded as cleared.
  static bool IsAllSectorClear();
  // Every extra-stage group recorded as cleared.
  static bool IsAllExtraStageClear();
  static bool IsGameClear();
};
