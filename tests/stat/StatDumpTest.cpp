/*
 * Checks the "id=value" dump of a player's stat sheet, first in process with in-memory tables and
 * a scratch save, then by running the statdump program on real folders. ValuesById turns the text
 * back into a map so that single stats can be compared between two dumps: menu against stage for
 * the same save, or a fresh folder against one where a single node level was bought.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/tools/statdump/StatDump.h"
#include "engine/platform/DataFolder.h"
#include "game/DataTable/Rows/DataTable_Node.h"
#include "game/DataTable/TableBytesSource.h"
#include "game/Stat/PlayerStat.h"
#include "game/Stat/StatBase.h"
#include "tests/stat/StatFixture.h"
#include "tests/support/TextLines.h"

namespace {

// Splits at the first '='. If an id came twice the later line would win, so the tests check the
// number of lines separately.
std::map<int, std::string> ValuesById(const std::string& text) {
  std::map<int, std::string> values;
  for (const std::string& line : Lines(text)) {
    const auto eq = line.find('=');
    values[std::stoi(line.substr(0, eq))] = line.substr(eq + 1);
  }
  return values;
}

TEST(StatDump, PrintsEveryStatInFieldOrderForBothSheets) {
  // Each source below feeds stats of its own, so a number in the dump tells where it came from:
  // 290 the node, 310 the overclock, 300 and 540 the modules, 500 the weapon.
  StatTables tables;
  tables.SetStat(10, 1.0, 0.5);
  tables.SetStat(350, 0.0, 0.15, true);
  tables.AddNode(1, 101, NodeType::stat, 290, 2.0f);
  tables.AddOverclock(7, 1, {{310, 5.0}});
  tables.AddModule(10, 1, AttackType::Common, {{300, 4.0}});
  tables.AddModule(20, 1, AttackType::Projectile, {{540, 3.0}});
  tables.AddWeapon(10, 1, {{500, 1.5}});
  SavesInTempFolder saves;
  saves.manager->SetNodeData(1, 101);
  saves.manager->SetOverlockdata(7, 1);
  for (int group : {10, 20}) {
    const auto [ok, id] = saves.manager->AddModuleWithHavedId(1, group);
    ASSERT_TRUE(ok && saves.manager->EquipModule(id, group / 10, 0));
  }
  // Loader() encodes the rows as they stand, so it must come after the last Add call.
  const auto loader = tables.Loader();

  PlayerStat menuStat(*loader, *saves.manager);
  const std::string menu = FormatSheetLines(BuildDumpedSheet(menuStat, DumpedSheet::Menu));
  const std::vector<std::string> lines = Lines(menu);
  ASSERT_EQ(lines.size(), kStatCount);
  for (std::size_t place = 0; place < kStatCount; ++place) {
    EXPECT_EQ(lines[place].substr(0, lines[place].find('=')), std::to_string(kStatIdList[place].id));
  }
  EXPECT_EQ(lines[0], "10=1");
  const auto menuValues = ValuesById(menu);
  EXPECT_EQ(menuValues.at(350), "0.15");
  EXPECT_EQ(menuValues.at(290), "2");
  EXPECT_EQ(menuValues.at(310), "5");
  EXPECT_EQ(menuValues.at(300), "4");
  EXPECT_EQ(menuValues.at(540), "3");
  EXPECT_EQ(menuValues.at(500), "1.5");

  // The stage sheet leaves out the weapon rows and the weapon modules.
  PlayerStat stageStat(*loader, *saves.manager);
  const auto stageValues = ValuesById(FormatSheetLines(BuildDumpedSheet(stageStat, DumpedSheet::Stage)));
  EXPECT_EQ(stageValues.at(10), "1");
  EXPECT_EQ(stageValues.at(290), "2");
  EXPECT_EQ(stageValues.at(310), "5");
  // The Common module's 300 stays in the stage sheet, while the Projectile module's 540 drops to
  // 0.
  EXPECT_EQ(stageValues.at(300), "4");
  EXPECT_EQ(stageValues.at(540), "0");
  EXPECT_EQ(stageValues.at(500), "0");

  EXPECT_EQ(ParseDumpedSheet("menu"), DumpedSheet::Menu);
  EXPECT_EQ(ParseDumpedSheet("Stage"), std::nullopt);
}

struct RunResult {
  int exitCode;
  std::string out;
};

// Exit code -1 means that the pipe could not be opened or the tool did not exit normally. The
// arguments reach the shell unquoted, so paths in them must hold no spaces.
RunResult RunStatDump(const std::string& arguments) {
  const std::string command = std::string(HALCY_BINARY_DIR) + "/bin/statdump " + arguments + " 2>/dev/null";
  RunResult result{-1, ""};
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
  const int status = ::pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(StatDumpTool, ReadsTheSavesOfTheDataFolderOverTheShippedTables) {
  const std::filesystem::path content = std::filesystem::path(HALCY_BINARY_DIR) / "content";
  if (!std::filesystem::exists(content / "DataTable/binary/stat.bytes")) {
    GTEST_SKIP() << "the shipped tables are not built";
  }
  DataTableLoader shipped(ContentRootSource(content));
  // A plain stat node level of the shipped tree, to buy in the fixture save.
  const DataTable_Node* level = nullptr;
  for (const auto& [group, rows] : shipped.Node()) {
    for (const auto& [id, row] : rows) {
      // Keeps the first match. IsStatId ensures that the dump has a line for the stat, and a
      // positive value makes the purchase visible. The row stays owned by shipped, which must
      // outlive this pointer.
      if (!level && row->node_type == NodeType::stat && IsStatId(row->stat_ID) && row->stat_Value > 0.0f) {
        level = row.get();
      }
    }
  }
  ASSERT_NE(level, nullptr);

  TempFolder fresh;
  TempFolder bought;
  {
    // Set before the save manager exists, so that its files land in bought. The inner scope ends
    // the manager before the tool runs, and the built-in key is used because the tool is given
    // none.
    engine::DataFolder::SetOverride(bought.path());
    SaveDataManager saves(SaveKey::BuiltIn());
    saves.Initialize();
    saves.SetNodeData(level->GroupID, level->ID);
    engine::DataFolder::SetOverride({});
  }

  const RunResult before = RunStatDump("--data-dir " + fresh.path().string() + " --sheet menu");
  const RunResult after = RunStatDump("--data-dir " + bought.path().string() + " --sheet menu");
  ASSERT_EQ(before.exitCode, 0);
  ASSERT_EQ(after.exitCode, 0);
  ASSERT_EQ(Lines(before.out).size(), kStatCount);
  EXPECT_EQ(Lines(before.out).front().rfind("10=", 0), 0u);

  // Buying the level changes its stat's line by its value, and no other line.
  const auto beforeValues = ValuesById(before.out);
  const auto afterValues = ValuesById(after.out);
  for (const auto& [id, text] : beforeValues) {
    if (id == level->stat_ID) {
      // A tolerance is needed because stat_Value is a float: 0.1f widens to about 0.1000000015,
      // not the double nearest 0.1.
      EXPECT_NEAR(std::stod(afterValues.at(id)) - std::stod(text), level->stat_Value, 1e-6) << id;
    } else {
      EXPECT_EQ(afterValues.at(id), text) << id;
    }
  }
  // Dumping wrote nothing into the folder.
  EXPECT_TRUE(std::filesystem::is_empty(fresh.path()));

  const RunResult stage = RunStatDump("--data-dir " + bought.path().string() + " --sheet stage");
  EXPECT_EQ(stage.exitCode, 0);
  EXPECT_EQ(Lines(stage.out).size(), kStatCount);
}

TEST(StatDumpTool, RefusesBadArguments) {
  TempFolder folder;
  // An unknown sheet or a missing option exits with 2; a well-formed command naming a folder that
  // does not exist exits with 1.
  EXPECT_EQ(RunStatDump("--data-dir " + folder.path().string() + " --sheet all").exitCode, 2);
  EXPECT_EQ(RunStatDump("--sheet menu").exitCode, 2);
  EXPECT_EQ(RunStatDump("--data-dir " + (folder.path() / "missing").string() + " --sheet menu").exitCode, 1);
}

}  // namespace
