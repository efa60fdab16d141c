/*
 * Subscribes one handler to the engine's log and keeps the texts that pass its two filters, the
 * client's trace switch and the error type. The set, the listener id and the two queries share one
 * lock. The id doubles as the subscribed flag: zero means that no listener is held.
 */
#include "game/HalcyFramework/Services/LogCatchManager.h"

#include <mutex>
#include <unordered_set>

#include "game/HalcyFramework/Services/ClientConfigManager.h"

namespace {

std::mutex g_lock;
std::unordered_set<std::string> g_logDupChecker;  // LogDupChecker: grows for the whole run
int g_listenerId = 0;

}  // namespace

void LogCatchManager::OnRuntimeInitialize() {
  // The engine's log has no type filter of its own: every type already reaches listeners.
  std::lock_guard lock(g_lock);
  // A repeated call keeps the first subscription, so one message is not handled twice.
  if (g_listenerId != 0) return;
  g_listenerId =
      engine::Log::AddListener([](const engine::LogMessage& m) { HandleLog(m.text, m.stackTrace, m.type); });
}

void LogCatchManager::HandleLog(const std::string& logString, const std::string& /*stackTrace*/,
                                engine::LogType type) {
  // Both filters run before the lock is taken, so a dropped message does not wait for it.
  if (!ClientConfigManager::instance()->IsClientTraceLog) return;
  if (type != engine::LogType::Error) return;
  std::lock_guard lock(g_lock);
  // Inserting a known text changes nothing: errors "A", "B", "A" leave a count of 2.
  g_logDupChecker.insert(logString);
}

void LogCatchManager::RequestClientLogTrace(const std::string&, const std::string&, engine::LogType) {}

std::size_t LogCatchManager::CollectedCount() {
  std::lock_guard lock(g_lock);
  return g_logDupChecker.size();
}

bool LogCatchManager::HasCollected(const std::string& logString) {
  std::lock_guard lock(g_lock);
  return g_logDupChecker.contains(logString);
}

void LogCatchManager::OnOnDestroy() { Unsubscribe(); }

void LogCatchManager::Unsubscribe() {
  std::lock_guard lock(g_lock);
  if (g_listenerId != 0) engine::Log::RemoveListener(g_listenerId);
  // Zero lets a later OnRuntimeInitialize subscribe again; the texts collected so far stay.
  g_listenerId = 0;
}
