#pragma once
// Crash-safe whole-file replacement: the bytes go to a fresh temporary file in the same
// folder, which is flushed and fsynced and then renamed over the target, and the folder is
// fsynced. A reader sees either the old file or the new one, never a torn mix.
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
};

}  // namespace engine
