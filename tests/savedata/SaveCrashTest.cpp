// A process that saves in a loop is killed at random moments; after every kill each record
// must still load, with no value older than the last save that had completed, and every
// result written as one commit (Bits, a sector clear and the benchmark record together)
// must be there whole or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "game/HalcyFramework/Utils/BigDouble.h"
#include "game/SaveData/Records/Save_Benchmark.h"
#include "game/SaveData/SaveGroup.h"
#include "tests/savedata/SaveTestSupport.h"

using engine::LogCapture;
using engine::LogType;

namespace {

struct Progress {
  int64_t benchmark = 0;
  int64_t bit = 0;
};

// The child: load as the game does, then save forever, reporting each completed round: a
// commit of three records (one result), then a record saved on its own.
[[noreturn]] void SaveForever(int reportFd) {
  engine::Log::SetConsoleEnabled(false);
  engine::LogCapture log;
  SaveDataManager m(TestKey());
  m.Initialize();
  int64_t counter = m.Benchmark().HighRecord;
  for (;;) {
    log.Clear();
    ++counter;
    {
      SaveDataManager::Commit commit(m);
      m.AddCurrency(CurrencyType::Bit, 1);
      m.SetSectorData(static_cast<int32_t>(counter), 1);
      m.SetBenchmarkData(counter, counter);
    }
    m.SetGameSpeedRate(counter % 2 ? 1.5f : 2.0f);
    // A save that failed is no completed save: stop, and say why.
    for (const auto& message : log.Messages()) {
      if (message.type != LogType::Error) continue;
      std::fprintf(stderr, "the saving child: %s\n", message.text.c_str());
      ::_exit(4);
    }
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
  int partialCommits = 0;
  int finishedCommits = 0;  // kills that landed after a commit was decided, before it was in place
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
    // The window follows the child's start-up time both ways, so kills keep landing around
    // the saves on a busy machine without the soak slowing to the widest window.
    if (!any && maxDelayMicros < 500000) maxDelayMicros = maxDelayMicros * 5 / 4;
    if (any && maxDelayMicros > 30000) maxDelayMicros = maxDelayMicros * 15 / 16;

    LogCapture log;
    auto m = NewManager();
    m->Initialize();
    finishedCommits += log.Count(LogType::Info, "A save cut short by the last run was completed");
    ASSERT_EQ(log.Count(LogType::Error, ""), 0) << "after kill " << kills;
    ASSERT_GE(m->Benchmark().HighRecord, completed.benchmark) << "after kill " << kills;
    ASSERT_LE(m->Benchmark().HighRecord, completed.benchmark + 1) << "after kill " << kills;
    ASSERT_GE(m->GetCurrency(CurrencyType::Bit).ToDouble(), static_cast<double>(completed.bit))
        << "after kill " << kills;
    // Each commit adds one Bit and clears one sector; a part of one breaks the equality.
    const auto bits = static_cast<int64_t>(m->GetCurrency(CurrencyType::Bit).ToDouble());
    const auto sectors = static_cast<int64_t>(m->Sector().size());
    partialCommits += bits != m->Benchmark().HighRecord || sectors != m->Benchmark().HighRecord;
    ASSERT_EQ(partialCommits, 0) << "after kill " << kills << ": bits " << bits << ", sectors " << sectors
                                 << ", benchmark " << m->Benchmark().HighRecord;
    for (const auto& entry : std::filesystem::directory_iterator(Folder()))
      ASSERT_FALSE(entry.path().filename().string().find(".tmp") != std::string::npos)
          << "a temporary file outlived the start-up: " << entry.path();
    completed = {m->Benchmark().HighRecord, bits};
    if (requested > 0 && kills % 1000 == 0)
      std::fprintf(stderr, "%d kills, %d partial commits, %d finished at start-up\n", kills, partialCommits,
                   finishedCommits);
  }
  EXPECT_GE(kills, 50);
  if (requested > 0) {
    EXPECT_EQ(kills, requested);
  }
  EXPECT_GE(killsAfterSaves, 10) << "too few kills landed after a completed save to mean anything";
  RecordProperty("kills", kills);
  RecordProperty("partialCommits", partialCommits);
  RecordProperty("finishedCommits", finishedCommits);
  std::printf("kills %d, after a completed save %d, partial commits %d, commits finished at start-up %d\n",
              kills, killsAfterSaves, partialCommits, finishedCommits);
}

}  // namespace
