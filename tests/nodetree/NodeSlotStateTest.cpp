// Node cells: levels read back from the save, purchases charged and stored, toggles,
// labels and the every-node tally.
#include <gtest/gtest.h>

#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/SaveData/SaveGroup.h"
#include "game/UI/NodeTree/NodeAchievementTally.h"
#include "game/UI/NodeTree/NodeSlotState.h"
#include "tests/savedata/SaveTestSupport.h"

namespace {

// Checks a node cell against a save manager that works on real files. Row and Group build the
// level rows in memory, Started gives the save, and NodeSlotState reads its level from that save
// and writes each purchase or switch back to it. The cell follows the live save, so currency added
// after it was built counts at its next check. Tests that care about stored results start a second
// manager on the same data and compare.
DataTableRow<DataTable_Node> Row(int group, int id, int level, NodeType type, float price,
                                 float statValue = 0.0f, int statId = 1,
                                 CurrencyType currency = CurrencyType::Bit) {
  auto r = std::make_shared<DataTable_Node>();
  r->GroupID = group;
  r->ID = id;
  r->Release = 1;
  r->node_type = type;
  r->node_level = level;
  r->currency_type = currency;
  r->Currency_Value = price;
  r->stat_ID = statId;
  r->stat_Value = statValue;
  return r;
}

// Rows are keyed by ID, the number the save keeps as dataId for a bought level, so the ids within
// one group must differ.
NodeGroupRows Group(std::initializer_list<DataTableRow<DataTable_Node>> rows) {
  NodeGroupRows g;
  for (const auto& r : rows) g.insert({r->ID, r});
  return g;
}

// Stat 1 is flat and stat 2 is a percentage. Row uses stat 1 unless told otherwise, so only tests
// that pass statId 2 see percent text.
KeyedTable<DataTable_Stat> Stats() {
  KeyedTable<DataTable_Stat> t;
  auto flat = std::make_shared<DataTable_Stat>();
  flat->ID = 1;
  auto percent = std::make_shared<DataTable_Stat>();
  percent->ID = 2;
  percent->isPercent = true;
  t.insert({1, flat});
  t.insert({2, percent});
  return t;
}

class NodeSlotTest : public SaveFixture {
 protected:
  // The tally's totals are static and outlive a test, so cells contributed by one test would be
  // counted in the next without this reset.
  void SetUp() override { NodeAchievementTally::ResetAll(); }
  // What a later run reads from disk.
  std::unique_ptr<SaveDataManager> Reloaded() { return Started(); }
};

TEST_F(NodeSlotTest, StatNodeBoughtToMaximumChargesRoundedPricesAndStoresEachLevel) {
  auto save = Started();
  save->AddCurrency(CurrencyType::Bit, 10);
  // The prices are chosen for their rounding: halves go to the even neighbour, so 2.5 costs 2 and
  // 3.5 costs 4, while 1.4 simply rounds down.
  const auto rows = Group({Row(7, 71, 1, NodeType::stat, 2.5f), Row(7, 72, 2, NodeType::stat, 3.5f),
                           Row(7, 73, 3, NodeType::stat, 1.4f)});
  NodeSlotState cell(7, rows, *save);
  EXPECT_EQ(cell.LevelText(), "0 / 3");
  NodeButtonView view = cell.ButtonView();
  EXPECT_EQ(view.title, TextEnum::ui_node_unlock);
  // The button shows the rounded price, the amount a click will charge, not the 2.5 in the row.
  EXPECT_EQ(view.priceText, "x 2");
  EXPECT_EQ(cell.Tints(), (NodeTints{NodeTint::Unlock, NodeTint::Unlock}));

  EXPECT_EQ(cell.Click(false), NodeClickResult::Bought);  // 2.5 costs 2
  EXPECT_EQ(cell.ButtonView().title, TextEnum::ui_node_upgrade);
  EXPECT_EQ(cell.ButtonView().priceText, "x 4");
  EXPECT_EQ(cell.Click(false), NodeClickResult::Bought);  // 3.5 costs 4
  EXPECT_EQ(cell.Click(false), NodeClickResult::Bought);  // 1.4 costs 1
  EXPECT_EQ(cell.LevelText(), "3 / 3");
  EXPECT_TRUE(cell.ButtonView().showComplete);
  EXPECT_EQ(cell.ButtonView().completeText, TextEnum::ui_node_complete);
  EXPECT_EQ(cell.Tints(), (NodeTints{NodeTint::Complete, NodeTint::Complete}));
  // A stat node at its maximum has no level left to buy and nothing to switch, so the click does
  // nothing.
  EXPECT_EQ(cell.Click(false), NodeClickResult::None);

  auto disk = Reloaded();
  // 10 - 2 - 4 - 1 = 3. Rounding halves upwards would charge 3 + 4 + 1 and leave 2.
  EXPECT_EQ(disk->GetCurrency(CurrencyType::Bit).ToDouble(), 3.0);
  const auto& list = disk->Node().at(7);
  // Each level bought adds its own entry in place of overwriting one. The size is asserted because
  // the lines below index the list.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].dataId, 71);
  EXPECT_EQ(list[1].dataId, 72);
  EXPECT_EQ(list[2].dataId, 73);
  NodeSlotState again(7, rows, *disk);
  EXPECT_EQ(again.CurrentNodeLevel(), 3);
}

TEST_F(NodeSlotTest, AffordabilityUsesTheUnroundedPriceAndARefusedClickCostsNothing) {
  auto save = Started();
  save->AddCurrency(CurrencyType::Bit, 10);
  const auto rows = Group({Row(3, 31, 1, NodeType::stat, 10.4f)});
  NodeSlotState cell(3, rows, *save);
  EXPECT_FALSE(cell.IsEnoughCurrency());  // 10 < 10.4 though 10.4 would charge 10
  EXPECT_EQ(cell.Click(false), NodeClickResult::None);
  EXPECT_EQ(save->GetCurrency(CurrencyType::Bit).ToDouble(), 10.0);
  // A refused click must not leave even an empty group entry behind.
  EXPECT_FALSE(save->Node().contains(3));
  save->AddCurrency(CurrencyType::Bit, 1);
  EXPECT_EQ(cell.Tints(), (NodeTints{NodeTint::Unlock, NodeTint::Unlock}));
  EXPECT_EQ(cell.Click(false), NodeClickResult::Bought);
  // 11 covers the price of 10.4, and the charge is the rounded 10, which leaves 1.
  EXPECT_EQ(save->GetCurrency(CurrencyType::Bit).ToDouble(), 1.0);
}

TEST_F(NodeSlotTest, ToggleNodeEnablesAtMaximumAndEachClickFlips) {
  auto save = Started();
  save->AddCurrency(CurrencyType::Byte, 100);
  // Two levels, so the test can tell a purchase below the maximum from the one that reaches it.
  const auto rows = Group({Row(9, 91, 1, NodeType::toggle, 5.0f, 0, 1, CurrencyType::Byte),
                           Row(9, 92, 2, NodeType::toggle, 5.0f, 0, 1, CurrencyType::Byte)});
  NodeSlotState cell(9, rows, *save);
  EXPECT_TRUE(cell.ButtonView().switchView);
  // Buys level 1 of 2. The node stays disabled, since only the last level turns it on.
  cell.Click(false);
  EXPECT_FALSE(save->GetNodeEnabled(9));
  EXPECT_EQ(cell.Tints().frame, NodeTint::CanPricing);
  // Reaching the maximum enables the node within the same click, with no separate switch needed.
  cell.Click(false);
  EXPECT_TRUE(save->GetNodeEnabled(9));
  EXPECT_EQ(cell.ButtonView().completeText, TextEnum::ui_node_enabled);
  EXPECT_EQ(cell.Tints(), (NodeTints{NodeTint::Enabled, NodeTint::Complete}));
  EXPECT_EQ(cell.Click(false), NodeClickResult::Switched);
  // Read through a second manager, which proves the switch was stored by the click itself.
  EXPECT_FALSE(Reloaded()->GetNodeEnabled(9));
  EXPECT_EQ(cell.ButtonView().completeText, TextEnum::ui_node_disabled);
  EXPECT_EQ(cell.Tints(), (NodeTints{NodeTint::Disabled, NodeTint::Complete}));
  // Two purchases at 5 each take 100 to 90. The switch in between was free.
  EXPECT_EQ(save->GetCurrency(CurrencyType::Byte).ToDouble(), 90.0);
  // With a linked branch button the switch is the button's.
  EXPECT_EQ(cell.Click(true), NodeClickResult::BranchClick);
  // The flag is still off from the earlier switch: a branch click is only reported, and the cell
  // leaves the save alone.
  EXPECT_FALSE(save->GetNodeEnabled(9));
}

TEST_F(NodeSlotTest, SavedEntriesOutOfOrderAndUnknownIds) {
  auto save = Started();
  const auto rows = Group(
      {Row(4, 41, 1, NodeType::stat, 1), Row(4, 42, 2, NodeType::stat, 1), Row(4, 43, 3, NodeType::stat, 1)});
  // The higher level is saved first. Taking the last entry as the current level would give 1, so
  // the cell has to look for the highest level among the entries.
  save->SetNodeData(4, 42);
  save->SetNodeData(4, 41);
  NodeSlotState cell(4, rows, *save);
  EXPECT_EQ(cell.CurrentNodeLevel(), 2);
  EXPECT_EQ(cell.NextNodeId(), 43);

  // The capture has to exist before InitNodeData runs, or the error would go uncounted.
  engine::LogCapture log;
  save->SetNodeData(4, 99);
  // SetNodeData changes only the save; this call makes the cell read its entries again and meet id
  // 99, which has no row.
  cell.InitNodeData();
  EXPECT_EQ(cell.CurrentNodeLevel(), 2);  // the level found so far is kept
  EXPECT_EQ(log.Count(engine::LogType::Error, "Node not found: 99 in group 4"), 1);
}

TEST_F(NodeSlotTest, BonusText) {
  struct Case {
    int statId;
    std::vector<float> values;
    int bought;
    const char* text;
  };
  // The text is the sum over the bought levels only. In the second case 0.05 + 0.1 gives +15% and
  // the unbought 0.2 is left out. A sum of zero still gets a plus sign.
  const Case cases[] = {
      {2, {0.05f, 0.05f, 0.05f}, 3, "+15%"},  // never "15.000001%"
      {2, {0.05f, 0.1f, 0.2f}, 2, "+15%"},   {1, {-1.5f, -1.5f, 0}, 2, "-3"},
      {2, {-0.1f, 0, 0}, 1, "-10%"},         {1, {2, 3, 4}, 0, "+0"},
  };
  for (const Case& c : cases) {
    auto save = Started();
    const auto rows = Group({Row(5, 51, 1, NodeType::stat, 0, c.values[0], c.statId),
                             Row(5, 52, 2, NodeType::stat, 0, c.values[1], c.statId),
                             Row(5, 53, 3, NodeType::stat, 0, c.values[2], c.statId)});
    // Ids run from 51 in level order, so this buys the first c.bought levels.
    for (int i = 0; i < c.bought; ++i) save->SetNodeData(5, 51 + i);
    NodeSlotState cell(5, rows, *save);
    EXPECT_EQ(cell.SumText(Stats()), c.text) << c.text;
    // All cases share one save folder, so the entries are dropped both from the stored data and
    // from memory. Left in place, the three levels of the first case would make the second read
    // 0.05 + 0.1 + 0.2, or +35%.
    RemovePair("node");
    save->Node().clear();
  }
}

TEST_F(NodeSlotTest, EveryNodeTallyCountsUnboughtCellsAsZero) {
  auto save = Started();
  save->AddCurrency(CurrencyType::Bit, 100);
  const auto a = Group({Row(1, 11, 1, NodeType::stat, 1), Row(1, 12, 2, NodeType::stat, 1)});
  const auto b = Group({Row(2, 21, 1, NodeType::stat, 1)});
  NodeAchievementTally::Contribute(1, 1, &a);
  NodeAchievementTally::Contribute(2, 2, &b);
  // A null group adds neither a slot nor levels: the totals stay at 2 slots and 2 + 1 = 3 levels.
  NodeAchievementTally::Contribute(3, 3, nullptr);
  EXPECT_EQ(NodeAchievementTally::TotalNodeSlotCount, 2);
  EXPECT_EQ(NodeAchievementTally::TotalNodeLevelCount, 3);

  NodeSlotState cellA(1, a, *save);
  NodeSlotState cellB(2, b, *save);
  cellA.Click(false);
  cellA.Click(false);
  // Cell A brings 2 of the 3 levels. The tally has to remember them, because the later calls pass
  // only cell B.
  EXPECT_FALSE(NodeAchievementTally::Evaluate(1, cellA));
  // B has nothing bought: it must not count as its first level.
  EXPECT_FALSE(NodeAchievementTally::Evaluate(2, cellB));
  cellB.Click(false);
  // 2 levels from A and 1 from B reach the total of 3.
  EXPECT_TRUE(NodeAchievementTally::Evaluate(2, cellB));

  // A scene with no purchasable node never completes.
  NodeAchievementTally::ResetAll();
  // Cell B still has its level, but the totals are zero again, and a total of zero must not pass
  // as reached.
  EXPECT_FALSE(NodeAchievementTally::Evaluate(2, cellB));
}

}  // namespace
