/*
 * Checks that a LogCapture records messages while it lives and that listeners run on the thread
 * that logs.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <thread>

using engine::Log;
using engine::LogCapture;
using engine::LogType;

TEST(Log, CaptureSeesEveryLevelAndStopsWhenGone) {
  {
    LogCapture capture;
    Log::Info("hello info");
    Log::Warning("[Thing] careful");
    Log::Error("broken table");
    EXPECT_EQ(capture.Messages().size(), 3u);
    EXPECT_TRUE(capture.Contains(LogType::Warning, "[Thing]"));
    // Level and text must match in the same message; "careful" was logged as a warning.
    EXPECT_FALSE(capture.Contains(LogType::Error, "careful"));
  }
  LogCapture later;
  EXPECT_TRUE(later.Messages().empty());
}

TEST(Log, ListenerMayLogAgainAndRunsOnTheLoggingThread) {
  LogCapture capture;
  std::thread::id seen;
  // The listener logs from inside its own call, which would hang if the log held a plain lock
  // while calling listeners. The text check ends the recursion, because "echo" does not match.
  int id = Log::AddListener([&](const engine::LogMessage& m) {
    if (m.text == "from worker") {
      seen = std::this_thread::get_id();
      Log::Info("echo");
    }
  });
  std::thread worker([] { Log::Info("from worker"); });
  auto workerId = worker.get_id();
  // Joining first makes the worker's write to seen visible here.
  worker.join();
  Log::RemoveListener(id);
  EXPECT_EQ(seen, workerId);
  EXPECT_EQ(capture.Count(LogType::Info, "echo"), 1);
}
