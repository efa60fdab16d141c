/*
 * Tests how the loader turns table files into keyed maps and what it does when a file or row is
 * bad. A fixture supplies the file bytes and records the addresses asked for, so the tests can
 * tell a kept table from one read again. A property reads its table on first access and keeps it,
 * even if empty; a decode failure throws and stores nothing. LoadAllData_Editor demands every
 * table and stops at the first failure, while LoadAllData reads the named tables again. The last
 * test uses real files behind an asset store.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Log.h"
#include "game/DataTable/DataTableList.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Node.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "tests/datatable/TableFixture.h"

namespace {

// Release has no part in the key, so it can tell which of two rows with the same ID survived.
std::shared_ptr<DataTable_Stat> Stat(int id, int release) {
  auto row = std::make_shared<DataTable_Stat>();
  row->ID = id;
  row->Release = release;
  return row;
}

// The level marks a row in the same way for nodes, whose key is the pair of group and ID.
std::shared_ptr<DataTable_Node> Node(int group, int id, int level = 0) {
  auto row = std::make_shared<DataTable_Node>();
  row->GroupID = group;
  row->ID = id;
  row->node_level = level;
  return row;
}

// Lists the keys in the map's own iteration order, so comparing the result checks order as well as
// content.
template <typename Map>
std::vector<int> Keys(const Map& map) {
  std::vector<int> keys;
  for (const auto& [k, v] : map) keys.push_back(k);
  return keys;
}

TEST(DataTableLoader, RepeatedKeyKeepsTheFirstRowAndWarnsOnce) {
  TableFixture fixture;
  fixture.SetRows<DataTable_Stat>("stat.bytes", {Stat(5, 1), Stat(7, 1), Stat(5, 2)});
  DataTableLoader loader(fixture.Source());
  // Loading happens on the first access below, so a capture opened after the loader still sees its
  // messages.
  engine::LogCapture capture;

  const auto& stat = loader.Stat();
  EXPECT_EQ(Keys(stat), (std::vector<int>{5, 7}));
  EXPECT_EQ(stat.at(5)->Release, 1);
  EXPECT_EQ(capture.Count(engine::LogType::Warning, "stat.bytes테이블의 ID [5]값이 이미 존재함"), 1);
  EXPECT_EQ(capture.Messages().size(), 1u);
}

TEST(DataTableLoader, GroupsKeepFileOrderAndDuplicatesCountInsideOneGroup) {
  TableFixture fixture;
  // ID 1 stands in both groups, which is no clash. The fourth row repeats ID 1 inside group 1, so
  // its level 99 is dropped and level 10 stays. The warning gives the ID but not the group.
  fixture.SetRows<DataTable_Node>("node.bytes", {Node(1, 1, 10), Node(2, 1), Node(1, 2), Node(1, 1, 99)});
  DataTableLoader loader(fixture.Source());
  engine::LogCapture capture;

  const auto& node = loader.Node();
  EXPECT_EQ(Keys(node), (std::vector<int>{1, 2}));
  EXPECT_EQ(Keys(node.at(1)), (std::vector<int>{1, 2}));
  EXPECT_EQ(Keys(node.at(2)), (std::vector<int>{1}));
  EXPECT_EQ(node.at(1).at(1)->node_level, 10);
  EXPECT_EQ(capture.Count(engine::LogType::Warning, "node.bytes테이블의 ID [1]값이 이미 존재함"), 1);
}

TEST(DataTableLoader, NilRowIsReportedAndSkipped) {
  TableFixture fixture;
  fixture.SetRows<DataTable_Stat>("stat.bytes", {Stat(10, 1), nullptr, Stat(20, 1)});
  // The nil comes first here: it is passed over before any group exists, and no group is made for
  // it.
  fixture.SetRows<DataTable_Node>("node.bytes", {nullptr, Node(3, 4)});
  DataTableLoader loader(fixture.Source());
  engine::LogCapture capture;

  EXPECT_EQ(Keys(loader.Stat()), (std::vector<int>{10, 20}));
  EXPECT_EQ(Keys(loader.Node()), (std::vector<int>{3}));
  EXPECT_EQ(capture.Count(engine::LogType::Error, "stat.bytes의 ID 변수를 찾을 수 없음 : "), 1);
  EXPECT_EQ(capture.Count(engine::LogType::Error, "node.bytes의 ID 변수를 찾을 수 없음 : "), 1);
}

TEST(DataTableLoader, AbsentOrEmptyFileGivesAnEmptyTableLoadedOnce) {
  TableFixture fixture;
  fixture.SetBytes("stat.bytes", {0x90});
  DataTableLoader loader(fixture.Source());
  engine::LogCapture capture;

  EXPECT_TRUE(loader.Global().empty());
  EXPECT_TRUE(loader.Stat().empty());
  EXPECT_TRUE(loader.Global().empty());
  EXPECT_TRUE(loader.Stat().empty());
  // Four accesses lead to two requests: an empty result counts as loaded, whether the file was
  // absent or held no rows.
  EXPECT_EQ(fixture.Requests(), (std::vector<std::string>{"Assets/Content/DataTable/binary/global.bytes",
                                                          "Assets/Content/DataTable/binary/stat.bytes"}));
  EXPECT_TRUE(capture.Messages().empty());
  EXPECT_THROW(loader.Global().at(1), std::out_of_range);
}

TEST(DataTableLoader, UndecodableFileFailsEveryAccessAndLeavesOthersAlone) {
  TableFixture fixture;
  fixture.SetBytes("weapon.bytes", {0x05});                  // a single integer, not a list
  fixture.SetBytes("currency.bytes", {0xc0});                // nil instead of a list
  fixture.SetBytes("enemy.bytes", {0x91, 0x91, 0xa1, 'x'});  // a text where GroupID is
  fixture.SetBytes("mode_sector.bytes", {0x91, 0x95, 0x01, 0x00, 0x00, 0x00, 0xc0});  // nil Correct_Cycle
  fixture.SetRows<DataTable_Stat>("stat.bytes", {Stat(10, 1)});
  DataTableLoader loader(fixture.Source());

  try {
    loader.Mode_Sector();
    FAIL() << "a nil big number decoded";
  } catch (const RecordDecodeError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("DataTable_Mode_Sector.Correct_Cycle: typecode is null, struct not supported"),
              std::string::npos)
        << what;
  }
  // Two rounds show that a failure is not remembered as an empty table: the second access has to
  // read the file and throw again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(loader.Weapon(), RecordDecodeError);
    EXPECT_THROW(loader.Currency(), RecordDecodeError);
  }
  try {
    loader.Enemy();
    FAIL();
  } catch (const RecordDecodeError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("enemy.bytes"), std::string::npos) << what;
    EXPECT_NE(what.find("DataTable_Enemy.GroupID"), std::string::npos) << what;
  }
  EXPECT_EQ(loader.Stat().size(), 1u);
  // The failing table was asked for again each time: nothing was stored.
  int weaponRequests = 0;
  for (const auto& address : fixture.Requests()) weaponRequests += address.ends_with("weapon.bytes");
  EXPECT_EQ(weaponRequests, 2);
}

// Every table file present, each an empty list.
TableFixture AllTablesEmpty() {
  TableFixture fixture;
  ForEachDataTable([&](auto descriptor) { fixture.SetBytes(std::string(descriptor.fileName), {0x90}); });
  return fixture;
}

TEST(DataTableLoader, LoadAllDataEditorReadsTheTablesInOrderAndStopsAtAFailure) {
  TableFixture fixture = AllTablesEmpty();
  DataTableLoader loader(fixture.Source());
  loader.LoadAllData_Editor();
  ASSERT_EQ(fixture.Requests().size(), 22u);
  EXPECT_EQ(fixture.Requests().front(), "Assets/Content/DataTable/binary/achievement.bytes");
  EXPECT_EQ(fixture.Requests()[7], "Assets/Content/DataTable/binary/mode_benchmark_modulegroup.bytes");
  EXPECT_EQ(fixture.Requests().back(), "Assets/Content/DataTable/binary/weapon.bytes");

  TableFixture broken = AllTablesEmpty();
  // global.bytes is sixth in the order, so five tables load, the sixth throws and none of the
  // remaining 16 is asked for.
  broken.SetBytes("global.bytes", {0xc1});
  DataTableLoader stopped(broken.Source());
  EXPECT_THROW(stopped.LoadAllData_Editor(), RecordDecodeError);
  EXPECT_EQ(broken.Requests().size(), 6u);
  EXPECT_EQ(broken.Requests().back(), "Assets/Content/DataTable/binary/global.bytes");
}

// Start-up takes no table that is absent or longer than its rows; a property alone still
// reads an absent file as an empty table (tools and partial fixtures rely on it).
TEST(DataTableLoader, LoadAllDataEditorRequiresEveryTableWholeAndNothingAfterIt) {
  const auto stat = EncodeRecord(std::vector<std::shared_ptr<DataTable_Stat>>{Stat(10, 1)});
  struct Case {
    const char* what;
    std::optional<std::vector<std::uint8_t>> weapon;  // nothing: the file is absent
    const char* message;
  };
  // An empty list with one byte beyond it: the rows decode, yet the leftover byte fails the table.
  std::vector<std::uint8_t> appended = {0x90, 0x00};
  const Case cases[] = {
      {"absent", std::nullopt, "weapon.bytes: the file is missing, is not a regular file or cannot be read"},
      {"bytes after the rows", appended, "weapon.bytes: 1 stray bytes after the rows"},
      {"truncated", std::vector<std::uint8_t>{0x91}, "weapon.bytes: truncated data"},
  };
  // weapon.bytes is last in the order, so the other 21 tables are read before the case under test
  // fails.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableFixture fixture = AllTablesEmpty();
    fixture.SetBytes("stat.bytes", stat);
    if (c.weapon) fixture.SetBytes("weapon.bytes", *c.weapon);
    else fixture.Forget("weapon.bytes");
    DataTableLoader loader(fixture.Source());
    try {
      loader.LoadAllData_Editor();
      ADD_FAILURE() << "start-up took the table";
    } catch (const RecordDecodeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(loader.Stat().size(), 1u) << "the tables before it loaded";
  }
  TableFixture partial;
  DataTableLoader loader(partial.Source());
  EXPECT_TRUE(loader.Weapon().empty());
}

TEST(DataTableLoader, LoadAllDataReplacesNamedTablesAndKeepsOldOnesAlive) {
  TableFixture fixture;
  fixture.SetRows<DataTable_Stat>("stat.bytes", {Stat(10, 1)});
  DataTableLoader loader(fixture.Source());
  // This reference has to stay valid across the reload. The new rows go into another table, so a
  // holder keeps seeing one row until it asks the loader again.
  const auto& before = loader.Stat();
  // The source reads the fixture at each request, so bytes changed after the loader was built
  // reach the next load.
  fixture.SetBytes("stat.bytes",
                   EncodeRecord(std::vector<std::shared_ptr<DataTable_Stat>>{Stat(10, 1), Stat(20, 1)}));
  loader.LoadAllData({"Stat.bytes", "stat.bytes", "unknown.bytes"});
  EXPECT_EQ(loader.Stat().size(), 2u);
  // Names match exactly: only "stat.bytes" loaded again, the other two were passed over.
  EXPECT_EQ(fixture.Requests(), (std::vector<std::string>{"Assets/Content/DataTable/binary/stat.bytes",
                                                          "Assets/Content/DataTable/binary/stat.bytes"}));
  EXPECT_EQ(before.size(), 1u);  // still a live table, not a dangling one
}

}  // namespace

#include <filesystem>
#include <fstream>
#include <random>

#include "game/DataTable/AssetStoreTableSource.h"

namespace {

// Runs the loader against files on disk: an address under Assets/Content is found under the
// store's content root.
TEST(DataTableLoader, ReadsTablesThroughTheAssetStore) {
  namespace fs = std::filesystem;
  // The random suffix keeps parallel or leftover runs from sharing a directory.
  const fs::path root =
      fs::temp_directory_path() / ("halcy_asset_tables_" + std::to_string(std::random_device()()));
  fs::create_directories(root / "content/DataTable/binary");
  const auto bytes = EncodeRecord(std::vector<std::shared_ptr<DataTable_Stat>>{Stat(10, 1), Stat(20, 1)});
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the loader reads them. Binary mode keeps platforms with text translation from altering bytes
  // equal to a newline.
  std::ofstream(root / "content/DataTable/binary/stat.bytes", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  engine::AssetStore store(root / "content", root / "resources");
  DataTableLoader loader(AssetStoreTableSource(store));
  engine::LogCapture capture;
  EXPECT_EQ(Keys(loader.Stat()), (std::vector<int>{10, 20}));
  EXPECT_TRUE(loader.Global().empty());
  EXPECT_TRUE(capture.Messages().empty());  // an absent table is no message
  // A failed EXPECT does not leave the test, so the directory is removed in that case too.
  fs::remove_all(root);
}

}  // namespace
