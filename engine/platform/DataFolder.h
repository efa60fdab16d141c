#pragma once
// The per-application data folder (saves, preferences) and file helpers confined to it.
//
// Location, first match wins: the folder set with SetOverride (the game's --data-dir), the
// environment variable named with SetApplication, $XDG_DATA_HOME/<organization>/<application>/,
// and ~/.local/share/<organization>/<application>/. The names come from the program's main;
// until it names itself the folder is <data home>/Application and no variable is read.
//
// The helpers take names relative to the folder ("SaveData_v1/save_node.dat"). An absolute
// name, one with a ".." component, one that names the folder itself ("", "."), or one with
// a NUL byte is refused with a warning, so no name from a file or the command line can reach outside the
// folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  // The two folder names under the user's data home (an empty organization is left out),
  // and the environment variable that can point at another folder (none when empty).
  static void SetApplication(std::string organization, std::string application,
                             std::string environmentVariable = {});
  // The variable named with SetApplication; empty when there is none.
  static std::string EnvironmentVariable();
  // An empty path removes the override.
  static void SetOverride(const std::filesystem::path& folder);

  // Absolute; not created until a helper writes into it.
  static std::filesystem::path Path();

  // The absolute path of a name inside the folder; nothing when the name is refused.
  static std::optional<std::filesystem::path> Resolve(std::string_view relativeName);

  // Each returns false (and logs a warning) when the name is refused or the operation fails.
  static bool CreateDirectories(std::string_view relativeName);
  static bool Exists(std::string_view relativeName);
  // Replaces an existing target, atomically (see WriteAtomic).
  static bool Copy(std::string_view fromName, std::string_view toName);
  // Temporary file, flush, fsync, rename. The parent folder must exist.
  static bool WriteAtomic(std::string_view relativeName, std::string_view bytes);
  // A file, or a folder with everything in it. Removing what does not exist succeeds.
  static bool Remove(std::string_view relativeName);
};

}  // namespace engine
