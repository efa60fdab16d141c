// Every screen on the phone, at the smallest and the largest UI size on both phone shapes:
// the built game is run with --mobile, and the layout it dumps must keep every visible
// element inside the safe area and no two controls of the top screen on top of each other.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

struct Shape {
  const char* option;  // the --mobile option
  const char* name;
};
struct Screen {
  const char* name;
  const char* scene;   // empty: the caution screen first, as a player starts
  const char* params;  // extra command-line options
  const char* script;  // input before the layout is written at frame `at`
  int at;
};

struct PhoneRun {
  Shape shape;
  int preset;
};

std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  ::pclose(pipe);
  return out;
}

struct Rect {
  float x0, y0, x1, y1;
  float w() const { return x1 - x0; }
  float h() const { return y1 - y0; }
};
Rect ToRect(const nlohmann::json& j) { return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()}; }
Rect Intersect(const Rect& a, const Rect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The problems a layout shows: elements outside the safe area, overlapping controls.
std::vector<std::string> Problems(const nlohmann::json& layout, int& shortControls) {
  std::vector<std::string> problems;
  const Rect safe = ToRect(layout["safeArea"]);
  const float sw = layout["screen"][0].get<float>(), sh = layout["screen"][1].get<float>();
  // One unit of the unscaled 1280x720 layout in screen pixels; touch sizes count in it.
  const float unit = std::min(sw / 1280, sh / 720);
  int top = -1000000;
  for (const auto& e : layout["elements"])
    if (e.contains("control")) top = std::max(top, e["order"].get<int>());
  struct Control {
    std::string path;
    Rect r;
  };
  std::vector<Control> controls;
  for (const auto& e : layout["elements"]) {
    if (e["alpha"].get<float>() < 0.02f) continue;
    Rect r = ToRect(e["rect"]);
    if (e.contains("clip")) r = Intersect(r, ToRect(e["clip"]));
    if (r.w() < 0.5f || r.h() < 0.5f) continue;
    // Backgrounds, dimmers and the field reach across the screen by design.
    if (r.w() >= 0.98f * sw || r.h() >= 0.98f * sh) continue;
    // A scroll view's content moves past its edges by design.
    if (e.value("inScroll", false)) continue;
    const std::string path = e["path"].get<std::string>();
    if (r.x0 < safe.x0 - 0.5f || r.y0 < safe.y0 - 0.5f || r.x1 > safe.x1 + 0.5f || r.y1 > safe.y1 + 0.5f)
      problems.push_back("outside the safe area: " + path);
    if (e.contains("control") && e["order"].get<int>() == top) {
      controls.push_back({e["control"].get<std::string>(), r});
      const Rect hit = ToRect(e["hit"]);
      if (std::min(hit.w(), hit.h()) / unit < 44) ++shortControls;
    }
  }
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const Rect o = Intersect(controls[i].r, controls[j].r);
      if (o.w() > 1 && o.h() > 1 && controls[i].path.rfind(controls[j].path, 0) != 0 &&
          controls[j].path.rfind(controls[i].path, 0) != 0)
        problems.push_back("controls overlap: " + controls[i].path + " and " + controls[j].path);
    }
  return problems;
}

class PhoneScreensTest : public ::testing::TestWithParam<Screen> {
 protected:
  TempFolder dir;

  nlohmann::json Layout(const Screen& s, const PhoneRun& run) {
    const auto data = dir.path() / (std::string(run.shape.name) + std::to_string(run.preset));
    std::filesystem::create_directories(data);
    std::ofstream(data / "preferences.json") << "{\"MobileUIPreset\": " << run.preset << "}\n";
    const auto layout = data / "layout.json";
    const auto script = data / "script.txt";
    std::ofstream(script) << s.script << s.at << " layout " << layout.string() << "\n" << s.at + 1 << " quit\n";
    Shell(std::string(HALCY_BINARY_DIR) + "/bin/game --headless " + run.shape.option + " --data-dir '" +
          data.string() + "'" + (*s.scene ? std::string(" --scene ") + s.scene : "") + " " + s.params +
          " --script '" + script.string() + "' > /dev/null 2>&1");
    std::ifstream in(layout);
    return nlohmann::json::parse(in, nullptr, false);
  }
};

TEST_P(PhoneScreensTest, FitsTheSafeAreaAtTheSmallestAndLargestUiSizeOnBothShapes) {
  const Screen& s = GetParam();
  const Shape shapes[] = {{"--mobile", "wide"}, {"--mobile=2048x1536", "tablet"}};
  for (const Shape& shape : shapes)
    for (int preset : {0, 3}) {
      SCOPED_TRACE(std::string(s.name) + " on " + shape.name + ", preset " + std::to_string(preset));
      const nlohmann::json layout = Layout(s, {shape, preset});
      ASSERT_TRUE(layout.is_object()) << "the run wrote no layout";
      ASSERT_FALSE(layout["elements"].empty());
      int shortControls = 0;
      std::string listed;
      for (const std::string& p : Problems(layout, shortControls)) listed += p + "\n";
      EXPECT_EQ(listed, "");
      RecordProperty(std::string(shape.name) + std::to_string(preset) + "_controlsBelow44", shortControls);
    }
}

constexpr const char* kHub = "Assets/Content/Scenes/TestBed/Test_NodeScene";
INSTANTIATE_TEST_SUITE_P(
    Screens, PhoneScreensTest,
    ::testing::Values(Screen{"Caution", "", "", "", 90},
                      Screen{"Title", "", "", "100 touch down 0 1000 700\n104 touch up 0 1000 700\n", 400},
                      Screen{"Options", "", "",
                             "100 touch down 0 1000 700\n104 touch up 0 1000 700\n400 key down downArrow\n402 key up downArrow\n"
                             "410 key down enter\n412 key up enter\n",
                             520},
                      Screen{"Hub", kHub, "", "", 200},
                      Screen{"HubMenu", kHub, "", "200 key down escape\n202 key up escape\n", 300},
                      Screen{"Sector", "Assets/Content/Scenes/ModeSectorScene", "--param SectorId=10", "", 200},
                      Screen{"SectorPause", "Assets/Content/Scenes/ModeSectorScene", "--param SectorId=10",
                             "200 key down escape\n202 key up escape\n", 300},
                      Screen{"Benchmark", "Assets/Content/Scenes/BenchmarkScene", "", "", 200},
                      Screen{"Dummy", "Assets/Content/Scenes/DummyStageScene", "", "", 200},
                      Screen{"Infinity", "Assets/Content/Scenes/ModeInfinityScene", "--param InfinityId=10", "", 200}),
    [](const ::testing::TestParamInfo<Screen>& p) { return std::string(p.param.name); });

}  // namespace

namespace {

// The module information popup over the hub's module panel, opened by the pad from the
// lowest row of a full inventory grid (the popup must move up to stay on the screen).
class PhoneModuleInfoTest : public PhoneScreensTest {
 protected:
  void SetUp() override {
    std::string modules;
    for (int i = 1; i <= 24; ++i)
      modules += std::string(i > 1 ? "," : "") + "{\"havedId\":" + std::to_string(i) +
                 ",\"groupId\":150,\"dataId\":10,\"moduleEquippedSlotIndex\":0,\"acquiredTime\":\"2026-01-01T00:00:00Z\","
                 "\"isBreakLock\":false,\"modulePageIndex\":0}";
    const std::pair<const char*, std::string> records[] = {
        {"tutorial", R"({"10":{"groupId":10},"20":{"groupId":20},"30":{"groupId":30},"40":{"groupId":40},)"
                     R"("50":{"groupId":50},"60":{"groupId":60}})"},
        {"node", R"({"2000":[{"groupId":2000,"dataId":200001,"nodeEnabled":1,"branchActive":0}],)"
                 R"("3041":[{"groupId":3041,"dataId":304101,"nodeEnabled":1,"branchActive":0}]})"},
        {"module", "[" + modules + "]"}};
    for (const char* run : {"wide0", "wide3", "tablet0", "tablet3"}) {
      const auto data = dir.path() / run;
      std::filesystem::create_directories(data);
      for (const auto& [record, json] : records)
        Shell(std::string(HALCY_BINARY_DIR) + "/bin/savetool --data-dir '" + data.string() + "' set " + record +
              " '" + json + "' > /dev/null 2>&1");
    }
  }
};

TEST_P(PhoneModuleInfoTest, FitsTheSafeAreaAtTheSmallestAndLargestUiSizeOnBothShapes) {
  const Screen& s = GetParam();
  const Shape shapes[] = {{"--mobile", "wide"}, {"--mobile=2048x1536", "tablet"}};
  for (const Shape& shape : shapes)
    for (int preset : {0, 3}) {
      SCOPED_TRACE(std::string(s.name) + " on " + shape.name + ", preset " + std::to_string(preset));
      const nlohmann::json layout = Layout(s, {shape, preset});
      ASSERT_TRUE(layout.is_object()) << "the run wrote no layout";
      int shortControls = 0;
      std::string listed;
      for (const std::string& p : Problems(layout, shortControls)) listed += p + "\n";
      EXPECT_NE(layout.dump().find("btn_Upgrade"), std::string::npos) << "the popup is open";
      EXPECT_EQ(listed, "");
    }
}

// The pad reaches the module button (up, left, up), opens the panel, goes down three rows
// of the grid and opens that module's information.
INSTANTIATE_TEST_SUITE_P(
    Popups, PhoneModuleInfoTest,
    ::testing::Values(Screen{"ModuleInformation", kHub, "",
                             "10 gamepad connect\n40 gamepad down dpad/up\n42 gamepad up dpad/up\n"
                             "70 gamepad down dpad/left\n72 gamepad up dpad/left\n100 gamepad down dpad/up\n"
                             "102 gamepad up dpad/up\n140 gamepad down buttonSouth\n142 gamepad up buttonSouth\n"
                             "180 gamepad down dpad/down\n182 gamepad up dpad/down\n190 gamepad down dpad/down\n"
                             "192 gamepad up dpad/down\n200 gamepad down dpad/down\n202 gamepad up dpad/down\n"
                             "215 gamepad down buttonSouth\n217 gamepad up buttonSouth\n",
                             260}),
    [](const ::testing::TestParamInfo<Screen>& p) { return std::string(p.param.name); });

}  // namespace
