/*
 * Fans each log message out to stderr and to registered listeners. A single LogState behind one
 * mutex holds the listeners and the console settings. Write decides and copies under the lock,
 * then prints and calls listeners after releasing it. LogCapture is built on the same path: it
 * registers a listener that appends to its own list, guarded by its own mutex.
 */
#include "engine/platform/Log.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Listener> listeners;
  int nextId = 1;
  bool console = true;
  // A count rather than a flag, so captures may overlap: with two silent captures alive it is 2,
  // and printing resumes once both are gone.
  int consoleSilencers = 0;
  LogType consoleLevel = LogType::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogType type) {
  switch (type) {
    case LogType::Info: return "[info] ";
    case LogType::Warning: return "[warning] ";
    case LogType::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Write(LogType type, std::string_view text) {
  LogMessage message{type, std::string(text), {}};
  std::vector<Listener> listeners;
  bool print = false;
  {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    print =
        s.console && s.consoleSilencers == 0 && static_cast<int>(type) >= static_cast<int>(s.consoleLevel);
    listeners.reserve(s.listeners.size());
    // Copied in id order, which is registration order. Working on copies lets a listener add or
    // remove listeners without deadlocking or invalidating this loop.
    for (auto& [id, l] : s.listeners) listeners.push_back(l);
  }
  if (print) std::fprintf(stderr, "%s%s\n", Prefix(type), message.text.c_str());
  for (auto& l : listeners) l(message);
}

int Log::AddListener(Listener listener) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextId++;
  s.listeners.emplace(id, std::move(listener));
  return id;
}

void Log::RemoveListener(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.listeners.erase(id);
}

void Log::SetConsoleEnabled(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.console = enabled;
}

void Log::SetConsoleLevel(LogType minimum) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.consoleLevel = minimum;
}

LogCapture::LogCapture(bool echoToConsole) {
  if (!echoToConsole) {
    // This block releases the lock before AddListener takes the same non-recursive mutex.
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    ++s.consoleSilencers;
    silencedConsole_ = true;
  }
  listenerId_ = Log::AddListener([this](const LogMessage& m) {
    std::lock_guard lock(mutex_);
    messages_.push_back(m);
  });
}

LogCapture::~LogCapture() {
  Log::RemoveListener(listenerId_);
  if (silencedConsole_) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    --s.consoleSilencers;
  }
}

std::vector<LogMessage> LogCapture::Messages() const {
  std::lock_guard lock(mutex_);
  return messages_;
}

// An empty fragment matches at position 0, so it counts each message of the type.
int LogCapture::Count(LogType type, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& m : messages_)
    if (m.type == type && m.text.find(fragment) != std::string::npos) ++n;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  messages_.clear();
}

}  // namespace engine
