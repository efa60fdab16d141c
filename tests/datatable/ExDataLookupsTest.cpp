/*
 * Feeds small in-memory tables to ExDataLookups and checks what each derived lookup holds: its
 * keys, its order and which row wins. Each test fills a TableFixture with rows, wraps its Source()
 * in a DataTableLoader and hands that to ExDataLookups, so the rows pass through the game's
 * encoder before a lookup sees them. The fixture shares its storage with the loader, so a test may
 * still add bytes after the loader exists. The failure cases ask twice, to show that a failed
 * attempt leaves nothing behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/platform/Log.h"
#include "game/DataTable/ExDataLookups.h"
#include "game/DataTable/Rows/DataTable_Currency.h"
#include "game/DataTable/Rows/DataTable_Module.h"
#include "game/DataTable/Rows/DataTable_Module_Share_Correction.h"
#include "game/DataTable/Rows/DataTable_Node.h"
#include "game/DataTable/Rows/DataTable_Resource_Packing.h"
#include "game/DataTable/Rows/DataTable_Tutorial.h"
#include "tests/datatable/TableFixture.h"

namespace {

std::shared_ptr<DataTable_Resource_Packing> Packing(int id, int count, int value) {
  auto row = std::make_shared<DataTable_Resource_Packing>();
  row->ID = id;
  row->Resource_SpawnCount = count;
  row->Resource_ValuePerUnit = value;
  return row;
}

// Flattens the lookup in its iteration order, so comparing the result with a vector checks the
// order of amounts as well as their values.
std::vector<std::pair<int, int>> Entries(const ExDataLookups::PackingByAmount& map) {
  std::vector<std::pair<int, int>> out;
  for (const auto& [k, v] : map) out.emplace_back(k, v);
  return out;
}

// Amount ranges [from, to] mapped to one value, for compact expectations.
std::vector<std::pair<int, int>> Bands(std::initializer_list<std::tuple<int, int, int>> bands) {
  std::vector<std::pair<int, int>> out;
  for (const auto& [from, to, value] : bands) {
    // Both ends are inclusive: {10, 29, 2} gives twenty pairs and {50, 50, 5} gives one.
    for (int a = from; a <= to; ++a) out.emplace_back(a, value);
  }
  return out;
}

// An amount takes the value of the row with the largest count not above it, and amounts below the
// smallest count are worth 1. With counts 10, 30 and 50, amount 29 still gives 2 and amount 30
// gives 3. The lookup ends at the largest count.
TEST(ExDataLookups, ResourcePackingMapsEveryAmountToAnItemValue) {
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<DataTable_Resource_Packing>> rows;
    std::vector<std::pair<int, int>> expected;
    int maxCount;
  };
  const Case cases[] = {
      {"bands sorted by count",
       {Packing(1, 10, 2), Packing(2, 50, 5), Packing(3, 30, 3)},
       Bands({{0, 9, 1}, {10, 29, 2}, {30, 49, 3}, {50, 50, 5}}),
       50},
      {"equal counts: the later row wins",
       {Packing(1, 10, 2), Packing(2, 10, 4)},
       Bands({{0, 9, 1}, {10, 10, 4}}),
       10},
      {"smallest count 0: no amount of 1",
       {Packing(1, 0, 3), Packing(2, 2, 7)},
       Bands({{0, 1, 3}, {2, 2, 7}}),
       2},
      {"one row", {Packing(1, 3, 4)}, Bands({{0, 2, 1}, {3, 3, 4}}), 3},
      // An empty table used to crash on its missing first row; now every amount drops as 1s.
      {"empty table", {}, Bands({{0, 0, 1}}), 0},
  };
  for (const auto& c : cases) {
    TableFixture fixture;
    fixture.SetRows<DataTable_Resource_Packing>("resource_packing.bytes", c.rows);
    DataTableLoader loader(fixture.Source());
    ExDataLookups lookups(loader);
    // The maximum is expected to be 0 until the lookup is first asked for and the largest count
    // afterwards, so these three checks must stay in this order.
    EXPECT_EQ(lookups.MaxResourceSpawnCount(), 0) << c.name;
    EXPECT_EQ(Entries(lookups.ExData_Resource_Packing()), c.expected) << c.name;
    EXPECT_EQ(lookups.MaxResourceSpawnCount(), c.maxCount) << c.name;
  }
}

TEST(ExDataLookups, GroupsAreSortedStablyWithinTheirFileOrder) {
  TableFixture fixture;
  auto node = [](int group, int id) {
    return MakeRow<DataTable_Node>([=](auto& r) {
      r.GroupID = group;
      r.ID = id;
    });
  };
  // The ids of group 7 arrive as 1003, 1001, 1002, so pairing the first and last row would give
  // (1003, 1002) instead of the expected (1001, 1003). Group 7 also comes before group 2, which
  // lets the front() check tell file order from key order.
  fixture.SetRows<DataTable_Node>("node.bytes", {node(7, 1003), node(7, 1001), node(7, 1002), node(2, 5)});
  auto module = [](int group, int id, int release) {
    return MakeRow<DataTable_Module>([=](auto& r) {
      r.GroupID = group;
      r.ID = id;
      r.Release = release;
    });
  };
  // All three rows have Release 0 and are still expected in the lookup, so that column filters
  // nothing here.
  fixture.SetRows<DataTable_Module>("module.bytes", {module(9, 30, 0), module(9, 10, 0), module(9, 20, 0)});
  auto page = [](int group, int id, int nodeId, int pageNo) {
    return MakeRow<DataTable_Tutorial>([=](auto& r) {
      r.GroupID = group;
      r.ID = id;
      r.node_ID = nodeId;
      r.page = pageNo;
    });
  };
  fixture.SetRows<DataTable_Tutorial>(
      "tutorial.bytes", {page(1, 1, 2010, 2), page(1, 2, 0, 1), page(1, 3, 0, 1),  // stored under 2010
                         page(2, 1, 0, 1), page(2, 2, 3000, 2)});                  // first row says 0
  DataTableLoader loader(fixture.Source());
  ExDataLookups lookups(loader);

  const auto& minMax = lookups.ExData_NodeMinMaxIDByGroupId();
  EXPECT_EQ(minMax.at(7), std::make_pair(1001, 1003));
  EXPECT_EQ(minMax.front().first, 7);

  std::vector<int> levels;
  for (const auto& row : lookups.ExData_ModuleMinMaxIDByGroupId().at(9)) levels.push_back(row->ID);
  EXPECT_EQ(levels, (std::vector<int>{10, 20, 30}));

  // The key is the node_ID of a group's first row in file order, taken before the pages are
  // sorted: group 1 gets 2010 from row 1, although row 2 comes first by page and says 0. Group 2
  // is left out because its first row says 0, even though its second row names 3000.
  const auto& tutorial = lookups.ExData_Tutorial();
  EXPECT_EQ(tutorial.size(), 1u);
  std::vector<int> pages;
  for (const auto& row : tutorial.at(2010)) pages.push_back(row->ID);
  // Rows 2 and 3 share page 1 and keep their file order, and row 1 follows with page 2. The vector
  // holds row ids, not page numbers.
  EXPECT_EQ(pages, (std::vector<int>{2, 3, 1}));
}

TEST(ExDataLookups, ShareCorrectionKeepsTheFirstRowOfAKindSilently) {
  TableFixture fixture;
  auto share = [](int id, AttackType kind, int common) {
    return MakeRow<DataTable_Module_Share_Correction>([=](auto& r) {
      r.ID = id;
      r.Weapon_Type = kind;
      r.Share_Common = common;
    });
  };
  fixture.SetRows<DataTable_Module_Share_Correction>(
      "module_share_correction.bytes",
      {share(1, AttackType::Projectile, 5), share(2, AttackType::Explosion, 6),
       share(3, AttackType::Projectile, 7)});
  DataTableLoader loader(fixture.Source());
  ExDataLookups lookups(loader);
  // Capturing has to start before the lookup is asked for, or a message logged about the repeated
  // kind during that call would be missed.
  engine::LogCapture capture;
  const auto& lookup = lookups.ExData_Module_Share_Correction();
  EXPECT_EQ(lookup.size(), 2u);
  EXPECT_EQ(lookup.at(AttackType::Projectile)->Share_Common, 5);
  EXPECT_TRUE(capture.Messages().empty());
}

// Unlike the share correction lookup, these two treat a repeated key as an error. Bit appears in
// currency rows 1 and 3, and tutorial groups 1 and 2 both claim node 2010.
TEST(ExDataLookups, ARepeatedKindFailsEveryAccessInsteadOfServingAPartialLookup) {
  TableFixture fixture;
  auto currency = [](int id, CurrencyType kind) {
    return MakeRow<DataTable_Currency>([=](auto& r) {
      r.ID = id;
      r.Currency_Type = kind;
    });
  };
  fixture.SetRows<DataTable_Currency>(
      "currency.bytes",
      {currency(1, CurrencyType::Bit), currency(2, CurrencyType::Byte), currency(3, CurrencyType::Bit)});
  auto tutorial = [](int group, int nodeId) {
    return MakeRow<DataTable_Tutorial>([=](auto& r) {
      r.GroupID = group;
      r.ID = 1;
      r.node_ID = nodeId;
    });
  };
  fixture.SetRows<DataTable_Tutorial>("tutorial.bytes", {tutorial(1, 2010), tutorial(2, 2010)});
  DataTableLoader loader(fixture.Source());
  ExDataLookups lookups(loader);
  // The second pass is the point of the loop: if the first failure left a half-filled lookup in
  // place, the next call would return it instead of throwing.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(lookups.ExData_Currency(), std::invalid_argument);
    EXPECT_THROW(lookups.ExData_Tutorial(), std::invalid_argument);
  }
  // A table that does not decode fails the lookup the same way, every time.
  fixture.SetBytes("enemyupgrade.bytes", {0x07});
  // The bytes were added after the loader was built and still reach it, because Source() shares
  // the fixture's map. A lone 0x07 is the integer 7, not an array of rows.
  for (int attempt = 0; attempt < 2; ++attempt)
    EXPECT_THROW(lookups.ExData_EnemyUpgrade(), RecordDecodeError);
}

}  // namespace
