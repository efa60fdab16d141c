// The whole loop on a fresh save, driven by input scripts on the built game: the caution
// screen, the title's Start, the hub, buying the free weapon, the sector picker, Deploy into
// sector 1, a run played with movement keys until it is cleared or lost, the result and Back
// to the hub. The two runs share one data folder, so the save is read after each.
#include <string>

#include "tests/hub/HubRun.h"

namespace {

constexpr const char* kFirstCellButton = "250 282";  // Projectile Weapon, price 0
constexpr const char* kAccessButton = "1160 50";     // DEPLOY, bottom right of the hub
constexpr const char* kPickerDeploy = "640 210";     // the sector picker's Deploy
constexpr const char* kResultBack = "640 172";       // the result popup's Back, under Deploy

class GameLoopTest : public HubRun {
 protected:
  // Caution (any key), then the title's Start: the hub is up by frame 400.
  static std::string Boot() {
    return "60 key down space\n62 key up space\n200 key down enter\n202 key up enter\n";
  }
};

TEST_F(GameLoopTest, FromTheCautionScreenThroughASectorRunBackToTheHub) {
  // Run 1: boot into the hub and buy the free weapon, which opens the way to a stage.
  EXPECT_EQ(Play(Boot() + DumpAt(400, "hub.json") + Click(420, kFirstCellButton) + "470 quit\n", 480, ""),
            "0\n");
  EXPECT_EQ(ActiveScene("hub.json"), "Test_NodeScene");
  const auto node = Dump("node");
  ASSERT_TRUE(node.is_object()) << node;
  ASSERT_TRUE(node.contains("2000"));
  EXPECT_EQ(node["2000"][0]["nodeEnabled"], 1);
  EXPECT_EQ(Dump("currency")["10"]["currencyValue"], 0.0);
  EXPECT_TRUE(Dump("sector").empty());

  // Run 2: the next launch opens the picker from the hub and deploys sector 1.
  std::string script = Boot() + Click(420, kAccessButton) + DumpAt(470, "picker.json") +
                       Click(480, kPickerDeploy) + "500 mouse move 640 360\n" + DumpAt(700, "stage.json");
  const char* keys[] = {"d", "w", "a", "s"};
  int i = 0;
  for (int f = 760; f < 7600; f += 120, ++i) {
    script += std::to_string(f) + " key down " + keys[i % 4] + "\n" + std::to_string(f + 40) + " key up " +
              keys[i % 4] + "\n";
  }
  script +=
      DumpAt(8000, "result.json") + Click(8010, kResultBack) + DumpAt(8200, "back.json") + "8210 quit\n";
  EXPECT_EQ(Play(script, 8220, ""), "0\n");
  EXPECT_EQ(ErrorLines(), "") << "the whole loop logs no error";

  EXPECT_EQ(ActiveScene("picker.json"), "Test_NodeScene");
  EXPECT_NE(State("picker.json").find("\"UI_ModeSelect_Level(Clone)\""), std::string::npos)
      << "the picker is open";
  EXPECT_EQ(ActiveScene("stage.json"), "ModeSectorScene");
  EXPECT_EQ(ActiveScene("result.json"), "ModeSectorScene");
  const std::string result = State("result.json");
  const bool cleared = result.find("\"UI_Sector_Clear") != std::string::npos;
  const bool lost = result.find("\"UI_Sector_Deploy") != std::string::npos;
  EXPECT_TRUE(cleared || lost) << "the run ended in its result popup";
  EXPECT_EQ(ActiveScene("back.json"), "Test_NodeScene");

  // The result banked the run's Bits, and a clear is recorded only after a clear.
  EXPECT_GT(Dump("currency")["10"]["currencyValue"].get<double>(), 0.0);
  const auto sector = Dump("sector");
  EXPECT_EQ(sector.contains("10"), cleared) << sector;
  EXPECT_EQ(Dump("node")["2000"][0]["nodeEnabled"], 1) << "the hub visit kept the weapon";
}

}  // namespace
