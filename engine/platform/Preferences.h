#pragma once
// The persistent key-value preference store: int, float and string values under text keys.
// Writes stay in memory until Save, which replaces the file atomically. The file is JSON,
// one member per key ("preferences.json" in the data folder), read on first use; a damaged
// file is ignored with a warning and the store starts empty. Non-finite floats are kept
// in memory but cannot be stored in JSON and read back as absent. Set the data folder
// (DataFolder::SetOverride) before the first use.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
 public:
  static constexpr const char* FileName = "preferences.json";

  // A key holding another type counts as absent for these and yields the default.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  // A write replaces the key's value whatever its type was.
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Persists every write since the last save; nothing to do when there is none. A failure
  // is logged and returns false; the values stay in memory for the next try.
  static bool Save();

  // Tests: use this file instead of the data folder's; unsaved writes are dropped and the
  // file is read again on next use. An empty path goes back to the data folder.
  static void SetFilePathForTesting(const std::filesystem::path& file);
  static std::filesystem::path FilePath();
};

}  // namespace engine
