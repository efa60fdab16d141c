// statdump: prints the player's stat sheet, built from the shipped tables and the saves in a
// data folder, so the numbers can be checked from outside the game.
//
//   statdump --data-dir DIR --sheet menu|stage
//
// One "id=value" line per stat, in sheet order. The tables come from the built content beside
// the executable (../content/DataTable/binary); the saves are read with the game's key and
// never written. Warnings and errors go to stderr.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "app/tools/statdump/StatDump.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/TableBytesSource.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Stat/PlayerStat.h"
#include "game/Stat/StatBase.h"

namespace {

int Usage() {
  std::fputs("usage: statdump --data-dir DIR --sheet menu|stage\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir;
  std::string sheetName;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--data-dir" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (arg == "--sheet" && i + 1 < argc) {
      sheetName = argv[++i];
    } else {
      return Usage();
    }
  }
  const auto sheet = ParseDumpedSheet(sheetName);
  if (dataDir.empty() || !sheet) return Usage();

  std::error_code error;
  if (!std::filesystem::is_directory(dataDir, error)) {
    std::fprintf(stderr, "statdump: no such folder: %s\n", dataDir.c_str());
    return 1;
  }
  // Warnings and errors go to stderr, except the save manager's refusals to write: reading
  // without Initialize is what keeps the folder untouched, so those are expected.
  engine::Log::SetConsoleEnabled(false);
  engine::Log::AddListener([](const engine::LogMessage& message) {
    if (message.type == engine::LogType::Info) return;
    if (message.text.find("SaveDataManager is not initialized") != std::string::npos) return;
    std::fprintf(stderr, "%s: %s\n", message.type == engine::LogType::Error ? "error" : "warning",
                 message.text.c_str());
  });
  engine::DataFolder::SetOverride(dataDir);

  try {
    DataTableLoader tables(ContentRootSource(DefaultContentRoot()));
    SaveDataManager saves;
    // Loading without Initialize reads the records but never writes a file: a dump must not
    // create or rotate the player's saves.
    saves.LoadAllData();
    PlayerStat stat(tables, saves);
    const std::string text = FormatSheetLines(BuildDumpedSheet(stat, *sheet));
    std::fwrite(text.data(), 1, text.size(), stdout);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "statdump: cannot build the stat sheets: %s\n", e.what());
    return 1;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
