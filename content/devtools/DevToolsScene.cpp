// The developer tools' rig: a workbook made in the scene and read back into sheets of cells,
// the time cheat at x2 with a marker that moves by game time, an editor sheet read back from
// its bytes, and the developer panel (F1) with its speed buttons and frame rate.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/boot/BootWidgets.h"
#include "content/devtools/DevToolsAddresses.h"
#include "content/devtools/DevToolsKit.h"
#include "content/devtools/DevToolsSceneList.h"
#include "content/devtools/ZipParts.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "game/DevTools/DevCheatPanel.h"
#include "game/DevTools/Excel.h"
#include "game/DevTools/HalcyEditorSheetManager.h"
#include "game/DevTools/TimeCheater.h"
#include "game/HalcyFramework/Base/TimeScaleHelper.h"

namespace content::devtools {
namespace {
using engine::GameObject;
using engine::Vector2;
namespace palette = engine::palette;

const char* kContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="xml" ContentType="application/xml"/></Types>)";

// The rows go in as they are, without escaping, so they must already be well-formed XML.
std::string SheetXml(const std::string& rows) {
  return R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
         rows + "</sheetData></worksheet>";
}

// Two small sheets as a designer would keep them: shared strings, numbers and a gap.
std::string DemoWorkbook() {
  // The parts refer to each other by name and must be kept in step: the workbook gives "Enemies"
  // the id rId1, and the relationships part leads rId1 to worksheets/sheet1.xml. Cells marked
  // t="s" hold a zero-based index into the shared strings, so the 3 in A2 means "Malware". Row 3
  // has no C cell, which is the gap, and the second sheet writes its strings inline instead of
  // sharing them.
  return ZipParts({
      {"[Content_Types].xml", kContentTypes},
      {"xl/workbook.xml",
       R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
       R"(<sheet name="Enemies" sheetId="1" r:id="rId1"/><sheet name="Drops" sheetId="2" r:id="rId2"/></sheets></workbook>)"},
      {"xl/_rels/workbook.xml.rels",
       R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
       R"(<Relationship Id="rId1" Type="worksheet" Target="worksheets/sheet1.xml"/>)"
       R"(<Relationship Id="rId2" Type="worksheet" Target="worksheets/sheet2.xml"/></Relationships>)"},
      {"xl/sharedStrings.xml",
       R"(<?xml version="1.0" encoding="UTF-8"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
       R"(<si><t>kind</t></si><si><t>health</t></si><si><t>speed</t></si><si><t>Malware</t></si><si><t>Ransom</t></si></sst>)"},
      {"xl/worksheets/sheet1.xml",
       SheetXml(R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="s"><v>2</v></c></row>)"
                R"(<row r="2"><c r="A2" t="s"><v>3</v></c><c r="B2"><v>40</v></c><c r="C2"><v>2.5</v></c></row>)"
                R"(<row r="3"><c r="A3" t="s"><v>4</v></c><c r="B3"><v>65</v></c></row>)")},
      {"xl/worksheets/sheet2.xml",
       SheetXml(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Bit</t></is></c><c r="B1"><v>3</v></c></row>)"
                R"(<row r="2"><c r="A2" t="inlineStr"><is><t>Byte</t></is></c><c r="B2"><v>0.25</v></c></row>)")},
  });
}

// Prints the cells in stored order, so the cells of one row must stand together in the list. Each
// value is padded to 10 characters and longer ones are not cut. Columns are not looked at: a cell
// absent from the list leaves no space, and only one present with an empty value shows as a dot.
std::string SheetText(const Excel::Sheet& sheet) {
  std::string text = fmt::format("SHEET \"{}\"  //  {} cells\n", sheet.name, sheet.cells.size());
  int row = -1;
  for (const Excel::Cell& c : sheet.cells) {
    // Starting from -1 makes the first cell open a row without a line break before it; later
    // changes of row add one.
    if (c.row != row) {
      if (row >= 0) text += "\n";
      row = c.row;
    }
    text += fmt::format("{:<10}", c.value.empty() ? std::string("·") : c.value);
  }
  return text;
}

// Applies the speed the way a stage scene does at its first frame, then shows the factors
// and moves a marker by game time.
class GameSpeedRig : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> readout;
  engine::Ref<engine::RectTransform> marker;

 protected:
  void Update() override {
    if (!applied_) {
      // Done once, at the first Update, when Build has already given TimeCheater its factor of 2.
      // Later changes of speed are not applied from here.
      TimeScaleHelper::instance()->UpdateTimeScale();
      applied_ = true;
    }
    phase_ += engine::Time::deltaTime();
    // The marker swings between -150 and 150 around the middle of the track. With half its width
    // of 12 added it reaches 162, inside the track's half length of 170. One full swing takes 2 *
    // pi / 1.5, about 4.2 seconds of game time, so at x2 it takes about 2.1 real seconds.
    if (auto* m = marker.Get()) m->SetAnchoredPosition({std::sin(phase_ * 1.5f) * 150.0f, -30.0f});
    const TimeScaleHelper& t = *TimeScaleHelper::instance();
    const std::string line =
        fmt::format("engine x{:.2f}   base x{:.2f}   cheat x{:.2f}\ngame time {:.1f} s", engine::Time::timeScale(),
                    t.BaseTimeScale(), t.CheatTimeScale(), engine::Time::time());
    // The text is set only when the line differs. As the game time is shown to a tenth of a
    // second, this spares most frames a rebuild of the text at usual frame rates.
    if (auto* r = readout.Get(); r && r->text() != line) r->SetText(line);
  }

 private:
  bool applied_ = false;
  float phase_ = 0.0f;
};

// Builds a captioned button and returns it. Callers that need to recolour its parts later pass
// addresses for the face and text; null means not wanted. The label also serves as the object's
// name.
engine::Button& FaceButton(engine::Transform& parent, const std::string& label, Vector2 pos, Vector2 size,
                           engine::Image** face, engine::Text** text) {
  GameObject& g = boot::Rect(label, parent, pos, size, palette::WithAlpha(palette::kTrack, 1.0f));
  boot::Outline(g, palette::kCyan);
  engine::Text& t = PlainText(engine::TransformOf(g), label, {0, 0}, size, 18, engine::Color::white,
                              engine::TextAlignment::Center);
  engine::Image& image = *engine::FindComponent<engine::Image>(g);
  if (face != nullptr) *face = &image;
  if (text != nullptr) *text = &t;
  return boot::TintButton(g, image, 1.25f);
}

void BuildWorkbook(engine::Transform& root) {
  GameObject& panel = Panel("WorkbookPanel", root, {-390, 90}, {460, 400}, palette::kCyan);
  PlainText(engine::TransformOf(panel), "WORKBOOK  //  Excel::Read", {0, 178}, {430, 28}, 18, palette::kCyan);
  std::istringstream in(DemoWorkbook());
  const Excel excel = Excel::Read(in);
  // A failed read puts its message at the head of the panel, and any sheets that were read still
  // follow it.
  std::string text = excel.error().empty() ? "" : "ERROR " + excel.error();
  for (const Excel::Sheet& s : excel.Sheets()) text += SheetText(s) + "\n\n";
  text += fmt::format("GetCell(1, 2) of \"Enemies\": \"{}\"", excel.GetSheet("Enemies").GetCell(1, 2).value);
  PlainText(engine::TransformOf(panel), text, {0, -20}, {430, 340}, 15, palette::kSmallText,
            engine::TextAlignment::TopLeft);
}

void BuildEditorSheet(engine::Transform& root) {
  GameObject& panel = Panel("SheetPanel", root, {80, -200}, {420, 160}, palette::kViolet);
  PlainText(engine::TransformOf(panel), "EDITOR SHEET  //  LoadBytes", {0, 58}, {400, 28}, 18,
            palette::kViolet);
  // In nlohmann's list syntax, a list made only of pairs that start with a string becomes an
  // object, so the first two entries are objects. The outer list holds other things than such
  // pairs and stays an array of three. The last entry is a bare string on purpose in the middle of
  // objects: the count printed below shows how many entries LoadBytes returned.
  const nlohmann::json stored = {{{"name", "Spawner"}, {"x", 4}}, {{"name", "Grid"}, {"x", -2}}, "note"};
  const std::vector<nlohmann::json> list = HalcyEditorSheetManager::LoadBytes(nlohmann::json::to_msgpack(stored));
  std::string text = fmt::format("{} objects from {} bytes\n", list.size(), nlohmann::json::to_msgpack(stored).size());
  for (const nlohmann::json& o : list) text += o.dump() + "\n";
  PlainText(engine::TransformOf(panel), text, {0, -18}, {400, 110}, 15, palette::kSmallText,
            engine::TextAlignment::TopLeft);
}

void BuildGameSpeed(engine::Transform& root) {
  GameObject& panel = Panel("SpeedPanel", root, {80, 130}, {420, 260}, palette::kGreen);
  PlainText(engine::TransformOf(panel), "GAME SPEED  //  TimeCheater x2", {0, 108}, {400, 28}, 18,
            palette::kGreen);
  // Sets the factor while the scene is being built; GameSpeedRig applies it at its first Update.
  engine::AddComponentTo<TimeCheater>(panel).SetGlobal_TimeScale(2.0f);
  GameObject& track = boot::Rect("Track", engine::TransformOf(panel), {0, -30}, {340, 4}, palette::kTrack);
  (void)track;
  GameObject& marker = boot::Rect("Marker", engine::TransformOf(panel), {0, -30}, {24, 24}, palette::kGreen);
  // The rig is a plain object outside the canvas and reaches the marker and readout only through
  // its references, each checked before use.
  auto& rig = engine::AddComponentTo<GameSpeedRig>(engine::CreateObject("GameSpeedRig"));
  rig.marker = engine::RectTransformOf(marker);
  rig.readout = &PlainText(engine::TransformOf(panel), "", {0, 40}, {400, 60}, 16, palette::kSmallText,
                           engine::TextAlignment::Center);
}

// Wires up the developer panel. The component sits on a host object of its own and the DEV button
// hangs from the root, both outside the panel, so switching the panel off does not switch them off
// with it.
void BuildCheatPanel(engine::Transform& root) {
  GameObject& host = engine::CreateUIObject("DevCheatPanel", &root);
  auto& cheat = engine::AddComponentTo<DevCheatPanel>(host);
  cheat.devButton = &FaceButton(root, "DEV", {590, 322}, {80, 40}, nullptr, nullptr);
  GameObject& panel = Panel("CheatPanel", root, {470, 60}, {300, 330}, palette::kAmber);
  PlainText(engine::TransformOf(panel), "DEV PANEL  //  F1", {0, 140}, {280, 28}, 18, palette::kAmber);
  const float speeds[] = {0.5f, 1.0f, 2.0f, 4.0f};
  for (int i = 0; i < 4; ++i) {
    DevCheatPanel::SpeedEntry e;
    e.speed = speeds[i];
    engine::Image* face = nullptr;
    engine::Text* label = nullptr;
    // FaceButton fills face and label, so they can be read only after this call. The four buttons
    // stand at x -105, -35, 35 and 105; at 60 wide they leave gaps of 10 and end at 135, inside
    // the panel's half width of 150. A fifth would not fit.
    e.button = &FaceButton(engine::TransformOf(panel), fmt::format("x{}", speeds[i]),
                           {-105.0f + 70.0f * i, 80}, {60, 44}, &face, &label);
    e.background = face;
    e.label = label;
    cheat.speedButtons.push_back(e);
  }
  cheat.fpsLabel = &PlainText(engine::TransformOf(panel), "FPS", {0, 20}, {280, 36}, 22, palette::kGreen,
                              engine::TextAlignment::Center);
  PlainText(engine::TransformOf(panel), "Speed buttons set the developer factor\nand apply it at once.",
            {0, -50}, {280, 60}, 15, palette::kSmallText, engine::TextAlignment::Center);
  cheat.closeButton =
      &FaceButton(engine::TransformOf(panel), "CLOSE", {0, -125}, {140, 44}, nullptr, nullptr);
  cheat.panel = &panel;
  cheat.startOpen = true;
}

// The panels stand in three columns: the workbook from x -620 to -160, speed and editor sheet from
// -130 to 290, and the developer panel from 320 to 620. Widening one means moving its neighbours.
void Build() {
  engine::Transform& root = BuildUIRig("DEVELOPER TOOLS", "F1 or DEV: the developer panel  //  its speed buttons change the game speed");
  BuildWorkbook(root);
  BuildGameSpeed(root);
  BuildEditorSheet(root);
  BuildCheatPanel(root);
}
}  // namespace

void RegisterDevToolsScene() { engine::ContentRegistry::RegisterScene(kDevToolsScene, Build); }

}  // namespace content::devtools
