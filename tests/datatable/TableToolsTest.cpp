// The table compiler and the table tool on small fixture tables (tests/datatable/fixtures):
// byte-exact compilation, errors that name file, row and column, and the tool's summary,
// dump and cross-reference check.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/DataTableLoader.inl"
#include "game/DataTable/Enum/TextEnum.h"
#include "game/DataTable/TableBytesSource.h"
#include "game/DataTable/TableSource.h"
#include "game/Stat/StatId.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Fixtures come from the source tree and the tools from the build tree, so tabletool and tablec
// have to be built before the tests that start them can pass.
const fs::path FixtureDir = fs::path(HALCY_SOURCE_DIR) / "tests/datatable/fixtures";
const fs::path BinDir = fs::path(HALCY_BINARY_DIR) / "bin";

// Reads in binary mode so the text reaches the compiler byte for byte. A path that cannot be
// opened gives an empty string, which then fails as invalid JSON rather than here.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Binary mode matters because a table may contain the byte 0x0a, which a text stream could expand
// on some platforms. Opening truncates, so writing over an existing table leaves none of its old
// tail.
void WriteBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct RunResult {
  // Stays -1 when the command could not be started, and is set to -1 when a signal ended it. A
  // normal exit gives 0 to 255, so a crash is never mistaken for a tool that reported problems
  // with 1.
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// The command goes through the shell, and callers join paths into it unquoted, so those paths must
// hold no spaces or shell characters.
RunResult RunCommand(const std::string& command) {
  RunResult result;
  // Folding stderr into stdout lets a test search one string for both results and error messages.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  // pclose waits for the child and returns a wait status, not the exit code, so WEXITSTATUS is
  // read only after WIFEXITED confirms a normal exit. The pipe is drained first; closing it early
  // could stop a tool that is still printing.
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// A fresh folder of table files built from the fixture sources, with a complete stat and
// text table generated here (one row per stat id and 734 text rows are no fixture one reads),
// less what a test drops.
class BuiltTables {
 public:
  // Each drop argument leaves out the single row with that id. The default 0 therefore has an
  // effect only on a list that has an entry with id 0.
  explicit BuiltTables(bool broken, int dropStatId = 0, int dropTextId = 0) {
    std::random_device random;
    // The random suffix gives each instance its own folder, so test processes running side by side
    // do not overwrite or delete each other's tables.
    dir_ = fs::temp_directory_path() / ("halcy_tables_" + std::to_string(random()));
    fs::create_directories(dir_);
    // The healthy fixtures drive the loop and a broken file only replaces the one of the same
    // name. A file present only in the broken folder is never compiled, so a new broken table
    // needs a healthy twin.
    for (const auto& entry : fs::directory_iterator(FixtureDir / "tables")) {
      fs::path source = entry.path();
      if (broken && fs::exists(FixtureDir / "broken" / source.filename()))
        source = FixtureDir / "broken" / source.filename();
      Compile(source.filename().string(), ReadText(source));
    }
    // Building the rows from kStatIdList keeps the table complete when a stat is added, with no
    // fixture to edit.
    Json stat = Json::array();
    for (const auto& info : kStatIdList) {
      if (info.id != dropStatId) stat.push_back({{"ID", info.id}, {"stat", std::string(info.name)}});
    }
    Compile("stat.json", stat.dump());
    Json text = Json::array();
    for (const auto& member : EnumMembers<TextEnum>::Members()) {
      const int id = static_cast<int>(member.value);
      if (id == dropTextId) continue;
      Json row = {{"ID", id}, {"text_enum", id}};
      // The language prefix makes the six texts of a row differ, so the check for identical texts
      // in two languages stays quiet on healthy rows.
      for (const char* language : {"ko", "en", "ja", "zh_CN", "ru", "pt_BR"})
        row[language] = std::string(language) + ":" + std::string(member.name);
      if (broken && id == 10) {  // one missing language and one copied sentence
        row["ja"] = "";
        row["en"] = row["ru"] = "Same words";
      }
      // This row is written for healthy tables too, so the passing check proves the comparison is
      // lenient where it should be: {0:00} equals {0}, order does not count, and the escaped {{1}}
      // is no placeholder, since en lacks it without complaint.
      if (id == 20) {  // the same markup in every language, in any order and format
        for (const char* language : {"ko", "ja", "zh_CN", "ru", "pt_BR"}) {
          row[language] =
              std::string(language) +
              ": +#stat_v_01#% {0:00} @UI_title_start/UI_title_start@ <color=#7CFF00>x</color> {{1}}";
        }
        row["en"] = "en: <color=#7CFF00>x</color> {0} then #stat_v_01#% and @UI_title_start/UI_title_start@";
      }
      // The ko text is the reference the others are compared with. In en the percent sign makes
      // #a#% a different link from #a#, and in ru {1} replaces {0}. The pt_BR text has one closing
      // and one opening tag, so the totals match but the order is wrong; counting tags alone would
      // miss it.
      if (broken && id == 30) {  // links naming no text, placeholders that differ, unpaired colours
        for (const char* language : {"ko", "zh_CN"})
          row[language] = std::string(language) + ": #a# {0} @No_title/No_desc@";
        row["en"] = "en: #a#% {0} @No_title/No_desc@";
        row["ja"] = "ja: #a# {0} @No_title/No_desc@ <color=#FF5A00>x";
        row["ru"] = "ru: #a# {1} @No_title/No_desc@";
        row["pt_BR"] = "pt_BR: </color>#a# {0} @No_title/No_desc@<color=#FF5A00>";
      }
      text.push_back(row);
    }
    Compile("text.json", text.dump());
  }
  ~BuiltTables() {
    // The error_code overload reports failure without throwing a filesystem error. An exception
    // leaving a destructor would end the whole test program.
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  const fs::path& Dir() const { return dir_; }
  // Only builds the command line; RunCommand has to run it, and while this object is alive,
  // because the folder goes with it.
  std::string Tool(const std::string& args) const { return (BinDir / "tabletool").string() + " " + args; }

 private:
  // The output name is cut at the first dot, so "text.json" becomes "text.bytes". The full name
  // still goes to the compiler, which picks the table by it and puts it in its errors. A source
  // that does not compile throws out of the constructor and fails the test.
  void Compile(const std::string& name, const std::string& text) {
    WriteBytes(dir_ / (name.substr(0, name.find('.')) + ".bytes"), CompileTableSource(name, text));
  }
  fs::path dir_;
};

TEST(TableCompiler, CompilesRowsByteExactWithDefaultsForMissingColumns) {
  const Bytes bytes = CompileTableSource(
      "global.json", R"([{"ID": 1, "Knockback_Duration": 0.5, "Key_HoldTime": 2}, {"ID": 300}])");
  // Rows are stored by column position, so a missing column still takes its place: the second row
  // gives only its ID and gets zeros and nil for the rest. That ID shows the wider integer form,
  // 0x01 0x2c being 1 * 256 + 44 = 300. Adding or moving a column of this table changes these
  // bytes.
  const Bytes expected{0x92,                                                  // two rows
                       0x96, 0x01, 0xca, 0x3f, 0x00, 0x00, 0x00,              // [1, 0.5f,
                       0xca, 0,    0,    0,    0,    0xca, 0,    0,    0, 0,  //  0f, 0f,
                       0xc0, 0xca, 0x40, 0x00, 0x00, 0x00,                    //  nil, 2f]
                       0x96, 0xcd, 0x01, 0x2c, 0xca, 0,    0,    0,    0, 0xca, 0, 0, 0,
                       0,    0xca, 0,    0,    0,    0,    0xc0, 0xca, 0, 0,    0, 0};
  EXPECT_EQ(bytes, expected);
  // A BigDouble column takes a number or, beyond double range, [mantissa, exponent].
  const auto rows = DecodeTableRows<DataTable_Stat>(
      CompileTableSource("stat.json", R"([{"ID": 1, "Min_Value": 250, "Initial_Data": [25.0, 400]}])"),
      "stat.bytes");
  // Both input forms end up normalised: 250 is 2.5 with exponent 2, and [25.0, 400] moves one
  // digit into the exponent to give 2.5 and 401.
  EXPECT_EQ(rows[0]->Min_Value, BigDouble(2.5, 2));
  EXPECT_EQ(rows[0]->Initial_Data, BigDouble(2.5, 401));
}

TEST(TableCompiler, ErrorsNameTheFileRowAndColumn) {
  struct Case {
    const char* source;
    const char* json;
    const char* message;
  };
  // Row numbers count from 0, so the second row is reported as row 1. The 'Id' case shows that
  // column names are case-sensitive, and 3000000000 lies above the 32-bit signed maximum of
  // 2147483647. The last case has no rows at all, so an unknown table name must fail by itself.
  const Case cases[] = {
      {"stat.json", R"([{"ID": 1}, {"ID": 2.5}])", "stat.json: row 1: column 'ID': expected an integer"},
      {"stat.json", R"([{"ID": 1, "Id": 2}])", "stat.json: row 0: unknown column 'Id' for DataTable_Stat"},
      {"stat.json", R"([{"ID": 3000000000}])",
       "stat.json: row 0: column 'ID': integer 3000000000 out of range"},
      {"stat.json", R"([{"isPercent": 1}])", "stat.json: row 0: column 'isPercent': expected true or false"},
      {"stat.json", R"([{"stat": 5}])", "stat.json: row 0: column 'stat': expected a text"},
      {"stat.json", R"([{"Min_Value": "big"}])",
       "stat.json: row 0: column 'Min_Value': expected a number or [mantissa, exponent]"},
      {"stat.json", R"([{"ID": 1}, 7])", "stat.json: row 1: expected an object"},
      {"stat.json", R"({"ID": 1})", "stat.json: expected a list of rows"},
      {"stat.json", R"([{"ID": 1},])", "stat.json: invalid JSON"},
      {"stats.json", R"([])", "stats.json: no table has this name"},
  };
  for (const auto& c : cases) {
    try {
      CompileTableSource(c.source, c.json);
      // Records the failure without leaving the loop, so one source that wrongly compiles does not
      // hide the remaining cases.
      ADD_FAILURE() << "compiled: " << c.json;
    } catch (const TableSourceError& e) {
      // Looks for the message as a part of the text, so the parser may add its own detail, as
      // after "invalid JSON". An exception of another type is not caught here and fails the test.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(TableTool, DumpShowsTheRowsAndCompilesBackToTheSameBytes) {
  BuiltTables tables(false);
  const auto run = RunCommand(tables.Tool("dump " + (tables.Dir() / "enemy.bytes").string()));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The output includes stderr, so this parse also demands that the tool prints nothing besides
  // the JSON.
  const Json rows = Json::parse(run.output);
  ASSERT_EQ(rows.size(), 3u);
  // 1.5 with exponent 400 is beyond a double, so the dump has to keep the pair form; a plain
  // number could not be read back.
  EXPECT_EQ(rows[2]["Enm_HP_Multiply"], Json::parse("[1.5, 400]"));
  EXPECT_EQ(rows[0]["value_01"], 2.5);
  EXPECT_EQ(rows[0]["name"], 0);
  EXPECT_EQ(rows[0]["function"], nullptr);
  // Feeding the dump back to the compiler catches any value that loses precision or type on the
  // way. The name "enemy.json" is needed to select the table.
  EXPECT_EQ(CompileTableSource("enemy.json", run.output),
            ReadWholeFile(tables.Dir() / "enemy.bytes").value());
}

TEST(TableTool, SummaryListsEveryTableInLoaderOrderWithCounts) {
  BuiltTables tables(false);
  const auto run = RunCommand(tables.Tool("summary --dir " + tables.Dir().string()));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Collects only text that ends in a newline; a last piece without one would not be counted as a
  // line.
  for (std::size_t end; (end = run.output.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(run.output.substr(start, end - start));
  }
  // An ASSERT, because the checks below index up to lines[21] and must not run on a shorter list.
  ASSERT_EQ(lines.size(), 22u) << run.output;
  // Drops leading spaces and shrinks each run of spaces to one, so the tool may change its column
  // padding without breaking the comparisons.
  auto squash = [](const std::string& s) {
    std::string out;
    for (char ch : s) {
      if (ch != ' ' || (!out.empty() && out.back() != ' ')) out += ch;
    }
    return out;
  };
  // No fixture exists for this table, yet it keeps its line and its place, so the fixed indexes
  // below do not shift.
  EXPECT_EQ(squash(lines[0]), "Achievement achievement.bytes rows 0 (absent)");
  EXPECT_EQ(squash(lines[2]), "Enemy enemy.bytes rows 3 groups 2");
  EXPECT_EQ(squash(lines[8]), "Mode_ExtraStage mode_extrastage.bytes rows 2 groups 1");
  EXPECT_EQ(squash(lines[18]), "Stat stat.bytes rows " + std::to_string(kStatCount));
  // Unlike the stat count, this one is a literal and has to be changed whenever the set of
  // generated text rows changes.
  EXPECT_EQ(squash(lines[19]), "Text text.bytes rows 868");
  EXPECT_EQ(squash(lines[21]), "Weapon weapon.bytes rows 0 (absent)");
}

// The fixture set has no achievement or weapon table, so passing here also means that an absent
// table is not a problem in itself.
TEST(TableTool, CheckPassesConsistentTables) {
  BuiltTables tables(false);
  const auto run = RunCommand(tables.Tool("check --dir " + tables.Dir().string()));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("tables OK"), std::string::npos) << run.output;
}

TEST(TableTool, CheckListsEveryBrokenReferenceAndFails) {
  // Dropping stat 10 causes two reports, the missing stat row and the node row that names it.
  // Dropping text 7320 causes one.
  BuiltTables tables(true, /*dropStatId=*/10, /*dropTextId=*/7320);
  const auto run = RunCommand(tables.Tool("check --dir " + tables.Dir().string()));
  EXPECT_EQ(run.exitCode, 1) << run.output;
  // The closing total equals the 24 problems listed before it, so an extra report fails the test
  // just as a missing one does. For example, the unknown link in text 30 stands in every language
  // but is expected only for ko. A new defect in the broken fixtures needs both its own line and a
  // higher total.
  const char* expected[] = {
      "stat.bytes: no row for stat id 10 (monster_spawn_interval)",
      "node.bytes: row 10010/1 column stat_ID names stat 10, which has no stat row",
      "global.bytes: no row with ID 1",
      "currency.bytes: no row of Currency_Type 20 (Byte), needed by the saved balances",
      "text.bytes: no row for text id 7320 (UI_achievement_toast)",
      "enemygroup.bytes: row 100/2 column EnemyID names enemy 99, which has no rows",
      "enemygroup.bytes: row 100/2 Share is 0, must be above 0",
      "mode_benchmark.bytes: row 1 column ModuleDropGroupID names module group 501, which has no rows",
      "mode_benchmark.bytes: row 1 column Attack_Cycle_Min is 0, must be above 0",
      "resource_packing.bytes: row 1 Resource_ValuePerUnit is 0, must be above 0",
      "text.bytes: text id 10 has no ja text",
      "text.bytes: text id 10 has the same en and ru text \"Same words\"",
      "text.bytes: text id 30 ko text links @No_title/No_desc@, but No_title names no text id",
      "text.bytes: text id 30 ko text links @No_title/No_desc@, but No_desc names no text id",
      "text.bytes: text id 30 en text has the placeholders and links #a#% @No_title/No_desc@ {0}, but its ko "
      "text "
      "has #a# @No_title/No_desc@ {0}",
      "text.bytes: text id 30 ja text has unpaired colour tags",
      "text.bytes: text id 30 ru text has the placeholders and links #a# @No_title/No_desc@ {1}, but its ko "
      "text "
      "has #a# @No_title/No_desc@ {0}",
      "text.bytes: text id 30 pt_BR text has unpaired colour tags",
      "node.bytes: row 10010/2 column stat_ID names stat 290, but the group's first row 1 names stat 10",
      "node.bytes: group 10020 is released, but its first row 1 has node_type 30 (unlock), which the node "
      "scene "
      "never buys",
      "node.bytes: group 10040 is released, but its first row 1 has node_type 0 (None), which the node scene "
      "never buys",
      "mode_overclock.bytes: row 1/20 killcount 41 is above monster_spawn_total 40, so its KillallTime goal "
      "cannot "
      "be met",
      // Phase 2 runs after phase 1 (ID order, not file order) and adds 30 spawns to its 80.
      "mode_extrastage.bytes: row 1/2 killcount 32 is above the 31 kills the phase offers (30 of "
      "monster_spawn_total "
      "110 above the earlier phases' 80, and 1 boss(es)), so its Killall goal cannot be met",
      "resource_packing.bytes: row 2 Resource_SpawnCount is 100001, above the cap of 100000",
      "24 problem(s)",
  };
  // Checks each line by itself, so one run shows all missing messages, and their order in the
  // output is left free.
  for (const char* line : expected)
    EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

TEST(TableTool, CheckReportsATableThatDoesNotDecode) {
  BuiltTables tables(false);
  // Adds a table the fixtures lack. Its first byte announces two rows, but the data stops after
  // one more byte, so decoding runs out of input.
  WriteBytes(tables.Dir() / "weapon.bytes", Bytes{0x92, 0x91});
  const auto run = RunCommand(tables.Tool("check --dir " + tables.Dir().string()));
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("weapon.bytes: does not decode: weapon.bytes: truncated data"), std::string::npos)
      << run.output;
}

TEST(TableCompilerTool, ReportsABadSourceAndWritesNothing) {
  BuiltTables tables(false);
  const fs::path source = tables.Dir() / "global.json";
  // The unnamed stream is flushed and closed at the end of this statement, so the file is complete
  // before the tool opens it. The first row is valid and the error comes in the second, which
  // shows that rows already accepted are not written out either.
  std::ofstream(source) << R"([{"ID": 1}, {"ID": 1, "Key_HoldTime": "long"}])";
  const fs::path output = tables.Dir() / "out" / "global.bytes";
  const auto run = RunCommand((BinDir / "tablec").string() + " " + source.string() + " " + output.string());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("global.json: row 1: column 'Key_HoldTime': expected a number"),
            std::string::npos)
      << run.output;
  EXPECT_FALSE(fs::exists(output));
}

}  // namespace
