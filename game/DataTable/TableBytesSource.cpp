/*
 * Turns asset addresses into file reads and reports failure as an empty optional instead of an
 * exception of its own. Both factories return a closure that owns its folder path and ends in
 * ReadWholeFile.
 */
#include "game/DataTable/TableBytesSource.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace {

constexpr std::string_view ContentPrefix = "Assets/Content/";

}  // namespace

std::filesystem::path DefaultContentRoot() {
  std::error_code error;
  // For /opt/game/bin/run this gives /opt/game/content. If the link cannot be read, the relative
  // fallback depends on the working directory.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::path("content");
  return exe.parent_path().parent_path() / "content";
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file yields an empty vector, which differs from the nullopt of a failed read.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

DataTableLoader::BytesSource ContentRootSource(std::filesystem::path root) {
  return [root = std::move(root)](std::string_view address) -> std::optional<std::vector<std::uint8_t>> {
    if (!address.starts_with(ContentPrefix)) return std::nullopt;
    // Table addresses are fixed names, but never let an address climb out of the root.
    const std::filesystem::path rest(address.substr(ContentPrefix.size()));
    for (const auto& part : rest) {
      if (part == "..") return std::nullopt;
    }
    // "Assets/Content//etc/x" leaves "/etc/x", and joining an absolute path would discard the
    // root.
    if (rest.is_absolute()) return std::nullopt;
    return ReadWholeFile(root / rest);
  };
}

DataTableLoader::BytesSource TableFolderSource(std::filesystem::path folder) {
  return [folder = std::move(folder)](std::string_view address) -> std::optional<std::vector<std::uint8_t>> {
    const auto slash = address.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? address : address.substr(slash + 1);
    // An address ending in a slash has no last part and counts as absent.
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    return ReadWholeFile(folder / std::string(name));
  };
}
