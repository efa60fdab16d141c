// The options step of start-up against displays of several refresh rates: the clamped
// frame-rate lines, the stored frame rate kept or seeded, vsync, and the phone input
// settings falling back to the code defaults once.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Display.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/render/FramePacing.h"
#include "game/GameFlow/GameInitializer.h"
#include "game/HalcyFramework/Services/GameOption.h"
#include "tests/support/TempFolder.h"

using engine::Display;
using engine::FramePacing;
using engine::LogCapture;
using engine::LogType;

namespace {

// Runs the options step in-process and judges it by what it leaves behind: GameOption's values,
// the pacing values and the captured log. Preferences, options, simulated display and pacing are
// reached through static calls and outlive a test, so the fixture gives each test its own
// preferences file and resets the rest afterwards.
struct StartUpOptions : ::testing::Test {
  TempFolder folder;
  void SetUp() override {
    engine::Preferences::SetFilePathForTesting(folder.path() / "preferences.json");
    GameOption::ResetForTesting();
  }
  void TearDown() override {
    Display::SetSimulated(std::nullopt);
    GameOption::ResetForTesting();
    engine::Preferences::SetFilePathForTesting({});
    FramePacing::SetTargetFrameRate(0);
    FramePacing::SetVSyncCount(0);
  }
  static void SimulateDisplay(unsigned numerator, unsigned denominator) {
    engine::DisplayReport report;
    report.current = {1920, 1080, numerator, denominator};
    Display::SetSimulated(report);
  }
};

TEST_F(StartUpOptions, FrameRateFollowsTheDisplayClampedAndTheStoredRateWins) {
  struct Case {
    unsigned num, den;
    int storedFrame;
    const char* hertzText;
    int maxFrame, target;
  };
  // A storedFrame of -1 means nothing is stored. 144 Hz is cut to 120, 59.94 rounds up to 60 and 0
  // is raised to 60. Only the last row separates the two results: the display allows 90, but the
  // stored 75 is what runs.
  const Case cases[] = {
      {144, 1, -1, "144", 120, 120},
      {60000, 1001, -1, "59.94005994005994", 60, 60},
      {0, 1, -1, "0", 60, 60},
      {90, 1, 75, "90", 90, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hertzText);
    engine::Preferences::DeleteAll();  // a first launch, but for the stored rate below
    GameOption::ResetForTesting();
    if (c.storedFrame >= 0) GameOption::set_GameFrame(c.storedFrame);
    SimulateDisplay(c.num, c.den);
    LogCapture log;
    GameInitializer::InitGameOptions();
    // Both log lines report the display's limit, not the rate in use: the last row logs 90fps
    // while the target is 75.
    EXPECT_TRUE(log.Contains(LogType::Info, "모바일 환경 - 디스플레이 주사율: " + std::string(c.hertzText) +
                                                "Hz, 설정된 프레임레이트: " + std::to_string(c.maxFrame) +
                                                "fps"));
    EXPECT_TRUE(log.Contains(LogType::Info, "게임 프레임레이트 설정: " + std::to_string(c.maxFrame) + "fps"));
    EXPECT_EQ(GameOption::MaxGameFrame(), c.maxFrame);
    EXPECT_EQ(GameOption::GameFrame(), c.target);
    EXPECT_EQ(FramePacing::targetFrameRate(), c.target);
  }
}

TEST_F(StartUpOptions, VerticalSyncFollowsTheStoredOption) {
  // True comes first, so the second pass must bring the count back from 1 to 0.
  for (bool vsync : {true, false}) {
    GameOption::set_VSync(vsync);
    GameInitializer::InitGameOptions();
    EXPECT_EQ(FramePacing::vSyncCount(), vsync ? 1 : 0);
  }
}

TEST_F(StartUpOptions, PhoneInputSettingsFallBackToTheDefaultsWithOneWarning) {
  engine::Engine engine;
  LogCapture log;
  GameInitializer* init = GameInitializer::instance();
  ASSERT_NE(init, nullptr);
  const auto first = init->GetMobileInputSetting();
  ASSERT_NE(first, nullptr);
  EXPECT_FLOAT_EQ(first->touchSelectGuardSeconds, 0.15f);
  // The same pointer again, with the count below still 1, shows that the fallback is kept rather
  // than rebuilt with a second warning.
  EXPECT_EQ(init->GetMobileInputSetting(), first);
  EXPECT_EQ(log.Count(LogType::Warning, "[GameInitializer] "), 1);
  EXPECT_TRUE(log.Contains(LogType::Warning, "known to the asset store: no"));
  EXPECT_TRUE(log.Contains(LogType::Warning, "touchSelectGuardSeconds = 0.15"));
}

}  // namespace
