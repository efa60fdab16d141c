// A phone session by touch alone (touch down/up only, the default UI size "D 1.5" on the
// 2400x1080 phone): the caution screen, the title's START, the hub's DEPLOY, the sector
// picker's Deploy, the stage's DISCONNECT and the pause popup's BACK, back in the hub.
#include <gtest/gtest.h>

#include "tests/hub/HubRun.h"

namespace {

class TouchRunTest : public HubRun {
 protected:
  void SetUp() override {
    // The projectile weapon is on, so the hub offers a deployment.
    Save("node", R"({"2000":[{"groupId":2000,"dataId":200001,"nodeEnabled":1,"branchActive":0}]})");
    Save("currency", R"({"10":{"enumId":10,"currencyValue":120}})");
  }
  std::string PlayOnPhone(const std::string& script, int frames) {
    const auto file = dir.path() / "script.txt";
    std::ofstream(file) << script;
    return Shell(std::string(HALCY_BINARY_DIR) + "/bin/game --headless --mobile --data-dir '" + dir.path().string() +
                 "' --frames " + std::to_string(frames) + " --script '" + file.string() + "' > /dev/null 2>'" +
                 (dir.path() / "game.log").string() + "'; echo $?");
  }
  static std::string Tap(int frame, const char* at) {
    return std::to_string(frame) + " touch down 0 " + at + "\n" + std::to_string(frame + 4) + " touch up 0 " + at +
           "\n";
  }
};

TEST_F(TouchRunTest, FromTheTitleThroughTheHubIntoASectorAndBack) {
  const std::string script = Tap(100, "1200 540") +   // caution: any touch
                             Tap(400, "1200 512") +   // title: START
                             DumpAt(690, "hub.json") +
                             Tap(700, "2033 153") +   // hub: DEPLOY
                             Tap(800, "1198 267") +   // picker: Deploy
                             DumpAt(1100, "stage.json") +
                             Tap(1110, "2077 128") +  // stage: DISCONNECT
                             DumpAt(1190, "pause.json") +
                             Tap(1200, "1198 162") +  // pause: BACK
                             DumpAt(1500, "back.json");
  ASSERT_EQ(PlayOnPhone(script, 1510), "0\n");
  EXPECT_EQ(ErrorLines(), "");
  EXPECT_EQ(ActiveScene("hub.json"), "Test_NodeScene");
  EXPECT_EQ(ActiveScene("stage.json"), "ModeSectorScene");
  EXPECT_NE(State("stage.json").find("MobileJoystick"), std::string::npos) << "the stage has its stick";
  EXPECT_NE(State("pause.json").find("UI_Sector_Pause"), std::string::npos);
  EXPECT_EQ(ActiveScene("back.json"), "Test_NodeScene");
  // Leaving from the pause cleared nothing, kept the weapon and banked what the run picked up.
  const nlohmann::json sector = Dump("sector");
  ASSERT_TRUE(sector.is_object()) << sector.dump();
  EXPECT_FALSE(sector.contains("10")) << sector.dump();
  EXPECT_EQ(Dump("node")["2000"][0]["nodeEnabled"], 1);
  EXPECT_GE(Dump("currency")["10"]["currencyValue"].get<double>(), 120.0);
}

}  // namespace
