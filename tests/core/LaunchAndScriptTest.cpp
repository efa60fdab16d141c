// The command line, scripted input and commands, the state dump, and the built game
// run headless from outside.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/demos/BasicTestScenes.h"
#include "engine/launch/InputScript.h"
#include "engine/launch/LaunchOptions.h"
#include "engine/launch/StateDump.h"

using engine::InputDevice;
using engine::LaunchOptions;

namespace {

// Checks the launch layer from two sides. The in-process tests hand argument lists and script text
// straight to the parsers, attach a parsed script to an engine stepped frame by frame, and read
// the state dump as JSON. The GameExecutable tests go through RunGame, which starts the built
// binary in a shell and returns its exit status, so they see the outcome through that status and
// the files left behind. Those tests work in a temporary folder named after the process id,
// emptied before use and removed at the end.
TEST(LaunchOptions, ParsesValuesAndRefusesBadOnes) {
  std::string error;
  auto o =
      LaunchOptions::Parse({"--headless", "--frames", "30", "--seconds", "1.5", "--seed", "42", "--data-dir",
                            "/tmp/d", "--scene", "Engine/TestScenes/Basic", "--dump-state", "out.json"},
                           error);
  // Parse returns an optional, so the test must stop here on failure, before the lines below
  // dereference it.
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 30);
  EXPECT_DOUBLE_EQ(*o->seconds, 1.5);
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->dataDir, "/tmp/d");
  EXPECT_EQ(o->dumpState, "out.json");
  EXPECT_FALSE(o->mobile);
  EXPECT_TRUE(LaunchOptions::Parse({"--mobile"}, error)->mobile);
  // A parameter splits at its first equals sign: "Name=a=b" gives the key "Name" and the value
  // "a=b". Repeated --param options add up in the order given.
  auto p = LaunchOptions::Parse({"--param", "SectorId=12", "--param", "Name=a=b"}, error);
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->params,
            (std::vector<std::pair<std::string, std::string>>{{"SectorId", "12"}, {"Name", "a=b"}}));

  // Each case breaks one rule: a negative or partly numeric count, an option without its value, a
  // number that is not finite or is below zero, a seed above the 32-bit maximum of 4294967295, an
  // empty scene name, a parameter without an equals sign or without a key, and an unknown option.
  for (const auto& bad : std::vector<std::vector<std::string>>{{"--frames", "-1"},
                                                               {"--frames", "3x"},
                                                               {"--frames"},
                                                               {"--seconds", "nan"},
                                                               {"--seconds", "-2"},
                                                               {"--seed", "99999999999"},
                                                               {"--scene", ""},
                                                               {"--param", "NoValue"},
                                                               {"--param", "=3"},
                                                               {"--fullscreen"}}) {
    // Cleared for each case, so a message left by the previous one cannot satisfy the check that
    // this refusal explains itself.
    error.clear();
    EXPECT_FALSE(LaunchOptions::Parse(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(InputScript, RefusesMalformedLinesByNumber) {
  std::string error;
  // The script with a zero byte is built with an explicit length, 7 bytes for the first line, 16
  // for the second and 1 for the zero, because a plain C string would end before it. The literal
  // holding \x01 is split in two so that the following "b" is not read as another hex digit.
  for (const auto& [text, fragment] :
       std::vector<std::pair<std::string, std::string>>{{"0 quit", "line 1"},
                                                        {"# fine\n2 key press space", "line 2: key wants"},
                                                        {"1.5 quit", "not a frame number"},
                                                        {"xs quit", "not a time"},
                                                        {"3 fly", "unknown command 'fly'"},
                                                        {"3 timescale -1", "timescale wants"},
                                                        {"3 text hello", "text wants a quoted text"},
                                                        {"3 timescale 1e30", "line 1: timescale wants"},
                                                        {"3 timescale 1e6", "timescale wants"},
                                                        {"1 quit\n2 key down notakey", "line 2: unknown key"},
                                                        {"5 gamepad down nosuchbutton", "line 1: unknown gamepad button"},
                                                        {std::string("1 quit\n2 key down space\0", 24), "line 2: a control byte 0x00"},
                                                        {"1 screenshot a\x01" "b", "line 1: a control byte 0x01"},
                                                        {"1 quit\n\n3 screenshot shot\xff\xfe", "line 3: a byte 0xff that is not UTF-8"},
                                                        {"4", "a time without a command"}}) {
    // Reset so that the search below looks at this case's message and not at an earlier one.
    error.clear();
    EXPECT_FALSE(engine::InputScript::Parse(text, error)) << text;
    EXPECT_NE(error.find(fragment), std::string::npos) << error;
  }
}

TEST(InputScript, AcceptsEveryNamedKeyAndButtonUTF8AndWindowsLineEnds) {
  std::string error;
  // The accepted counterpart of the refusals above: a carriage return before the line feed is
  // dropped, a tab may stand before a trailing comment, and multi-byte UTF-8 passes in a file
  // name. A time scale of 100 is accepted where 1e6 is not, so the upper limit lies between them.
  EXPECT_TRUE(engine::InputScript::Parse("1 key down leftArrow\r\n2 key up f12\n3 gamepad down dpad/up\n"
                                         "4 gamepad up leftTrigger\n5 timescale 100\n6 screenshot \xc3\xa9t\xc3\xa9\t# fine\n",
                                         error))
      << error;
}

TEST(InputScript, AFolderOrADeviceIsNoScript) {
  std::string error;
  // Both paths exist, so a check for existence would let them through. Reading /dev/zero to its
  // end would never finish, so Load has to look at the kind of file before it reads.
  for (const char* path : {"/tmp", "/dev/zero"}) {
    error.clear();
    EXPECT_FALSE(engine::InputScript::Load(path, error)) << path;
    EXPECT_NE(error.find("is not a file"), std::string::npos) << error;
  }
}

// Steps the engine one frame at a time and compares its input state with the script's schedule.
// Whole-number times are frame numbers counted from 1, and a time ending in "s" is in seconds, so
// both kinds can be mixed in one script.
TEST(InputScript, InjectsInputAndRunsCommandsWhenDue) {
  engine::RegisterEngineTestScenes();
  std::string error;
  auto script = engine::InputScript::Parse(
      "2 key down space\n"
      "2 gamepad down buttonSouth\n"
      "3 key up space   # released a frame later\n"
      "3 mouse move 640 360\n"
      "4 touch down 7 10 20\n"
      "4 text \"日本  語\"\n"
      "0.1s timescale 2\n"
      "8 load Engine/TestScenes/Empty\n"
      "9 quit\n",
      error);
  ASSERT_TRUE(script) << error;
  engine::Engine engine;
  engine.Boot(engine::kBasicTestScene);
  // Attached after Boot and before the first frame, so that the script's frame numbers match the
  // Frame calls below.
  script->Attach(engine);
  auto& in = engine.input();
  // Frame 1: the earliest command is due at frame 2, so nothing may be pressed yet.
  engine.Frame();
  EXPECT_FALSE(in.IsPressed(InputDevice::Keyboard, "space"));
  engine.Frame();
  // Input due at a frame is already visible when that same Frame call returns, and two commands
  // with the same time both take effect in it.
  EXPECT_TRUE(in.WasPressedThisFrame(InputDevice::Keyboard, "space"));
  EXPECT_TRUE(in.WasPressedThisFrame(InputDevice::Gamepad, "buttonSouth"));
  engine.Frame();
  EXPECT_TRUE(in.WasReleasedThisFrame(InputDevice::Keyboard, "space"));
  // The gamepad button was never released, so it still reads as held at frame 3, while the
  // pressed-this-frame flag lasted for frame 2 alone.
  EXPECT_TRUE(in.IsPressed(InputDevice::Gamepad, "buttonSouth"));
  EXPECT_FALSE(in.WasPressedThisFrame(InputDevice::Gamepad, "buttonSouth"));
  EXPECT_FLOAT_EQ(in.mousePosition().x, 640);
  engine.Frame();
  // The list must have an entry before it is indexed below.
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].id, 7);
  EXPECT_EQ(in.typedText(), "日本 語");
  // A scripted touch also shows up as a button named "primary" on the touch device, not just in
  // the list of touches.
  EXPECT_TRUE(in.WasPressedThisFrame(InputDevice::Touch, "primary"));
  engine.RunFrames(3);  // frames 5-7: 0.1 s of real time has passed at frame 7
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2);
  // Frame 8: doubling the time scale does not shift commands that are timed by frame number, and
  // the scene is already active when the call returns.
  engine.Frame();
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "Empty");
  engine.Frame();
  EXPECT_TRUE(engine.HasQuit());
  // With the quit at frame 9 the last command has run, so the script has nothing left to do.
  EXPECT_TRUE(script->Finished());
}

// Fixes the shape of the dump: scenes hold root objects, objects hold their children and
// components in order, and inactive objects are listed too.
TEST(StateDump, DescribesTheTreeWithActiveFlagsAndComponentTypes) {
  engine::RegisterEngineTestScenes();
  engine::Engine engine;
  engine.Boot(engine::kBasicTestScene);
  engine.RunFrames(3);
  nlohmann::json d = engine::DumpState(engine);
  EXPECT_EQ(d["frame"], 3);
  EXPECT_EQ(d["activeScene"], "Basic");
  const auto& root = d["scenes"][0]["objects"][0];
  EXPECT_EQ(root["name"], "Root");
  EXPECT_EQ(root["tag"], "EditorOnly");
  const auto& hidden = root["children"][1];
  EXPECT_EQ(hidden["name"], "Hidden");
  EXPECT_EQ(hidden["activeSelf"], false);
  // Index 1, because another component comes first in the object's list. The type is written with
  // its namespace.
  EXPECT_EQ(hidden["components"][1]["type"], "engine::FrameCounter");
}

// Runs the built game; returns its exit status.
int RunGame(const std::string& args) {
  // The game starts its save manager: its data folder must be a temporary one.
  const auto data =
      std::filesystem::temp_directory_path() / ("halcy_core_game_data_" + std::to_string(::getpid()));
  // The variable is set for this one command, so the test process keeps its own environment. The
  // shell splits args into words, so callers pass a whole command line in one string. Standard
  // error is discarded.
  const std::string cmd = "HALCY_DATA_DIR=" + data.string() + " " + std::string(HALCY_BINARY_DIR) +
                          "/bin/game " + args + " 2>/dev/null";
  // This is a wait status and not the exit code itself, so it has to be decoded before it can be
  // compared with 0, 1 or 2.
  int rc = std::system(cmd.c_str());
  // An abnormal end gives -1, which matches none of the statuses the tests expect.
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Covers the ways a run can end and the status of each: 0 after a frame limit, a time limit or a
// script's quit, 1 for a scene that cannot be loaded, and 2 for a command line that does not
// parse.
TEST(GameExecutable, HeadlessRunsEndAndDumpTheirState) {
  // Per process: several build trees may run their suites at once.
  const auto dir = std::filesystem::temp_directory_path() / ("halcy_core_game_" + std::to_string(::getpid()));
  // A process id can come round again, so a folder left by an earlier run is removed first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  EXPECT_EQ(RunGame("--headless --frames 30"), 0);

  const auto dump = dir / "out.json";
  EXPECT_EQ(RunGame("--headless --scene Engine/TestScenes/Basic --frames 5 --dump-state " + dump.string()),
            0);
  nlohmann::json d = nlohmann::json::parse(std::ifstream(dump));
  EXPECT_EQ(d["frame"], 5);
  EXPECT_EQ(d["scenes"][0]["objects"][0]["children"][0]["name"], "Counter");

  // A script's quit ends the run, and the dump still sees the loaded scene.
  std::ofstream(dir / "run.script") << "3 load Engine/TestScenes/Empty\n4 quit\n";
  // No --frames is given, so the quit at frame 4 is what ends this run. The script was written
  // through a temporary stream that closed at the end of its statement, so the text is on disk
  // before the game starts.
  EXPECT_EQ(
      RunGame("--headless --script " + (dir / "run.script").string() + " --dump-state " + dump.string()), 0);
  // The second run wrote to the same path, so the values below also show that the first dump was
  // replaced.
  d = nlohmann::json::parse(std::ifstream(dump));
  EXPECT_EQ(d["frame"], 4);
  EXPECT_EQ(d["activeScene"], "Empty");

  EXPECT_EQ(RunGame("--headless --frames 2 --seconds 0.5"), 0);
  EXPECT_EQ(RunGame("--headless --scene Nowhere/Scene --frames 1"), 1);
  EXPECT_EQ(RunGame("--headless --frames many"), 2);
  std::filesystem::remove_all(dir);
}

// The dump replaces only a regular file (or makes a new one), through a fresh temporary
// file: a pipe, a device or a link in its place is refused with exit 1 and left as it was.
TEST(GameExecutable, TheDumpNeverReplacesWhatIsNotARegularFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("halcy_core_dump_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto pipe = dir / "pipe.json";
  // Opening a pipe for writing normally blocks until a reader comes, and there is none here, so
  // the game has to refuse the path before opening it.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto link = dir / "link.json";
  std::filesystem::create_symlink("/dev/null", link);
  const auto planted = dir / "out.json.tmp";
  // The target "victim" does not exist. Writing through this link would create it, which makes a
  // followed link easy to detect below.
  std::filesystem::create_symlink(dir / "victim", planted);  // the old fixed temporary name
  const std::string run = "--headless --scene Engine/TestScenes/Basic --frames 2 --dump-state ";
  EXPECT_EQ(RunGame(run + pipe.string()), 1);
  // The status alone would not show whether the pipe had been replaced on the way, so its type is
  // checked as well.
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_EQ(RunGame(run + link.string()), 1);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // The first run creates the dump and the second replaces it, so both accepted cases are covered.
  EXPECT_EQ(RunGame(run + (dir / "out.json").string()), 0);
  EXPECT_EQ(RunGame(run + (dir / "out.json").string()), 0) << "over its own regular file";
  EXPECT_FALSE(std::filesystem::exists(dir / "victim")) << "the link at the old temporary name was followed";
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
  // The four entries are pipe.json, link.json, out.json.tmp, which is the planted link, and
  // out.json.
  EXPECT_EQ(entries, 4u) << "no temporary file is left";
  std::filesystem::remove_all(dir);
}

TEST(GameExecutable, ABadScriptStopsTheRunWithExit2) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("halcy_core_script_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // A script that cannot be read ends with the same status as one that cannot be parsed.
  EXPECT_EQ(RunGame("--headless --frames 2 --script " + dir.string()), 2) << "a folder";
  std::ofstream(dir / "fast.script") << "1 timescale 1e30\n5 quit\n";
  EXPECT_EQ(RunGame("--headless --frames 10 --script " + (dir / "fast.script").string()), 2);
  std::ofstream(dir / "ok.script") << "1 timescale 100\n20 quit\n";
  // The highest time scale used in these tests is accepted, and without a frame limit the run ends
  // through the script's quit at frame 20.
  EXPECT_EQ(RunGame("--headless --scene Engine/TestScenes/Basic --script " + (dir / "ok.script").string()), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
