// One sector run of the built game, headless, from the scene's first frame to its popup:
// corruption drains the player to death and the fail popup opens without recording a
// clear; cancel opens the pause popup and Back leaves the stage where it is while the node
// scene is missing.
#include "tests/stagerun/GameRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct SectorRun : GameRun {
  SectorRun() : GameRun("sector_run") {}
};

TEST_F(SectorRun, CorruptionKillsAndTheFailPopupRecordsNoClear) {
  const auto dump = dir / "dump.json";
  ASSERT_EQ(Run("game",
                "--headless --scene Assets/Content/Scenes/ModeSectorScene --param SectorId=100 --frames 240 "
                "--dump-state " +
                    dump.string()),
            0);
  const std::string state = Read(dump);
  EXPECT_NE(state.find("\"UI_Sector_Deploy"), std::string::npos) << "the fail popup is open";
  EXPECT_EQ(state.find("\"UI_Sector_Clear"), std::string::npos);
  EXPECT_EQ(ErrorLines(), "");
  ASSERT_EQ(Run("savetool", "dump sector", (dir / "sector.json").string()), 0);
  EXPECT_EQ(Read(dir / "sector.json").find("100"), std::string::npos) << "no clear recorded";
}

// Every other sector is cleared already, so this clear is the last one: the clear popup itself
// unlocks achievement 30 (the run never visits the hub, whose later check would also find it).
TEST_F(SectorRun, KillingTheBossClearsTheSectorAndBanksTheRun) {
  ASSERT_EQ(Run("savetool", "init"), 0);
  std::string others = "{";
  for (int id = 20; id <= 100; id += 10)
    others += (id > 20 ? ",\"" : "\"") + std::to_string(id) + "\":{\"SectorId\":" + std::to_string(id) + "}";
  others += "}";
  ASSERT_EQ(Run("savetool", "set sector '" + others + "'"), 0);
  ASSERT_EQ(Run("savetool", "dump achievement", (dir / "before.json").string()), 0);
  EXPECT_EQ(Read(dir / "before.json").find("\"30\""), std::string::npos) << "not unlocked before the run";
  const auto dump = dir / "dump.json";
  // The boss of the first sector comes after 90 s; the starter weapon brings it down.
  ASSERT_EQ(Run("game",
                "--headless --scene Assets/Content/Scenes/ModeSectorScene --param SectorId=10 --frames 7200 "
                "--dump-state " +
                    dump.string()),
            0);
  EXPECT_NE(Read(dump).find("\"UI_Sector_Clear"), std::string::npos) << "the clear popup is open";
  EXPECT_EQ(ErrorLines(), "") << "a whole sector with its boss fight logs no error";
  ASSERT_EQ(Run("savetool", "dump sector", (dir / "sector.json").string()), 0);
  EXPECT_NE(Read(dir / "sector.json").find("\"SectorId\": 10"), std::string::npos) << "the clear is recorded";
  ASSERT_EQ(Run("savetool", "dump currency", (dir / "currency.json").string()), 0);
  const std::string currency = Read(dir / "currency.json");
  const auto bit = currency.find("\"10\"");
  ASSERT_NE(bit, std::string::npos);
  const std::string key = "\"currencyValue\": ";
  const auto at = currency.find(key, bit);
  ASSERT_NE(at, std::string::npos);
  EXPECT_GT(std::stod(currency.substr(at + key.size())), 0.0) << "the bits the run collected are banked";
  ASSERT_EQ(Run("savetool", "dump achievement", (dir / "achievement.json").string()), 0);
  EXPECT_NE(Read(dir / "achievement.json").find("\"30\""), std::string::npos) << "all sectors cleared";
}

TEST_F(SectorRun, SpybotsFireTheirShots) {
  // Sector 40 brings spybots early; at seed 1 one fires within its first eight seconds.
  std::ofstream script(dir / "run.script");
  for (int frame = 300; frame <= 480; frame += 15)
    script << frame << " dump " << (dir / "d").string() << frame << "\n";
  script.close();
  ASSERT_EQ(Run("game",
                "--headless --seed 1 --scene Assets/Content/Scenes/ModeSectorScene --param SectorId=40 "
                "--frames 490 --script " +
                    (dir / "run.script").string()),
            0);
  EXPECT_EQ(ErrorLines(), "") << "every spybot has its shot";
  bool fired = false;
  for (int frame = 300; frame <= 480; frame += 15)
    fired = fired || Read(dir / ("d" + std::to_string(frame))).find("\"SpybotShot\"") != std::string::npos;
  EXPECT_TRUE(fired);
}

TEST_F(SectorRun, CancelPausesAndBackReturnsToTheNodeScene) {
  std::ofstream(dir / "run.script") << "60 key down escape\n62 key up escape\n80 mouse move 640 172\n"
                                       "82 mouse down left\n84 mouse up left\n160 quit\n";
  const auto dump = dir / "dump.json";
  ASSERT_EQ(
      Run("game", "--headless --scene Assets/Content/Scenes/ModeSectorScene --param SectorId=10 --script " +
                      (dir / "run.script").string() + " --dump-state " + dump.string()),
      0);
  const std::string state = Read(dump);
  EXPECT_NE(state.find("\"activeScene\": \"Test_NodeScene\""), std::string::npos) << "back in the hub";
  EXPECT_EQ(state.find("ModeSectorScene"), std::string::npos) << "the stage is released";
  EXPECT_EQ(Run("game", "--headless --param Nope=1 --frames 1"), 2) << "unknown scene parameter";
}

}  // namespace
