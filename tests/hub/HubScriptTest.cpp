// Scripted runs of the hub on a fresh save: what the clicks bought is in the save records
// (read back with the save tool), and the reboot button ends the game only after its hold.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/hub/HubRun.h"
#include "tests/support/TempFolder.h"

namespace {

// Screen points (origin bottom-left) of the first visit's view beside the core.
constexpr const char* kFirstCellButton = "250 282";  // Projectile Weapon, price 0
// Explosion Weapon, price 250, shown once the first is bought.
constexpr const char* kSecondCellButton = "250 132";
constexpr const char* kCore = "850 570";  // the reboot button
// The phone simulation's screen is 2400 x 1080 (at the default UI size, "D 1.5"); the first
// cell's button lies here.
constexpr const char* kPhoneFirstCellButton = "321 365";

std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  ::pclose(pipe);
  return out;
}

class HubScriptTest : public ::testing::Test {
 protected:
  // A fresh save whose tutorials are done: no tutorial popup covers the map.
  HubScriptTest() {
    Shell(std::string(HALCY_BINARY_DIR) + "/bin/savetool --data-dir '" + dir.path().string() +
          "' set tutorial '" + kTutorialsDone + "' > /dev/null 2>&1");
  }
  // The game's log of the run.
  std::string Play(const std::string& script, const std::string& options = "") {
    const auto file = dir.path() / "script.txt";
    std::ofstream(file) << script;
    return Shell(std::string(HALCY_BINARY_DIR) + "/bin/game --headless " + options + " --data-dir '" +
                 dir.path().string() +
                 "' --scene Assets/Content/Scenes/TestBed/Test_NodeScene --frames 600 --script '" +
                 file.string() + "' 2>&1");
  }
  bool Bought(int group) {
    const auto node = Dump("node");
    return node.is_object() && node.contains(std::to_string(group));
  }
  nlohmann::json Dump(const std::string& record) {
    return nlohmann::json::parse(Shell(std::string(HALCY_BINARY_DIR) + "/bin/savetool --data-dir '" +
                                       dir.path().string() + "' dump " + record),
                                 nullptr, false);
  }
  std::string ActiveScene(const std::string& dumpName) {
    std::ifstream in(dir.path() / dumpName);
    const auto state = nlohmann::json::parse(in, nullptr, false);
    return state.is_object() ? state.value("activeScene", "") : "";
  }
  TempFolder dir;
};

TEST_F(HubScriptTest, ClicksBuyWhatIsAffordableAndStoreEachLevel) {
  Play(std::string("30 mouse move ") + kFirstCellButton +
       "\n32 mouse down left\n34 mouse up left\n36 mouse down left\n38 mouse up left\n"
       "40 mouse move " +
       kSecondCellButton + "\n42 mouse down left\n44 mouse up left\n50 quit\n");
  const auto node = Dump("node");
  ASSERT_TRUE(node.is_object()) << node;
  // The free weapon is bought once and switched off by the second click; the 250-bit one is
  // not affordable on a fresh save and leaves no record.
  ASSERT_TRUE(node.contains("2000"));
  ASSERT_EQ(node["2000"].size(), 1u);
  EXPECT_EQ(node["2000"][0]["dataId"], 200001);
  EXPECT_EQ(node["2000"][0]["nodeEnabled"], 0);
  EXPECT_FALSE(node.contains("2010"));
  // The switch went through the weapon branch: enabled, then released from the saved order.
  EXPECT_TRUE(Dump("weapon_equipindex")["WeaponEquipIndex"].empty());
  EXPECT_EQ(Dump("currency")["10"]["currencyValue"], 0.0);
}

TEST_F(HubScriptTest, RebootNeedsTheFullHold) {
  // 2.8 s of holding, then release: still in the hub.
  Play(std::string("30 mouse move ") + kCore + "\n32 mouse down left\n200 mouse up left\n260 dump " +
       (dir.path() / "short.json").string() + "\n262 quit\n");
  EXPECT_EQ(ActiveScene("short.json"), "Test_NodeScene");
  // 3.2 s: the ending scene.
  Play(std::string("30 mouse move ") + kCore + "\n32 mouse down left\n224 dump " +
       (dir.path() / "long.json").string() + "\n226 quit\n");
  EXPECT_EQ(ActiveScene("long.json"), "RebootScene");
}

// Zoomed with the wheel and panned with a drag, the map opens as it was left when the hub is
// entered again in the same run.
TEST_F(HubScriptTest, TheViewIsRestoredOnReturn) {
  const std::string log = Play(
      "40 mouse move 640 500\n42 mouse wheel 3\n50 mouse down left\n52 mouse move 600 560\n54 mouse move "
      "560 620\n56 mouse move 520 640\n60 mouse up left\n90 load Assets/Content/Scenes/TitleScene\n"
      "150 load Assets/Content/Scenes/TestBed/Test_NodeScene\n240 quit\n");
  auto view = [&](const std::string& what, std::size_t from) {
    const auto at = log.find("[NodeSceneManager] view " + what, from);
    return at == std::string::npos
               ? std::make_pair(std::string(), at)
               : std::make_pair(log.substr(at + 24 + what.size(), log.find('\n', at) - at - 24 - what.size()),
                                at);
  };
  const auto first = view("opens at", 0);
  const auto left = view("left at", 0);
  const auto again = view("opens at", first.second + 1);
  ASSERT_FALSE(left.first.empty()) << log;
  ASSERT_FALSE(again.first.empty()) << log;
  EXPECT_NE(first.first, left.first);  // the wheel and the drag moved it
  EXPECT_EQ(again.first, left.first);
}

// Without a mouse: arrows step the focus from the cell nearest the middle to the first weapon,
// and Enter buys it.
TEST_F(HubScriptTest, TheKeyboardReachesAndBuysACell) {
  Play(
      "40 key down rightArrow\n41 key up rightArrow\n60 key down leftArrow\n61 key up leftArrow\n"
      "80 key down leftArrow\n81 key up leftArrow\n120 key down enter\n122 key up enter\n150 quit\n");
  EXPECT_TRUE(Bought(2000));
}

// On a phone the first tap on a cell opens its description; only a second tap buys.
TEST_F(HubScriptTest, OnAPhoneTheSecondTapBuys) {
  const std::string tap = std::string(kPhoneFirstCellButton);
  Play("40 touch down 0 " + tap + "\n42 touch up 0 " + tap + "\n70 quit\n", "--mobile");
  EXPECT_FALSE(Bought(2000));
  Play("40 touch down 0 " + tap + "\n42 touch up 0 " + tap + "\n80 touch down 0 " + tap + "\n82 touch up 0 " +
           tap + "\n110 quit\n",
       "--mobile");
  EXPECT_TRUE(Bought(2000));
}

// Two fingers around the first cell spread from 200 to 300 apart zoom the map by half as much
// again, and lifting them neither selects nor buys the cell under them.
TEST_F(HubScriptTest, APinchZoomsTheMapOnAPhone) {
  const std::string log = Play(
      "40 touch down 0 515 423\n40 touch down 1 715 423\n44 touch move 0 490 423\n44 touch move 1 740 423\n"
      "48 touch move 0 465 423\n48 touch move 1 765 423\n52 touch up 0 465 423\n52 touch up 1 765 423\n"
      "80 load Assets/Content/Scenes/TitleScene\n100 quit\n",
      "--mobile");
  EXPECT_NE(log.find("[NodeSceneManager] view left at"), std::string::npos) << log;
  EXPECT_NE(log.find("zoom 1.500"), std::string::npos) << log;
  EXPECT_FALSE(Bought(2000));
}

}  // namespace

// The way in: any key on the caution screen, then Start on the title, lands in the hub with
// the title torn down cleanly (the start routine outlives its title).
TEST_F(HubScriptTest, TheTitlesStartOpensTheHub) {
  const auto file = dir.path() / "boot.txt";
  const auto dump = dir.path() / "boot.json";
  std::ofstream(file) << "60 key down space\n62 key up space\n200 key down enter\n202 key up enter\n"
                      << "400 dump " << dump.string() << "\n410 quit\n";
  const std::string status =
      Shell(std::string(HALCY_BINARY_DIR) + "/bin/game --headless --data-dir '" + dir.path().string() +
            "' --script '" + file.string() + "' > /dev/null 2>&1; echo $?");
  EXPECT_EQ(status, "0\n");
  EXPECT_EQ(ActiveScene("boot.json"), "Test_NodeScene");
}
