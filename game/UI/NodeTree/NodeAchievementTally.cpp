#include "game/UI/NodeTree/NodeAchievementTally.h"

#include <algorithm>
#include <limits>

int NodeAchievementTally::TotalNodeSlotCount = 0;
std::set<std::uintptr_t> NodeAchievementTally::TotalNodeUnlockSet;
std::int64_t NodeAchievementTally::TotalNodeLevelCount = 0;
std::map<std::int32_t, std::int32_t> NodeAchievementTally::TotalNodeUpgradeLevel;

namespace {
bool Purchasable(const DataTable_Node& row) {
  return row.node_type != NodeType::None && row.Release > 0 && row.currency_type != CurrencyType::None;
}
}  // namespace

void NodeAchievementTally::Contribute(std::uintptr_t /*cellKey*/, std::int32_t /*groupId*/,
                                      const NodeGroupRows* rows) {
  if (!rows) return;
  ++TotalNodeSlotCount;
  if (rows->empty() || !Purchasable(*rows->front().second)) return;
  std::int32_t maxLevel = 0;
  for (const auto& [id, row] : *rows) maxLevel = std::max(maxLevel, row->node_level);
  TotalNodeLevelCount += maxLevel;
}

bool NodeAchievementTally::Evaluate(std::uintptr_t cellKey, const NodeSlotState& state) {
  const std::int32_t group = state.GroupId();
  TotalNodeUpgradeLevel.try_emplace(group, 0);
  const DataTable_Node* released = state.GetFirstReleasedNodeData();
  // A group with no released row adds nothing and records nothing.
  if (released && released->node_type != NodeType::None) {
    if (state.CurrentNodeLevel() > 0) {
      TotalNodeUnlockSet.insert(cellKey);
      TotalNodeUpgradeLevel[group] = state.CurrentNodeLevel();
    } else if (released->currency_type != CurrencyType::None) {
      // A cell with nothing bought counts as level 0, not as the level of its first row.
      TotalNodeUnlockSet.insert(cellKey);
      TotalNodeUpgradeLevel[group] = 0;
    }
  }
  std::int64_t sum = 0;
  for (const auto& [g, level] : TotalNodeUpgradeLevel) {
    if (level > 0 && sum > std::numeric_limits<std::int64_t>::max() - level) return false;
    sum += level;
  }
  // With no purchasable node in the scene there is nothing to complete.
  return TotalNodeLevelCount > 0 && sum >= TotalNodeLevelCount;
}

void NodeAchievementTally::ResetForSceneLoad() {
  TotalNodeSlotCount = 0;
  TotalNodeLevelCount = 0;
}

void NodeAchievementTally::ResetAll() {
  ResetForSceneLoad();
  TotalNodeUnlockSet.clear();
  TotalNodeUpgradeLevel.clear();
}
