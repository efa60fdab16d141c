/*
 * Answers the diagnostics' questions about the system, folders and user, and passes their text to
 * the engine log. The system name is fixed at compile time; folders and user name are looked up
 * again on each call.
 */
#include "game/DevTools/StorePlatform.h"

#include <cstdlib>

#include "engine/core/Paths.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace StorePlatform {

std::string PlatformName() {
#if defined(__linux__)
  return "Linux";
#elif defined(_WIN32)
  return "Windows";
#elif defined(__APPLE__)
  return "macOS";
#else
  return "unknown";
#endif
}

std::filesystem::path DataFolder() { return engine::DefaultContentDir(); }
std::filesystem::path StreamingFolder() { return engine::DefaultContentDir() / "StreamingAssets"; }
std::filesystem::path PersistentFolder() { return engine::DataFolder::Path(); }

std::string UserName() {
  // The first variable that is set and not empty wins, so an empty USER still falls through to
  // USERNAME.
  for (const char* name : {"USER", "USERNAME", "LOGNAME"})
    if (const char* v = std::getenv(name); v != nullptr && *v != '\0') return v;
  return "(알 수 없음)";
}

void Line(const std::string& text) { engine::Log::Info(text); }
void Warn(const std::string& text) { engine::Log::Warning(text); }
void Fail(const std::string& text) { engine::Log::Error(text); }

std::string Trimmed(const std::string& text) {
  const char* space = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(space);
  // Text of nothing but whitespace ends here; substr would throw if given npos as its start.
  if (first == std::string::npos) return {};
  // For " 480\n" first is 1 and the last kept index is 3, so the length is 3 - 1 + 1 = 3.
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace StorePlatform
