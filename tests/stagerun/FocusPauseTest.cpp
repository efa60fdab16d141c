// On a phone, a stage of every mode pauses itself when the game loses focus or comes back
// from the background (the benchmark excepted); on a desktop nothing opens. Runs of the
// built game, headless, checked through the state dump.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct FocusPause : ::testing::Test {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("halcy_focus_pause_" + std::to_string(::getpid()));
  FocusPause() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
  }
  ~FocusPause() override { std::filesystem::remove_all(dir); }

  // Runs `scene` with the script lines, dumps the state at frame 100 and returns the dump.
  std::string RunStage(const std::string& scene, const std::string& platform,
                       const std::string& lines) const {
    const auto dump = dir / "dump.json";
    std::filesystem::remove(dump);
    std::ofstream(dir / "run.script") << lines << "100 dump " << dump.string() << "\n102 quit\n";
    const std::string cmd = std::string(HALCY_BINARY_DIR) + "/bin/game --headless " + platform +
                            " --data-dir " + (dir / "data").string() + " --scene " + scene + " --script " +
                            (dir / "run.script").string() + " > " + (dir / "log.txt").string() + " 2>&1";
    const int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;
    std::ifstream in(dump);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
      ++n;
    return n;
  }
};

TEST_F(FocusPause, LosingFocusOnAPhonePausesEveryModeButTheBenchmark) {
  struct Mode {
    const char* scene;
    const char* pausePopup;
    int expected;
  } modes[] = {
      {"Assets/Content/Scenes/ModeSectorScene --param SectorId=10", "UI_Sector_Pause", 1},
      {"Assets/Content/Scenes/OverclockScene --param OverclockGroupId=10 --param OverclockDataId=10",
       "UI_OverClock_Pause", 1},
      {"Assets/Content/Scenes/ExtraStageScene --param ExtraStageGroupId=10", "UI_ExtraStage_Pause", 1},
      {"Assets/Content/Scenes/ModeInfinityScene --param InfinityId=10", "UI_Infinity_Pause", 1},
      {"Assets/Content/Scenes/DummyStageScene", "UI_Dummy_Pause", 1},
      {"Assets/Content/Scenes/BenchmarkScene", "UI_BenchMark_Pause", 0},
  };
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.scene);
    const std::string dump = RunStage(m.scene, "--mobile", "60 focus false\n");
    ASSERT_FALSE(dump.empty());
    EXPECT_EQ(Count(dump, std::string("\"") + m.pausePopup), m.expected);
  }
}

TEST_F(FocusPause, TheBackgroundPausesOnceOnReturnAndOnlyOnAPhone) {
  const std::string sector = "Assets/Content/Scenes/ModeSectorScene --param SectorId=10";
  struct Case {
    const char* what;
    const char* platform;
    const char* lines;
    int expected;
  } cases[] = {
      // Going away alone opens nothing; the return does, and a later focus loss while the
      // popup is open adds no second one.
      {"background, return, focus lost", "--mobile",
       "60 pause true\n62 pause false\n64 focus true\n70 focus false\n", 1},
      {"still in the background", "--mobile", "60 pause true\n", 0},
      {"before the controller owns the input", "--mobile", "2 focus false\n", 0},
      {"a desktop losing focus", "", "60 focus false\n62 pause true\n64 pause false\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dump = RunStage(sector, c.platform, c.lines);
    ASSERT_FALSE(dump.empty());
    EXPECT_EQ(Count(dump, "\"UI_Sector_Pause"), c.expected);
  }
}

}  // namespace
