/*
 * Keeps typed preference values in one in-memory map and mirrors them to a JSON file. Getters,
 * setters, deletes and Save enter through Loaded, which locks the store and reads the file on
 * first use. Changes only set the dirty flag; Save turns the whole map into JSON and writes it out
 * if that flag is set. Functions ending in Locked expect the caller to hold the store's mutex
 * already. Changing the test path resets the store, so the next use loads again.
 */
#include "engine/platform/Preferences.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Preference files are a few hundred bytes; anything this large is not ours.
constexpr std::uintmax_t MaxFileSize = 4u * 1024u * 1024u;

using Value = std::variant<int, float, std::string>;

struct Store {
  std::mutex mutex;
  bool loaded = false;
  bool dirty = false;
  fs::path testPath;
  // The transparent comparator lets find take a string_view without building a std::string.
  std::map<std::string, Value, std::less<>> values;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Worked out afresh on each call, so a changed data folder affects where the next load or save
// goes, but does not reload values already in memory.
fs::path FilePathLocked(const Store& s) {
  return s.testPath.empty() ? DataFolder::Path() / Preferences::FileName : s.testPath;
}

// Returns the value as int, float or string, or nullopt for anything else: booleans, null, arrays,
// objects and numbers out of range. For example, 3000000000 exceeds the int maximum of 2147483647
// and is refused rather than wrapped.
std::optional<Value> FromJson(const nlohmann::json& v) {
  if (v.is_number_integer()) {
    // Unsigned and signed 64-bit forms both land here; only what fits in an int is ours.
    if (v.is_number_unsigned()) {
      const auto u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
      return Value(static_cast<int>(u));
    }
    const auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return Value(static_cast<int>(i));
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // Checked before narrowing, because casting a double beyond the float range, such as 1e39, is
    // undefined.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return Value(static_cast<float>(d));
  }
  if (v.is_string()) return Value(v.get<std::string>());
  return std::nullopt;
}

void LoadLocked(Store& s) {
  // Set before any early return, so a missing or damaged file is tried once and not on every
  // access.
  s.loaded = true;
  s.dirty = false;
  s.values.clear();
  const fs::path path = FilePathLocked(s);

  std::error_code ec;
  // With the error_code overload a failed check also yields false, so it counts as a first run and
  // logs nothing.
  if (!fs::exists(path, ec)) return;  // first run: nothing stored yet
  auto damaged = [&](std::string_view why) {
    s.values.clear();
    Log::Warning(
        fmt::format("[Preferences] The preference file '{}' is damaged ({}); starting with no stored values",
                    path.string(), why));
  };
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return damaged(ec.message());
  // The size is tested before reading, so a huge file is never pulled into memory.
  if (size > MaxFileSize) return damaged("too large");

  std::ifstream in(path, std::ios::binary);
  if (!in) return damaged("cannot be opened");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return damaged("cannot be read");

  const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) return damaged("not valid JSON");
  if (!root.is_object()) return damaged("not a JSON object");

  int skipped = 0;
  for (const auto& [key, json] : root.items()) {
    if (auto value = FromJson(json)) {
      s.values.insert_or_assign(key, std::move(*value));
    } else {
      // Skipped entries do not enter the map, and Save writes only the map, so the next save that
      // has changes drops them from the file.
      ++skipped;
    }
  }
  if (skipped > 0) {
    Log::Warning(
        fmt::format("[Preferences] Ignored {} value(s) of an unknown type in '{}'", skipped, path.string()));
  }
}

// Hands the held lock back through the parameter. The returned reference may be used only while
// the caller's lock lives, so callers declare the lock first.
Store& Loaded(std::unique_lock<std::mutex>& lock) {
  Store& s = TheStore();
  lock = std::unique_lock(s.mutex);
  if (!s.loaded) LoadLocked(s);
  return s;
}

template <typename T>
T GetValue(std::string_view key, T defaultValue) {
  std::unique_lock<std::mutex> lock;
  Store& s = Loaded(lock);
  const auto it = s.values.find(key);
  if (it == s.values.end()) return defaultValue;
  // The stored type must match exactly, with no conversion: a key set to int 3 gives GetFloat its
  // default.
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return defaultValue;
}

void SetValue(std::string_view key, Value value) {
  std::unique_lock<std::mutex> lock;
  Store& s = Loaded(lock);
  s.values.insert_or_assign(std::string(key), std::move(value));
  // Marked even if the new value equals the old one, so the next Save writes the file again.
  s.dirty = true;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) { return GetValue<int>(key, defaultValue); }

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  return GetValue<float>(key, defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  return GetValue<std::string>(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) { SetValue(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { SetValue(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
  SetValue(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
  std::unique_lock<std::mutex> lock;
  Store& s = Loaded(lock);
  return s.values.find(key) != s.values.end();
}

void Preferences::DeleteKey(std::string_view key) {
  std::unique_lock<std::mutex> lock;
  Store& s = Loaded(lock);
  // Deleting an absent key leaves the dirty flag alone and causes no needless write.
  if (const auto it = s.values.find(key); it != s.values.end()) {
    s.values.erase(it);
    s.dirty = true;
  }
}

void Preferences::DeleteAll() {
  std::unique_lock<std::mutex> lock;
  // Loading comes first even though the values are then cleared; otherwise the next access would
  // read the file and bring the old values back.
  Store& s = Loaded(lock);
  s.values.clear();
  s.dirty = true;
}

bool Preferences::Save() {
  std::unique_lock<std::mutex> lock;
  Store& s = Loaded(lock);
  if (!s.dirty) return true;

  nlohmann::json root = nlohmann::json::object();
  for (const auto& entry : s.values) {
    const std::string& key = entry.first;  // a named reference: clang 14 cannot capture bindings
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // The library prints a whole double with a decimal point, so 2.0f is saved as 2.0 and
          // loads again as a float, not an int.
          if constexpr (std::is_same_v<T, float>) {
            root[key] = static_cast<double>(v);  // exact: every float is a double
          } else {
            root[key] = v;
          }
        },
        entry.second);
  }
  // Replace, don't throw, on invalid UTF-8 in a key or string: the rest must still save.
  const std::string text = root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

  const fs::path path = FilePathLocked(s);
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  std::string error;
  // A failure to create the folder short-circuits the write, and ec then selects which message is
  // logged.
  if (ec || !AtomicFile::Write(path, text, &error)) {
    Log::Error(fmt::format("[Preferences] Cannot save the preferences: {}", ec ? ec.message() : error));
    return false;
  }
  // Cleared only after a successful write, so a failed save is retried by the next call.
  s.dirty = false;
  return true;
}

void Preferences::SetFilePathForTesting(const fs::path& file) {
  // Uses TheStore rather than Loaded, since loading the old file just to discard it would be
  // wasted work.
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.testPath = file;
  s.values.clear();
  s.dirty = false;
  s.loaded = false;  // read on next use, from wherever the path points then
}

fs::path Preferences::FilePath() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return FilePathLocked(s);
}

}  // namespace engine
