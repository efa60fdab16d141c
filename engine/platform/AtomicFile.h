#pragma once
// Crash-safe whole-file replacement: the bytes go to a fresh temporary file in the same
// folder, which is flushed and fsynced and then renamed over the target, and the folder is
// fsynced. A reader sees either the old file or the new one, never a torn mix.
//
// The temporary file is always a new one ("<name>.tmp.<random>", created exclusively and
// never through a link), so nothing planted in the folder is written through or reused; the
// target is replaced only when it is a regular file or absent.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
 public:
  // The folder must exist: a missing one is a failure, not created behind the caller's back.
  // On failure the target is untouched, the temporary file removed, and error says why.
  static bool Write(const std::filesystem::path& target, std::string_view bytes,
                    std::string* error = nullptr);

  // A new, empty temporary file beside `target`, open for writing (close the descriptor);
  // -1 and errno when none can be made. Its name starts with TemporaryPrefix(target).
  static int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& created);
  // "<target's name>.tmp.": every temporary file made for the target starts with it.
  static std::string TemporaryPrefix(const std::filesystem::path& target);
  // Empty when the path is absent or a regular file (not a link); else what it is instead.
  static std::string NotARegularFile(const std::filesystem::path& path);
};

}  // namespace engine
