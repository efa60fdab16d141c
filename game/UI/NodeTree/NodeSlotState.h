#pragma once
// The rules of one node cell without its widgets: the bought level read from the save, the
// next row to buy, whether it is affordable, what a click does, and the texts and tints the
// cell and its button show. UI_Node_Slot_Default draws from it; tests drive it directly.
//
//   NodeSlotState state(groupId, DataTableLoader::instance().Node().at(groupId), save);
//   if (state.Click(false) != NodeClickResult::None) RefreshManager::instance()->RefreshAll();
#include <cstdint>
#include <string>

#include "game/DataTable/DataTableTypes.h"
#include "game/DataTable/Enum/CurrencyType.h"
#include "game/DataTable/Enum/NodeType.h"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/Rows/DataTable_Node.h"

struct DataTable_Stat;

class SaveDataManager;

using NodeGroupRows = OrderedMap<std::int32_t, DataTableRow<DataTable_Node>>;

enum class NodeClickResult {
  None,         // nothing carried out (unaffordable, missing level, a kind without action)
  Bought,       // a level was bought
  Switched,     // a toggle node at its maximum was switched on or off
  BranchClick,  // the linked weapon-branch button must take the click (after a purchase, if any)
};

// Which colour of the cell's palette the frame and the button background take.
enum class NodeTint { Unlock, CanPricing, CannotPricing, Complete, Enabled, Disabled };

struct NodeTints {
  NodeTint button = NodeTint::Unlock;
  NodeTint frame = NodeTint::Unlock;
  friend bool operator==(const NodeTints&, const NodeTints&) = default;
};

// What Button_NodeSlot shows: the switch view for toggle nodes, else the stat view.
struct NodeButtonView {
  bool switchView = false;
  bool showComplete = false;
  TextEnum title = TextEnum::ui_node_unlock;           // with the price part
  TextEnum completeText = TextEnum::ui_node_complete;  // with the completion part
  std::int32_t price = 0;                              // rounded halves to even
  CurrencyType currency = CurrencyType::None;
  std::string priceText;  // "x 1,234"
};

class NodeSlotState {
 public:
  // `rows` must outlive the state (the loaded node table does).
  NodeSlotState(std::int32_t groupId, const NodeGroupRows& rows, SaveDataManager& save);

  // Re-reads the bought level from the save.
  void InitNodeData();

  std::int32_t GroupId() const { return groupId_; }
  std::int32_t CurrentNodeId() const { return currentNodeId_; }
  std::int32_t NextNodeId() const { return nextNodeId_; }
  std::int32_t CurrentNodeLevel() const { return currentNodeLevel_; }
  std::int32_t NodeMaxLevel() const { return nodeMaxLevel_; }
  std::int32_t MinId() const { return minId_; }
  std::int32_t MaxId() const { return maxId_; }
  bool IsMaxLevel() const { return currentNodeLevel_ == nodeMaxLevel_; }
  bool HasSavedGroup() const;
  bool IsEnabled() const;
  // The kind of the whole node: the node_type of its first row.
  NodeType Kind() const;

  const DataTable_Node* FindNodeDataByLevel(std::int32_t level) const;
  const DataTable_Node* GetFirstNodeData() const;
  const DataTable_Node* GetFirstReleasedNodeData() const;  // first row with Release > 0
  const DataTable_Node* FindRow(std::int32_t id) const;
  bool IsEnoughCurrency() const;

  // Carries out the click rule. With a linked branch button a toggle node leaves the switch
  // to it (BranchClick); the caller invokes it. Any result but None wants a RefreshAll.
  NodeClickResult Click(bool hasLinkedBranch);

  std::string LevelText() const;  // "2 / 3"
  // "+0" with nothing saved, else the summed bonus of the bought levels ("+15%", "-3").
  std::string SumText(const KeyedTable<DataTable_Stat>& stats) const;
  NodeTints Tints() const;
  NodeButtonView ButtonView() const;

 private:
  void Buy(const DataTable_Node& row);

  std::int32_t groupId_;
  const NodeGroupRows& rows_;
  SaveDataManager& save_;
  std::int32_t minId_ = 0;
  std::int32_t maxId_ = 0;
  std::int32_t currentNodeId_ = -1;
  std::int32_t nextNodeId_ = -1;
  std::int32_t currentNodeLevel_ = 0;
  std::int32_t nodeMaxLevel_ = -1;
};

// A price as charged: halves to even ("2.5" costs 2, "3.5" costs 4).
std::int32_t NodePrice(float currencyValue);
