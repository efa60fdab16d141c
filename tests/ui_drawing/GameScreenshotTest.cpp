// The built game writes screenshots from a headless run: by script command at the frame
// asked for, and the last frame at the end; a bad name is refused without failing the run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

int RunGame(const std::string& args) {
  const std::string cmd = std::string(HALCY_BINARY_DIR) + "/bin/game " + args + " 2>/dev/null";
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(GameScreenshots, ScriptCommandAndLastFrameAreWritten) {
  const auto dir = std::filesystem::temp_directory_path() / ("halcy_shots_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "run.script") << "3 screenshot early\n4 screenshot ../outside\n";
  const auto shots = dir / "shots";
  EXPECT_EQ(RunGame("--headless --scene Engine/TestScenes/Drawing --frames 6 --script " +
                    (dir / "run.script").string() + " --screenshot-dir " + shots.string()),
            0);
  EXPECT_TRUE(std::filesystem::exists(shots / "early.png"));
  EXPECT_TRUE(std::filesystem::exists(shots / "last.png"));
  EXPECT_FALSE(std::filesystem::exists(dir / "outside.png"));
  // A script's quit still leaves the last frame with the scene in it (not a torn-down one).
  std::filesystem::remove(shots / "last.png");
  std::ofstream(dir / "quit.script") << "4 quit\n";
  EXPECT_EQ(RunGame("--headless --scene Engine/TestScenes/Drawing --script " +
                    (dir / "quit.script").string() + " --screenshot-dir " + shots.string()),
            0);
  ASSERT_TRUE(std::filesystem::exists(shots / "last.png"));
  EXPECT_GT(std::filesystem::file_size(shots / "last.png"),
            std::filesystem::file_size(shots / "early.png") / 2);
  // Without a directory the command is dropped with a warning; the run still succeeds.
  EXPECT_EQ(RunGame("--headless --frames 6 --script " + (dir / "run.script").string()), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
