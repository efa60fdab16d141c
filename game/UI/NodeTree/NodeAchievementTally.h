#pragma once
// The "every node bought" tally shared by all node cells. Each cell adds its share once at
// creation and records its level on every redraw; when the recorded levels reach the sum
// of all purchasable maximum levels the achievement unlocks.
//
//   NodeAchievementTally::Contribute(cellKey, groupId, rowsOrNull);   // once per cell
//   if (NodeAchievementTally::Evaluate(cellKey, state)) AchievementManager::instance()->Unlock(50);
//   NodeAchievementTally::ResetForSceneLoad();                         // before the node scene loads
#include <cstdint>
#include <map>
#include <set>

#include "game/UI/NodeTree/NodeSlotState.h"

class NodeAchievementTally {
 public:
  static constexpr int AchievementId = 50;

  // `rows` is null when the node table lacks the group.
  static void Contribute(std::uintptr_t cellKey, std::int32_t groupId, const NodeGroupRows* rows);
  // Records the cell's level; true when every purchasable node is at its maximum.
  static bool Evaluate(std::uintptr_t cellKey, const NodeSlotState& state);
  static void ResetForSceneLoad();
  // Tests: forget the process-long records too.
  static void ResetAll();

  static int TotalNodeSlotCount;
  static std::set<std::uintptr_t> TotalNodeUnlockSet;
  static std::int64_t TotalNodeLevelCount;
  static std::map<std::int32_t, std::int32_t> TotalNodeUpgradeLevel;
};
