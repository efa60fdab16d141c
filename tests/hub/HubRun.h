#pragma once
// Runs the built game on a data folder of its own with an input script, prepares and reads
// its saves with the save tool, and reads the state dumps the script asks for.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"

class HubRun : public ::testing::Test {
 protected:
  static constexpr const char* kHubScene = "Assets/Content/Scenes/TestBed/Test_NodeScene";

  static std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
    return out;
  }
  // Runs the game for `frames` from `scene` (the build's first scene when empty), with extra
  // command-line `options`; the exit status as the shell prints it ("0\n").
  std::string Play(const std::string& script, int frames, const std::string& scene = kHubScene,
                   const std::string& options = "") {
    const auto file = dir.path() / "script.txt";
    std::ofstream(file) << script;
    return Shell(std::string(HALCY_BINARY_DIR) + "/bin/game --headless " + options + " --data-dir '" + dir.path().string() +
                 "'" + (scene.empty() ? "" : " --scene " + scene) + " --frames " + std::to_string(frames) +
                 " --script '" + file.string() + "' > /dev/null 2>'" + (dir.path() / "game.log").string() +
                 "'; echo $?");
  }
  // The last run's error lines; a normal run logs none.
  std::string ErrorLines() {
    std::istringstream in(State("game.log"));
    std::string line, errors;
    while (std::getline(in, line))
      if (line.rfind("[error]", 0) == 0) errors += line + "\n";
    return errors;
  }
  void Save(const std::string& record, const std::string& json) {
    Shell(std::string(HALCY_BINARY_DIR) + "/bin/savetool --data-dir '" + dir.path().string() + "' set " +
          record + " '" + json + "' > /dev/null 2>&1");
  }
  nlohmann::json Dump(const std::string& record) {
    return nlohmann::json::parse(Shell(std::string(HALCY_BINARY_DIR) + "/bin/savetool --data-dir '" +
                                       dir.path().string() + "' dump " + record),
                                 nullptr, false);
  }
  std::string State(const std::string& name) {
    std::ifstream in(dir.path() / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string ActiveScene(const std::string& name) {
    const auto state = nlohmann::json::parse(State(name), nullptr, false);
    return state.is_object() ? state.value("activeScene", "") : "";
  }
  std::string DumpAt(int frame, const std::string& name) {
    return std::to_string(frame) + " dump " + (dir.path() / name).string() + "\n";
  }
  static std::string Click(int frame, const std::string& at) {
    return std::to_string(frame) + " mouse move " + at + "\n" + std::to_string(frame + 2) +
           " mouse down left\n" + std::to_string(frame + 4) + " mouse up left\n";
  }
  static std::string Key(int frame, const char* key) {
    return std::to_string(frame) + " key down " + key + "\n" + std::to_string(frame + 2) + " key up " + key +
           "\n";
  }
  TempFolder dir;
};
