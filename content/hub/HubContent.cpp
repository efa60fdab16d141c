/*
 * Builds the hub's node scene: a map of node cells that can be panned, with fixed controls drawn
 * over it. The node table is grouped into families, which first decide the map's size and then
 * become columns of cells hanging from the core. A lookup from group id to cell is filled during
 * that layout, and the weapon panel, the module button and the map extras use it afterwards, so
 * they must come later. Controls that need the scene component are added once it exists.
 * Registration binds the scene builder to its address and registers the related hub content once.
 */
#include "content/hub/HubContent.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>
#include "content/boot/BootWidgets.h"
#include "content/hub/HubAchievementContent.h"
#include "content/hub/HubCurrencyContent.h"
#include "content/hub/HubDataMiningContent.h"
#include "content/hub/HubGamePadHelpContent.h"
#include "content/hub/HubMenuContent.h"
#include "content/hub/HubModePanelsContent.h"
#include "content/hub/HubTutorialContent.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/InputState.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/Scene/NodeScene.h"
#include "game/Sound/SoundManager.h"
#include "game/UI/NodeTree/Button_Reboot.h"
#include "game/UI/NodeTree/NodeAchievementTally.h"
#include "game/UI/NodeTree/NodeLineComponent.h"
#include "game/UI/NodeTree/NodeSceneManager.h"
#include "game/UI/NodeTree/UI_Node_Slot_Default.h"
#include "game/UI/NodeTree/UI_Node_Slot_WeaponBranch.h"

// The map's description panels, show conditions, first view, focus frame and rings.
#include "content/hub/HubMapContent.h"

namespace content {
namespace {

using namespace content::boot;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
// The steps exceed the cell size by 50 across and 38 down, which leaves the gaps where the lines
// are visible.
constexpr float kCellW = 200;
constexpr float kCellH = 112;
constexpr float kColumnStep = 250;
constexpr float kRowStep = 150;
constexpr int kColumnRows = 8;  // a long branch wraps into a second column

const Color kLine = engine::palette::WithAlpha(kCyan, 0.55f);
using engine::palette::kGreen;

// Starts the music on the first update and then stays idle. The flag belongs to the component, so
// each newly built scene starts the music again.
class HubMusic : public HalcyBehaviour {
 protected:
  void OnStart() override {}
  void OnUpdate(float /*deltaTime*/) override {
    if (played_) return;
    played_ = true;
    Velkor::SoundManager::instance()->PlayBGM(Addresses::kHubMusic, 0.5f);
  }

 private:
  bool played_ = false;
};

// Builds one cell and connects its widgets to the slot component. The frame is 4 units larger than
// the body in each direction, so it shows as a border 2 wide.
UI_Node_Slot_Default& Cell(Transform& content, int groupId, Vector2 at) {
  GameObject& frame = Rect("Node_" + std::to_string(groupId), content, at, Vector2(kCellW, kCellH), kCyan);
  GameObject& inner =
      Rect("Body", engine::TransformOf(frame), Vector2(0, 0), Vector2(kCellW - 4, kCellH - 4), kPanel);
  Transform& body = engine::TransformOf(inner);
  auto& name = Label("", body, Vector2(0, 38), Vector2(kCellW - 16, 22), 15, Color::white);
  auto& level = Label("", body, Vector2(-50, 14), Vector2(90, 20), 13, kDim);
  auto& sum = Label("", body, Vector2(50, 14), Vector2(90, 20), 13, kGreen);
  GameObject& buttonObj = Rect("Button_NodeSlot", body, Vector2(0, -28), Vector2(kCellW - 20, 40), kChrome);
  // The helper's rectangles are decoration; the button and the map take pointer hits.
  engine::FindComponent<engine::Image>(buttonObj)->SetRaycastTarget(true);
  auto& button = engine::AddComponentTo<engine::Button>(buttonObj);
  auto& title = Label("", engine::TransformOf(buttonObj), Vector2(0, 8), Vector2(kCellW - 30, 18), 12, kDim);
  // The price line: the currency's icon and name on the left, the amount on the right.
  GameObject& icon =
      Rect("img_currency", engine::TransformOf(buttonObj), Vector2(-74, -9), Vector2(16, 16), Color::white);
  auto& currencyName = Label("", engine::TransformOf(buttonObj), Vector2(-26, -9), Vector2(72, 18), 12, kDim,
                             engine::TextAlignment::Left);
  auto& price = Label("", engine::TransformOf(buttonObj), Vector2(36, -9), Vector2(100, 18), 14, kAmber,
                      engine::TextAlignment::Right);
  // Added after the body, the dim layer draws over the whole cell. It must not take pointer hits,
  // or it would cover the button.
  GameObject& dim =
      Rect("Dim", engine::TransformOf(frame), Vector2(0, 0), Vector2(kCellW, kCellH), Color(0, 0, 0, 0.25f));
  engine::FindComponent<engine::Image>(dim)->SetRaycastTarget(false);

  // Awake runs when the component is added, so every field is set on a fresh inactive host.
  engine::SetActive(frame, false);
  auto& cell = engine::AddComponentTo<UI_Node_Slot_Default>(frame);
  cell.NodeGroupId = groupId;
  cell.t_NodeName = name;
  cell.t_NodeLevel = level;
  cell.t_Sum = sum;
  cell.t_ButtonTitle = title;
  cell.t_Price = price;
  cell.img_currency = engine::FindComponent<engine::Image>(icon);
  cell.t_currencyType = currencyName;
  // The main slot image is the frame, so a colour given to it appears as the cell's border, while
  // the body keeps its own colour.
  cell.img_MainSlot = engine::FindComponent<engine::Image>(frame);
  cell.img_ButtonBackground = engine::FindComponent<engine::Image>(buttonObj);
  cell.obj_Dim = dim;
  cell.btn_NodeSlot = button;
  cell.color_Node_Unlock = Color(0.30f, 0.40f, 0.52f, 1);
  cell.color_Node_CanPricing = kCyan;
  cell.color_Node_CannotPricing = Color(0.30f, 0.34f, 0.42f, 1);
  cell.color_price_CanPricing = kAmber;
  cell.color_price_CannotPricing = engine::palette::kError;
  cell.color_Node_Complete = kGreen;
  cell.color_Node_Disabled = Color(0.30f, 0.34f, 0.40f, 1);
  cell.color_Node_Enabled = kGreen;
  cell.color_button_Unlock = Color(0.14f, 0.20f, 0.30f, 1);
  cell.color_button_CanPricing = Color(0.10f, 0.36f, 0.42f, 1);
  cell.color_button_CannotPricing = Color(0.12f, 0.14f, 0.19f, 1);
  cell.color_button_Complete = Color(0.10f, 0.34f, 0.20f, 1);
  cell.color_button_Enabled = Color(0.10f, 0.40f, 0.22f, 1);
  cell.color_button_Disabled = Color(0.30f, 0.14f, 0.22f, 1);
  // The extra information is attached while the frame is still inactive, so it is in place before
  // the cell wakes.
  AddCellInformation(cell, frame, kCellW, kCellH);
  engine::SetActive(frame, true);
  return cell;
}

// The line stores its two end rectangles, not their positions, and has no size of its own. The
// flag chooses whether its path leaves the start sideways or vertically.
void Line(Transform& layer, engine::RectTransform& from, engine::RectTransform& to, bool horizontalFirst) {
  GameObject& g = engine::CreateUIObject("Line", &layer);
  engine::RectTransformOf(g)->SetSizeDelta(Vector2(0, 0));
  auto& line = engine::AddComponentTo<NodeLineComponent>(g);
  line.start = from;
  line.end = to;
  line.horizontalFirst = horizontalFirst;
  line.thickness = 3;
  line.cornerRadius = 14;
  line.SetColor(kLine);
}

// The weapon branch panel beside the core: one button per weapon toggle node, each joined
// to its cell by a line that lights while the weapon is active.
void WeaponBranch(Transform& cells, Transform& lines, Vector2 at,
                  const std::map<int, UI_Node_Slot_Default*>& cellOf) {
  // The two arrays run in parallel: entry i gives the node group and the caption of button i. The
  // loop's limit of 4 must match both of them, and the branch needs at least as many weapon
  // entries.
  constexpr int kWeaponGroups[] = {2000, 2010, 2020, 2030};
  constexpr const char* kNames[] = {"PROJ", "EXPL", "CORR", "ELEC"};
  GameObject& panel = Rect("UI_Node_Slot_WeaponBranch", cells, at, Vector2(420, 130), kAmber);
  Rect("Body", engine::TransformOf(panel), Vector2(0, 0), Vector2(416, 126), kPanel);
  Label("WEAPON BRANCH", engine::TransformOf(panel), Vector2(0, 46), Vector2(400, 24), 17, kAmber);
  auto& select = Label("", engine::TransformOf(panel), Vector2(0, 22), Vector2(400, 20), 13, kDim);
  // As with the cells, the panel is inactive while its component is added and filled, and is
  // switched on at the end.
  engine::SetActive(panel, false);
  auto& branch = engine::AddComponentTo<UI_Node_Slot_WeaponBranch>(panel);
  branch.t_SelectWeapon = select;
  branch.color_Locked = Color(0.16f, 0.18f, 0.24f, 1);
  branch.color_Deactive = Color(0.14f, 0.26f, 0.36f, 1);
  branch.color_Active = Color(0.55f, 0.40f, 0.10f, 1);
  for (int i = 0; i < 4; ++i) {
    // The buttons are centred at x -150, -50, 50 and 150. At 86 wide they leave gaps of 14.
    GameObject& b = Rect(std::string("Button_Weapon_0") + std::to_string(i + 1), engine::TransformOf(panel),
                         Vector2(-150.0f + 100.0f * static_cast<float>(i), -22), Vector2(86, 46), kChrome);
    engine::FindComponent<engine::Image>(b)->SetRaycastTarget(true);
    auto& w = branch.weapons[static_cast<std::size_t>(i)];
    w.button = engine::AddComponentTo<engine::Button>(b);
    w.background = engine::FindComponent<engine::Image>(b);
    w.label = Label(kNames[i], engine::TransformOf(b), Vector2(0, 0), Vector2(80, 20), 14, Color::white);
    auto it = cellOf.find(kWeaponGroups[i]);
    // If the table has no such group, the button keeps its caption and background but gets neither
    // a linked node nor a line.
    if (it == cellOf.end()) continue;
    w.linkNode = it->second;
    GameObject& lineObj = engine::CreateUIObject("Line_Weapon", &lines);
    engine::RectTransformOf(lineObj)->SetSizeDelta(Vector2(0, 0));
    auto& line = engine::AddComponentTo<NodeLineComponent>(lineObj);
    // The line starts at this weapon's own button, not at the panel, so the four lines fan out
    // separately.
    line.start = engine::RectTransformOf(b);
    line.end = engine::RectTransformOf(it->second->gameObject());
    line.horizontalFirst = false;
    line.thickness = 2;
    line.SetColor(Color(kAmber.r, kAmber.g, kAmber.b, 0.25f));
    // The line and its swap component point at each other, so both links must be set. The default
    // colour repeats the line's starting colour at a quarter opacity; the changed colour is the
    // same amber at full strength.
    auto& swap = engine::AddComponentTo<NodeLineConnectSwapComponent>(lineObj);
    swap.nodeLineComponent = line;
    swap.color_Default = Color(kAmber.r, kAmber.g, kAmber.b, 0.25f);
    swap.color_Change = kAmber;
    line.nodeLineConnectSwapComponent = swap;
    w.line = line;
  }
  engine::SetActive(panel, true);
}

// Assembles the scene from back to front, since later siblings draw over earlier ones: background,
// map, then the fixed controls.
void BuildNodeScene() {
  // Cells become active while the scene is still being built, so the tally is reset before the
  // first one exists.
  NodeAchievementTally::ResetForSceneLoad();
  // The tutorials start here without the scene component; they are connected to it near the end,
  // when it has its fields.
  StartHubTutorials();
  engine::AddComponentTo<engine::EventSystem>(engine::CreateObject("EventSystem"));
  GameObject& canvas = MakeCanvas("Canvas", 0);
  // The whole 1280x720 layout stays on screen on wider (phone) screens too: the edge panels
  // would fall off the bottom if the canvas matched the width alone.
  engine::FindComponent<engine::CanvasScaler>(canvas)->SetScreenMatchMode(
      engine::CanvasScaler::ScreenMatchMode::Expand);
  // The backdrop is twice as wide as the layout, so the extra width that a wide screen shows at
  // the sides is covered too.
  Rect("FieldWide", engine::TransformOf(canvas), Vector2(0, 0), Vector2(2560, 720), kField);
  if (engine::Platform::IsMobile()) engine::AddComponentTo<PhoneEdgePins>(canvas);
  Field(engine::TransformOf(canvas));

  // The map: a full-screen scroll view over a content sized for every branch.
  const auto& nodes = DataTableLoader::instance().Node();
  // Integer division forms the families: 2000 and 2030 both give 2, while 3000 gives 3. The map
  // keeps its keys sorted, so the branches run from left to right in rising family order.
  std::map<int, std::vector<int>> families;
  for (const auto& [groupId, rows] : nodes) families[groupId / 1000].push_back(groupId);
  int columns = 0;
  for (const auto& [family, groups] : families) {
    // The division rounds up: 8 groups give 15 / 8 = 1 column, and 9 give 16 / 8 = 2. The count
    // must agree with the wrapping in the cell loop below, or the content would be too narrow or
    // too wide.
    columns += (static_cast<int>(groups.size()) + kColumnRows - 1) / kColumnRows;
  }
  const float width = static_cast<float>(columns) * kColumnStep + 300;
  // This comes to 8 * 150 + 560 = 1760, enough for full columns plus the core above them.
  const float height = kColumnRows * kRowStep + 560;

  GameObject& viewport =
      Rect("Scroll_Nodes", engine::TransformOf(canvas), Vector2(0, 0), Vector2(1280, 720), Color(0, 0, 0, 0));
  // The viewport is the whole screen (no mask needed); it takes the drags that pan the map.
  engine::FindComponent<engine::Image>(viewport)->SetRaycastTarget(true);
  GameObject& content = engine::CreateUIObject("Content", &engine::TransformOf(viewport));
  engine::RectTransformOf(content)->SetSizeDelta(Vector2(width, height));
  auto& scroll = engine::AddComponentTo<engine::ScrollRect>(viewport);
  scroll.SetViewport(engine::RectTransformOf(viewport));
  scroll.SetContent(engine::RectTransformOf(content));
  // Clamping stops a drag at the content's edges instead of letting the map overshoot.
  scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);

  // The line layer is created before the cell layer, so lines pass behind the cells. Both layers
  // have zero size at the content's centre, which lets their children share the same centred
  // coordinates.
  GameObject& lines = engine::CreateUIObject("Lines", &engine::TransformOf(content));
  engine::RectTransformOf(lines)->SetSizeDelta(Vector2(0, 0));
  GameObject& cells = engine::CreateUIObject("Cells", &engine::TransformOf(content));
  engine::RectTransformOf(cells)->SetSizeDelta(Vector2(0, 0));

  // The core sits above the branches; each branch hangs from the bus below it.
  const float top = height / 2 - 150;
  // Beside the weapon branch, so the first view shows the core and the first weapons together.
  GameObject& core = Rect("Button_Reboot", engine::TransformOf(cells), Vector2(-width / 2 + 850, top),
                          Vector2(150, 150), kMagenta);
  // The inner body covers most of the core, so it leaves pointer hits to the core's own image,
  // which is switched on for them below.
  engine::FindComponent<engine::Image>(
      Rect("CoreBody", engine::TransformOf(core), Vector2(0, 0), Vector2(142, 142), kPanel))
      ->SetRaycastTarget(false);
  Label("REBOOT", engine::TransformOf(core), Vector2(0, 12), Vector2(140, 30), 22, kMagenta);
  Label("hold 3 s", engine::TransformOf(core), Vector2(0, -20), Vector2(140, 20), 13, kDim);
  engine::FindComponent<engine::Image>(core)->SetRaycastTarget(true);
  auto& reboot = engine::AddComponentTo<Button_Reboot>(core);
  reboot.scrollViewRect = engine::RectTransformOf(viewport);

  std::map<int, UI_Node_Slot_Default*> cellOf;
  // The first column is 250 from the left edge. Every wrap and every finished family moves x by
  // one step, which adds up to the column count used for the width and leaves the last column 300
  // from the right edge.
  float x = -width / 2 + 250;
  for (const auto& [family, groups] : families) {
    // Each family's chain begins at the core, then moves on from cell to cell.
    engine::RectTransform* previous = engine::RectTransformOf(core);
    for (std::size_t i = 0; i < groups.size(); ++i) {
      const int row = static_cast<int>(i) % kColumnRows;
      // The ninth group (i = 8) is back at row 0, so it opens a new column; i = 0 is excluded
      // because its column is already set.
      if (i > 0 && row == 0) x += kColumnStep;
      // With the height of 1760, the core is at y 730, row 0 at 470 and row 7 at -580, well above
      // the bottom edge at -880.
      const Vector2 at{x, top - 260 - static_cast<float>(row) * kRowStep};
      UI_Node_Slot_Default& cell = Cell(engine::TransformOf(cells), groups[i], at);
      // The map holds plain pointers; the components belong to their scene objects.
      cellOf[groups[i]] = &cell;
      // The first cell of a family has no group before it, so it gets no such condition.
      if (i > 0) ShowAfter(cell, groups[i - 1]);
      engine::RectTransform* here = engine::RectTransformOf(cell.gameObject());
      // Within a column the next cell is straight below, so the line goes down. From the core or
      // into a new column it must also move sideways, and it does that first.
      Line(engine::TransformOf(lines), *previous, *here,
           previous == engine::RectTransformOf(core) || row == 0);
      previous = here;
    }
    x += kColumnStep;
  }

  // Above the weapon column, so its lines drop straight into the weapon cells.
  WeaponBranch(engine::TransformOf(cells), engine::TransformOf(lines), Vector2(-width / 2 + 460, top),
               cellOf);
  // The module button sits on the line into the module-slot cell, below the weapon branch.
  constexpr int kModuleSlotsGroup = 3000;
  // The button is centred 56 + 64 = 120 above the cell's centre, leaving 64 between that point and
  // the cell's top edge. Without this group in the table no button is added.
  if (auto it = cellOf.find(kModuleSlotsGroup); it != cellOf.end())
    AddModuleBranchButton(
        engine::TransformOf(cells),
        engine::RectTransformOf(it->second->gameObject())->anchoredPosition() + Vector2(0, kCellH / 2 + 64),
        engine::TransformOf(canvas));

  auto& manager = engine::AddComponentTo<NodeSceneManager>(canvas);
  manager.scroll_Nodes = scroll;
  // At 0.3 the map's 1760 units of height shrink to 528, so its full height fits into the 720 high
  // view.
  manager.minZoom = 0.3f;
  // This needs the finished cell lookup and the manager, so it follows both. The core is passed
  // for two separate parameters.
  AddHubMapExtras(engine::TransformOf(canvas), *engine::RectTransformOf(content),
                  *engine::RectTransformOf(core), *engine::RectTransformOf(core), cellOf, manager);

  // From here on the widgets are children of the canvas, not of the map content, so they stay in
  // place while the map pans and draw over it.
  Label("NODE TREE", engine::TransformOf(canvas), Vector2(-520, 330), Vector2(220, 30), 22, kCyan,
        engine::TextAlignment::Left);
  // Deploy: shown once a weapon is enabled; until then a hint says what to do.
  GameObject& access =
      Rect("btn_Access", engine::TransformOf(canvas), Vector2(520, -310), Vector2(200, 54), kCyan);
  engine::FindComponent<engine::Image>(access)->SetRaycastTarget(true);
  Rect("Body", engine::TransformOf(access), Vector2(0, 0), Vector2(196, 50), Color(0.06f, 0.22f, 0.28f, 1));
  Label("DEPLOY", engine::TransformOf(access), Vector2(0, 0), Vector2(190, 40), 22, kCyan);
  auto& accessButton = engine::AddComponentTo<engine::Button>(access);
  // The hint spans x 310 to 630 and the button 420 to 620 at the same height, so the two share one
  // place on the screen and depend on the scene component to choose between them.
  GameObject& hint =
      Rect("obj_SelectWeaponInfo", engine::TransformOf(canvas), Vector2(470, -310), Vector2(320, 40), kPanel);
  Outline(hint, kChrome);
  Label("Enable a weapon to deploy", engine::TransformOf(hint), Vector2(0, 0), Vector2(300, 30), 15, kDim);
  auto& scene = engine::AddComponentTo<NodeScene>(canvas);
  scene.btn_Access = accessButton;
  scene.obj_SelectWeaponInfo = hint;
  // The scene's button and hint fields are set before it is handed on, here and to the controls
  // and gamepad help below.
  ConnectHubTutorials(scene);
  AddHubControls(engine::TransformOf(canvas), scene, scroll);
  AddHubModePanels(engine::TransformOf(canvas));
  AddHubDataMiningButton(engine::TransformOf(canvas));
  AddHubAchievementButton(engine::TransformOf(canvas));
  AddHubCurrencyRows(engine::TransformOf(canvas));
  AddHubGamePadHelp(engine::TransformOf(canvas), scene);
  AddHubDemoThanks(engine::TransformOf(canvas));
  engine::AddComponentTo<HubMusic>(canvas);
}

}  // namespace

void RegisterHubContent() {
  // The registered scene marks the whole hub as done: a second call returns here and registers
  // none of the content below again.
  if (engine::ContentRegistry::FindScene(Addresses::kNodeScene)) return;
  engine::ContentRegistry::RegisterScene(Addresses::kNodeScene, BuildNodeScene);
  RegisterHubMenuContent();
  RegisterHubDataMiningContent();
  RegisterHubTutorialContent();
  RegisterHubAchievementContent();
}

}  // namespace content
