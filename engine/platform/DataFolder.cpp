/*
 * Works out where the application's data lives and runs file operations on names inside that
 * folder. The settings sit in one mutex-guarded record that the setters fill and Path reads on
 * each call, so a change applies to the next operation. Each file helper passes its names through
 * Resolve, which checks the name and joins it to Path, and stops when the name is refused. Copy
 * and WriteAtomic hand the bytes to AtomicFile, so a failed write leaves the old target in place.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include <fmt/format.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The mutex guards all the other fields. It is not recursive, so code that holds it must not call
// Path or another function that locks it.
struct FolderSettings {
  std::mutex mutex;
  std::string organization;
  std::string application = "Application";
  std::string environmentVariable;
  fs::path override;
};

FolderSettings& Settings() {
  static FolderSettings settings;
  return settings;
}

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// Resolves a relative path against the current working directory at the time of the call, then
// removes "." and ".." textually, without consulting the disk. If the absolute path cannot be
// found, the given path is normalized as it is.
fs::path MakeAbsolute(const fs::path& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  return (ec ? path : absolute).lexically_normal();
}

}  // namespace

void DataFolder::SetApplication(std::string organization, std::string application,
                                std::string environmentVariable) {
  FolderSettings& s = Settings();
  std::lock_guard lock(s.mutex);
  s.organization = std::move(organization);
  s.application = std::move(application);
  s.environmentVariable = std::move(environmentVariable);
}

std::string DataFolder::EnvironmentVariable() {
  FolderSettings& s = Settings();
  std::lock_guard lock(s.mutex);
  return s.environmentVariable;
}

void DataFolder::SetOverride(const fs::path& folder) {
  FolderSettings& s = Settings();
  std::lock_guard lock(s.mutex);
  // Made absolute now, so a later change of working directory does not move the folder. The
  // environment variable's value, in contrast, is resolved on each call to Path.
  s.override = folder.empty() ? fs::path() : MakeAbsolute(folder);
}

fs::path DataFolder::Path() {
  FolderSettings& s = Settings();
  std::lock_guard lock(s.mutex);
  if (!s.override.empty()) return s.override;
  if (!s.environmentVariable.empty()) {
    if (const std::string env = EnvironmentValue(s.environmentVariable.c_str()); !env.empty())
      return MakeAbsolute(env);
  }

  // The XDG base directory rules ignore a relative XDG_DATA_HOME.
  fs::path dataHome;
  if (const std::string xdg = EnvironmentValue("XDG_DATA_HOME");
      !xdg.empty() && fs::path(xdg).is_absolute()) {
    dataHome = xdg;
  } else if (const std::string home = EnvironmentValue("HOME"); !home.empty()) {
    dataHome = fs::path(home) / ".local" / "share";
  } else {
    // Last resort when neither XDG_DATA_HOME nor HOME is usable: a "data" folder under the working
    // directory.
    dataHome = MakeAbsolute("data");
  }
  // With organization "Org" and application "Game" this is "Org/Game"; with no organization it is
  // just "Game".
  const fs::path folder =
      s.organization.empty() ? fs::path(s.application) : fs::path(s.organization) / s.application;
  return (dataHome / folder).lexically_normal();
}

std::optional<fs::path> DataFolder::Resolve(std::string_view relativeName) {
  auto refuse = [&](const char* why) {
    Log::Warning(fmt::format("[DataFolder] Refused the file name '{}': {}", relativeName, why));
    return std::nullopt;
  };
  if (relativeName.empty()) return refuse("it is empty");
  // A string_view can carry a NUL, but the system's file calls stop at it, so the name checked
  // here and the name opened would differ.
  if (relativeName.find('\0') != std::string_view::npos) return refuse("it contains a NUL byte");
  const fs::path name(relativeName);
  if (name.has_root_path()) return refuse("it is not relative to the data folder");
  // Looks at the components before normalizing, since normalizing would fold "a/../b" into "b" and
  // hide the "..". A name such as "a..b" passes, because only a whole component counts.
  for (const fs::path& part : name) {
    if (part == "..") return refuse("it leaves the data folder");
  }
  const fs::path normal = name.lexically_normal();
  // Catches spellings such as "./." that are not empty but normalize to the folder itself; without
  // this, Remove could delete the whole data folder.
  if (normal.empty() || normal == ".") return refuse("it names the data folder itself");
  return (Path() / normal).lexically_normal();
}

bool DataFolder::CreateDirectories(std::string_view relativeName) {
  const auto path = Resolve(relativeName);
  if (!path) return false;
  std::error_code ec;
  fs::create_directories(*path, ec);
  // The error code decides, not the return value: create_directories also returns false when the
  // folder already exists, which counts as success here.
  if (ec) {
    Log::Warning(fmt::format("[DataFolder] Cannot create the folder '{}': {}", path->string(), ec.message()));
    return false;
  }
  return true;
}

bool DataFolder::Exists(std::string_view relativeName) {
  const auto path = Resolve(relativeName);
  if (!path) return false;
  std::error_code ec;
  return fs::exists(*path, ec);
}

bool DataFolder::Copy(std::string_view fromName, std::string_view toName) {
  const auto from = Resolve(fromName);
  const auto to = Resolve(toName);
  if (!from || !to) return false;
  std::ifstream in(*from, std::ios::binary);
  if (!in) {
    Log::Warning(fmt::format("[DataFolder] Cannot open '{}' to copy it", from->string()));
    return false;
  }
  // The whole source is held in memory before the target is touched, so copying a file onto itself
  // keeps its contents.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Warning(fmt::format("[DataFolder] Cannot read '{}' to copy it", from->string()));
    return false;
  }
  std::string error;
  if (!AtomicFile::Write(*to, bytes, &error)) {
    Log::Warning(fmt::format("[DataFolder] Cannot copy to '{}': {}", to->string(), error));
    return false;
  }
  return true;
}

bool DataFolder::WriteAtomic(std::string_view relativeName, std::string_view bytes) {
  const auto path = Resolve(relativeName);
  if (!path) return false;
  std::string error;
  if (!AtomicFile::Write(*path, bytes, &error)) {
    Log::Warning(fmt::format("[DataFolder] Cannot write '{}': {}", path->string(), error));
    return false;
  }
  return true;
}

bool DataFolder::Remove(std::string_view relativeName) {
  const auto path = Resolve(relativeName);
  if (!path) return false;
  std::error_code ec;
  fs::remove_all(*path, ec);
  // remove_all reports a missing path as zero removals without an error, so only a real failure
  // gets here.
  if (ec) {
    Log::Warning(fmt::format("[DataFolder] Cannot remove '{}': {}", path->string(), ec.message()));
    return false;
  }
  return true;
}

}  // namespace engine
