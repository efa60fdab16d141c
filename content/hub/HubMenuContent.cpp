/*
 * Builds the hub's popups in code and registers each builder under an address, so that the engine
 * can create the popup on demand. A popup builder follows one order: canvas, popup component,
 * veil, input actions, window, widgets, and last the switch that turns the root on. The widgets'
 * addresses go into the popup component's fields, which is how the game classes reach the screen
 * parts they drive. The overclock cards are a template of their own, placed by a small layout
 * component once they appear in the picker. The hub scene's buttons, actions and mode panels are
 * wired the same way, with the panels shown or hidden by what the save data says is unlocked.
 */
#include "content/hub/HubMenuContent.h"

#include <memory>
#include <string>
#include <vector>

#include "content/boot/BootWidgets.h"
#include "content/boot/InputActionSet.h"
#include "content/boot/PopupRoot.h"
#include "content/boot/PopupVeil.h"
#include "content/hub/ModePanelShowRule.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputAction.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/rendering/RawImage.h"
#include "engine/ui/rendering/RectMask2D.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Mode_Overclock.h"
#include "game/DataTable/Rows/DataTable_Stat.h"
#include "game/HalcyFramework/Base/HalcyBehaviour.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/Services/IRefreshable.h"
#include "game/HalcyFramework/Services/RefreshManager.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/HalcyFramework/UI/Popup/ZbackComponent.h"
#include "game/SaveData/SaveDataManager.h"
#include "game/Scene/NodeScene.h"
#include "game/UI/HubMenu/UI_ModeSelect_Level.h"
#include "game/UI/HubMenu/UI_Mode_Benchmark_Level.h"
#include "game/UI/HubMenu/UI_Mode_Overclock_Description.h"
#include "game/UI/HubMenu/UI_Mode_Overclock_Level.h"
#include "game/UI/HubMenu/UI_NodeSceneMenu.h"
#include "game/UI/HubMenu/UI_Node_ModePanels.h"
#include "game/UI/HubMenu/UI_Status.h"
#include "game/UI/ModulePanel/Button_UI_Node_Branch.h"

namespace content {
namespace {

using namespace content::boot;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

using engine::palette::kGreen;
using engine::palette::kViolet;
const Color kFaintCyan = engine::palette::WithAlpha(kCyan, 0.35f);

// Input actions that live as long as their popup or scene.
engine::InputAction* Cancel(InputActionSet& s) {
  // One action carries the keyboard and the gamepad binding together, so a popup needs no separate
  // path for each device.
  return s.Make("Cancel", {"<Keyboard>/escape", "<Gamepad>/buttonEast"});
}
engine::InputAction* Confirm(InputActionSet& s) {
  return s.Make("Confirm", {"<Keyboard>/enter", "<Keyboard>/space", "<Gamepad>/buttonSouth"});
}
// No binding paths are listed here. The hub scene's own "Navigate" in AddHubControls names the
// left stick instead, so the two share a name but not a set-up.
engine::InputAction* Navigate(InputActionSet& s) { return s.Make("Navigate", {}, true); }

// Draws the frame the popups share and returns it as the parent for their widgets. Positions count
// from the window's centre, so size.y / 2 is its top edge: at a height of 360 the accent bar sits
// at 177 and covers 174 to 180, the title is centred at 140 and the rule lies at 116.
GameObject& Window(PopupBaseBehaviour& popup, Transform& root, Vector2 size, Color accent,
                   const std::string& title) {
  GameObject& window = Rect("Window", root, Vector2(0, 0), size, kPanel);
  // The panel has to catch the pointer itself, otherwise a click on its bare parts would reach the
  // veil behind it.
  engine::FindComponent<engine::Image>(window)->SetRaycastTarget(true);
  Outline(window, accent, 2);
  // The popup gets the window's rectangle and not the root's, so what it does through `scaler`
  // leaves the veil alone.
  popup.scaler = engine::RectTransformOf(window);
  Rect("Accent", engine::TransformOf(window), Vector2(0, size.y / 2 - 3), Vector2(size.x, 6), accent);
  // The label is 400 wide and placed by its centre, so 200 brings its left edge back to the margin
  // of 30. In a window 760 wide the centre is at -150 and the text starts at -350.
  Label(title, engine::TransformOf(window), Vector2(-size.x / 2 + 30 + 200, size.y / 2 - 40),
        Vector2(400, 40), 28, accent, engine::TextAlignment::Left);
  Rect("Rule", engine::TransformOf(window), Vector2(0, size.y / 2 - 64), Vector2(size.x - 60, 1),
       Color(accent.r, accent.g, accent.b, 0.4f));
  return window;
}

// Makes an existing face clickable. The object must already carry an Image, because the lookup is
// dereferenced without a check; objects made with Rect meet this.
engine::Button& Clickable(GameObject& g) {
  engine::Image& face = *engine::FindComponent<engine::Image>(g);
  face.SetRaycastTarget(true);
  engine::Button& b = engine::AddComponentTo<engine::Button>(g);
  b.SetTargetGraphic(&face);
  engine::ColorBlock colors;
  // Only the highlighted, pressed and disabled tints are set, and other colours keep the
  // ColorBlock's defaults. The highlight goes above 1 to brighten faces that are dark to begin
  // with.
  colors.highlightedColor = Color(1.4f, 1.4f, 1.4f, 1);
  colors.pressedColor = Color(0.6f, 0.6f, 0.6f, 1);
  colors.disabledColor = Color(0.45f, 0.45f, 0.45f, 1);
  colors.fadeDuration = 0.05f;
  b.SetColors(colors);
  return b;
}

// Builds a complete button of the game's type T, which must have `button` and
// `selectableTransform` members. The face takes 22% of the accent and the outline and label take
// it in full, so one colour sets the whole look.
template <class T = SimpleButton>
T& Button(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, const std::string& text,
          Color accent, float fontSize = 20) {
  GameObject& face =
      Rect(name, parent, pos, size, Color(accent.r * 0.22f, accent.g * 0.22f, accent.b * 0.22f, 1));
  Outline(face, accent, 2);
  Label(text, engine::TransformOf(face), Vector2(0, 0), size, fontSize, accent);
  engine::Button& b = Clickable(face);
  // The marker gives the focus code a rectangle to work with. Here it is the face itself, while
  // the overclock card points its marker at a larger frame.
  SelectableRectTransform& marker = engine::AddComponentTo<SelectableRectTransform>(face);
  marker.rectTransform = engine::RectTransformOf(face);
  T& button = engine::AddComponentTo<T>(face);
  button.button = &b;
  button.selectableTransform = &marker;
  return button;
}

// --- menu -------------------------------------------------------------------------------------

void BuildMenu(GameObject& root) {
  PopupCanvas(root, 400);
  UI_NodeSceneMenu& menu = engine::AddComponentTo<UI_NodeSceneMenu>(root);
  // The veil is created before the window, so it is drawn behind it and covers the rest of the
  // screen.
  menu.zBackComponent = &Veil(engine::TransformOf(root), Color(0.0f, 0.01f, 0.03f, 0.78f));
  InputActionSet& actions = engine::AddComponentTo<InputActionSet>(root);
  menu.navigateAction = Navigate(actions);
  menu.confirmAction = Confirm(actions);
  menu.cancelAction = Cancel(actions);
  GameObject& window = Window(menu, engine::TransformOf(root), Vector2(420, 360), kCyan, "MENU");
  // The three buttons step down by 70 and are 54 high, which leaves 16 between them. Another
  // button needs the same step and a taller window, because the hint line already sits at -150.
  menu.btn_ExitToTitle = &Button("btn_ExitToTitle", engine::TransformOf(window), Vector2(0, 60),
                                 Vector2(320, 54), "EXIT TO TITLE", kMagenta);
  menu.btn_Settings = &Button("btn_Settings", engine::TransformOf(window), Vector2(0, -10), Vector2(320, 54),
                              "SETTINGS", kCyan);
  menu.btn_Resume =
      &Button("btn_Resume", engine::TransformOf(window), Vector2(0, -80), Vector2(320, 54), "RESUME", kGreen);
  Label("CLICK OUTSIDE OR B  CLOSE", engine::TransformOf(window), Vector2(0, -150), Vector2(380, 20), 13,
        kDim);
  // The root is switched on last, when the menu's fields are all filled in.
  engine::SetActive(root, true);
}

// --- sector picker ----------------------------------------------------------------------------

UI_Button_Direction& Arrow(const std::string& name, Transform& parent, Vector2 pos,
                           const std::string& glyph) {
  // The holder takes the position and keeps the button and its dim overlay as siblings. Were the
  // overlay a child of the button, it would vanish whenever the button is hidden.
  GameObject& holder = engine::CreateUIObject(name + "_Holder", &parent);
  engine::RectTransformOf(holder)->SetAnchoredPosition(pos);
  engine::RectTransformOf(holder)->SetSizeDelta(Vector2(64, 120));
  UI_Button_Direction& arrow = Button<UI_Button_Direction>(name, engine::TransformOf(holder), Vector2(0, 0),
                                                           Vector2(64, 120), glyph, kCyan, 34);
  // The dim overlay is drawn over the button, so the arrow looks spent whether the button is
  // hidden (the first entry) or still shown at the end of the list.
  GameObject& dim = Rect("Dim", engine::TransformOf(holder), Vector2(0, 0), Vector2(64, 120),
                         Color(0.10f, 0.12f, 0.18f, 1));
  Outline(dim, Color(kDim.r, kDim.g, kDim.b, 0.25f));
  Label(glyph, engine::TransformOf(dim), Vector2(0, 0), Vector2(64, 120), 34,
        Color(kDim.r, kDim.g, kDim.b, 0.3f));
  arrow.obj_Dim = &dim;
  return arrow;
}

// Builds the popup for choosing a level. The arrows, the level number, the reward and the two
// state plates are all handed over through `tab_Sector`, while the canvas, veil, actions and
// window follow the same pattern as the menu.
void BuildSectorPicker(GameObject& root) {
  PopupCanvas(root, 400);
  UI_ModeSelect_Level& picker = engine::AddComponentTo<UI_ModeSelect_Level>(root);
  picker.zBackComponent = &Veil(engine::TransformOf(root), Color(0.0f, 0.01f, 0.03f, 0.78f));
  InputActionSet& actions = engine::AddComponentTo<InputActionSet>(root);
  picker.cancelAction = Cancel(actions);
  picker.arrowAction = Navigate(actions);
  picker.confirmAction = Confirm(actions);
  // The title is looked up once, while the template is being built, and passed on as a finished
  // string.
  GameObject& window = Window(picker, engine::TransformOf(root), Vector2(760, 520), kCyan,
                              GlobalText::GetGlobal(static_cast<std::int32_t>(320)));
  auto& tab = picker.tab_Sector;
  // The body is as big as the window and centred in it, so positions inside it read the same as
  // positions in the window.
  GameObject& body = engine::CreateUIObject("tab_Sector", &engine::TransformOf(window));
  engine::RectTransformOf(body)->SetSizeDelta(Vector2(760, 520));
  tab.obj = &body;
  Transform& t = engine::TransformOf(body);
  tab.t_Description = &Label(GlobalText::GetGlobal(static_cast<std::int32_t>(5820)), t, Vector2(0, 150),
                             Vector2(660, 44), 14, kDim);
  tab.t_tabTitle = &Label(GlobalText::GetGlobal(static_cast<std::int32_t>(310)), t, Vector2(0, 98),
                          Vector2(300, 24), 16, kDim);
  GameObject& plate = Rect("Plate", t, Vector2(0, 40), Vector2(300, 96), Color(0.05f, 0.08f, 0.13f, 1));
  Outline(plate, kFaintCyan);
  tab.t_Level = &Label("001", engine::TransformOf(plate), Vector2(0, 0), Vector2(300, 96), 64, Color::white);
  GameObject& reward = Rect("Reward", t, Vector2(-170, -50), Vector2(280, 56), Color(0.06f, 0.12f, 0.08f, 1));
  Outline(reward, Color(kGreen.r, kGreen.g, kGreen.b, 0.5f));
  Label("BIT REWARD", engine::TransformOf(reward), Vector2(-60, 0), Vector2(140, 24), 14, kDim);
  tab.t_reward_Value =
      &Label("03", engine::TransformOf(reward), Vector2(70, 0), Vector2(120, 30), 24, kGreen);
  GameObject& corruption =
      Rect("obj_Corruption", t, Vector2(170, -50), Vector2(280, 56), Color(0.16f, 0.10f, 0.04f, 1));
  Outline(corruption, kAmber);
  tab.obj_Corruption = &corruption;
  tab.t_Corruption_Title =
      &Label("CORRUPTION", engine::TransformOf(corruption), Vector2(-60, 0), Vector2(140, 24), 14, kAmber);
  tab.t_Corruption_Value =
      &Label("0", engine::TransformOf(corruption), Vector2(70, 0), Vector2(120, 30), 24, kAmber);
  // This plate has the same place and size as the corruption plate. The picker holds both objects
  // and can switch them separately; with both on, this one is drawn on top because it is created
  // later.
  GameObject& cleared =
      Rect("obj_Cleared", t, Vector2(170, -50), Vector2(280, 56), Color(0.06f, 0.14f, 0.08f, 1));
  Outline(cleared, kGreen, 2);
  Label(GlobalText::GetGlobal(static_cast<std::int32_t>(6230)), engine::TransformOf(cleared), Vector2(0, 0),
        Vector2(270, 30), 18, kGreen);
  tab.obj_Cleared = &cleared;
  tab.btn_Left = &Arrow("btn_Left", t, Vector2(-260, 40), "<");
  tab.btn_Right = &Arrow("btn_Right", t, Vector2(260, 40), ">");
  // The deploy button is put together from Rect and Clickable because the field takes a plain
  // engine button. It therefore has neither a SimpleButton nor a focus marker, unlike the deploy
  // button of the overclock picker.
  GameObject& deploy =
      Rect("btn_Deploy", t, Vector2(0, -150), Vector2(300, 64), Color(0.05f, 0.22f, 0.26f, 1));
  Outline(deploy, kCyan, 2);
  Label(GlobalText::GetGlobal(static_cast<std::int32_t>(360)), engine::TransformOf(deploy), Vector2(0, 0),
        Vector2(300, 64), 26, kCyan);
  tab.btn_Deploy = &Clickable(deploy);
  Label("ARROWS  CHOOSE      ENTER / A  DEPLOY      ESC / B  CLOSE", engine::TransformOf(window),
        Vector2(0, -226), Vector2(700, 20), 13, kDim);
  engine::SetActive(root, true);
}

// --- overclock --------------------------------------------------------------------------------

constexpr float kCardW = 300;
// The card size is shared by the card template, the width of the picker's content and the card
// layout, so a change here moves all three. The content's height of 400 is fixed apart from it and
// leaves 10 above and below a card.
constexpr float kCardH = 380;

// Builds one list entry and not a popup, so it has no canvas, veil or actions of its own.
void BuildOverclockCard(GameObject& root) {
  engine::AddRectTransform(root);
  engine::RectTransformOf(root)->SetSizeDelta(Vector2(kCardW, kCardH));
  // With pivot and anchors at the left middle, the card's x is the distance from the content's
  // left edge to the card's left edge. OverclockCardLayout counts on this.
  engine::RectTransformOf(root)->SetPivot(Vector2(0, 0.5f));
  engine::RectTransformOf(root)->SetAnchorMin(Vector2(0, 0.5f));
  engine::RectTransformOf(root)->SetAnchorMax(Vector2(0, 0.5f));
  // The card stays off while its parts are added, so its component is not active with half of its
  // fields set. The last line of the builder switches it on.
  engine::SetActive(root, false);
  engine::Image& frame = engine::AddComponentTo<engine::Image>(root);
  frame.SetColor(kCyan);
  UI_Mode_Overclock_Description& card = engine::AddComponentTo<UI_Mode_Overclock_Description>(root);
  Transform& t = engine::TransformOf(root);
  // The body is 4 smaller than the card each way, so the image behind it shows as a border 2 wide.
  // Recolouring `img_Outer` then changes only that border.
  GameObject& body = Rect("Body", t, Vector2(0, 0), Vector2(kCardW - 4, kCardH - 4), kPanel);
  Transform& b = engine::TransformOf(body);
  card.img_Outer = &frame;
  card.color_Pending = kDim;
  card.color_InProgress = kAmber;
  card.color_Clear = kGreen;
  card.t_Title = &Label("", b, Vector2(0, 160), Vector2(kCardW - 30, 30), 20, Color::white);
  // Right-aligned "LV." ends at x = 28 and the left-aligned number starts at 38, so the pair keeps
  // a gap of 10 however many digits the level has.
  card.t_ClearStatus =
      &Label("LV.", b, Vector2(-32, 122), Vector2(120, 30), 18, kDim, engine::TextAlignment::Right);
  card.t_ClearLevel =
      &Label("1", b, Vector2(68, 122), Vector2(60, 30), 24, kDim, engine::TextAlignment::Left);
  Rect("Rule", b, Vector2(0, 100), Vector2(kCardW - 40, 1), kFaintCyan);
  card.t_Description = &Label("", b, Vector2(0, 50), Vector2(kCardW - 30, 90), 13, kDim);
  // The card's own array decides how many rows are built. They sit at -30, -70, -110 and so on,
  // and the body ends at -188, so a fourth row, down to -167, still fits and a fifth would not.
  for (std::size_t n = 0; n < card.stats.size(); ++n) {
    const float y = -30 - 40.0f * static_cast<float>(n);
    GameObject& row = Rect("Stat_" + std::to_string(n + 1), b, Vector2(0, y), Vector2(kCardW - 30, 34),
                           Color(1, 1, 1, 0.03f));
    auto& s = card.stats[n];
    s.obj = &row;
    s.t_title = &Label("", engine::TransformOf(row), Vector2(-60, 0), Vector2(150, 30), 12, kDim,
                       engine::TextAlignment::Left);
    s.t_beforeValue = &Label("", engine::TransformOf(row), Vector2(40, 0), Vector2(50, 30), 14, kDim);
    // The arrow has an object of its own so that it can be hidden without touching the values on
    // either side.
    GameObject& arrow = engine::CreateUIObject("obj_Arrow", &engine::TransformOf(row));
    engine::RectTransformOf(arrow)->SetAnchoredPosition(Vector2(75, 0));
    engine::RectTransformOf(arrow)->SetSizeDelta(Vector2(20, 30));
    Label(">", engine::TransformOf(arrow), Vector2(0, 0), Vector2(20, 30), 14, kCyan);
    s.obj_Arrow = &arrow;
    s.t_afterValue = &Label("", engine::TransformOf(row), Vector2(110, 0), Vector2(50, 30), 14, kGreen);
  }
  GameObject& hit = engine::CreateUIObject("btn", &t);
  engine::RectTransformOf(hit)->SetAnchoredPosition(Vector2(0, 0));
  engine::RectTransformOf(hit)->SetSizeDelta(Vector2(kCardW, kCardH));
  // An invisible image over the whole card takes the pointer. It comes after the body, so it lies
  // above the texts and a click anywhere on the card reaches the one button.
  engine::Image& hitImage = engine::AddComponentTo<engine::Image>(hit);
  hitImage.SetColor(Color(0, 0, 0, 0));
  hitImage.SetRaycastTarget(true);
  card.btn = &engine::AddComponentTo<engine::Button>(hit);
  // The selection frame is 12 larger than the card, which puts it 6 outside each edge. It starts
  // hidden, and the focus marker sits on it, so the focus rectangle is this frame and not the
  // card.
  GameObject& selected = engine::CreateUIObject("obj_Selected", &t);
  engine::RectTransformOf(selected)->SetAnchoredPosition(Vector2(0, 0));
  engine::RectTransformOf(selected)->SetSizeDelta(Vector2(kCardW + 12, kCardH + 12));
  Outline(selected, Color::white, 3);
  SelectableRectTransform& marker = engine::AddComponentTo<SelectableRectTransform>(selected);
  marker.rectTransform = engine::RectTransformOf(selected);
  card.obj_Selected = &selected;
  engine::SetActive(selected, false);
  engine::SetActive(root, true);
}

// Builds the picker around an empty, horizontally scrolling strip; the cards are added by the
// picker at run time. The strip's width is settled here from the table, before a single card
// exists.
void BuildOverclockPicker(GameObject& root) {
  PopupCanvas(root, 400);
  UI_Mode_Overclock_Level& picker = engine::AddComponentTo<UI_Mode_Overclock_Level>(root);
  picker.zBackComponent = &Veil(engine::TransformOf(root), Color(0.0f, 0.01f, 0.03f, 0.78f));
  InputActionSet& actions = engine::AddComponentTo<InputActionSet>(root);
  picker.cancelAction = Cancel(actions);
  picker.navigateAction = Navigate(actions);
  picker.confirmAction = Confirm(actions);
  GameObject& window = Window(picker, engine::TransformOf(root), Vector2(1060, 620), kAmber,
                              GlobalText::GetGlobal(static_cast<std::int32_t>(210)));
  GameObject& viewport =
      Rect("Viewport", engine::TransformOf(window), Vector2(0, 10), Vector2(980, 420), Color(0, 0, 0, 0.2f));
  // The viewport catches the pointer so that a drag starting between two cards still scrolls. The
  // mask added next cuts off cards that reach beyond it.
  engine::FindComponent<engine::Image>(viewport)->SetRaycastTarget(true);
  engine::AddComponentTo<engine::RectMask2D>(viewport);
  const std::size_t groups = DataTableLoader::instance().Mode_Overclock().size();
  // One card per table entry plus 20 on each side of it: three entries give 980, exactly the
  // viewport's width, and four give 1300, so scrolling starts with the fourth.
  const float width = 20 + static_cast<float>(groups) * (kCardW + 20);
  GameObject& content = engine::CreateUIObject("Content", &engine::TransformOf(viewport));
  // Anchoring the strip at its left middle makes x = 0 the starting view, with the first card in
  // sight.
  engine::RectTransformOf(content)->SetAnchorMin(Vector2(0, 0.5f));
  engine::RectTransformOf(content)->SetAnchorMax(Vector2(0, 0.5f));
  engine::RectTransformOf(content)->SetPivot(Vector2(0, 0.5f));
  engine::RectTransformOf(content)->SetSizeDelta(Vector2(width, 400));
  engine::RectTransformOf(content)->SetAnchoredPosition(Vector2(0, 0));
  engine::ScrollRect& scroll = engine::AddComponentTo<engine::ScrollRect>(viewport);
  scroll.SetViewport(engine::RectTransformOf(viewport));
  scroll.SetContent(engine::RectTransformOf(content));
  scroll.SetVertical(false);
  scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
  picker.scrollView = &scroll;
  picker.btn_Deploy = &Button("btn_Deploy", engine::TransformOf(window), Vector2(0, -238), Vector2(300, 56),
                              GlobalText::GetGlobal(static_cast<std::int32_t>(220)), kAmber, 22);
  Label("ARROWS  CHOOSE      ENTER / A  DEPLOY      ESC / B  CLOSE", engine::TransformOf(window),
        Vector2(0, -292), Vector2(900, 20), 13, kDim);
  engine::SetActive(root, true);
}

// Lays the cards out once they exist: the picker creates them at its start.
class OverclockCardLayout : public engine::Behaviour {
 public:
  // The strip whose children are laid out. It is assigned after the picker is built, and nothing
  // happens while it is unset.
  engine::Ref<engine::RectTransform> content;

 protected:
  // Runs every frame after the normal updates, so cards are placed whenever the picker creates
  // them. It also overwrites a position set on them by other code.
  void LateUpdate() override {
    if (!content) return;
    int i = 0;
    // `i` counts only the children that have a rectangle, so one without it leaves no hole in the
    // row.
    for (int c = 0; c < content->childCount(); ++c) {
      engine::Transform* child = content->GetChild(c);
      auto* rect = child ? engine::RectTransformOf(child->gameObject()) : nullptr;
      if (!rect) continue;
      // Matches the width worked out in BuildOverclockPicker: three cards start at 20, 340 and
      // 660, and the last ends at 960, leaving 20 of the 980.
      rect->SetAnchoredPosition(Vector2(20 + static_cast<float>(i) * (kCardW + 20), 0));
      ++i;
    }
  }
};

// --- benchmark --------------------------------------------------------------------------------

void BuildBenchmarkEntry(GameObject& root) {
  // This popup has one button and nothing to move between, so it gets cancel and confirm actions
  // but no navigation.
  PopupCanvas(root, 400);
  UI_Mode_Benchmark_Level& entry = engine::AddComponentTo<UI_Mode_Benchmark_Level>(root);
  entry.zBackComponent = &Veil(engine::TransformOf(root), Color(0.0f, 0.01f, 0.03f, 0.78f));
  InputActionSet& actions = engine::AddComponentTo<InputActionSet>(root);
  entry.cancelAction = Cancel(actions);
  entry.confirmAction = Confirm(actions);
  GameObject& window = Window(entry, engine::TransformOf(root), Vector2(620, 420), kViolet,
                              GlobalText::GetGlobal(static_cast<std::int32_t>(240)));
  Label(GlobalText::GetGlobal(static_cast<std::int32_t>(5940)), engine::TransformOf(window), Vector2(0, 110),
        Vector2(540, 44), 14, kDim);
  // The first pass builds the high record on the left and the second the last record on the right.
  // The boxes are 240 wide and centred at -140 and 140, which leaves 40 between them.
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -140.0f : 140.0f;
    GameObject& box = Rect(i == 0 ? "High" : "Last", engine::TransformOf(window), Vector2(x, 10),
                           Vector2(240, 110), Color(0.10f, 0.07f, 0.18f, 1));
    Outline(box, Color(kViolet.r, kViolet.g, kViolet.b, 0.6f));
    Label(i == 0 ? "HIGH RECORD" : "LAST RECORD", engine::TransformOf(box), Vector2(0, 30), Vector2(220, 24),
          15, kDim);
    // The conditional below picks the field itself and not its value, so each pass stores its
    // label's address in the matching field.
    engine::Text& value =
        Label("0", engine::TransformOf(box), Vector2(0, -14), Vector2(220, 44), 34, Color::white);
    (i == 0 ? entry.t_HighRecord : entry.t_LastRecord) = &value;
  }
  entry.btn_Start = &Button("btn_Start", engine::TransformOf(window), Vector2(0, -120), Vector2(300, 60),
                            GlobalText::GetGlobal(static_cast<std::int32_t>(250)), kViolet, 22);
  Label("ENTER / A  START      ESC / B  CLOSE", engine::TransformOf(window), Vector2(0, -186),
        Vector2(560, 20), 13, kDim);
  engine::SetActive(root, true);
}

// --- status -----------------------------------------------------------------------------------

void BuildStatus(GameObject& root) {
  // Builds the scrolling stat list. The rows are collected first and only then turned into
  // objects, because the content's height depends on how many there are.
  PopupCanvas(root, 400);
  UI_Status& status = engine::AddComponentTo<UI_Status>(root);
  status.zBackComponent = &Veil(engine::TransformOf(root), Color(0.0f, 0.01f, 0.03f, 0.78f));
  InputActionSet& actions = engine::AddComponentTo<InputActionSet>(root);
  status.cancelAction = Cancel(actions);
  status.arrowAction = Navigate(actions);
  // The right stick gets an action of its own beside the navigation one, so the popup can tell the
  // two apart.
  status.rightThumbstickAction = actions.Make("RightStick", {"<Gamepad>/rightStick"});
  GameObject& window = Window(status, engine::TransformOf(root), Vector2(720, 640), kCyan,
                              GlobalText::GetGlobal(static_cast<std::int32_t>(6010)));
  GameObject& viewport =
      Rect("Viewport", engine::TransformOf(window), Vector2(0, -30), Vector2(660, 500), Color(0, 0, 0, 0.2f));
  engine::FindComponent<engine::Image>(viewport)->SetRaycastTarget(true);
  engine::AddComponentTo<engine::RectMask2D>(viewport);

  // The rows: a subtitle per group, then every visible stat of the group.
  struct Group {
    const char* key;
    int from, to;
  };
  // Both ends of a range count. A stat whose id falls between two ranges, such as 255, or below 60
  // gets no row, and overlapping ranges would list a stat twice.
  const Group groups[] = {{"UI_status_subtitle_resource", 60, 250},
                          {"UI_status_subtitle_attack", 260, 420},
                          {"UI_status_subtitle_defense", 430, 530},
                          {"UI_status_subtitle_weapon", 540, 99999}};
  // Matched to `groups` by index, so both arrays and the loop's limit of 4 have to change
  // together.
  const char* fallback[] = {"RESOURCES", "ATTACK", "SURVIVAL", "WEAPONS"};
  const auto& stats = DataTableLoader::instance().Stat();
  std::vector<std::pair<int, int>> rows;  // (kind 0 subtitle / 1 stat, index or id)
  for (int g = 0; g < 4; ++g) {
    // The subtitle is added before its stats are looked at, so a group with no visible stat still
    // shows its heading. A stat gets a row only when both Release and UI_Visibility are above
    // zero.
    rows.emplace_back(0, g);
    for (const auto& [id, row] : stats)
      if (row->Release > 0 && row->UI_Visibility > 0 && id >= groups[g].from && id <= groups[g].to)
        rows.emplace_back(1, id);
  }
  constexpr float kRowH = 34;
  // The extra 20 is a margin of 10 above the first row and 10 below the last.
  const float height = static_cast<float>(rows.size()) * kRowH + 20;
  GameObject& content = engine::CreateUIObject("Content", &engine::TransformOf(viewport));
  // The content hangs from the viewport's top edge, so the list opens at its first row and grows
  // downwards.
  engine::RectTransformOf(content)->SetAnchorMin(Vector2(0.5f, 1));
  engine::RectTransformOf(content)->SetAnchorMax(Vector2(0.5f, 1));
  engine::RectTransformOf(content)->SetPivot(Vector2(0.5f, 1));
  engine::RectTransformOf(content)->SetSizeDelta(Vector2(640, height));
  engine::RectTransformOf(content)->SetAnchoredPosition(Vector2(0, 0));
  engine::ScrollRect& scroll = engine::AddComponentTo<engine::ScrollRect>(viewport);
  scroll.SetViewport(engine::RectTransformOf(viewport));
  scroll.SetContent(engine::RectTransformOf(content));
  scroll.SetHorizontal(false);
  scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
  status.scrollView = &scroll;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Rows are placed from the content's centre. With ten rows the height is 360, so the first
    // lies at 180 - 10 - 17 = 153 and the last at -153, with 10 left over at both ends.
    const float y = height / 2 - 10 - kRowH / 2 - static_cast<float>(i) * kRowH;
    if (rows[i].first == 0) {
      GameObject& g = Rect("Subtitle", engine::TransformOf(content), Vector2(0, y), Vector2(620, kRowH - 4),
                           Color(kCyan.r, kCyan.g, kCyan.b, 0.10f));
      // Each row is off while it is being filled, so its component comes on with its key and label
      // in place. The stat rows below do the same.
      engine::SetActive(g, false);
      auto& sub = engine::AddComponentTo<UI_Status_Content_Subtitle>(g);
      sub.enumString = groups[rows[i].second].key;
      // The label starts with the built-in English heading. ApplyName comes after it because the
      // key and the label must both be set by then.
      sub.t_title = &Label(fallback[rows[i].second], engine::TransformOf(g), Vector2(-90, 0),
                           Vector2(420, kRowH), 17, kCyan, engine::TextAlignment::Left);
      sub.ApplyName();
      engine::SetActive(g, true);
      // Subtitles and stats go into the same list, in the order they appear on screen.
      status.list_Content.emplace_back(&sub);
    } else {
      // Every second row has a faint background. The index counts subtitles too, so the first stat
      // of a group may be either shade.
      GameObject& g = Rect("Stat", engine::TransformOf(content), Vector2(0, y), Vector2(620, kRowH - 4),
                           Color(1, 1, 1, i % 2 == 0 ? 0.025f : 0.0f));
      engine::SetActive(g, false);
      auto& stat = engine::AddComponentTo<UI_Status_Content_DisplayStat>(g);
      // The stat's table id tells the row what to show; its title and value labels start empty.
      stat.dataId = rows[i].second;
      stat.t_title = &Label("", engine::TransformOf(g), Vector2(-100, 0), Vector2(400, kRowH), 15, kDim,
                            engine::TextAlignment::Left);
      stat.t_value = &Label("", engine::TransformOf(g), Vector2(210, 0), Vector2(180, kRowH), 16,
                            Color::white, engine::TextAlignment::Right);
      stat.ApplyName();
      engine::SetActive(g, true);
      status.list_Content.emplace_back(&stat);
    }
  }
  Label("ARROWS / STICKS  SCROLL      ESC / B  CLOSE", engine::TransformOf(window), Vector2(0, -298),
        Vector2(660, 20), 13, kDim);
  engine::SetActive(root, true);
}

// Shows a mode panel once the node that opens its mode is bought.

}  // namespace

// Fills the scene's input, map and button fields and adds the two mode panels. The actions are
// attached to the canvas object, so they last as long as the hub's canvas and not as long as a
// popup.
void AddHubControls(Transform& canvas, NodeScene& scene, engine::ScrollRect& map) {
  InputActionSet& actions = engine::AddComponentTo<InputActionSet>(canvas.gameObject());
  scene.cancelAction = Cancel(actions);
  // From here on the actions are bound to the gamepad alone; on the keyboard only the cancel
  // action above has a key.
  scene.menuAction = actions.Make("Menu", {"<Gamepad>/start"});
  scene.viewAction = actions.Make("View", {"<Gamepad>/select"});
  scene.northAction = actions.Make("North", {"<Gamepad>/buttonNorth"});
  scene.rightThumbstickAction = actions.Make("RightStick", {"<Gamepad>/rightStick"});
  scene.navigateAction = actions.Make("Navigate", {"<Gamepad>/leftStick"});
  scene.RB_Action = actions.Make("RB", {"<Gamepad>/rightShoulder"});
  scene.LT_Action = actions.Make("LT", {"<Gamepad>/leftTrigger"});
  scene.RT_Action = actions.Make("RT", {"<Gamepad>/rightTrigger"});
  scene.scroll_Nodes = &map;
  // Positions count from the canvas centre. The two buttons cover 558 to 622 and 415 to 545, so
  // they keep 13 between them and stay inside half of a width of 1280.
  scene.btn_Options = &Button("btn_Options", canvas, Vector2(590, 320), Vector2(64, 48), "≡", kCyan, 26);
  scene.btn_DisplayStat =
      &Button("btn_DisplayStat", canvas, Vector2(480, 320), Vector2(130, 48), "STATUS", kCyan, 18);

  // The other modes, bottom left, each once its node is bought.
  GameObject& gates = engine::CreateUIObject("ModePanels", &canvas);
  // The coloured plate is 4 larger than the button on it, so it shows as a border 2 wide. The
  // plate is also what gets hidden, taking the button with it.
  GameObject& overclock =
      Rect("UI_Node_ModeOverclock", canvas, Vector2(-520, -310), Vector2(200, 54), kAmber);
  auto& oc = engine::AddComponentTo<UI_Node_ModeOverclock>(overclock);
  oc.btn_ModeLevel = &Button("btn_ModeLevel", engine::TransformOf(overclock), Vector2(0, 0), Vector2(196, 50),
                             "OVERCLOCK", kAmber);
  oc.inputOwner = &scene;
  GameObject& benchmark =
      Rect("UI_Node_ModeBenchmark", canvas, Vector2(-300, -310), Vector2(200, 54), kViolet);
  auto& bm = engine::AddComponentTo<UI_Node_ModeBenchmark>(benchmark);
  // Two buttons share this plate: one covers -98 to 32 and the other 36 to 98, which leaves 4
  // between them and 2 at either end.
  bm.btn_ModeLevel = &Button("btn_ModeLevel", engine::TransformOf(benchmark), Vector2(-33, 0),
                             Vector2(130, 50), "BENCHMARK", kViolet, 17);
  bm.inputOwner = &scene;
  bm.btn_ModuleInventory = &Button("btn_ModuleInventory", engine::TransformOf(benchmark), Vector2(67, 0),
                                   Vector2(62, 50), "MOD", kViolet, 16);
  struct {
    int node;
    GameObject* panel;
  } const gated[] = {{3040, &overclock}, {3041, &benchmark}};
  for (const auto& g : gated) {
    // The rule sits on a host of its own and not on the panel, because a component on the panel
    // would be switched off with it and could never show it again.
    GameObject& host = engine::CreateUIObject("Gate", &engine::TransformOf(gates));
    auto& gate = engine::AddComponentTo<ModePanelShowRule>(host);
    // The node id is copied into the rule. A reference to `g` would dangle, since the rule is
    // still used after this function has returned.
    gate.rule = [node = g.node] { return SaveDataManager::instance().GetNodeUnlocked(node); };
    gate.panel = g.panel;
    // The starting state is set at once, so a locked panel does not appear until the rule first
    // runs.
    engine::SetActive(*g.panel, SaveDataManager::instance().GetNodeUnlocked(g.node));
  }
}

void AddModuleBranchButton(Transform& cells, Vector2 at, Transform& canvas) {
  // Shown with the benchmark that hands modules out.
  constexpr int kBenchmarkNode = 3041;
  // The host is fully transparent and serves only to place the button and to be shown or hidden as
  // a whole.
  GameObject& modules = Rect("Button_UI_Node_Branch", cells, at, Vector2(140, 48), Color(0, 0, 0, 0));
  Button<Button_UI_Node_Branch>("btn_Modules", engine::TransformOf(modules), Vector2(0, 0), Vector2(140, 48),
                                "MODULES", kCyan, 18);
  // The gate is kept outside the object it controls, for the same reason as the mode panels'
  // gates.
  GameObject& host = engine::CreateUIObject("Gate_Modules", &canvas);
  auto& gate = engine::AddComponentTo<ModePanelShowRule>(host);
  gate.rule = [] { return SaveDataManager::instance().GetNodeUnlocked(kBenchmarkNode); };
  gate.panel = modules;
  // Asking the gate's own rule keeps the first state and the later checks on one condition.
  engine::SetActive(modules, gate.rule());
}

// Ties each address to its builder. It has to run before one of these popups is requested, as an
// address has no template until then.
void RegisterHubMenuContent() {
  engine::ContentRegistry::RegisterTemplate(UI_NodeSceneMenu::kAddress, BuildMenu);
  engine::ContentRegistry::RegisterTemplate(UI_ModeSelect_Level::kAddress, BuildSectorPicker);
  // The card has an address of its own because the picker creates its cards separately, after it
  // has been built itself.
  engine::ContentRegistry::RegisterTemplate(UI_Mode_Overclock_Level::kCardAddress, BuildOverclockCard);
  // The layout is added after the builder has run, since it needs the finished picker's content.
  // The lookup needs no null check because the builder has just put that component on the root.
  engine::ContentRegistry::RegisterTemplate(UI_Mode_Overclock_Level::kAddress, [](GameObject& root) {
    BuildOverclockPicker(root);
    auto* picker = engine::FindComponent<UI_Mode_Overclock_Level>(root);
    auto& layout = engine::AddComponentTo<OverclockCardLayout>(root);
    layout.content = picker->content();
  });
  engine::ContentRegistry::RegisterTemplate(UI_Mode_Benchmark_Level::kAddress, BuildBenchmarkEntry);
  engine::ContentRegistry::RegisterTemplate(UI_Status::kAddress, BuildStatus);
}

}  // namespace content
