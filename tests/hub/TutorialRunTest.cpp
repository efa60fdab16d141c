// Tutorials in the built game, from a fresh save: the first tutorial opens when its cell
// appears, holds every input until it is on screen, is recorded when the player proceeds and
// does not open again on the next launch; a save reset in the options brings it back (and
// clears what the data-mining converter held).
#include <gtest/gtest.h>

#include <string>

#include "tests/hub/HubRun.h"

namespace {

// Screen points (origin bottom-left) of the frame's buttons.
constexpr const char* kProceed = "640 130";
constexpr const char* kRightArrow = "1048 364";
// Names in the state dumps.
constexpr const char* kFrame = "\"UI_Tutorial_Frame(Clone)\"";
constexpr const char* kFirstPage = "\"Tutorial_weapon_unlock_01(Clone)\"";
constexpr const char* kModulePage = "\"Tutorial_module_04(Clone)\"";
constexpr const char* kMenu = "\"UI_Menu(Clone)\"";

class TutorialRunTest : public HubRun {
 protected:
  TutorialRunTest() : HubRun(false) {}
  bool Has(const std::string& dump, const char* name) { return State(dump).find(name) != std::string::npos; }
  static std::string Shots() {
    const std::string shots = std::string(HALCY_BINARY_DIR) + "/test-shots/tutorial";
    Shell("mkdir -p '" + shots + "'");
    return "--screenshot-dir '" + shots + "'";
  }
};

TEST_F(TutorialRunTest, TheFirstTutorialHoldsInputUntilShownIsRecordedAndDoesNotReturn) {
  // Escape while the tutorial is pending would open the menu; enter on its page proceeds.
  std::string script = Key(30, "escape") + DumpAt(40, "pending.json") + "90 screenshot tutorial_first_page\n" +
                       DumpAt(92, "shown.json") + Key(100, "enter") + DumpAt(120, "after.json");
  // A fresh save has two more due: the module tutorial (four pages) and, queued by the
  // scene's own check, the sector one (two). Page with the mouse and proceed.
  for (int i = 0; i < 3; ++i) script += Click(200 + 10 * i, kRightArrow);
  script += "236 screenshot tutorial_module_last_page\n" + Click(240, kProceed) + DumpAt(270, "module_done.json");
  script += Click(310, kRightArrow) + Click(330, kProceed) + DumpAt(360, "done.json");
  ASSERT_EQ(Play(script, 370, kHubScene, Shots()), "0\n");
  EXPECT_EQ(ErrorLines(), "");

  EXPECT_FALSE(Has("pending.json", kMenu)) << "escape reached the hub while the tutorial was pending";
  EXPECT_FALSE(Has("pending.json", kFrame));
  EXPECT_TRUE(Has("shown.json", kFirstPage));
  EXPECT_FALSE(Has("after.json", kFirstPage));
  EXPECT_FALSE(Has("module_done.json", kModulePage));
  EXPECT_FALSE(Has("done.json", kFrame));
  const auto record = Dump("tutorial");
  for (const char* group : {"10", "30", "50"}) EXPECT_TRUE(record.contains(group)) << group;

  // The next launch: no tutorial, and the keys reach the hub at once.
  ASSERT_EQ(Play(Key(30, "escape") + DumpAt(60, "menu.json") + DumpAt(150, "later.json"), 160), "0\n");
  EXPECT_TRUE(Has("menu.json", kMenu));
  EXPECT_FALSE(Has("later.json", kFrame));
}

TEST_F(TutorialRunTest, ATapOnAPhoneAndTheGamepadFinishTutorialsToo) {
  // The phone's 2400x1080 screen shows the 1280x720 window at 1.5x around the centre.
  ASSERT_EQ(Play("100 touch down 0 1200 195\n104 touch up 0 1200 195\n", 130, kHubScene, "--mobile"), "0\n");
  EXPECT_EQ(ErrorLines(), "");
  EXPECT_TRUE(Dump("tutorial").contains("10"));
  // The module tutorial comes next: three pages on with the d-pad, then South on the last.
  std::string pad = "1 gamepad connect\n10 gamepad axis leftStickX 0.5\n12 gamepad axis leftStickX 0\n";
  for (int i = 0; i < 3; ++i) {
    const int at = 80 + 10 * i;
    pad += std::to_string(at) + " gamepad down dpad/right\n" + std::to_string(at + 2) + " gamepad up dpad/right\n";
  }
  pad += "120 gamepad down buttonSouth\n122 gamepad up buttonSouth\n";
  ASSERT_EQ(Play(pad + DumpAt(140, "pad.json"), 150), "0\n");
  EXPECT_TRUE(Dump("tutorial").contains("50"));
  EXPECT_FALSE(Has("pad.json", kModulePage));
}

TEST_F(TutorialRunTest, ASaveResetInTheOptionsShowsTheFirstTutorialAgain) {
  Save("tutorial", kTutorialsDone);
  ASSERT_TRUE(Dump("tutorial").contains("10"));
  // The converter keeps its amounts in memory and saves them at quit: the reset clears those too.
  Save("datamining", R"({"inputCapacityNow": 500.0, "cacheToClaim": 3.0, "lastSaveTime": "2099-01-01T00:00:00.0000000Z"})");
  ASSERT_EQ(Dump("datamining").value("inputCapacityNow", 0.0), 500.0);
  // In the title: down to the options, up past the gameplay rows to the reset row, hold,
  // close the notice and the options, then start.
  std::string script = Key(80, "downArrow") + Key(84, "enter");
  for (int i = 0; i < 5; ++i) script += Key(110 + 4 * i, "upArrow");
  script += "140 key down enter\n340 key up enter\n" + Key(360, "enter") + Key(390, "escape") +
            Key(420, "upArrow") + Key(430, "enter") + DumpAt(620, "hub.json") + "620 screenshot tutorial_after_reset\n";
  ASSERT_EQ(Play(script, 630, "Assets/Content/Scenes/TitleScene", Shots()), "0\n");
  EXPECT_EQ(ErrorLines(), "");
  EXPECT_EQ(ActiveScene("hub.json"), "Test_NodeScene");
  EXPECT_FALSE(Dump("tutorial").contains("10"));
  EXPECT_TRUE(Has("hub.json", kFirstPage));
  EXPECT_EQ(Dump("datamining").value("inputCapacityNow", -1.0), 0.0);
  EXPECT_EQ(Dump("datamining").value("cacheToClaim", -1.0), 0.0);
}

}  // namespace
