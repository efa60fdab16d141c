// The sector's pause popup driven without a pointer, in the built game: the keyboard's
// cancel opens and resumes it, one gamepad press takes Deploy (resume, selected first), and Back, which
// banks the run behind the loading overlay and lands in the node scene.
#include "tests/stagerun/GameRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct PausePopupRun : GameRun {
  PausePopupRun() : GameRun("pause_run") {}

  std::string Dump(const char* name) const { return Read(dir / (std::string(name) + ".json")); }
  std::string DumpLine(int frame, const char* name) const {
    return std::to_string(frame) + " dump " + (dir / (std::string(name) + ".json")).string() + "\n";
  }
  static double SavedBits(const std::string& currency) {
    const auto bit = currency.find("\"10\"");
    const std::string key = "\"currencyValue\": ";
    const auto at = bit == std::string::npos ? bit : currency.find(key, bit);
    return at == std::string::npos ? -1.0 : std::stod(currency.substr(at + key.size()));
  }
};

TEST_F(PausePopupRun, KeysAndGamepadResumeThenBackBanksAndLeaves) {
  auto press = [](int frame, const char* device, const char* control) {
    return std::to_string(frame) + " " + device + " down " + control + "\n" + std::to_string(frame + 2) +
           " " + device + " up " + control + "\n";
  };
  std::ofstream(dir / "run.script") << "1 gamepad connect\n"
                                    // Half a minute in, the run has collected bits. Keyboard: escape pauses,
                                    // escape again (the popup's cancel) resumes.
                                    << press(1800, "key", "escape") << DumpLine(1830, "paused")
                                    << press(1840, "key", "escape")
                                    << DumpLine(1860, "resumed")
                                    // Gamepad: start pauses; Deploy is selected at once, so one
                                    // press of south resumes.
                                    << press(1900, "gamepad", "start") << press(1940, "gamepad", "buttonSouth")
                                    << DumpLine(1970, "resumed2")
                                    // Gamepad: start pauses; down twice selects Back, which banks and leaves.
                                    << press(2000, "gamepad", "start") << press(2030, "gamepad", "dpad/down")
                                    << press(2035, "gamepad", "dpad/down")
                                    << press(2040, "gamepad", "buttonSouth") << DumpLine(2050, "leaving")
                                    << "2160 quit\n";
  ASSERT_EQ(
      Run("game",
          "--headless --scene Assets/Content/Scenes/ModeSectorScene --param SectorId=10 --seed 3 --script " +
              (dir / "run.script").string() + " --dump-state " + (dir / "final.json").string()),
      0);
  const std::string pausePopup = "\"UI_Sector_Pause";
  EXPECT_NE(Dump("paused").find(pausePopup), std::string::npos) << "escape opens the pause popup";
  for (const char* resumed : {"resumed", "resumed2"}) {
    EXPECT_EQ(Dump(resumed).find(pausePopup), std::string::npos) << resumed << ": the popup is gone";
    EXPECT_NE(Dump(resumed).find("\"activeScene\": \"ModeSectorScene\""), std::string::npos) << resumed;
  }
  const std::string leaving = Dump("leaving");
  EXPECT_NE(leaving.find("\"activeScene\": \"ModeSectorScene\""), std::string::npos)
      << "the stage waits behind the overlay";
  EXPECT_NE(leaving.find("\"LoadingTransition"), std::string::npos) << "the loading overlay covers Back";
  const std::string final = Read(dir / "final.json");
  EXPECT_NE(final.find("\"activeScene\": \"Test_NodeScene\""), std::string::npos) << "Back reached the hub";
  EXPECT_EQ(final.find("ModeSectorScene"), std::string::npos);
  ASSERT_EQ(Run("savetool", "dump currency", (dir / "currency.json").string()), 0);
  EXPECT_GT(SavedBits(Read(dir / "currency.json")), 0.0) << "Back banked the bits the run collected";
}

TEST_F(PausePopupRun, FailDeployRedeploysTheSectorBehindTheOverlay) {
  // Sector 100's corruption kills the player; the gamepad picks Deploy on the fail popup.
  std::ofstream(dir / "run.script") << "1 gamepad connect\n"
                                    << "5 gamepad down buttonNorth\n7 gamepad up buttonNorth\n"
                                    << DumpLine(239, "failed") << "240 gamepad down dpad/up\n"
                                    << "242 gamepad up dpad/up\n250 gamepad down buttonSouth\n"
                                    << "252 gamepad up buttonSouth\n"
                                    << DumpLine(262, "leaving") << "400 quit\n";
  ASSERT_EQ(
      Run("game", "--headless --scene Assets/Content/Scenes/ModeSectorScene --param SectorId=100 --script " +
                      (dir / "run.script").string() + " --dump-state " + (dir / "final.json").string()),
      0);
  ASSERT_NE(Dump("failed").find("\"UI_Sector_Deploy"), std::string::npos) << "the fail popup is open";
  EXPECT_NE(Dump("leaving").find("\"LoadingTransition"), std::string::npos);
  const std::string final = Read(dir / "final.json");
  EXPECT_NE(final.find("\"activeScene\": \"ModeSectorScene\""), std::string::npos);
  EXPECT_EQ(final.find("\"UI_Sector_Deploy"), std::string::npos) << "a fresh run, without the old popup";
}

}  // namespace
