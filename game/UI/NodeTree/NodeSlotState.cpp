/*
 * Works out a node group's progress by matching its table rows against the purchases in the save,
 * then derives clicks, texts, tints and the button view from it. InitNodeData caches the level and
 * IDs, while the enabled switch, the currency and the presence of a saved group are read from the
 * save on every call. After the save changes elsewhere, InitNodeData must run before these answers
 * agree again. Click goes through Buy, which writes the save and refreshes the cache itself.
 */
#include "game/UI/NodeTree/NodeSlotState.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/runtime/NumberFormat.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/SaveData/Records/Save_NodeData.h"
#include "game/SaveData/SaveDataManager.h"

std::int32_t NodePrice(float currencyValue) { return engine::Mathf::RoundToInt(currencyValue); }

// The ID range is scanned, so rows may come in any order, and it must be known before
// InitNodeData, which takes the maximum level from maxId_. An empty group leaves both IDs at 0 and
// the maximum level at -1, so IsMaxLevel stays false.
NodeSlotState::NodeSlotState(std::int32_t groupId, const NodeGroupRows& rows, SaveDataManager& save)
    : groupId_(groupId), rows_(rows), save_(save) {
  if (!rows_.empty()) {
    minId_ = maxId_ = rows_.front().first;
    for (const auto& [id, row] : rows_) {
      minId_ = std::min(minId_, id);
      maxId_ = std::max(maxId_, id);
    }
  }
  InitNodeData();
}

bool NodeSlotState::HasSavedGroup() const { return save_.Node().contains(groupId_); }
bool NodeSlotState::IsEnabled() const { return save_.GetNodeEnabled(groupId_); }

NodeType NodeSlotState::Kind() const {
  const DataTable_Node* first = GetFirstNodeData();
  return first ? first->node_type : NodeType::None;
}

const DataTable_Node* NodeSlotState::FindRow(std::int32_t id) const {
  const auto* row = rows_.TryGet(id);
  return row ? row->get() : nullptr;
}

// Returns the first match in table order, or null past the last level; Click and IsEnoughCurrency
// take that null as nothing left to buy.
const DataTable_Node* NodeSlotState::FindNodeDataByLevel(std::int32_t level) const {
  for (const auto& [id, row] : rows_) {
    if (row->node_level == level) return row.get();
  }
  return nullptr;
}

const DataTable_Node* NodeSlotState::GetFirstNodeData() const {
  return rows_.empty() ? nullptr : rows_.front().second.get();
}

const DataTable_Node* NodeSlotState::GetFirstReleasedNodeData() const {
  for (const auto& [id, row] : rows_) {
    if (row->Release > 0) return row.get();
  }
  return nullptr;
}

void NodeSlotState::InitNodeData() {
  currentNodeLevel_ = 0;
  nodeMaxLevel_ = -1;
  // The maximum is the level of the row with the highest ID, not the highest level found, so IDs
  // have to rise with levels within a group.
  if (const DataTable_Node* last = FindRow(maxId_)) nodeMaxLevel_ = last->node_level;

  if (const auto* saved = save_.Node().TryGet(groupId_)) {
    // Entries are in purchase order, not ID order: the highest dataId is the bought level.
    std::int32_t best = -1;
    for (const Save_NodeData& entry : *saved) {
      best = std::max(best, entry.dataId);
      if (best <= 0) continue;
      // Saved IDs 11, 13, 12 leave best at 13 and the level at that row's. An ID without a row is
      // logged, and the level found before it stays.
      if (const DataTable_Node* row = FindRow(best)) {
        currentNodeLevel_ = row->node_level;
      } else {
        engine::Log::Error(fmt::format("Node not found: {} in group {}", best, groupId_));
      }
    }
    currentNodeId_ = best;
    const DataTable_Node* next = FindNodeDataByLevel(currentNodeLevel_ + 1);
    nextNodeId_ = next ? next->ID : best;
  } else {
    currentNodeId_ = -1;
    const DataTable_Node* first = FindNodeDataByLevel(1);
    nextNodeId_ = first ? first->ID : -1;
  }
}

bool NodeSlotState::IsEnoughCurrency() const {
  const DataTable_Node* next = FindNodeDataByLevel(currentNodeLevel_ + 1);
  if (!next) return false;
  // The balance is compared with the unrounded price, the charge is the rounded one.
  return save_.GetCurrency(next->currency_type) >= BigDouble(next->Currency_Value);
}

void NodeSlotState::Buy(const DataTable_Node& row) {
  {
    // Paid and bought land on disk together.
    SaveDataManager::Commit commit(save_);
    save_.AddCurrency(row.currency_type, -NodePrice(row.Currency_Value));
    save_.SetNodeData(groupId_, row.ID);
  }
  currentNodeLevel_ = row.node_level;
  // Runs after the commit's scope has closed and derives the level and next ID from the save just
  // written.
  InitNodeData();
}

// A toggle node with a single level shows the order: the first click buys level 1, reaches the
// maximum and switches the node on, returning Bought; the second finds it at the maximum, switches
// it off and returns Switched. With a linked branch neither click touches the switch.
NodeClickResult NodeSlotState::Click(bool hasLinkedBranch) {
  const NodeType kind = Kind();
  if (kind == NodeType::toggle && IsMaxLevel()) {
    if (hasLinkedBranch) return NodeClickResult::BranchClick;
    save_.SetNodeEnabled(groupId_, !save_.GetNodeEnabled(groupId_));
    return NodeClickResult::Switched;
  }
  if (kind != NodeType::toggle && kind != NodeType::stat) return NodeClickResult::None;

  // Both checks come before the charge, so a refused click costs nothing.
  const DataTable_Node* next = FindNodeDataByLevel(currentNodeLevel_ + 1);
  if (!next || !IsEnoughCurrency()) return NodeClickResult::None;
  Buy(*next);
  if (kind == NodeType::toggle && IsMaxLevel()) {
    if (hasLinkedBranch) return NodeClickResult::BranchClick;
    save_.SetNodeEnabled(groupId_, true);
  }
  return NodeClickResult::Bought;
}

std::string NodeSlotState::LevelText() const {
  return fmt::format("{} / {}", currentNodeLevel_, nodeMaxLevel_);
}

// Adds up stat_Value of the rows up to the bought level: 0.05 and 0.10 on a percent stat give
// 0.15, times 100, shown as "+15%". Whether it is a percentage comes from the current row's stat
// alone.
std::string NodeSlotState::SumText(const KeyedTable<DataTable_Stat>& stats) const {
  if (!HasSavedGroup()) return "+0";
  BigDouble sum = BigDouble::Zero;
  for (const auto& [id, row] : rows_) {
    if (row->node_level <= currentNodeLevel_) sum = sum + BigDouble(row->stat_Value);
  }
  const DataTable_Node* current = FindRow(currentNodeId_);
  const bool percent = current && stats.at(current->stat_ID)->isPercent;
  if (percent) sum = sum * BigDouble(100.0);
  // The general float form keeps 7 digits, so 0.15 reads "15", never "15.000001".
  const float value = sum.ToFloat();
  const std::string text = engine::FormatFloat(value);
  // A negative number brings its own minus sign, so only zero and above get a prefix.
  const char* sign = value >= 0.0f ? "+" : "";
  return fmt::format("{}{}{}", sign, text, percent ? "%" : "");
}

NodeTints NodeSlotState::Tints() const {
  if (currentNodeLevel_ == 0) return {NodeTint::Unlock, NodeTint::Unlock};
  const NodeType kind = Kind();
  const bool atMax = IsMaxLevel();
  if (kind == NodeType::stat || kind == NodeType::unlock || kind == NodeType::toggle) {
    if (!atMax) {
      const NodeTint t = IsEnoughCurrency() ? NodeTint::CanPricing : NodeTint::CannotPricing;
      return {t, t};
    }
    if (kind == NodeType::toggle) {
      // The one case where the two tints differ: the button follows the switch while the frame
      // stays Complete.
      return {IsEnabled() ? NodeTint::Enabled : NodeTint::Disabled, NodeTint::Complete};
    }
    return {NodeTint::Complete, NodeTint::Complete};
  }
  return atMax ? NodeTints{NodeTint::Complete, NodeTint::Complete}
               : NodeTints{NodeTint::Disabled, NodeTint::Disabled};
}

NodeButtonView NodeSlotState::ButtonView() const {
  NodeButtonView view;
  view.switchView = Kind() == NodeType::toggle;
  // Before anything is bought the button offers the group's first level.
  const std::int32_t displayNodeId = HasSavedGroup() ? nextNodeId_ : -1;
  const std::int32_t currentId = HasSavedGroup() ? currentNodeId_ : -1;
  const DataTable_Node* priced = nullptr;
  if (displayNodeId <= 0) {
    view.title = TextEnum::ui_node_unlock;
    priced = FindRow(minId_);
  } else if (currentId == maxId_) {
    // The highest ID is already bought, so the view returns without a price, currency or price
    // text.
    view.showComplete = true;
    if (view.switchView) {
      view.completeText = IsEnabled() ? TextEnum::ui_node_enabled : TextEnum::ui_node_disabled;
    } else {
      view.completeText = TextEnum::ui_node_complete;
    }
    return view;
  } else {
    view.title = TextEnum::ui_node_upgrade;
    priced = FindRow(displayNodeId);
  }
  if (priced) {
    view.price = NodePrice(priced->Currency_Value);
    view.currency = priced->currency_type;
    view.priceText = engine::Format("x {0:#,##0}", view.price);
  }
  return view;
}
