// The options popup in the built game, driven by scripted keys: changes made from the title
// are stored and read back by the next run, the language change re-texts the open popup
// (screenshots are kept for a look), and a hold on the reset row clears progress but keeps
// the achievements and the cleared flag, with one reset per hold.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBin = fs::path(HALCY_BINARY_DIR) / "bin";

struct GameRun {
  int status = -1;
  std::string log;
};

GameRun Shell(const std::string& cmd) {
  GameRun run;
  FILE* pipe = ::popen((cmd + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
    run.log.append(buffer.data(), n);
  const int rc = ::pclose(pipe);
  run.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return run;
}

// Key presses a few frames apart, starting once the title takes input.
class Script {
 public:
  void Press(const std::string& key) {
    lines_.push_back(std::to_string(frame_) + " key down " + key);
    lines_.push_back(std::to_string(frame_ + 1) + " key up " + key);
    frame_ += 4;
  }
  void Line(const std::string& command, int wait = 2) {
    lines_.push_back(std::to_string(frame_) + " " + command);
    frame_ += wait;
  }
  void Wait(int frames) { frame_ += frames; }
  // From the title: down to Options, open it, and wait until it takes input.
  void OpenOptions() {
    Press("downArrow");
    Press("enter");
    Wait(25);
  }
  fs::path Write(const fs::path& dir, const std::string& name) const {
    fs::path file = dir / name;
    std::ofstream out(file);
    for (const auto& l : lines_) out << l << '\n';
    out << frame_ << " quit\n";
    return file;
  }
  int frames() const { return frame_ + 10; }

 private:
  int frame_ = 80;
  std::vector<std::string> lines_;
};

GameRun Game(const fs::path& data, const fs::path& script, int frames, const fs::path& shots,
             const std::string& extra = "") {
  return Shell("'" + (kBin / "game").string() + "' --headless " + extra + " --data-dir '" + data.string() +
               "' --scene Assets/Content/Scenes/TitleScene --script '" + script.string() + "' --frames " +
               std::to_string(frames) + " --screenshot-dir '" + shots.string() + "'");
}

nlohmann::json Preferences(const fs::path& data) {
  std::ifstream in(data / "preferences.json");
  return nlohmann::json::parse(in, nullptr, false);
}

nlohmann::json Dump(const fs::path& data, const std::string& record) {
  const GameRun r =
      Shell("'" + (kBin / "savetool").string() + "' --data-dir '" + data.string() + "' dump " + record);
  return nlohmann::json::parse(r.log, nullptr, false);
}

fs::path ShotDir() {
  // Kept after the run so the screens can be looked at.
  fs::path dir = fs::path(HALCY_BINARY_DIR) / "screenshots" / "options";
  fs::create_directories(dir);
  return dir;
}

TEST(OptionsRun, ChangesFromTheTitleAreStoredAndReadBackAfterARestart) {
  TempFolder data;
  Script s;
  s.OpenOptions();
  s.Line("screenshot options_open");
  s.Press("enter");  // windowed mode: off,
  s.Press("enter");  // and on again
  s.Press("downArrow");
  s.Press("enter");  // vertical sync on
  s.Press("downArrow");
  s.Press("enter");  // post-processing off
  s.Press("downArrow");
  s.Press("downArrow");
  s.Press("leftArrow");
  s.Press("leftArrow");  // music 1.0 -> 0.8
  s.Press("downArrow");
  s.Press("leftArrow");  // effects 1.0 -> 0.9
  s.Press("downArrow");
  s.Press("leftArrow");  // frame rate 60 -> 50
  s.Press("downArrow");
  s.Press("leftArrow");  // photosensitivity 0 -> 1
  s.Press("downArrow");
  s.Press("enter");  // the language list
  s.Press("downArrow");
  s.Line("screenshot options_language_list");
  s.Press("enter");  // Korean
  s.Wait(4);
  s.Line("screenshot options_korean");
  const fs::path shots = ShotDir();
  const GameRun first = Game(data.path(), s.Write(data.path(), "first.txt"), s.frames(), shots);
  ASSERT_EQ(first.status, 0) << first.log;

  const nlohmann::json prefs = Preferences(data.path());
  ASSERT_TRUE(prefs.is_object()) << first.log;
  EXPECT_EQ(prefs.value("WindowedMode", -1), 1);
  EXPECT_EQ(prefs.value("VSync", -1), 1);
  EXPECT_EQ(prefs.value("PostProcessing", -1), 0);
  EXPECT_NEAR(prefs.value("BgmSoundVolume", -1.0), 0.8, 1e-4);
  EXPECT_NEAR(prefs.value("SfxSoundVolume", -1.0), 0.9, 1e-4);
  EXPECT_EQ(prefs.value("GameFrame", -1), 50);
  EXPECT_EQ(prefs.value("PSEOption", -1), 1);
  EXPECT_EQ(prefs.value("Language", -1), 23);
  EXPECT_NE(first.log.find("GetFontForLocale: ko"), std::string::npos);

  // The next run starts with them: volumes and language at start-up, the popup shows them.
  Script again;
  again.OpenOptions();
  again.Line("screenshot options_restarted");
  const GameRun second = Game(data.path(), again.Write(data.path(), "second.txt"), again.frames(), shots);
  ASSERT_EQ(second.status, 0) << second.log;
  EXPECT_NE(second.log.find("BGM 볼륨 설정: 0.80"), std::string::npos) << second.log;
  EXPECT_NE(second.log.find("SFX 볼륨 설정: 0.90"), std::string::npos);
  EXPECT_NE(second.log.find("GetFontForLocale: ko"), std::string::npos);
  EXPECT_EQ(second.log.find("GetFontForLocale: en"), std::string::npos);
  EXPECT_EQ(Preferences(data.path()), prefs);  // reading them back changes nothing
}

TEST(OptionsRun, HoldToResetClearsProgressKeepsAchievementsAndFiresOncePerHold) {
  TempFolder data;
  const std::string tool =
      "'" + (kBin / "savetool").string() + "' --data-dir '" + data.path().string() + "' ";
  ASSERT_EQ(Shell(tool + "init").status, 0);
  ASSERT_EQ(Shell(tool + "set achievement '{\"unlockTimes\":{\"1\":1766000000}}'").status, 0);
  ASSERT_EQ(Shell(tool + "set benchmark '{\"HighRecord\":50,\"lastRecord\":40}'").status, 0);
  ASSERT_EQ(Shell(tool + "set gameclear '{\"isGameClear\":true}'").status, 0);

  Script s;
  s.OpenOptions();
  // From the first row the cursor wraps to the last gameplay row, then up to the reset row.
  for (int i = 0; i < 5; ++i) s.Press("upArrow");
  s.Line("key down enter", 50);
  s.Line("screenshot options_reset_hold", 150);  // held well past several repeat intervals
  s.Line("screenshot options_reset_notice", 2);
  s.Line("key up enter", 10);
  s.Press("enter");  // closes the notice; the popup stays open in the title
  s.Wait(20);
  const GameRun run = Game(data.path(), s.Write(data.path(), "reset.txt"), s.frames(), ShotDir());
  ASSERT_EQ(run.status, 0) << run.log;

  EXPECT_EQ(Dump(data.path(), "benchmark").value("HighRecord", -1), 0) << run.log;
  EXPECT_EQ(Dump(data.path(), "achievement")["unlockTimes"].value("1", std::int64_t{0}), 1766000000);
  EXPECT_TRUE(Dump(data.path(), "gameclear").value("isGameClear", false));
  std::size_t notices = 0;
  for (std::size_t at = run.log.find("PopFocus UI_Option_reset"); at != std::string::npos;
       at = run.log.find("PopFocus UI_Option_reset", at + 1))
    ++notices;
  EXPECT_EQ(notices, 1u) << run.log;
  EXPECT_NE(run.log.find("Destroy Close UI_Option_reset"), std::string::npos);
}

TEST(OptionsRun, ATouchHoldOnTheResetRowIsNotEndedByTheKeyHandler) {
  TempFolder data;
  Script s;
  s.OpenOptions();
  // The reset button's centre, in screen pixels from the bottom left.
  s.Line("touch down 1 479 161", 90);
  s.Line("screenshot options_touch_hold", 2);
  s.Line("touch up 1 479 161", 10);
  const GameRun run = Game(data.path(), s.Write(data.path(), "touch.txt"), s.frames(), ShotDir());
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_NE(run.log.find("PopFocus UI_Option_reset"), std::string::npos) << run.log;
}

TEST(OptionsRun, CancelClosesTheOpenListFirstThenThePopupAndTheTitleTakesInputBack) {
  TempFolder data;
  Script s;
  s.OpenOptions();
  // The first row wraps to the last gameplay row, then up to the language row.
  for (int i = 0; i < 6; ++i) s.Press("upArrow");
  s.Press("enter");
  s.Press("escape");  // closes only the list
  s.Wait(10);
  s.Line("screenshot options_after_first_cancel");
  s.Press("escape");  // closes the popup
  s.Wait(20);
  s.Press("enter");  // the title has its input again: Options opens once more
  s.Wait(20);
  const GameRun run = Game(data.path(), s.Write(data.path(), "cancel.txt"), s.frames(), ShotDir());
  ASSERT_EQ(run.status, 0) << run.log;
  const auto count = [&](const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = run.log.find(text); at != std::string::npos; at = run.log.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("Destroy Close UI_Option(Clone)"), 1u) << run.log;
  EXPECT_EQ(count("Open Options"), 2u);
}

// Holding a key steps one row at once, the next after 0.5 s, then one every 0.1 s; which row
// the cursor reached shows in the option the next key changes.
TEST(OptionsRun, HeldKeysRepeatAfterTheInitialDelayThenAtTheInterval) {
  TempFolder data;
  Script s;
  s.OpenOptions();
  s.Line("key down downArrow", 33);  // at once, then at 0.5 s: row 2
  s.Line("key up downArrow", 4);
  s.Press("enter");                  // post-processing off
  s.Line("key down downArrow", 40);  // at once, 0.5 s, 0.6 s: row 5
  s.Line("key up downArrow", 4);
  s.Press("leftArrow");  // effect volume down one step
  const GameRun run = Game(data.path(), s.Write(data.path(), "repeat.txt"), s.frames(), ShotDir());
  ASSERT_EQ(run.status, 0) << run.log;
  const nlohmann::json prefs = Preferences(data.path());
  EXPECT_EQ(prefs.value("PostProcessing", -1), 0) << prefs.dump();
  EXPECT_FALSE(prefs.contains("CRT_Effect")) << prefs.dump();
  EXPECT_NEAR(prefs.value("SfxSoundVolume", -1.0), 0.9, 1e-4) << prefs.dump();
  EXPECT_NEAR(prefs.value("BgmSoundVolume", -1.0), 1.0, 1e-4) << prefs.dump();
}

// On a phone the windowed row is hidden and the cursor starts on vertical sync; up from
// there wraps to the last row.
TEST(OptionsRun, OnAPhoneTheCursorStartsOnVerticalSyncAndWrapsAboveIt) {
  TempFolder data;
  Script s;
  s.OpenOptions();
  s.Line("screenshot options_phone");
  s.Press("enter");  // vertical sync on
  // Up wraps to the four gameplay rows, then the reset row, the language row, photosensitivity.
  for (int i = 0; i < 7; ++i) s.Press("upArrow");
  s.Press("rightArrow");
  s.Press("leftArrow");
  s.Press("leftArrow");  // level 0 -> 0 -> 1 -> 2
  const GameRun run = Game(data.path(), s.Write(data.path(), "phone.txt"), s.frames(), ShotDir(), "--mobile");
  ASSERT_EQ(run.status, 0) << run.log;
  const nlohmann::json prefs = Preferences(data.path());
  EXPECT_EQ(prefs.value("VSync", -1), 1) << prefs.dump();
  EXPECT_FALSE(prefs.contains("WindowedMode")) << prefs.dump();
  EXPECT_EQ(prefs.value("PSEOption", -1), 2) << prefs.dump();
}

// The gameplay rows of the options record follow the system rows in the cursor: keys and the
// pad flip the toggles and step the game speed; the mouse clicks a toggle, and on a phone a
// tap does.
TEST(OptionsRun, TheGameplayRowsWorkWithKeysPadMouseAndTouch) {
  TempFolder data;
  Script s;
  s.OpenOptions();
  s.Press("upArrow");  // wraps to the DPS counter
  s.Press("enter");    // on
  s.Press("upArrow");  // damage numbers
  s.Press("enter");    // on
  s.Press("upArrow");  // game speed
  s.Press("rightArrow");
  s.Press("rightArrow");  // 1.0 -> 1.2
  s.Line("screenshot options_gameplay", 2);
  // A gamepad: down to damage numbers, and the south button turns them off again.
  s.Line("gamepad down dpad/down", 2);
  s.Line("gamepad up dpad/down", 4);
  s.Line("gamepad down buttonSouth", 2);
  s.Line("gamepad up buttonSouth", 4);
  // The noise toggle's centre, in screen pixels from the bottom left.
  s.Line("mouse move 1083 565", 2);
  s.Line("mouse down left", 2);
  s.Line("mouse up left", 6);
  const GameRun run = Game(data.path(), s.Write(data.path(), "gameplay.txt"), s.frames(), ShotDir());
  ASSERT_EQ(run.status, 0) << run.log;
  const nlohmann::json options = Dump(data.path(), "options");
  EXPECT_TRUE(options.value("isDPSCounter", false)) << options.dump();
  EXPECT_FALSE(options.value("isDamageDebug", true)) << "on by key, off by the pad: " << options.dump();
  EXPECT_NEAR(options.value("gameSpeedRate", 0.0), 1.2, 1e-4) << options.dump();
  EXPECT_FALSE(options.value("isNoiseEffect", true)) << "the click turned the noise effect off: " << options.dump();

  // On a phone (the popup scaled to 2400x1080) a tap on the DPS toggle turns it on.
  TempFolder phone;
  Script t;
  t.OpenOptions();
  t.Line("touch down 1 2028 670", 3);
  t.Line("touch up 1 2028 670", 6);
  t.Line("screenshot options_gameplay_phone", 2);
  const GameRun tapped = Game(phone.path(), t.Write(phone.path(), "tap.txt"), t.frames(), ShotDir(), "--mobile");
  ASSERT_EQ(tapped.status, 0) << tapped.log;
  EXPECT_TRUE(Dump(phone.path(), "options").value("isDPSCounter", false)) << tapped.log;
}

}  // namespace
