/*
 * Builds folder paths from the Linux /proc link to the running program, or from the working
 * directory when that link can't be read.
 */
#include "engine/core/Paths.h"

#include <system_error>

namespace engine {

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path();
  return exe.parent_path();
}

// The ".." is folded as text, so /build/bin gives /build/content without a disk lookup.
std::filesystem::path DefaultContentDir() { return (ExecutableDir() / ".." / "content").lexically_normal(); }
std::filesystem::path DefaultResourceDir() {
  return (ExecutableDir() / ".." / "resources").lexically_normal();
}

}  // namespace engine
