// Extra-stage, training and infinity runs of the built game, headless, checked through the
// log, the state dump and the save: the extra stage's phases run in order, each counting
// from zero, and the clear is recorded; the training stage never ends by itself; an
// infinity run left through the pause popup records no clear; every non-sector mode's pause
// popup answers the gamepad and leaves behind the loading overlay.
#include "tests/stagerun/GameRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ModeStageRun : GameRun {
  ModeStageRun() : GameRun("mode_stage_run", true) {}

  // Each fragment found after the one before it.
  static bool InOrder(const std::string& text, const std::vector<std::string>& fragments) {
    std::size_t at = 0;
    for (const std::string& f : fragments) {
      at = text.find(f, at);
      if (at == std::string::npos) return false;
      at += f.size();
    }
    return true;
  }
  // Pause at `frame` with escape, then Back on the result panel.
  static std::string PauseAndBack(int frame) {
    std::ostringstream s;
    s << frame << " key down escape\n"
      << frame + 2 << " key up escape\n"
      << frame + 20 << " mouse move 780 180\n"
      << frame + 22 << " mouse down left\n"
      << frame + 24 << " mouse up left\n"
      << frame + 60 << " quit\n";
    return s.str();
  }
};

TEST_F(ModeStageRun, ExtraStagePhasesRunInOrderEachCountingFromZero) {
  // Bought HP and defense nodes let the starter weapon see the stage through.
  std::string nodes = "{";
  for (int g : {11010, 11020}) {
    nodes += (g == 11010 ? "" : ",") + std::string("\"") + std::to_string(g) + "\":[";
    for (int i = 1; i <= 10; ++i)
      nodes += (i > 1 ? "," : "") + std::string("{\"groupId\":") + std::to_string(g) +
               ",\"dataId\":" + std::to_string(g * 100 + i) + "}";
    nodes += "]";
  }
  nodes += "}";
  ASSERT_EQ(Run("savetool", "set node '" + nodes + "'"), 0);
  const auto dump = dir / "dump.json";
  const auto log = dir / "log.txt";
  ASSERT_EQ(
      Run("game",
          "--headless --seed 1 --scene Assets/Content/Scenes/ExtraStageScene --param ExtraStageGroupId=10 "
          "--frames 20000 --dump-state " +
              dump.string(),
          log.string()),
      0);
  const std::string text = Read(log);
  EXPECT_TRUE(
      InOrder(text, {"Phase 10 starts (1 of 3)", "Phase 10 goal Killall: counting from kills 0, hits 0",
                     "Phase 10 cleared: kills 40", "Phase 20 starts (2 of 3)",
                     "Phase 20 goal KillallTime: counting from kills 0, hits 0, time 0.0",
                     "Phase 20 cleared: kills 50", "Phase 30 starts (3 of 3)",
                     "Phase 30 goal Killallboss: counting from kills 0", "BossSpawn", "Phase 30 cleared"}))
      << "the phases in order, the statistics reset at each goal";
  EXPECT_EQ(ErrorLines(log), "");
  EXPECT_NE(Read(dump).find("\"UI_ExtraStage_Clear"), std::string::npos) << "the clear popup is open";
  ASSERT_EQ(Run("savetool", "dump extrastage", (dir / "extra.json").string()), 0);
  EXPECT_NE(Read(dir / "extra.json").find("\"groupId\": 10"), std::string::npos) << "the clear is recorded";
}

TEST_F(ModeStageRun, TheTrainingStageNeverEndsByItself) {
  // A dummy from the panel's spawn button, a minute of fire at it, then pause and Back.
  std::ofstream(dir / "run.script") << "30 mouse move 94 404\n32 mouse down left\n34 mouse up left\n"
                                    << "3600 dump " << (dir / "minute.json").string() << "\n"
                                    << PauseAndBack(3610);
  const auto dump = dir / "dump.json";
  const auto log = dir / "log.txt";
  ASSERT_EQ(Run("game",
                "--headless --scene Assets/Content/Scenes/DummyStageScene --script " +
                    (dir / "run.script").string() + " --dump-state " + dump.string(),
                log.string()),
            0);
  EXPECT_EQ(ErrorLines(log), "");
  const std::string minute = Read(dir / "minute.json");
  EXPECT_NE(minute.find("\"activeScene\": \"DummyStageScene\""), std::string::npos);
  EXPECT_NE(minute.find("Enemy_TargetDummy"), std::string::npos) << "the dummy stands after a minute";
  EXPECT_EQ(minute.find("UI_Dummy_Pause"), std::string::npos) << "no popup of its own";
  EXPECT_NE(Read(dump).find("\"activeScene\": \"Test_NodeScene\""), std::string::npos) << "left through Back";
}

TEST_F(ModeStageRun, AnInfinityRunLeftThroughThePauseRecordsNoClear) {
  std::ofstream(dir / "run.script") << PauseAndBack(60);
  const auto dump = dir / "dump.json";
  ASSERT_EQ(Run("game",
                "--headless --scene Assets/Content/Scenes/ModeInfinityScene --param InfinityId=10 --script " +
                    (dir / "run.script").string() + " --dump-state " + dump.string(),
                (dir / "log.txt").string()),
            0);
  EXPECT_EQ(ErrorLines(dir / "log.txt"), "");
  EXPECT_NE(Read(dump).find("\"activeScene\": \"Test_NodeScene\""), std::string::npos) << "back in the hub";
  ASSERT_EQ(Run("savetool", "dump infinity", (dir / "infinity.json").string()), 0);
  EXPECT_EQ(Read(dir / "infinity.json").find("10"), std::string::npos) << "no clear recorded";
}

TEST_F(ModeStageRun, AGamepadPausesAndLeavesThroughBackBehindTheOverlay) {
  // Start pauses; down twice selects Back (Deploy first); south presses it. The stage waits
  // under the loading overlay before the hub activates. Every mode's pause popup alike.
  struct Mode {
    const char* scene;
    const char* params;
    const char* popup;
  };
  const Mode modes[] = {
      {"ModeInfinityScene", "", "\"UI_Infinity_Pause"},
      {"OverclockScene", "--param OverclockGroupId=10 --param OverclockDataId=10 ", "\"UI_OverClock_Pause"},
      {"BenchmarkScene", "", "\"UI_BenchMark_Pause"},
      {"ExtraStageScene", "--param ExtraStageGroupId=10 ", "\"UI_ExtraStage_Pause"},
      {"DummyStageScene", "", "\"UI_Dummy_Pause"},
  };
  const auto at = [this](int frame, const char* name) {
    return std::to_string(frame) + " dump " + (dir / (std::string(name) + ".json")).string() + "\n";
  };
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.scene);
    std::ofstream(dir / "run.script") << "10 gamepad connect\n60 gamepad down start\n62 gamepad up start\n"
                                      << at(80, "paused")
                                      << "90 gamepad down dpad/down\n92 gamepad up dpad/down\n"
                                         "100 gamepad down dpad/down\n102 gamepad up dpad/down\n"
                                         "110 gamepad down buttonSouth\n112 gamepad up buttonSouth\n"
                                      << at(118, "leaving") << "200 quit\n";
    const auto dump = dir / "dump.json";
    ASSERT_EQ(Run("game",
                  std::string("--headless --scene Assets/Content/Scenes/") + m.scene + " " + m.params +
                      "--script " + (dir / "run.script").string() + " --dump-state " + dump.string(),
                  (dir / "log.txt").string()),
              0);
    EXPECT_EQ(ErrorLines(dir / "log.txt"), "");
    EXPECT_NE(Read(dir / "paused.json").find(m.popup), std::string::npos) << "start pauses";
    const std::string leaving = Read(dir / "leaving.json");
    EXPECT_NE(leaving.find(std::string("\"activeScene\": \"") + m.scene + "\""), std::string::npos)
        << "the stage waits behind the overlay";
    EXPECT_NE(leaving.find("\"LoadingTransition"), std::string::npos) << "the loading overlay covers Back";
    const std::string final = Read(dump);
    EXPECT_NE(final.find("\"activeScene\": \"Test_NodeScene\""), std::string::npos) << "back in the hub";
    EXPECT_EQ(final.find(m.popup + 1), std::string::npos) << "the popup went with the stage";
  }
}

TEST_F(ModeStageRun, AGamepadTakesTheTrainingPanelAndSpawnsADummy) {
  // West makes the gamepad the input; select hands it to the panel; down twice reaches the
  // spawn option and south spawns.
  std::ofstream(dir / "run.script")
      << "10 gamepad connect\n30 gamepad down buttonWest\n32 gamepad up buttonWest\n"
         "40 gamepad down select\n42 gamepad up select\n"
         "60 gamepad down dpad/down\n62 gamepad up dpad/down\n"
         "70 gamepad down dpad/down\n72 gamepad up dpad/down\n"
         "80 gamepad down buttonSouth\n82 gamepad up buttonSouth\n120 quit\n";
  const auto dump = dir / "dump.json";
  ASSERT_EQ(Run("game", "--headless --scene Assets/Content/Scenes/DummyStageScene --script " +
                            (dir / "run.script").string() + " --dump-state " + dump.string()),
            0);
  EXPECT_NE(Read(dump).find("Enemy_TargetDummy"), std::string::npos);
}

}  // namespace
