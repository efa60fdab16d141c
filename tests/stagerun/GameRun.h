#pragma once
// A test that runs the built game and its tools (savetool, ...) on a data folder of its own,
// made fresh for each test and removed after, and reads the files the runs write.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class GameRun : public ::testing::Test {
 protected:
  // `tag` names the folder; with `keepErrors` a tool's error output goes to `out` as well.
  explicit GameRun(const std::string& tag, bool keepErrors = false)
      : dir(std::filesystem::temp_directory_path() / ("halcy_" + tag + "_" + std::to_string(::getpid()))),
        keepErrors_(keepErrors) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
  }
  ~GameRun() override { std::filesystem::remove_all(dir); }

  // Runs bin/TOOL with the test's data folder; its exit status, or -1 when it did not exit.
  // The game's log goes to `out` with `keepErrors`, else to game.log (see ErrorLines).
  int Run(const std::string& tool, const std::string& args, const std::string& out = "/dev/null") const {
    const std::string errors = keepErrors_      ? " 2>&1"
                               : tool == "game" ? " 2>" + (dir / "game.log").string()
                                                : " 2>/dev/null";
    const std::string cmd = std::string(HALCY_BINARY_DIR) + "/bin/" + tool + " --data-dir " +
                            (dir / "data").string() + " " + args + " > " + out + errors;
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  // The error lines of a log (the last game run's own log when none is given); a normal run
  // of any mode logs none.
  std::string ErrorLines(const std::filesystem::path& log = {}) const {
    std::istringstream in(Read(log.empty() ? dir / "game.log" : log));
    std::string line, errors;
    while (std::getline(in, line))
      if (line.rfind("[error]", 0) == 0) errors += line + "\n";
    return errors;
  }
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir;

 private:
  bool keepErrors_;
};
