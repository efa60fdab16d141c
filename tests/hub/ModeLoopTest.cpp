// Every mode the hub offers, entered from its panel or picker on a save that opens them all,
// played for a few seconds, paused and left through the pause popup's Back (clicked twice, as
// an impatient player would): the hub is active again and answers its keys, the run banked
// nothing twice and recorded no clear.
#include <string>
#include <vector>

#include "tests/hub/HubRun.h"

namespace {

class ModeLoopTest : public HubRun {
 protected:
  void SetUp() override {
    // A weapon, the overclock and benchmark nodes, sectors 1 to 6 cleared (extra stages 1 to
    // 3 open), extra stage 1 cleared, and money in the bank.
    Save("node", R"({"2000":[{"groupId":2000,"dataId":200001,"nodeEnabled":1,"branchActive":0}],)"
                 R"("3040":[{"groupId":3040,"dataId":304001,"nodeEnabled":1,"branchActive":0}],)"
                 R"("3041":[{"groupId":3041,"dataId":304101,"nodeEnabled":1,"branchActive":0}]})");
    std::string sectors = "{";
    for (int id = 10; id <= 60; id += 10)
      sectors += (id > 10 ? "," : "") + std::string("\"") + std::to_string(id) +
                 "\":{\"SectorId\":" + std::to_string(id) + "}";
    Save("sector", sectors + "}");
    Save("extrastage", R"({"10":{"groupId":10}})");
    Save("currency", R"({"10":{"enumId":10,"currencyValue":1000},"20":{"enumId":20,"currencyValue":300}})");
  }
};

struct Mode {
  const char* scene;                // the stage scene entered
  std::vector<const char*> clicks;  // from the hub into the stage
  const char* back;                 // the pause popup's Back
};

TEST_F(ModeLoopTest, EveryModeGoesFromTheHubToItsStageAndBackThroughThePause) {
  const Mode modes[] = {
      {"ModeSectorScene", {"1160 50", "640 210"}, "640 172"},           // DEPLOY, the picker's Deploy
      {"OverclockScene", {"120 50", "320 370", "640 122"}, "770 200"},  // a level card, Deploy
      {"BenchmarkScene", {"340 50", "640 240"}, "770 200"},             // Start
      {"ExtraStageScene", {"202 110"}, "780 180"},                      // EXTRA 2
      {"DummyStageScene", {"560 50"}, "780 180"},                       // TRAINING
  };
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.scene);
    std::string script;
    int frame = 30;
    for (const char* at : m.clicks) {
      script += Click(frame, at);
      frame += 40;
    }
    frame += 100;  // the loading transition
    script += DumpAt(frame, "stage.json") + Key(frame + 300, "escape") + Click(frame + 340, m.back) +
              Click(frame + 350, m.back) + DumpAt(frame + 500, "hub.json") + Key(frame + 510, "escape") +
              DumpAt(frame + 540, "menu.json") + std::to_string(frame + 542) + " quit\n";
    ASSERT_EQ(Play(script, frame + 550), "0\n");
    EXPECT_EQ(ErrorLines(), "") << "a normal run logs no error";
    EXPECT_EQ(ActiveScene("stage.json"), m.scene);
    EXPECT_EQ(ActiveScene("hub.json"), "Test_NodeScene");
    EXPECT_NE(State("menu.json").find("\"UI_Menu(Clone)\""), std::string::npos) << "the hub is not frozen";

    // A few seconds collect next to nothing: the bank never falls and never doubles.
    const auto currency = Dump("currency");
    const double bit = currency["10"]["currencyValue"].get<double>();
    EXPECT_GE(bit, 1000.0);
    EXPECT_LT(bit, 2000.0);
    EXPECT_GE(currency["20"]["currencyValue"].get<double>(), 300.0);
    EXPECT_LT(currency["20"]["currencyValue"].get<double>(), 600.0);
    Save("currency", R"({"10":{"enumId":10,"currencyValue":1000},"20":{"enumId":20,"currencyValue":300}})");
    EXPECT_EQ(Dump("sector").size(), 6u) << "leaving records no sector clear";
    EXPECT_EQ(Dump("extrastage").size(), 1u) << "leaving records no extra-stage clear";
    EXPECT_TRUE(Dump("overclock").empty()) << "leaving records no overclock clear";
  }
}

}  // namespace
