// A process that saves in a loop is killed at random moments; after every kill each record
// must still load, with no value older than the last save that had completed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "tests/savedata/SaveTestSupport.h"

using engine::LogCapture;
using engine::LogType;

namespace {

struct Progress {
  int64_t benchmark = 0;
  int64_t bit = 0;
};

// The child: load as the game does, then save forever, reporting each completed save.
[[noreturn]] void SaveForever(int reportFd) {
  engine::Log::SetConsoleEnabled(false);
  SaveDataManager m(TestKey());
  m.Initialize();
  int64_t counter = m.Benchmark().HighRecord;
  for (;;) {
    ++counter;
    m.SetBenchmarkData(counter, counter);
    m.AddCurrency(CurrencyType::Bit, 1);
    m.SetGameSpeedRate(counter % 2 ? 1.5f : 2.0f);
    const Progress done{counter, static_cast<int64_t>(m.GetCurrency(CurrencyType::Bit).ToDouble())};
    if (::write(reportFd, &done, sizeof done) != static_cast<ssize_t>(sizeof done)) ::_exit(3);
  }
}

using SaveCrashTest = SaveFixture;

// HALCY_SAVE_KILLS asks for a soak of that many kills, all of which must happen; without it
// the test stops at 300 kills or after 40 s, whichever comes first.
int RequestedKills() {
  const char* text = std::getenv("HALCY_SAVE_KILLS");
  return text ? std::max(0, std::atoi(text)) : 0;
}

TEST_F(SaveCrashTest, KilledWhileSavingEveryRecordStillLoadsWithNoOlderValue) {
  std::mt19937 random(12345);
  const int requested = RequestedKills();
  const int killTarget = requested > 0 ? requested : 300;
  // Kills land anywhere from start-up to mid-loop; on a slow or busy machine the window
  // widens until kills also land after completed saves.
  int maxDelayMicros = 30000;
  const auto deadline =
      std::chrono::steady_clock::now() + (requested > 0 ? std::chrono::hours(24) : std::chrono::seconds(40));
  Progress completed;
  int kills = 0;
  int killsAfterSaves = 0;
  while (kills < killTarget && std::chrono::steady_clock::now() < deadline) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveForever(fds[1]);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxDelayMicros)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own";
    ++kills;
    Progress report;
    bool any = false;
    while (::read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report)) {
      completed = report;
      any = true;
    }
    ::close(fds[0]);
    killsAfterSaves += any;
    if (!any && maxDelayMicros < 500000) maxDelayMicros = maxDelayMicros * 5 / 4;

    LogCapture log;
    auto m = NewManager();
    m->Initialize();
    ASSERT_EQ(log.Count(LogType::Error, ""), 0) << "after kill " << kills;
    ASSERT_GE(m->Benchmark().HighRecord, completed.benchmark) << "after kill " << kills;
    ASSERT_LE(m->Benchmark().HighRecord, completed.benchmark + 1) << "after kill " << kills;
    ASSERT_GE(m->GetCurrency(CurrencyType::Bit).ToDouble(), static_cast<double>(completed.bit))
        << "after kill " << kills;
    completed = {m->Benchmark().HighRecord,
                 static_cast<int64_t>(m->GetCurrency(CurrencyType::Bit).ToDouble())};
  }
  EXPECT_GE(kills, 50);
  if (requested > 0) {
    EXPECT_EQ(kills, requested);
  }
  EXPECT_GE(killsAfterSaves, 10) << "too few kills landed after a completed save to mean anything";
  RecordProperty("kills", kills);
}

}  // namespace
