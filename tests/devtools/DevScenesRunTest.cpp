// Each developer-tool scene runs 30 s of game time headless, driven by a script through its
// commands and keys, without an error line.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

// Writes an input script for each developer-tool scene and plays it in a separate headless process
// of the game. The test gives each run a fresh folder holding the script and an app-id file, then
// judges it by the exit status the shell prints and by the log captured from stderr. Key supplies
// the script lines for one key press, with the release two frames after the press: Key(60, "t")
// gives "60 key down t" and "62 key up t".
std::string Key(int frame, const char* key) {
  return std::to_string(frame) + " key down " + key + "\n" + std::to_string(frame + 2) + " key up " + key + "\n";
}

TEST(DevScenes, EachRunsThirtySecondsWithoutAnErrorLine) {
  std::string mockup;
  // The rounds start at frames 60, 560 and 1060. The last release falls at 1060 + 380 + 2 = 1442,
  // inside the 1800 frames of the run.
  for (int i = 0; i < 3; ++i) {
    const int f = 60 + 500 * i;
    mockup += Key(f, "t") + Key(f + 20, "o") + Key(f + 60, "3") + Key(f + 200, "y") + Key(f + 220, "4") +
              Key(f + 300, "1") + Key(f + 320, "2") + Key(f + 340, "l") + Key(f + 360, "h") + Key(f + 380, "o");
  }
  const struct {
    const char* scene;
    std::string script;
  } runs[] = {
      {"Dev/TestScenes/UIArranger",
       "30 call UIRow UIObjectArranger ArrangeChildren\n40 call UIColumn UIObjectArranger ArrangeChildren\n"
       "900 call UIRow UIObjectArranger ArrangeChildren\n"},
      {"Dev/TestScenes/DevTools", Key(300, "f1") + Key(600, "f1") + "1200 timescale 1\n"},
      {"Dev/TestScenes/StoreDiagnostics",
       "400 call StoreDiagnostics QuickSteamTest ShowTroubleshootingTips\n"
       "500 call StoreDiagnostics SteamCloudUsageExample ComparisonTable\n"
       "600 call StoreDiagnostics SteamCloudUsageExample UsageExamples\n"},
      {"Dev/TestScenes/AchievementMockup", mockup},
      {"Dev/TestScenes/Arrangers", Key(100, "1") + Key(200, "numpad1")},
  };
  for (const auto& run : runs) {
    TempFolder dir;
    // The store diagnostics look for the app-id file beside the working directory first.
    std::ofstream(dir.path() / "steam_appid.txt") << "480\n";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(dir.path() / "run.script") << run.script;
    // The cd makes the relative names run.script, data and game.log resolve inside the fresh
    // folder. The game's stdout is discarded, so the pipe carries only the exit status from echo.
    const std::string command = "cd '" + dir.path().string() + "' && " + HALCY_BINARY_DIR +
                                "/bin/game --headless --data-dir data --scene " + run.scene +
                                " --frames 1800 --script run.script > /dev/null 2> game.log; echo $?";
    std::string status;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[64];
      while (std::fgets(buffer, sizeof buffer, pipe)) status += buffer;
      ::pclose(pipe);
    }
    // The newline comes from echo. If popen fails, status stays empty and this check fails too.
    EXPECT_EQ(status, "0\n") << run.scene;
    std::ifstream log(dir.path() / "game.log");
    std::string line, errors;
    // rfind with position 0 matches only at the start of a line, so "[error]" quoted inside
    // another message does not count.
    while (std::getline(log, line))
      if (line.rfind("[error]", 0) == 0) errors += line + "\n";
    EXPECT_EQ(errors, "") << run.scene;
  }
}

}  // namespace
