// The UI arranger's rig: a row and a column of blocks of different sizes and pivots (one of
// each inactive), left piled up until `call UIRow|UIColumn UIObjectArranger ArrangeChildren`
// or the ARRANGE button lays them out; a readout shows every block's anchored position. The
// save placeholder sits beside them.
#include <fmt/format.h>

#include <vector>

#include "content/boot/BootWidgets.h"
#include "content/devtools/DevToolsAddresses.h"
#include "content/devtools/DevToolsKit.h"
#include "content/devtools/DevToolsSceneList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "game/Rezal/TestSaveSystem.h"
#include "game/Rezal/UIObjectArranger.h"

namespace content::devtools {
namespace {
using engine::GameObject;
using engine::Vector2;
namespace palette = engine::palette;

// What Arranger needs for one block. The pivot is a fraction of the size: {0, 0.5f} is the middle
// of the left edge and {1, 0.5f} the middle of the right one.
struct Block {
  const char* name;
  Vector2 size;
  Vector2 pivot;
  bool active;
};

// Shows where each block of the two arrangers sits now.
class ArrangerReadout : public engine::Behaviour {
 public:
  // Holds the row's blocks first and then the column's, which is also the order in which they are
  // printed.
  std::vector<engine::Ref<engine::RectTransform>> blocks;
  engine::Ref<engine::Text> text;

 protected:
  // Builds the whole line anew each frame and skips blocks that no longer exist. An active A at
  // (40, 0) and an inactive D at the origin read "A (40, 0)   D (0, 0) off".
  void Update() override {
    std::string line;
    for (const auto& b : blocks)
      if (const engine::RectTransform* r = b.Get())
        line += fmt::format("{}{} ({:.0f}, {:.0f}){}", line.empty() ? "" : "   ", r->name(),
                            r->anchoredPosition().x, r->anchoredPosition().y,
                            engine::ActiveSelf(r->gameObject()) ? "" : " off");
    // Comparing first avoids setting the same text again on frames where nothing moved.
    if (auto* t = text.Get(); t && t->text() != line) t->SetText(line);
  }
};

// Creates a container with an arranger on it and the blocks as its children, but doesn't lay them
// out. References to the blocks are appended to made, so two calls can fill one list, and the
// arranger is returned so that the caller can change its settings.
Rezal::UIObjectArranger& Arranger(const char* name, engine::Transform& panel, Vector2 size, Vector2 anchor,
                                  const std::vector<Block>& blocks, engine::Color colour,
                                  std::vector<engine::Ref<engine::RectTransform>>& made) {
  GameObject& container = engine::CreateUIObject(name, &panel);
  engine::RectTransformOf(container)->SetSizeDelta(size);
  auto& arranger = engine::AddComponentTo<Rezal::UIObjectArranger>(container);
  for (const Block& b : blocks) {
    GameObject& g = boot::Rect(b.name, engine::TransformOf(container), {0, 0}, b.size,
                               palette::WithAlpha(colour, b.active ? 0.28f : 0.12f));
    // Both anchors are the same point, so the block doesn't stretch with its container and its
    // anchored position runs from that point to its pivot. The row passes the middle of the left
    // edge, the column the top left corner.
    engine::RectTransformOf(g)->SetAnchorMin(anchor);
    engine::RectTransformOf(g)->SetAnchorMax(anchor);
    engine::RectTransformOf(g)->SetPivot(b.pivot);
    // With the position at zero each block's pivot lies on the shared anchor point, which is what
    // piles the blocks up.
    engine::RectTransformOf(g)->SetAnchoredPosition({0, 0});
    boot::Outline(g, colour);
    PlainText(engine::TransformOf(g), fmt::format("{} {:.0f}x{:.0f}", b.name, b.size.x, b.size.y), {0, 0},
              b.size, 13, engine::Color::white, engine::TextAlignment::Center);
    engine::SetActive(g, b.active);
    // Inactive blocks are listed too, so the readout can show that an arrangement left them where
    // they were.
    made.emplace_back(engine::RectTransformOf(g));
  }
  return arranger;
}

void Build() {
  engine::Transform& root =
      BuildUIRig("UI ARRANGER", "script: call UIRow UIObjectArranger ArrangeChildren  //  the same for UIColumn");

  GameObject& rowPanel = Panel("RowPanel", root, {-300, 150}, {580, 170}, palette::kCyan);
  PlainText(engine::TransformOf(rowPanel), "ROW  //  Horizontal, spacing 10, inactive D skipped", {0, 62},
            {560, 28}, 16, palette::kCyan);
  // Shared by both Arranger calls and then handed to the readout.
  std::vector<engine::Ref<engine::RectTransform>> blocks;
  // Direction and spacing aren't set here, unlike for the column, so the wording of the row's
  // title depends on the component's own defaults.
  auto& row = Arranger("UIRow", engine::TransformOf(rowPanel), {540, 70}, {0, 0.5f},
                       {{"A", {80, 60}, {0.5f, 0.5f}, true},
                        {"B", {140, 60}, {0, 0.5f}, true},
                        {"C", {60, 60}, {0.5f, 0.5f}, true},
                        {"D", {100, 60}, {0.5f, 0.5f}, false},
                        {"E", {120, 60}, {1, 0.5f}, true}},
                       palette::kCyan, blocks);
  engine::RectTransformOf(row.gameObject())->SetAnchoredPosition({0, -15});

  GameObject& columnPanel = Panel("ColumnPanel", root, {330, 40}, {420, 420}, palette::kViolet);
  PlainText(engine::TransformOf(columnPanel), "COLUMN  //  Vertical, spacing 8, offset (10, -10)", {0, 185},
            {400, 28}, 16, palette::kViolet);
  auto& column = Arranger("UIColumn", engine::TransformOf(columnPanel), {400, 360}, {0, 1},
                          {{"F", {300, 40}, {0, 1}, true},
                           {"G", {260, 70}, {0, 0.5f}, true},
                           {"H", {200, 30}, {0, 0}, true},
                           {"I", {240, 50}, {0, 1}, false},
                           {"J", {320, 55}, {0, 0.5f}, true}},
                          palette::kViolet, blocks);
  // The column's settings must be in place before the first ArrangeChildren. The offset's negative
  // y moves the first block down from the top left anchor.
  column.direction = Rezal::UIObjectArranger::LayoutDirection::Vertical;
  column.spacing = 8;
  column.initialOffset = {10, -10};
  engine::RectTransformOf(column.gameObject())->SetAnchoredPosition({0, -20});

  GameObject& savePanel = Panel("SavePanel", root, {-300, -60}, {580, 110}, palette::kTrack);
  engine::AddComponentTo<EditorTest::TestSaveSystem>(savePanel);
  PlainText(engine::TransformOf(savePanel), "SAVE TEST  //  EditorTest::TestSaveSystem", {0, 22}, {560, 28},
            16, palette::kSmallText);
  PlainText(engine::TransformOf(savePanel), "A placeholder: its first-frame and per-frame hooks do nothing.",
            {0, -14}, {560, 28}, 15, palette::kSmallText);

  GameObject& buttonFace = boot::Rect("ArrangeButton", root, {-300, -190}, {300, 56},
                                      palette::WithAlpha(palette::kCyan, 0.18f));
  boot::Outline(buttonFace, palette::kCyan);
  PlainText(engine::TransformOf(buttonFace), "ARRANGE CHILDREN", {0, 0}, {300, 56}, 20, palette::kCyan,
            engine::TextAlignment::Center);
  // The dereference needs an Image on the button face, which boot::Rect has to have put there.
  auto& button = boot::TintButton(buttonFace, *engine::FindComponent<engine::Image>(buttonFace), 1.3f);
  // The click handler outlives this function, so it captures these references by value. Each is
  // checked on every click, and an arranger that has been destroyed is skipped while the other
  // still runs.
  const engine::Ref<Rezal::UIObjectArranger> rowRef(&row);
  const engine::Ref<Rezal::UIObjectArranger> columnRef(&column);
  button.onClick().AddListener([rowRef, columnRef] {
    if (auto* r = rowRef.Get()) r->ArrangeChildren();
    if (auto* c = columnRef.Get()) c->ArrangeChildren();
  });

  auto& readout = engine::AddComponentTo<ArrangerReadout>(engine::CreateObject("Readout"));
  // A copy, since the local list ends with this function while the readout goes on using it each
  // frame.
  readout.blocks = blocks;
  readout.text = &PlainText(root, "", {0, -280}, {1240, 40}, 14, palette::kSmallText, engine::TextAlignment::Center);
}
}  // namespace

void RegisterUIArrangerScene() { engine::ContentRegistry::RegisterScene(kUIArrangerScene, Build); }

}  // namespace content::devtools
