// The hub's popups in the built game: the menu's exit to the title, the status popup and the
// sector picker on a save naming an unknown sector.
#include <string>

#include "tests/hub/HubRun.h"

namespace {

using HubPopupsTest = HubRun;

TEST_F(HubPopupsTest, TheMenusExitReturnsToTheTitle) {
  Play(Key(30, "escape") + DumpAt(60, "menu.json") + Click(70, "640 420") + DumpAt(200, "title.json") +
           "202 quit\n",
       210);
  EXPECT_NE(State("menu.json").find("\"UI_Menu(Clone)\""), std::string::npos) << "cancel opens the menu";
  EXPECT_EQ(ActiveScene("title.json"), "TitleScene");
}

TEST_F(HubPopupsTest, WithAGamepadTheMenuWrapsAndSettingsKeepsItOpen) {
  const auto pad = [](int frame, const char* button) {
    return std::to_string(frame) + " gamepad down " + button + "\n" + std::to_string(frame + 2) +
           " gamepad up " + button + "\n";
  };
  // Start opens the menu; down, down selects settings, which opens the options over the menu.
  std::string script = "20 gamepad connect\n" + pad(30, "start") + pad(60, "dpad/down") +
                       pad(70, "dpad/down") + pad(80, "buttonSouth") + DumpAt(110, "settings.json");
  // Cancel closes the options only; then up, up wraps from settings past exit to resume.
  script += pad(120, "buttonEast") + DumpAt(160, "back.json") + pad(170, "dpad/up") + pad(180, "dpad/up") +
            pad(190, "buttonSouth") + DumpAt(230, "resumed.json") + "232 quit\n";
  Play(script, 240);
  const std::string settings = State("settings.json");
  EXPECT_NE(settings.find("\"UI_Option(Clone)\""), std::string::npos);
  EXPECT_NE(settings.find("\"UI_Menu(Clone)\""), std::string::npos) << "settings keeps the menu open";
  EXPECT_EQ(State("back.json").find("\"UI_Option(Clone)\""), std::string::npos);
  EXPECT_NE(State("back.json").find("\"UI_Menu(Clone)\""), std::string::npos);
  EXPECT_EQ(State("resumed.json").find("\"UI_Menu(Clone)\""), std::string::npos) << "resume closes the menu";
  EXPECT_EQ(ActiveScene("resumed.json"), "Test_NodeScene");
}

TEST_F(HubPopupsTest, TheStatusPopupListsTheStatsAndClosesOnCancel) {
  // A single cancel right after the mouse click is enough.
  Play(Click(30, "1120 680") + DumpAt(70, "open.json") + Key(80, "escape") + DumpAt(130, "closed.json") +
           Key(140, "escape") + DumpAt(170, "menu.json") + "172 quit\n",
       180);
  const std::string open = State("open.json");
  EXPECT_NE(open.find("\"UI_Status(Clone)\""), std::string::npos);
  EXPECT_NE(open.find("\"Content_Stat_60\""), std::string::npos) << "a stat row";
  EXPECT_EQ(State("closed.json").find("\"UI_Status(Clone)\""), std::string::npos);
  EXPECT_NE(State("menu.json").find("\"UI_Menu(Clone)\""), std::string::npos) << "the hub has its input back";
}

TEST_F(HubPopupsTest, ASaveNamingAnUnknownSectorOpensAnEmptyPickerWithoutCrashing) {
  Save("node", R"({"2000":[{"groupId":2000,"dataId":200001,"nodeEnabled":1,"branchActive":0}]})");
  Save("sector", R"({"10":{"SectorId":10},"999":{"SectorId":999}})");
  EXPECT_EQ(Play(Click(30, "1160 50") + DumpAt(70, "picker.json") + Click(80, "640 210") +
                     DumpAt(200, "after.json") + "202 quit\n",
                 210),
            "0\n");
  EXPECT_NE(State("picker.json").find("\"UI_ModeSelect_Level(Clone)\""), std::string::npos);
  EXPECT_EQ(ActiveScene("after.json"), "Test_NodeScene") << "nothing to deploy";
}

}  // namespace
