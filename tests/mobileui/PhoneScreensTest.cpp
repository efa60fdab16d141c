// Every screen on the phone, at the smallest and the largest UI size on both phone shapes:
// the built game is run with --mobile, and the layout it dumps must keep every visible
// element inside the safe area, no two controls of the top screen on top of each other,
// every text at least the UI size's minimum font size and every control of the top screen
// at least its minimum touch size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/UI/Mobile/MobileUIScaler.h"
#include "tests/support/TempFolder.h"

namespace {

struct Shape {
  const char* option;  // the --mobile option
  const char* name;
};

// What the save holds when a screen starts.
enum class Save {
  Fresh,   // a first start: the hub shows its first tutorial
  Played,  // every hub node bought, every sector cleared (every extra stage open), the tutorials seen
  Modules,  // the benchmark open and a full page of modules in the inventory, the tutorials seen
};

struct Screen {
  const char* name;
  const char* scene;   // empty: the caution screen first, as a player starts
  const char* params;  // extra command-line options
  const char* script;  // input before the layout is written at frame `at`
  int at;
  Save save = Save::Fresh;
  // A control (the end of its path) tapped where the layout at frame `tapAt` shows it.
  const char* tap = "";
  int tapAt = 0;
  // An element (the end of its path) that must be on the screen, at least `minWidth` canvas
  // units wide.
  const char* wide = "";
  float minWidth = 0;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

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

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Number(float v) {
  std::ostringstream s;
  s.precision(4);
  s << v;
  return s.str();
}

struct Control {
  std::string path;
  Rect r;    // drawn
  Rect hit;  // pressable
  float unit;  // screen pixels per unit of the layout before the UI size enlarged it
};

// A pressable area short of the minimum is widened as far as its neighbours allow: on each
// short axis, each side reaches half-way to the nearest control facing it on that side.
bool WidenedAsFarAsNeighboursAllow(const Control& a, const std::vector<Control>& controls, float minimum) {
  const auto widenedTo = [&](bool xAxis, bool high) {
    float nearest = high ? 1e30f : -1e30f;
    for (const Control& b : controls) {
      if (&b == &a) continue;
      const bool facing = xAxis ? b.r.y1 > a.r.y0 && b.r.y0 < a.r.y1 && (high ? b.r.x0 >= a.r.x1 : b.r.x1 <= a.r.x0)
                                : b.r.x1 > a.r.x0 && b.r.x0 < a.r.x1 && (high ? b.r.y0 >= a.r.y1 : b.r.y1 <= a.r.y0);
      if (!facing) continue;
      const float edge = xAxis ? (high ? b.r.x0 : b.r.x1) : (high ? b.r.y0 : b.r.y1);
      nearest = high ? std::min(nearest, edge) : std::max(nearest, edge);
    }
    if (std::abs(nearest) > 1e29f) return false;
    const float own = xAxis ? (high ? a.r.x1 : a.r.x0) : (high ? a.r.y1 : a.r.y0);
    const float side = xAxis ? (high ? a.hit.x1 : a.hit.x0) : (high ? a.hit.y1 : a.hit.y0);
    return std::abs(side - (own + nearest) / 2) <= 1.5f;
  };
  for (const bool xAxis : {true, false})
    if ((xAxis ? a.hit.w() : a.hit.h()) / a.unit < minimum - 0.5f && !(widenedTo(xAxis, false) && widenedTo(xAxis, true)))
      return false;
  return true;
}

// The problems a layout shows at a UI size: elements outside the safe area, overlapping
// controls or widgets, widgets over the resting on-screen stick (unless a full-screen popup
// covers both), texts below the minimum font size, pressable areas short of the minimum
// touch size without neighbours that explain it.
std::vector<std::string> Problems(const nlohmann::json& layout, const SizePreset& preset) {
  std::vector<std::string> problems;
  // What each widget (a child of a canvas) covers, per canvas.
  std::map<std::pair<int, std::string>, std::map<std::string, Rect>> widgets;
  const Rect safe = ToRect(layout["safeArea"]);
  const float sw = layout["screen"][0].get<float>(), sh = layout["screen"][1].get<float>();
  int top = -1000000;
  for (const auto& e : layout["elements"])
    if (e.contains("control")) top = std::max(top, e["order"].get<int>());
  // The stick at rest, and the lowest canvas above it that covers the whole screen.
  std::optional<Rect> stick;
  int stickOrder = 0;
  for (const auto& e : layout["elements"])
    if (EndsWith(e["path"].get<std::string>(), "MobileJoystick/Background") && e["alpha"].get<float>() >= 0.02f) {
      stick = ToRect(e["rect"]);
      stickOrder = e["order"].get<int>();
    }
  int cover = 1000000;
  for (const auto& e : layout["elements"])
    if (const Rect r = ToRect(e["rect"]); stick && e["alpha"].get<float>() >= 0.02f && e["order"].get<int>() > stickOrder &&
                                          r.w() >= 0.98f * sw && r.h() >= 0.98f * sh)
      cover = std::min(cover, e["order"].get<int>());
  std::vector<Control> controls;
  for (const auto& e : layout["elements"]) {
    if (e["alpha"].get<float>() < 0.02f) continue;
    Rect r = ToRect(e["rect"]);
    if (e.contains("clip")) r = Intersect(r, ToRect(e["clip"]));
    if (r.w() < 0.5f || r.h() < 0.5f) continue;
    const std::string path = e["path"].get<std::string>();
    if (e.contains("text") && !e["text"].get<std::string>().empty() &&
        e["fontSize"].get<float>() < preset.minFontSize - 0.01f)
      problems.push_back("text below " + Number(preset.minFontSize) + ": " + path + " (" +
                         Number(e["fontSize"].get<float>()) + ")");
    // Backgrounds, dimmers and the field reach across the screen by design.
    if (r.w() >= 0.98f * sw || r.h() >= 0.98f * sh) continue;
    // A scroll view's content moves past its edges by design.
    if (e.value("inScroll", false)) continue;
    if (r.x0 < safe.x0 - 0.5f || r.y0 < safe.y0 - 0.5f || r.x1 > safe.x1 + 0.5f || r.y1 > safe.y1 + 0.5f)
      problems.push_back("outside the safe area: " + path);
    if (const auto slash = path.find('/', path.find('/') + 1); path.find('/') != std::string::npos) {
      auto& canvas = widgets[{e["order"].get<int>(), e["canvas"].get<std::string>()}];
      const std::string widget = path.substr(0, slash);
      const auto [it, added] = canvas.try_emplace(widget, r);
      if (!added)
        it->second = {std::min(it->second.x0, r.x0), std::min(it->second.y0, r.y0), std::max(it->second.x1, r.x1),
                      std::max(it->second.y1, r.y1)};
    }
    if (e.contains("control") && e["order"].get<int>() == top)
      controls.push_back({e["control"].get<std::string>(), r, ToRect(e["hit"]), e["scale"].get<float>() / preset.uiScale});
  }
  for (const Control& c : controls)
    if (!WidenedAsFarAsNeighboursAllow(c, controls, preset.minTouchSize))
      problems.push_back("touch area below " + Number(preset.minTouchSize) + ": " + c.path + " (" +
                         Number(std::min(c.hit.w(), c.hit.h()) / c.unit) + ")");
  for (std::size_t i = 0; i < controls.size(); ++i)
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const Rect o = Intersect(controls[i].r, controls[j].r);
      if (o.w() > 1 && o.h() > 1 && controls[i].path.rfind(controls[j].path, 0) != 0 &&
          controls[j].path.rfind(controls[i].path, 0) != 0)
        problems.push_back("controls overlap: " + controls[i].path + " and " + controls[j].path);
    }
  for (const auto& [canvas, boxes] : widgets)
    for (auto a = boxes.begin(); a != boxes.end(); ++a) {
      if (stick && canvas.first > stickOrder && canvas.first < cover) {
        const Rect o = Intersect(a->second, *stick);
        if (o.w() > 1 && o.h() > 1) problems.push_back("over the resting stick: " + a->first);
      }
      for (auto b = std::next(a); b != boxes.end(); ++b) {
        const Rect o = Intersect(a->second, b->second);
        if (o.w() > 1 && o.h() > 1) problems.push_back("widgets overlap: " + a->first + " and " + b->first);
      }
    }
  return problems;
}

// The save records of a played game, as the save tool takes them.
std::map<std::string, std::string> PlayedSave() {
  std::ifstream in(std::string(HALCY_SOURCE_DIR) + "/content/tables/node.json");
  const nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
  nlohmann::json node = nlohmann::json::object();
  if (rows.is_array())
    for (const auto& row : rows) {
      const int group = row["GroupID"].get<int>();
      // The projectile weapon is switched on, so the hub offers a deployment.
      node[std::to_string(group)].push_back(
          {{"groupId", group}, {"dataId", row["ID"].get<int>()}, {"nodeEnabled", group == 2000 ? 1 : 0}, {"branchActive", 0}});
    }
  nlohmann::json sector = nlohmann::json::object();
  for (int id = 10; id <= 100; id += 10) sector[std::to_string(id)] = {{"SectorId", id}};
  nlohmann::json tutorial = nlohmann::json::object();
  for (int id = 10; id <= 60; id += 10) tutorial[std::to_string(id)] = {{"groupId", id}};
  return {{"node", node.dump()}, {"sector", sector.dump()}, {"tutorial", tutorial.dump()}};
}

// The save records of a player with a full page of modules.
std::map<std::string, std::string> ModulesSave() {
  std::string modules;
  for (int i = 1; i <= 24; ++i)
    modules += std::string(i > 1 ? "," : "") + "{\"havedId\":" + std::to_string(i) +
               ",\"groupId\":150,\"dataId\":10,\"moduleEquippedSlotIndex\":0,\"acquiredTime\":\"2026-01-01T00:00:00Z\","
               "\"isBreakLock\":false,\"modulePageIndex\":0}";
  return {{"tutorial", R"({"10":{"groupId":10},"20":{"groupId":20},"30":{"groupId":30},"40":{"groupId":40},)"
                       R"("50":{"groupId":50},"60":{"groupId":60}})"},
          {"node", R"({"2000":[{"groupId":2000,"dataId":200001,"nodeEnabled":1,"branchActive":0}],)"
                   R"("3041":[{"groupId":3041,"dataId":304101,"nodeEnabled":1,"branchActive":0}]})"},
          {"module", "[" + modules + "]"}};
}

using PhoneRun = std::tuple<Screen, Shape, int>;

class PhoneScreensTest : public ::testing::TestWithParam<PhoneRun> {
 protected:
  TempFolder dir;

  // Runs `script` on the screen in a data folder of its own and returns the layout written
  // at frame `at`.
  nlohmann::json Layout(const Screen& s, const Shape& shape, int preset, const std::string& script, int at,
                        const std::string& name) {
    const auto data = dir.path() / name;
    std::filesystem::create_directories(data);
    std::ofstream(data / "preferences.json") << "{\"MobileUIPreset\": " << preset << "}\n";
    if (s.save != Save::Fresh)
      for (const auto& [record, json] : s.save == Save::Played ? PlayedSave() : ModulesSave()) {
        std::string command = std::string(HALCY_BINARY_DIR) + "/bin/savetool --data-dir '" + data.string() + "' set ";
        command += record;
        command += " '" + json + "' > /dev/null 2>&1";
        Shell(command);
      }
    const auto layout = data / "layout.json";
    const auto file = data / "script.txt";
    std::ofstream(file) << script << at << " layout " << layout.string() << "\n" << at + 1 << " quit\n";
    Shell(std::string(HALCY_BINARY_DIR) + "/bin/game --headless --seed 1 " + shape.option + " --data-dir '" +
          data.string() + "'" + (*s.scene ? std::string(" --scene ") + s.scene : "") + " " + s.params +
          " --script '" + file.string() + "' > /dev/null 2>&1");
    std::ifstream in(layout);
    return nlohmann::json::parse(in, nullptr, false);
  }

  // Where the control whose path ends with `name` takes a touch, or an empty text.
  static std::string TapPoint(const nlohmann::json& layout, const std::string& name) {
    if (!layout.is_object()) return "";
    for (const auto& e : layout["elements"]) {
      if (!EndsWith(e.value("control", ""), name)) continue;
      const Rect r = ToRect(e["rect"]);
      return std::to_string(static_cast<int>((r.x0 + r.x1) / 2)) + " " + std::to_string(static_cast<int>((r.y0 + r.y1) / 2));
    }
    return "";
  }
};

TEST_P(PhoneScreensTest, FitsTheSafeAreaWithReadableTextAndPressableControls) {
  const auto& [s, shape, preset] = GetParam();
  std::string script = s.script;
  if (*s.tap) {
    const std::string at = TapPoint(Layout(s, shape, preset, script, s.tapAt, "before"), s.tap);
    ASSERT_NE(at, "") << "no " << s.tap << " on the screen at frame " << s.tapAt;
    script += std::to_string(s.tapAt + 1) + " touch down 0 " + at + "\n" + std::to_string(s.tapAt + 5) +
              " touch up 0 " + at + "\n";
  }
  const nlohmann::json layout = Layout(s, shape, preset, script, s.at, "run");
  ASSERT_TRUE(layout.is_object()) << "the run wrote no layout";
  ASSERT_FALSE(layout["elements"].empty());
  std::string listed;
  for (const std::string& p :
       Problems(layout, MobileUIScaler::DefaultPresets()[static_cast<std::size_t>(preset)]))
    listed += p + "\n";
  EXPECT_EQ(listed, "");
  if (*s.wide) {
    bool found = false;
    for (const auto& e : layout["elements"])
      if (EndsWith(e["path"].get<std::string>(), s.wide)) {
        found = true;
        EXPECT_GE(ToRect(e["rect"]).w() / e["scale"].get<float>(), s.minWidth) << s.wide;
      }
    EXPECT_TRUE(found) << "no " << s.wide << " on the screen";
  }
}

constexpr const char* kHub = "Assets/Content/Scenes/TestBed/Test_NodeScene";
constexpr const char* kSector = "Assets/Content/Scenes/ModeSectorScene";
constexpr const char* kOverclock = "Assets/Content/Scenes/OverclockScene";
constexpr const char* kOverclockLevel = "--param OverclockGroupId=10 --param OverclockDataId=10";
constexpr const char* kPause = "200 key down escape\n202 key up escape\n";

const Screen kScreens[] = {
    {"Caution", "", "", "", 90},
    {"Title", "", "", "100 touch down 0 1000 700\n104 touch up 0 1000 700\n", 400},
    {"Options", "", "",
     "100 touch down 0 1000 700\n104 touch up 0 1000 700\n400 key down downArrow\n402 key up downArrow\n"
     "410 key down enter\n412 key up enter\n",
     520},
    // After the toasts of the two achievements the played save unlocks have slid away again.
    {"Hub", kHub, "", "", 420, Save::Played},
    {"AchievementToast", kHub, "", "", 120, Save::Played},
    {"HubMenu", kHub, "", "420 key down escape\n422 key up escape\n", 500, Save::Played},
    // A first start: the hub opens on its first tutorial.
    {"Tutorial", kHub, "", "", 200},
    {"AchievementList", kHub, "", "", 500, Save::Played, "btn_Achievement", 420},
    // The boss gauge keeps room for its caption however narrow the top row gets.
    {"Sector", kSector, "--param SectorId=10", "", 200, Save::Fresh, "", 0, "BossGauge/Bar", 200},
    {"SectorPause", kSector, "--param SectorId=10", kPause, 300},
    // Sector 100's corruption drains a fresh character within four seconds.
    {"SectorFail", kSector, "--param SectorId=100", "", 300},
    // The first sector's boss falls before the two minutes are up.
    {"SectorClear", kSector, "--param SectorId=10", "", 7150},
    {"Overclock", kOverclock, kOverclockLevel, "", 200},
    // Level 10's fifty kills come well within a minute.
    {"OverclockClear", kOverclock, kOverclockLevel, "", 3550},
    // The module information popup over the hub's module panel, opened by the pad from the
    // lowest row of a full inventory grid (the popup must move up to stay on the screen): the
    // pad reaches the module button (up, left, up), opens the panel, goes down three rows of
    // the grid and opens that module's information.
    {"ModuleInformation", kHub, "",
     "10 gamepad connect\n40 gamepad down dpad/up\n42 gamepad up dpad/up\n"
     "70 gamepad down dpad/left\n72 gamepad up dpad/left\n100 gamepad down dpad/up\n"
     "102 gamepad up dpad/up\n140 gamepad down buttonSouth\n142 gamepad up buttonSouth\n"
     "180 gamepad down dpad/down\n182 gamepad up dpad/down\n190 gamepad down dpad/down\n"
     "192 gamepad up dpad/down\n200 gamepad down dpad/down\n202 gamepad up dpad/down\n"
     "215 gamepad down buttonSouth\n217 gamepad up buttonSouth\n",
     260, Save::Modules, "", 0, "btn_Upgrade", 0},
    {"Benchmark", "Assets/Content/Scenes/BenchmarkScene", "", "", 200},
    {"BenchmarkComplete", "Assets/Content/Scenes/BenchmarkScene", "", "", 3650},
    {"ExtraStage", "Assets/Content/Scenes/ExtraStageScene", "--param ExtraStageGroupId=10", "", 200},
    // Its clear and fail popups are this one with another title.
    {"ExtraStagePause", "Assets/Content/Scenes/ExtraStageScene", "--param ExtraStageGroupId=10", kPause, 300},
    {"Dummy", "Assets/Content/Scenes/DummyStageScene", "", "", 200},
    // The panel's DPS option, tapped on the shrunken panel, shows the counter in its own place.
    {"DummyDps", "Assets/Content/Scenes/DummyStageScene", "", "", 300, Save::Fresh, "DPS METER: OFF", 200,
     "DPSCounter/Label", 40},
    {"Infinity", "Assets/Content/Scenes/ModeInfinityScene", "--param InfinityId=10", "", 200},
    {"InfinityPause", "Assets/Content/Scenes/ModeInfinityScene", "--param InfinityId=10", kPause, 300},
};
const Shape kShapes[] = {{"--mobile", "2400x1080"}, {"--mobile=2048x1536", "2048x1536"}};

INSTANTIATE_TEST_SUITE_P(Screens, PhoneScreensTest,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kShapes),
                                            ::testing::Values(0, 3)),
                         [](const ::testing::TestParamInfo<PhoneRun>& p) {
                           return std::string(std::get<0>(p.param).name) + "_" + std::get<1>(p.param).name +
                                  "_Preset" + static_cast<char>('A' + std::get<2>(p.param));
                         });

}  // namespace

