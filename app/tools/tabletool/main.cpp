// tabletool summary [--dir DIR]     each table in loader order with its row and group counts
// tabletool dump <file.bytes>       the rows of one table file as JSON
// tabletool check [--dir DIR]       every broken cross-reference; exits 1 when there is one
// DIR defaults to the built tables, <folder of this program>/../content/DataTable/binary.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/tools/tabletool/TableCheck.h"
#include "app/tools/tabletool/TableSummary.h"
#include "engine/platform/Log.h"
#include "game/DataTable/TableBytesSource.h"
#include "game/DataTable/TableSource.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: tabletool summary [--dir DIR] | dump <file.bytes> | check [--dir DIR]\n");
  return 2;
}

std::filesystem::path TableFolder(const std::vector<std::string_view>& args) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--dir") return std::filesystem::path(args[i + 1]);
  }
  return DefaultContentRoot() / "DataTable" / "binary";
}

int Dump(const std::filesystem::path& file) {
  const auto bytes = ReadWholeFile(file);
  if (!bytes) {
    std::fprintf(stderr, "tabletool: %s: cannot be read\n", file.string().c_str());
    return 1;
  }
  try {
    std::printf("%s\n", DumpTableBytes(file.filename().string(), *bytes).dump(2).c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tabletool: %s\n", e.what());
    return 1;
  }
  return 0;
}

int Check(const std::filesystem::path& folder) {
  DataTableLoader tables(TableFolderSource(folder));
  const auto problems = TableCheck::Run(tables);
  for (const auto& line : problems) std::printf("%s\n", line.c_str());
  if (problems.empty()) {
    std::printf("tables OK\n");
    return 0;
  }
  std::printf("%zu problem(s)\n", problems.size());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  // The loader's own warnings go to stderr; the reports go to stdout.
  engine::Log::SetConsoleLevel(engine::LogType::Warning);
  if (args[0] == "summary") {
    const auto folder = TableFolder(args);
    DataTableLoader tables(TableFolderSource(folder));
    return TableSummary::Print(tables, folder, stdout);
  }
  if (args[0] == "dump" && args.size() == 2) return Dump(std::filesystem::path(args[1]));
  if (args[0] == "check") return Check(TableFolder(args));
  return Usage();
}
