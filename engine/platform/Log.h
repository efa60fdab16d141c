#pragma once
// The engine's log: three levels, a console sink, listeners that see every message
// on the thread that logged it, and a capture sink for tests.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Info, Warning, Error };

struct LogMessage {
  LogType type = LogType::Info;
  std::string text;
  std::string stackTrace;  // empty: we do not capture native stacks
};

class Log {
 public:
  using Listener = std::function<void(const LogMessage&)>;

  static void Info(std::string_view text) { Write(LogType::Info, text); }
  static void Warning(std::string_view text) { Write(LogType::Warning, text); }
  static void Error(std::string_view text) { Write(LogType::Error, text); }
  static void Write(LogType type, std::string_view text);

  // Listeners run on the logging thread, outside the log's lock, so they may log again.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Console output (stderr); on by default. Messages below the level are not printed.
  static void SetConsoleEnabled(bool enabled);
  static void SetConsoleLevel(LogType minimum);
};

// Records every message logged while it lives. Tests use it to assert on log texts.
class LogCapture {
 public:
  explicit LogCapture(bool echoToConsole = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogMessage> Messages() const;
  // Number of messages of the type whose text contains the fragment.
  int Count(LogType type, std::string_view fragment) const;
  bool Contains(LogType type, std::string_view fragment) const { return Count(type, fragment) > 0; }
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogMessage> messages_;
  int listenerId_ = 0;
  bool silencedConsole_ = false;
};

}  // namespace engine
