// Overclock and benchmark runs of the built game, headless, from the scene's first frame to
// the result popup, checked through the saves: a cleared overclock level is recorded and
// banks no currency; the benchmark records its damage and saves the modules it won; pause
// and Back return an overclock run to the hub.
#include "tests/stagerun/GameRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace {

struct ModeRun : GameRun {
  ModeRun() : GameRun("mode_run") {}

  std::string Dump(const std::string& record) const {
    const auto out = dir / (record + ".json");
    if (Run("savetool", "dump " + record, out.string()) != 0) return {};
    return Read(out);
  }
  // The number after the first occurrence of key, or -1.
  static double NumberAfter(const std::string& text, const std::string& key) {
    const auto at = text.find(key);
    return at == std::string::npos ? -1.0 : std::stod(text.substr(at + key.size()));
  }
};

TEST_F(ModeRun, AClearedOverclockLevelIsRecordedAndBanksNoCurrency) {
  const auto dump = dir / "dump.json";
  // Group 10 asks for 50 kills; the starter weapon gets them well within a minute.
  ASSERT_EQ(
      Run("game",
          "--headless --seed 1 --scene Assets/Content/Scenes/OverclockScene --param OverclockGroupId=10 "
          "--param OverclockDataId=10 --frames 3600 --dump-state " +
              dump.string()),
      0);
  EXPECT_NE(Read(dump).find("\"UI_OverClock_Clear"), std::string::npos) << "the clear popup is open";
  EXPECT_EQ(ErrorLines(), "");
  const std::string overclock = Dump("overclock");
  EXPECT_NE(overclock.find("\"groupId\": 10"), std::string::npos) << overclock;
  EXPECT_NE(overclock.find("\"dataId\": 10"), std::string::npos) << overclock;
  const std::string currency = Dump("currency");
  ASSERT_NE(currency.find("currencyValue"), std::string::npos);
  std::size_t at = 0;
  const std::string key = "\"currencyValue\": ";
  while ((at = currency.find(key, at)) != std::string::npos) {
    at += key.size();
    EXPECT_EQ(std::stod(currency.substr(at)), 0.0) << "nothing collected in the run is banked";
  }
}

TEST_F(ModeRun, TheBenchmarkRecordsItsDamageAndSavesTheModules) {
  // The player sweeps the area in rounds, so the magnet picks up the thrown module boxes.
  {
    std::ofstream script(dir / "sweep.script");
    int frame = 30;
    const std::pair<const char*, int> moves[] = {{"d", 60},  {"s", 60}, {"a", 120}, {"w", 120},
                                                 {"d", 120}, {"s", 60}, {"a", 60}};
    for (int round = 0; round < 6; ++round)
      for (const auto& [key, frames] : moves) {
        script << frame << " key down " << key << "\n";
        frame += frames;
        script << frame << " key up " << key << "\n";
        ++frame;
      }
  }
  const auto dump = dir / "dump.json";
  ASSERT_EQ(
      Run("game", "--headless --seed 1 --scene Assets/Content/Scenes/BenchmarkScene --frames 3700 --script " +
                      (dir / "sweep.script").string() + " --dump-state " + dump.string()),
      0);
  EXPECT_NE(Read(dump).find("\"UI_BenchMark_Complete"), std::string::npos) << "the result popup is open";
  EXPECT_EQ(ErrorLines(), "");
  const std::string record = Dump("benchmark");
  const double high = NumberAfter(record, "\"HighRecord\": ");
  EXPECT_GT(high, 0.0) << record;
  EXPECT_EQ(NumberAfter(record, "\"lastRecord\": "), high) << "the first run is also the best";
  EXPECT_NE(Dump("module").find("\"groupId\""), std::string::npos) << "the modules won are saved";
}

TEST_F(ModeRun, OverclockPauseThenBackReturnsToTheHub) {
  std::ofstream(dir / "run.script") << "60 key down escape\n62 key up escape\n80 mouse move 770 200\n"
                                       "82 mouse down left\n84 mouse up left\n160 quit\n";
  const auto dump = dir / "dump.json";
  ASSERT_EQ(Run("game",
                "--headless --scene Assets/Content/Scenes/OverclockScene --param OverclockGroupId=10 "
                "--param OverclockDataId=10 --script " +
                    (dir / "run.script").string() + " --dump-state " + dump.string()),
            0);
  const std::string state = Read(dump);
  EXPECT_NE(state.find("\"activeScene\": \"Test_NodeScene\""), std::string::npos) << "back in the hub";
  EXPECT_EQ(ErrorLines(), "");
  EXPECT_EQ(Dump("overclock").find("\"dataId\": 10"), std::string::npos) << "leaving records no clear";
}

}  // namespace
