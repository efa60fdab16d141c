// tablec <source.json> <output.bytes>
// Compiles one table source into the table file the game loads, through the game's own
// record formatters. A bad source names the file, row and column and exits with 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/DataTable/TableSource.h"

namespace {

int Fail(const std::string& message) {
  std::fprintf(stderr, "tablec: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: tablec <source.json> <output.bytes>");
  const std::filesystem::path source = argv[1];
  const std::filesystem::path output = argv[2];

  std::ifstream in(source, std::ios::binary);
  if (!in) return Fail(source.string() + ": cannot be read");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  std::vector<std::uint8_t> bytes;
  try {
    bytes = CompileTableSource(source.filename().string(), text);
  } catch (const std::exception& e) {
    return Fail(e.what());
  }

  // Write beside the target and rename, so a failed run never leaves a half-written table.
  std::error_code error;
  std::filesystem::create_directories(output.parent_path(), error);
  const std::filesystem::path temporary = output.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return Fail(temporary.string() + ": cannot be written");
  }
  std::filesystem::rename(temporary, output, error);
  if (error) return Fail(output.string() + ": " + error.message());
  return 0;
}
