// The start-up sequence as the game runs it: its log lines in order, the frame-rate rule, and
// a damaged table stopping start-up before any save file is touched.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "game/GameFlow/GameInitializer.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Mostly runs the built game as a child process and judges it from outside, by exit status,
// printed log and the bytes of its save files. RunGame starts it on a given data folder, and
// FilesIn takes snapshots of the saves to compare. Tests that damage tables work in a private tree
// from InstallTree, so the build's own content stays intact. The last test needs no process and
// calls the rounding rule directly.
struct GameRun {
  // Stays -1 when the pipe cannot be opened, and is -1 too when the command does not exit
  // normally.
  int status = -1;
  std::string log;
};

GameRun RunGame(const fs::path& game, const fs::path& dataDir, const std::string& args) {
  // The paths are quoted against spaces, while args is left bare so that the shell splits it into
  // options. Error output joins the same pipe, so the log holds both streams.
  const std::string cmd =
      "HALCY_DATA_DIR='" + dataDir.string() + "' '" + game.string() + "' " + args + " 2>&1";
  GameRun run;
  FILE* pipe = ::popen(cmd.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  // Reads until the child closes its end; closing the pipe sooner would cut the log and could end
  // the game on its next write.
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    run.log.append(buffer.data(), n);
  const int rc = ::pclose(pipe);
  run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return run;
}

// Maps file name to content, so comparing two results catches added, removed and changed files
// alike. A folder not yet created counts as empty.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

const fs::path kGame = fs::path(HALCY_BINARY_DIR) / "bin" / "game";

// A copy of the built game whose tables may be damaged: the game finds its content beside
// its own file, so the binary is linked (or copied), the tables copied and the rest linked.
fs::path InstallTree(const fs::path& tree) {
  const fs::path built(HALCY_BINARY_DIR);
  fs::create_directories(tree / "bin");
  std::error_code ec;
  // The error code keeps a failed link, such as one across file systems, from throwing, so the
  // copy can take over.
  fs::create_hard_link(kGame, tree / "bin" / "game", ec);
  if (ec) fs::copy_file(kGame, tree / "bin" / "game");
  fs::create_directories(tree / "content");
  for (const auto& entry : fs::directory_iterator(built / "content")) {
    const fs::path to = tree / "content" / entry.path().filename();
    // The tables must be real copies: writing through a link would damage the build's own files
    // for other tests.
    if (entry.path().filename() == "DataTable") fs::copy(entry.path(), to, fs::copy_options::recursive);
    else fs::create_symlink(entry.path(), to);
  }
  fs::create_symlink(built / "resources", tree / "resources");
  return tree;
}

TEST(GameStartUp, AHeadlessRunLogsTheStartUpLinesInOrder) {
  TempFolder dir;
  const GameRun run = RunGame(kGame, dir.path(), "--headless --frames 2");
  ASSERT_EQ(run.status, 0) << run.log;
  std::size_t at = 0;
  for (const char* line :
       {"Success Loaded ClientBuildInfo : BuildInfo/ClientBuildInfo_AOS", "Build version 0.1.0 commit ",
        "MessagePack Resolved", "GrpcInit",
        "모바일 환경 - 디스플레이 주사율: 60Hz, 설정된 프레임레이트: 60fps", "게임 프레임레이트 설정: 60fps",
        "BGM 볼륨 설정: 1.00", "SFX 볼륨 설정: 1.00", "Data tables loaded",
        "No save file found. Creating new save data.", "SaveDataManager initialized successfully",
        "(singleton) AspectRatioController", "(singleton) GameInitializer", "(singleton) HalcyInputManager",
        "AspectRatioController is only active in Standalone builds"}) {
    const std::size_t found = run.log.find(line, at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << run.log;
    // The next search starts here, so a line that appears only earlier in the log fails.
    at = found;
  }
  // One file per record, and the data-mining backup: the converter saves again as the run quits.
  EXPECT_EQ(FilesIn(dir.path() / "SaveData_v1").size(), 17u);
}

TEST(GameStartUp, ADamagedTableStopsStartUpNamingTheFileAndTouchesNoSave) {
  TempFolder dir;
  const fs::path tree = InstallTree(dir.path() / "install");
  const fs::path data = dir.path() / "data";

  // The order matters because both passes share the data folder. In the first it does not exist
  // yet, so nothing may be created; in the second a good run fills it, so nothing may change.
  for (bool savesExist : {false, true}) {
    SCOPED_TRACE(savesExist);
    if (savesExist) {
      ASSERT_EQ(RunGame(tree / "bin" / "game", data, "--headless --frames 1").status, 0);
    }
    const auto before = FilesIn(data / "SaveData_v1");
    const fs::path stat = tree / "content" / "DataTable" / "binary" / "stat.bytes";
    const std::string good = [&] {
      std::ifstream in(stat, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // game starts.
    std::ofstream(stat, std::ios::binary | std::ios::trunc) << "\x93\x01";

    const GameRun run = RunGame(tree / "bin" / "game", data, "--headless --frames 5");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.log.find("Start-up stopped: a data table file cannot be read (stat.bytes: "),
              std::string::npos)
        << run.log;
    EXPECT_EQ(run.log.find("SaveDataManager"), std::string::npos) << "the save manager never ran";
    EXPECT_EQ(FilesIn(data / "SaveData_v1"), before) << "no save file is written or changed";
    std::ofstream(stat, std::ios::binary | std::ios::trunc) << good;
  }
}

// Every table is required whole: whatever stands in a table's place, start-up stops with
// exit 1 naming the file (a missing weapon table used to crash the first sector run).
TEST(GameStartUp, AMissingOrDamagedTableOfAnyKindStopsStartUpWithExit1) {
  TempFolder dir;
  const fs::path tree = InstallTree(dir.path() / "install");
  const fs::path weapon = tree / "content" / "DataTable" / "binary" / "weapon.bytes";
  const std::string good = [&] {
    std::ifstream in(weapon, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // Guarantees that the half-length cut is neither empty nor whole: 3 bytes would leave 1.
  ASSERT_GT(good.size(), 2u);
  auto write = [&](const std::string& bytes) { std::ofstream(weapon, std::ios::binary) << bytes; };
  // The pipe and the device are there because a plain read would hang instead of failing: a pipe
  // without a writer blocks on opening, and /dev/zero never ends.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"removed", [] {}},
      {"a folder", [&] { fs::create_directory(weapon); }},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(weapon.c_str(), 0600), 0); }},
      {"a link to a device", [&] { fs::create_symlink("/dev/zero", weapon); }},
      {"truncated", [&] { write(good.substr(0, good.size() / 2)); }},
      {"bytes after the rows", [&] { write(good + std::string("\x01\x02", 2)); }},
  };
  for (const auto& [what, plant] : cases) {
    SCOPED_TRACE(what);
    // Clears the previous case's plant, removing a link itself and not its target. Without this,
    // mkfifo would find the name taken and write could go through the link.
    fs::remove_all(weapon);
    plant();
    const GameRun run = RunGame(tree / "bin" / "game", dir.path() / "data",
                                "--headless --frames 5 --scene Assets/Content/Scenes/ModeSectorScene");
    EXPECT_EQ(run.status, 1) << run.log;
    EXPECT_NE(run.log.find("Start-up stopped: a data table file cannot be read (weapon.bytes: "),
              std::string::npos)
        << run.log;
    EXPECT_EQ(run.log.find("Data tables loaded"), std::string::npos) << run.log;
  }
  // A normal run with the table restored shows that the failures came from the planted cases, not
  // from the copied tree.
  fs::remove_all(weapon);
  write(good);
  EXPECT_EQ(RunGame(tree / "bin" / "game", dir.path() / "data", "--headless --frames 1").status, 0);
}

TEST(GameStartUp, TheRefreshRateIsRoundedHalfToEvenWithin60To120) {
  // Ties go to the even neighbour: 60.5 gives 60 but 61.5 gives 62. 144 is held at 120, yet 1e300
  // gives 60, like NaN and negatives, so an absurdly large rate falls to the lower bound rather
  // than the upper.
  const std::pair<double, int> cases[] = {
      {0.0, 60},  {-1.0, 60}, {std::nan(""), 60}, {59.94, 60},  {60.5, 60}, {61.5, 62}, {75.0, 75},
      {90.5, 90}, {91.5, 92}, {119.6, 120},       {144.0, 120}, {30.0, 60}, {1e300, 60}};
  for (const auto& [hertz, frames] : cases)
    EXPECT_EQ(GameInitializer::FrameRateFromRefreshRate(hertz), frames) << hertz;
}

}  // namespace
