/*
 * Builds the tutorial window and its ten illustrated pages, and ties the tutorial queue to a node
 * scene. Registration only stores builder functions under addresses; the objects are made when a
 * builder is run on a root object. The frame builder creates the canvas, input actions, veil,
 * window and buttons, and hands them to the UI_Tutorial_Frame component on the same root. A page
 * builder draws its picture and takes its words from the tutorial table row whose template address
 * equals its own. The scene hooks hold no state and ask for the queue on each call.
 */
#include "content/hub/HubTutorialContent.h"

#include <array>
#include <memory>
#include <string>

#include "content/boot/BootWidgets.h"
#include "content/boot/PopupVeil.h"
#include "content/boot/SvgSprite.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputAction.h"
#include "engine/render/Palette.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/DataTable/DataTableLoader.h"
#include "game/DataTable/Rows/DataTable_Tutorial.h"
#include "game/HalcyFramework/Base/ContentAddresses.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/Scene/NodeScene.h"
#include "game/Tutorial/TutorialCheckManager.h"
#include "game/Tutorial/UI_Tutorial_Frame.h"

namespace content {
namespace {

using namespace content::boot;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::palette::kGreen;

// Sizes are in units of the canvas's 1280x720 reference layout, which leaves 190 units at each
// side of the window and 80 above and below. Children are placed from the window's centre, so its
// edges lie at x = ±450 and y = ±280.
constexpr Vector2 kWindow{900, 560};
// Fits between the arrow buttons: their centres are at x = ±408 and they are 52 wide, so their
// inner edges are at ±382, while the page reaches ±370. Widening the page by more than 24 would
// run it under them.
constexpr Vector2 kPage{740, 360};

// The submit and navigate actions live as long as the frame.
class TutorialFrameActions : public engine::Behaviour {
 public:
  engine::InputAction submit{"Submit"};
  engine::InputAction navigate{"Navigate"};
};

// Scales each channel to a fifth and sets alpha to 1, so the fill is opaque even for a translucent
// accent; a channel of 0.5 becomes 0.1.
Color Dark(Color c) { return Color(c.r * 0.2f, c.g * 0.2f, c.b * 0.2f, 1); }

// The window face: dark translucent fill, 2 px cyan border, the top-left corner cut at 45
// degrees; nine-sliced so the notch keeps its size.
std::shared_ptr<const engine::Sprite> NotchSprite() {
  // Made on the first call and shared by later ones. A null result is kept as well, so the
  // fallback face would then be used each time. The 20-unit slice borders must enclose the cut
  // corner, which reaches 17 units in, or the notch would stretch with the window.
  static const auto sprite =
      SvgSprite("tutorial_frame_notch",
                R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48" width="48" height="48">)"
                R"(<path d="M17 1 L47 1 L47 47 L1 47 L1 17 Z" fill="#1A2233" fill-opacity="0.95" )"
                R"(stroke="#3CF2FF" stroke-width="2"/></svg>)",
                engine::Vector4(20, 20, 20, 20));
  return sprite;
}

// T is the button component to put on the face; it needs the `button` and `selectableTransform`
// fields that are filled here. The direction arrows and the continue button share this look but
// differ in that type.
template <class T>
T& FrameButton(const std::string& name, Transform& parent, Vector2 at, Vector2 size, const std::string& text,
               Color accent, float fontSize) {
  GameObject& face = Rect(name, parent, at, size, Dark(accent));
  Outline(face, accent, 2);
  Label(text, engine::TransformOf(face), Vector2(0, 0), size, fontSize, accent);
  // The image is dereferenced unchecked: this relies on Rect having put an Image on the face.
  engine::Button& b = TintButton(face, *engine::FindComponent<engine::Image>(face), 1.4f);
  SelectableRectTransform& marker = engine::AddComponentTo<SelectableRectTransform>(face);
  marker.rectTransform = engine::RectTransformOf(face);
  // The tinted button, the marker and T all sit on the one face object, so the pointers that link
  // them refer to components with the same owner.
  T& button = engine::AddComponentTo<T>(face);
  button.button = &b;
  button.selectableTransform = &marker;
  return button;
}

// Runs on the root it is given and fills the frame's fields as the parts are made. New parts
// belong before the final activation, so that the frame never becomes active half wired.
void BuildTutorialFrame(GameObject& root) {
  engine::AddRectTransform(root);
  // Above the hub's other popups: a tutorial is what the player reads next.
  engine::AddComponentTo<engine::Canvas>(root).SetSortingOrder(450);
  auto& scaler = engine::AddComponentTo<engine::CanvasScaler>(root);
  scaler.SetReferenceResolution(Vector2(1280, 720));
  // The whole window stays on wider (phone) screens too.
  scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
  engine::AddComponentTo<engine::GraphicRaycaster>(root);
  // Switched off before the frame component is added and on again as the last step, so the frame
  // is not active while its references are still unset.
  engine::SetActive(root, false);
  UI_Tutorial_Frame& frame = engine::AddComponentTo<UI_Tutorial_Frame>(root);
  TutorialFrameActions& actions = engine::AddComponentTo<TutorialFrameActions>(root);
  // Three bindings on one action: either key or the pad's lower face button submits.
  for (const char* b : {"<Keyboard>/enter", "<Keyboard>/space", "<Gamepad>/buttonSouth"}) actions.submit.AddBinding(b);
  actions.navigate.AddMoveBindings();
  // The frame gets the addresses of the two actions, not copies, which is why they are members of
  // a component on this same root rather than locals of this function.
  frame.submitAction = &actions.submit;
  frame.navigateAction = &actions.navigate;
  // The veil dims and blocks the map; a tutorial is finished by its own button, not by a
  // click beside it.
  frame.zDimOption = ZBackDimOption::Option_BlockBack | ZBackDimOption::Option_BlackDim;
  // Added to the root before the window, so the window follows it in child order and lies on top
  // of the dimming.
  frame.zBackComponent = &Veil(engine::TransformOf(root), Color(0.0f, 0.01f, 0.03f, 0.8f));

  // White is a neutral tint, so the sprite set below shows in its own colours.
  GameObject& window = Rect("Window", engine::TransformOf(root), Vector2(0, 0), kWindow, Color::white);
  engine::Image& face = *engine::FindComponent<engine::Image>(window);
  // Lets the window itself take clicks, so that a press on its empty parts stops here instead of
  // reaching the veil.
  face.SetRaycastTarget(true);
  if (auto sprite = NotchSprite()) {
    face.SetSprite(sprite);
    face.SetType(engine::Image::Type::Sliced);
  } else {
    // Without the sprite the window would be a plain white block, so a panel colour and an outline
    // stand in for it. The corner is then square.
    face.SetColor(kPanel);
    Outline(window, kCyan, 2);
  }
  // This field is the window's rectangle; it is not the CanvasScaler held in the local variable of
  // the same name.
  frame.scaler = engine::RectTransformOf(window);
  Transform& w = engine::TransformOf(window);
  // The header bar runs from the notch to the right edge.
  Rect("Accent", w, Vector2(14, kWindow.y / 2 - 4), Vector2(kWindow.x - 36, 6), kCyan);
  // The centre is at x = -450 + 250 = -200 and the box is 440 wide, so the left-aligned heading
  // starts at -420, 30 units inside the window's edge.
  Translate(Label("SYSTEM MESSAGE", w, Vector2(-kWindow.x / 2 + 250, kWindow.y / 2 - 40), Vector2(440, 36), 26, kCyan,
                  engine::TextAlignment::Left),
            TextEnum::UI_tutorial_systemmsg);
  // 840 wide around the centre, so it starts at x = -420, level with the heading's left edge, and
  // ends at 420.
  Rect("Rule", w, Vector2(0, kWindow.y / 2 - 64), Vector2(kWindow.x - 60, 1), Color(kCyan.r, kCyan.g, kCyan.b, 0.4f));

  // Page counter, "01 / 03", in the monospaced face at the header's right.
  GameObject& counter = Rect("Counter", w, Vector2(kWindow.x / 2 - 90, kWindow.y / 2 - 38), Vector2(120, 34),
                             Color(0.05f, 0.08f, 0.13f, 1));
  Outline(counter, Color(kCyan.r, kCyan.g, kCyan.b, 0.35f));
  // The three labels share the 120-unit plate without overlapping: the current page spans -52 to
  // -8, the slash -8 to 8 and the page count 8 to 52. A wider number box would run into the slash.
  frame.t_page_current =
      &Label("01", engine::TransformOf(counter), Vector2(-30, 0), Vector2(44, 30), 20, Color::white);
  Label("/", engine::TransformOf(counter), Vector2(0, 0), Vector2(16, 30), 18, kDim);
  frame.t_page_max = &Label("01", engine::TransformOf(counter), Vector2(30, 0), Vector2(44, 30), 20, kDim);
  // Equal digit widths keep a number from shifting sideways as the page changes. The slash never
  // changes and keeps the default face.
  for (engine::Text* t : {frame.t_page_current.Get(), frame.t_page_max.Get()}) t->SetFontAddress("Fonts/Mono");

  // An empty holder with no image of its own. It has the size that BuildPage gives a page's root,
  // and is raised by 4 to line up with the arrow buttons.
  GameObject& content = engine::CreateUIObject("rect_Content", &w);
  engine::RectTransformOf(content)->SetAnchoredPosition(Vector2(0, 4));
  engine::RectTransformOf(content)->SetSizeDelta(kPage);
  frame.rect_Content = engine::RectTransformOf(content);

  frame.btn_Direction_Left =
      &FrameButton<UI_Button_Direction>("btn_Direction_Left", w, Vector2(-kWindow.x / 2 + 42, 4), Vector2(52, 120),
                                        "<", kCyan, 32);
  frame.btn_Direction_Right =
      &FrameButton<UI_Button_Direction>("btn_Direction_Right", w, Vector2(kWindow.x / 2 - 42, 4), Vector2(52, 120),
                                        ">", kCyan, 32);
  SimpleButton& proceed = FrameButton<SimpleButton>("btn_Proceed", w, Vector2(0, -kWindow.y / 2 + 50),
                                                    Vector2(280, 56), "CONTINUE", kGreen, 22);
  // FrameButton returns the button and not its label, so the caption is looked up among the
  // children. If none is found, the step is skipped.
  if (auto* caption = proceed.GetComponentInChildren<engine::Text>())
    Translate(*caption, TextEnum::UI_tutorial_proceed);
  frame.btn_Proceed = &proceed;
  engine::SetActive(root, true);
}

// --- pages --------------------------------------------------------------------------------

// One line drawing per page template, 280x280 on a 140-unit grid: dark fills, bright
// outlines, the currency and actor colours of the style sheet.
struct PageArt {
  // Serves both as the key the template is registered under and as the text RowOf compares with
  // the table, so it must match the row's template address character for character.
  const char* address;
  const char* svg;
};

// A macro because neighbouring string literals are joined at compile time, which a named constant
// could not do. At 280 pixels for 140 units, a stroke of 3 is drawn 6 pixels wide. Each drawing
// must close the svg element itself.
#define SVG_OPEN R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 140 140" width="280" height="280">)"

// The size is written out, so raise it when adding a page. If the count were larger than the list,
// the spare entries would hold null pointers, and registration would pass those on as addresses.
constexpr std::array<PageArt, 10> kPages{{
    // A new weapon: a node cell that opens onto the player's core firing a bolt.
    {"Assets/Content/Prefabs/UI/Tutorial/Tutorial_weapon_unlock_01",
     SVG_OPEN R"(<rect x="14" y="34" width="64" height="72" rx="8" fill="#0B2A33" stroke="#3CF2FF" stroke-width="3"/>)"
     R"(<path d="M46 52 l14 8 v16 l-14 8 l-14 -8 v-16 z" fill="#123B47" stroke="#3CF2FF" stroke-width="3"/>)"
     R"(<circle cx="46" cy="68" r="5" fill="#FFFFFF"/><rect x="24" y="92" width="44" height="6" rx="3" fill="#7CFF6B"/>)"
     R"(<path d="M86 68 h30" stroke="#3CF2FF" stroke-width="6" stroke-linecap="round"/>)"
     R"(<path d="M98 68 h22" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round"/>)"
     R"(<path d="M110 50 l12 18 l-12 18" fill="none" stroke="#3CF2FF" stroke-width="3" stroke-linejoin="round"/></svg>)"},
    // Switching weapons: four toggles, two lit, one being switched.
    {"Assets/Content/Prefabs/UI/Tutorial/Tutorial_weapon_switch_01",
     SVG_OPEN R"(<g stroke-width="3"><rect x="10" y="50" width="26" height="40" rx="4" fill="#3A2A0B" stroke="#FFB03C"/>)"
     R"(<rect x="42" y="50" width="26" height="40" rx="4" fill="#3A2A0B" stroke="#FFB03C"/>)"
     R"(<rect x="74" y="50" width="26" height="40" rx="4" fill="#141A26" stroke="#2C3A52"/>)"
     R"(<rect x="106" y="50" width="26" height="40" rx="4" fill="#141A26" stroke="#2C3A52"/></g>)"
     R"(<circle cx="23" cy="70" r="5" fill="#FFFFFF"/><circle cx="55" cy="70" r="5" fill="#FFFFFF"/>)"
     R"(<path d="M87 28 v14 m-6 -6 l6 6 l6 -6" fill="none" stroke="#3CF2FF" stroke-width="3" stroke-linecap="round"/>)"
     R"(<path d="M20 108 h100" stroke="#2C3A52" stroke-width="3"/><path d="M20 108 h48" stroke="#FFB03C" stroke-width="3"/></svg>)"},
    // Sectors: a bad sector in the grid, an enemy, and the Bit and Byte it drops.
    {"Assets/Content/Prefabs/UI/Tutorial/Tutorial_sector_enhance_01",
     SVG_OPEN R"(<g stroke="#2C3A52" stroke-width="2" fill="none"><path d="M10 40 h120 M10 70 h120 M10 100 h120 M40 10 v120 M70 10 v120 M100 10 v120"/></g>)"
     R"(<rect x="40" y="40" width="30" height="30" fill="#3A0B27" stroke="#FF3CAC" stroke-width="3"/>)"
     R"(<path d="M55 47 l4 8 l8 -2 l-5 7 l5 7 l-8 -2 l-4 8 l-4 -8 l-8 2 l5 -7 l-5 -7 l8 2 z" fill="#FF3CAC"/>)"
     R"(<rect x="82" y="80" width="12" height="12" fill="#1F3A14" stroke="#7CFF6B" stroke-width="2.5"/>)"
     R"(<path d="M110 78 l8 8 l-8 8 l-8 -8 z" fill="#3A300B" stroke="#FFD23C" stroke-width="2.5"/></svg>)"},
    // Upgrades: a node cell with its level bar filling and an arrow up.
    {"Assets/Content/Prefabs/UI/Tutorial/Tutorial_sector_enhance_02",
     SVG_OPEN R"(<rect x="20" y="30" width="100" height="80" rx="10" fill="#0B2A33" stroke="#3CF2FF" stroke-width="3"/>)"
     R"(<path d="M70 44 v34 m-14 -14 l14 -16 l14 16" fill="none" stroke="#7CFF6B" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>)"
     R"(<rect x="34" y="90" width="72" height="8" rx="4" fill="#2C3A52"/><rect x="34" y="90" width="48" height="8" rx="4" fill="#3CF2FF"/></svg>)"},
    // Data mining: Bits drop into the collector, a Cache comes out.
    {"Assets/Content/Prefabs/UI/Tutorial/Tutorial_data_mining_01",
     SVG_OPEN R"(<g fill="#1F3A14" stroke="#7CFF6B" stroke-width="2.5"><rect x="22" y="14" width="12" height="12"/>)"
     R"(<rect x="40" y="24" width="12" height="12"/><rect x="26" y="34" width="12" height="12"/></g>)"
     R"(<path d="M16 54 h46 l-8 44 h-30 z" fill="#141A26" stroke="#3CF2FF" stroke-width="3" stroke-linejoin="round"/>)"
     R"(<path d="M68 78 h20 m-6 -6 l6 6 l-6 6" fill="none" stroke="#99ADCC" stroke-width="3" stroke-linecap="round"/>)"
     R"(<ellipse cx="112" cy="60" rx="16" ry="6" fill="#3A240B" stroke="#FF9B3C" stroke-width="3"/>)"
     R"(<path d="M96 60 v34 a16 6 0 0 0 32 0 v-34" fill="#3A240B" stroke="#FF9B3C" stroke-width="3"/></svg>)"},
    // Modules: a firewall slab breaks and leaves a module box.
    {"Assets/Content/Prefabs/UI/Tutorial/Tutorial_module_01",
     SVG_OPEN R"(<g fill="#3A140B" stroke="#FF5A3C" stroke-width="3"><rect x="12" y="56" width="54" height="16"/>)"
     R"(<rect x="12" y="72" width="26" height="16"/><rect x="38" y="72" width="28" height="16"/><rect x="12" y="88" width="54" height="16"/></g>)"
     R"(<path d="M16 52 q6 -12 12 0 q6 -12 12 0 q6 -12 12 0 q6 -12 12 0" fill="none" stroke="#FFB03C" stroke-width="2.5"/>)"
     R"(<path d="M98 52 l22 10 v26 l-22 10 l-22 -10 v-26 z" fill="#0B2A33" stroke="#3CF2FF" stroke-width="3" stroke-linejoin="round"/>)"
     R"(<path d="M76 62 l22 10 l22 -10 M98 72 v26" fill="none" stroke="#3CF2FF" stroke-width="2"/></svg>)"},
    // Equipping: chips in slots, drawing from the power budget.
    {"Assets/Content/Prefabs/UI/Tutorial/Tutorial_module_02",
     SVG_OPEN R"(<g stroke-width="3"><rect x="14" y="24" width="34" height="34" rx="4" fill="#0B2A33" stroke="#3CF2FF"/>)"
     R"(<rect x="53" y="24" width="34" height="34" rx="4" fill="#0B2A33" stroke="#3CF2FF"/>)"
     R"(<rect x="92" y="24" width="34" height="34" rx="4" fill="#141A26" stroke="#2C3A52" stroke-dasharray="5 4"/></g>)"
     R"(<rect x="24" y="34" width="14" height="14" fill="#FFFFFF"/><rect x="63" y="34" width="14" height="14" fill="#FFFFFF"/>)"
     R"(<path d="M20 92 l8 -14 h6 l-4 10 h8 l-10 16 l2 -12 z" fill="#FFD23C"/>)"
     R"(<rect x="48" y="86" width="78" height="12" rx="6" fill="#2C3A52"/><rect x="48" y="86" width="52" height="12" rx="6" fill="#FFD23C"/></svg>)"},
    // Upgrading a module: its chip, a level counter and an arrow up.
    {"Assets/Content/Prefabs/UI/Tutorial/Tutorial_module_03",
     SVG_OPEN R"(<g stroke="#3CF2FF" stroke-width="3" stroke-linecap="round"><path d="M34 22v8M50 22v8M66 22v8M34 94v8M50 94v8M66 94v8M18 46h8M18 62h8M18 78h8M74 46h8M74 62h8M74 78h8"/>)"
     R"(<rect x="26" y="30" width="48" height="64" rx="4" fill="#0B2A33"/></g><rect x="42" y="54" width="16" height="16" fill="#FFFFFF"/>)"
     R"(<path d="M110 92 v-50 m-14 16 l14 -16 l14 16" fill="none" stroke="#7CFF6B" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/></svg>)"},
    // Breaking down: a chip in fragments, and a locked one that stays whole.
    {"Assets/Content/Prefabs/UI/Tutorial/Tutorial_module_04",
     SVG_OPEN R"(<g fill="#0B2A33" stroke="#3CF2FF" stroke-width="3" stroke-linejoin="round"><path d="M14 40 h22 l-6 18 l10 10 h-26 z"/><path d="M42 40 h14 v28 h-10 l6 -14 z"/></g>)"
     R"(<g fill="#1F3A14" stroke="#7CFF6B" stroke-width="2"><rect x="18" y="86" width="9" height="9"/><rect x="34" y="96" width="9" height="9"/><rect x="48" y="84" width="9" height="9"/></g>)"
     R"(<rect x="84" y="40" width="42" height="42" rx="4" fill="#0B2A33" stroke="#3CF2FF" stroke-width="3"/>)"
     R"(<rect x="92" y="96" width="26" height="20" rx="3" fill="#3A2A0B" stroke="#FFB03C" stroke-width="3"/>)"
     R"(<path d="M98 96 v-6 a7 7 0 0 1 14 0 v6" fill="none" stroke="#FFB03C" stroke-width="3"/></svg>)"},
    // Overclock: a gauge pushed into the red, with a goal flag.
    {"Assets/Content/Prefabs/UI/Tutorial/Tutorial_overclock_01",
     SVG_OPEN R"(<path d="M22 96 a48 48 0 0 1 96 0" fill="none" stroke="#2C3A52" stroke-width="10"/>)"
     R"(<path d="M22 96 a48 48 0 0 1 76 -39" fill="none" stroke="#9B5CFF" stroke-width="10"/>)"
     R"(<path d="M98 57 a48 48 0 0 1 20 39" fill="none" stroke="#FF4060" stroke-width="10"/>)"
     R"(<path d="M70 96 l30 -30" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/><circle cx="70" cy="96" r="7" fill="#9B5CFF" stroke="#FFFFFF" stroke-width="2"/>)"
     R"(<path d="M60 20 v22 M60 20 h18 l-5 6 l5 6 h-18" fill="#3A2A0B" stroke="#FFB03C" stroke-width="2.5" stroke-linejoin="round"/></svg>)"},
}};

#undef SVG_OPEN

// The tutorial row whose page this template is; its title and text fill the page.
const DataTable_Tutorial* RowOf(const std::string& address) {
  // Searches every group in turn and returns the first row whose address matches in full, passing
  // over null rows and rows without a template. The pointer is borrowed: the table still owns the
  // row.
  for (const auto& [group, rows] : DataTableLoader::instance().Tutorial())
    for (const auto& [id, row] : rows)
      if (row && row->templates && *row->templates == address) return row.get();
  return nullptr;
}

// Lays the page out in two columns around its centre: the picture plate spans x = -365 to -75 and
// the text -50 to 350, both inside the page's ±370.
void BuildPage(GameObject& root, const PageArt& art) {
  engine::AddRectTransform(root);
  engine::RectTransformOf(root)->SetSizeDelta(kPage);
  Transform& p = engine::TransformOf(root);
  GameObject& plate = Rect("Illustration", p, Vector2(-kPage.x / 2 + 150, 0), Vector2(290, 290),
                           Color(0.03f, 0.05f, 0.09f, 1));
  Outline(plate, Color(kCyan.r, kCyan.g, kCyan.b, 0.3f));
  // The same 280x280 size as the drawings, which leaves a dark margin of 5 units on each side of
  // the 290-unit plate.
  GameObject& picture =
      Rect("Picture", engine::TransformOf(plate), Vector2(0, 0), Vector2(280, 280), Color::white);
  if (auto sprite = SvgSprite(art.address, art.svg))
    engine::FindComponent<engine::Image>(picture)->SetSprite(sprite);
  const DataTable_Tutorial* row = RowOf(art.address);
  const float textX = 150;
  // Both texts start empty because the words come only from the table row. From top to bottom, the
  // title covers y = 142 to 98, the rule sits at 92 and the body runs from 85 to -125, so a taller
  // title box would cross the rule.
  engine::Text& title =
      Label("", p, Vector2(textX, 120), Vector2(400, 44), 30, kCyan, engine::TextAlignment::Left);
  // The size may drop from 30 to 18, so that a long title, or a longer translation of it, can
  // still fit its single box.
  title.SetEnableAutoSizing(true);
  title.SetFontSizeMin(18);
  title.SetFontSizeMax(30);
  Rect("Rule", p, Vector2(textX, 92), Vector2(400, 2), Color(kCyan.r, kCyan.g, kCyan.b, 0.5f));
  engine::Text& body = Label("", p, Vector2(textX, -20), Vector2(400, 210), 19, Color::white, engine::TextAlignment::TopLeft);
  body.SetEnableWordWrapping(true);
  // Together with wrapping, this lets long text shrink from 19 to 14 to fit the 400x210 box.
  body.SetEnableAutoSizing(true);
  body.SetFontSizeMin(14);
  body.SetFontSizeMax(19);
  body.SetLineSpacing(6);
  // A page that no row names still gets its picture, with the title and body left blank.
  if (row) {
    Translate(title, row->title);
    Translate(body, row->subtitle, false);
  }
}

}  // namespace

void RegisterHubTutorialContent() {
  // The frame's template stands for the whole set: once it is registered, a repeated call returns
  // before touching the pages. A page added elsewhere is not checked here.
  if (engine::ContentRegistry::FindTemplate(Addresses::kTutorialFrame)) return;
  engine::ContentRegistry::RegisterTemplate(Addresses::kTutorialFrame, BuildTutorialFrame);
  // Capturing by reference is sound because `art` refers to an element of kPages, which lasts as
  // long as the program; a copy local to the loop would be gone before the builder ran. The table
  // row is looked up when the page is built, not here.
  for (const PageArt& art : kPages)
    engine::ContentRegistry::RegisterTemplate(art.address, [&art](GameObject& root) { BuildPage(root, art); });
}

// Called for its effect alone; the returned pointer is not needed.
void StartHubTutorials() { TutorialCheckManager::instance(); }

void ConnectHubTutorials(NodeScene& scene) {
  // The queue is fetched anew on each call, so the scene never holds a pointer to one that has
  // gone. With no queue the request is dropped, not kept for later.
  scene.enqueueTutorial = [](std::int32_t groupId) {
    if (TutorialCheckManager* queue = TutorialCheckManager::instance()) queue->EnqueueTutorial(groupId);
  };
  scene.isNodeActivate = [](std::int32_t nodeId) {
    const TutorialCheckManager* queue = TutorialCheckManager::instance();
    // With no queue the answer is false, so the scene treats the node as not active.
    return queue && queue->IsNodeActivate(nodeId);
  };
}

}  // namespace content
