#pragma once
// LogCatchManager: watches the engine's log from start-up and collects each distinct error
// text once, while the client's trace switch is on. The collected set is the whole effect.
// The handler runs on whichever thread logs; the set is guarded by a lock.
#include <cstddef>
#include <string>

#include "engine/platform/Log.h"
#include "game/HalcyFramework/Base/SceneSingleton.h"

class LogCatchManager : public SceneSingleton<LogCatchManager> {
 public:
  // Start-up hook (before the first scene): subscribes HandleLog to every log message.
  static void OnRuntimeInitialize();
  static void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);
  static void RequestClientLogTrace(const std::string& logString, const std::string& stackTrace,
                                    engine::LogType type);

  // The collected texts: how many, and whether one is among them.
  static std::size_t CollectedCount();
  static bool HasCollected(const std::string& logString);

  void OnOnDestroy() override;

 private:
  static void Unsubscribe();
};
