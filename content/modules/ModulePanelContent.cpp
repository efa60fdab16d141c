/*
 * Builds the module panel's UI in code: the panel with its equip and inventory sides, the module
 * button, the information popup and the break effect, each as a builder handed to the content
 * registry as a template. Small helpers make faces, captions and wired buttons; the builders place
 * them by centre offsets and store the resulting objects in the game components' fields. The
 * panel, button and popup roots are off while their components are added and turn on as the last
 * step, so none of them is active with half its references set. Sibling order matters throughout,
 * because overlays are created after what they cover.
 */
#include "content/modules/ModulePanelContent.h"

#include <memory>
#include <string>
#include <vector>

#include "content/boot/BootWidgets.h"
#include "content/boot/SvgSprite.h"
#include "content/boot/InputActionSet.h"
#include "content/boot/PopupVeil.h"
#include "content/modules/ModuleBreakEffect.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/rendering/RawImage.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/HalcyFramework/Localization/GlobalText.h"
#include "game/HalcyFramework/UI/Popup/ZbackComponent.h"
#include "game/UI/ModulePanel/Button_ModuleSlot.h"
#include "game/UI/ModulePanel/UI_Module_Equip.h"
#include "game/UI/ModulePanel/UI_Module_Equip_Button.h"
#include "game/UI/ModulePanel/UI_Module_Infomation.h"
#include "game/UI/ModulePanel/UI_Module_Inventory.h"
#include "game/UI/ModulePanel/UI_Module_Panel.h"

namespace content {
namespace {

using namespace content::boot;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

const Color kGreen{0.486f, 1.0f, 0.42f, 1};
const Color kScript{1.0f, 0.784f, 0.941f, 1};
const Color kSlotFill{0.07f, 0.10f, 0.16f, 1};
// One page button and one current-page mark are built for each of these.
constexpr int kPages = 3;
// Feeds both the grid's column limit and the viewport's width, so the two stay in step.
constexpr int kColumns = 6;
// Side of an inventory cell. BuildModuleButton sizes the button with it and the grid uses it as
// its cell size.
constexpr float kCell = 78;
// Side of an equip slot. Slots lie 16 apart, so their centres are 128 from each other.
constexpr float kSlot = 112;

// Input actions that live as long as their popup.

// The notched panel face: dark translucent fill, cyan 1 px border, the top-left corner cut.
std::shared_ptr<const engine::Sprite> NotchSprite() {
  // The static makes the sprite on the first call and shares it afterwards; a null result would be
  // kept as well. The 16-unit border contains the whole 13-unit corner cut, so a sliced image can
  // stretch its middle without distorting the notch.
  static const auto sprite = SvgSprite(
      "module_panel_notch",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48" width="48" height="48">)"
      R"(<path d="M13 0.5 L47.5 0.5 L47.5 47.5 L0.5 47.5 L0.5 13 Z" fill="#1A2233" fill-opacity="0.92" )"
      R"(stroke="#3CF2FF" stroke-width="1.5"/></svg>)",
      engine::Vector4(16, 16, 16, 16));
  return sprite;
}

// The Script currency's bracket scroll, drawn white so the currency colour tints it.
std::shared_ptr<const engine::Sprite> ScriptSprite() {
  static const auto sprite = SvgSprite(
      "module_script",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="64" height="64">)"
      R"(<g fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round">)"
      R"(<path d="M11 5 H8 V27 H11 M21 5 H24 V27 H21"/><path d="M13 12 H19 M13 16 H19 M13 20 H17"/></g></svg>)",
      engine::Vector4());
  return sprite;
}

// A module chip: a dark die with pins and a lit core, for modules whose own icon is missing.
std::shared_ptr<const engine::Sprite> ChipSprite() {
  // The module button and the information popup both take this sprite as their fallbackIcon, so
  // they show the same chip.
  static const auto sprite = SvgSprite(
      "module_chip",
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="128" height="128">)"
      R"(<g stroke="#3CF2FF" stroke-width="3" stroke-linecap="round">)"
      R"(<path d="M22 6v8M32 6v8M42 6v8M22 50v8M32 50v8M42 50v8M6 22h8M6 32h8M6 42h8M50 22h8M50 32h8M50 42h8"/>)"
      R"(<rect x="14" y="14" width="36" height="36" rx="3" fill="#0B2A33"/></g>)"
      R"(<rect x="25" y="25" width="14" height="14" fill="#FFFFFF" stroke="#3CF2FF" stroke-width="2"/></svg>)",
      engine::Vector4());
  return sprite;
}

// The rect starts white so that the sprite's own colours show untinted. If there is no sprite, the
// panel falls back to a flat kPanel fill with a cyan outline and remains visible.
GameObject& NotchPanel(const std::string& name, Transform& parent, Vector2 pos, Vector2 size) {
  GameObject& g = Rect(name, parent, pos, size, Color::white);
  engine::Image& image = *engine::FindComponent<engine::Image>(g);
  if (auto sprite = NotchSprite()) {
    image.SetSprite(sprite);
    image.SetType(engine::Image::Type::Sliced);
  } else {
    image.SetColor(kPanel);
    Outline(g, kCyan);
  }
  return g;
}

// A Label whose font address is switched after creation. The text is used as given, while Caption
// looks its text up by id.
engine::Text& Mono(const std::string& text, Transform& parent, Vector2 pos, Vector2 size, float fontSize,
                   Color color, engine::TextAlignment align = engine::TextAlignment::Center) {
  engine::Text& t = Label(text, parent, pos, size, fontSize, color, align);
  t.SetFontAddress("Fonts/Mono");
  return t;
}

// Auto-sizing lets a long translation shrink from fontSize down to 12 instead of spilling out.
// Pass a fontSize of 12 or more, or the minimum would exceed the maximum.
engine::Text& Caption(TextEnum id, Transform& parent, Vector2 pos, Vector2 size, float fontSize, Color color,
                      engine::TextAlignment align = engine::TextAlignment::Center) {
  engine::Text& t = Label(GlobalText::GetGlobal(id), parent, pos, size, fontSize, color, align);
  t.SetEnableAutoSizing(true);
  t.SetFontSizeMin(12);
  t.SetFontSizeMax(fontSize);
  return t;
}

// Scales the three colour channels and forces alpha to 1, so a channel of 1.0 becomes 0.22 by
// default. It gives button faces a dark fill in the hue of their outline.
Color Dark(Color c, float k = 0.22f) { return Color(c.r * k, c.g * k, c.b * k, 1); }

// Turns a finished face into a working button. The face must already have an Image, since the
// lookup result is dereferenced unchecked. The engine button and the selection marker are created
// before the T component because it stores pointers to both; T therefore needs the fields button
// and selectableTransform. The T is returned so that the caller can fill in the rest.
template <class T>
T& FaceButton(GameObject& face) {
  engine::Image& image = *engine::FindComponent<engine::Image>(face);
  engine::Button& b = TintButton(face, image, 1.4f);
  SelectableRectTransform& marker = engine::AddComponentTo<SelectableRectTransform>(face);
  marker.rectTransform = engine::RectTransformOf(face);
  T& button = engine::AddComponentTo<T>(face);
  button.button = &b;
  button.selectableTransform = &marker;
  return button;
}

// The caption box is 12 narrower than the face, which leaves 6 free on each side: a 190-wide
// button has 178 for its text.
template <class T = SimpleButton>
T& TextButton(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, TextEnum text, Color accent,
              float fontSize = 17) {
  GameObject& face = Rect(name, parent, pos, size, Dark(accent));
  Outline(face, accent);
  Caption(text, engine::TransformOf(face), Vector2(0, 0), Vector2(size.x - 12, size.y), fontSize, accent);
  return FaceButton<T>(face);
}

// A hold button with its fill image running left to right under the caption.
HoldButton& HoldBar(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, TextEnum text,
                    Color accent, engine::Image*& fillOut) {
  GameObject& face = Rect(name, parent, pos, size, Dark(accent));
  Outline(face, accent);
  // Created before the caption so that the text stays readable on top of it. It has the full size
  // of the face; how much of it shows depends on the fill amount, not on its width.
  GameObject& fill = Rect("Fill", engine::TransformOf(face), Vector2(0, 0), size,
                          Color(accent.r, accent.g, accent.b, 0.45f));
  engine::Image& fillImage = *engine::FindComponent<engine::Image>(fill);
  fillImage.SetType(engine::Image::Type::Filled);
  fillImage.SetFillMethod(engine::Image::FillMethod::Horizontal);
  // Starts empty. Nothing here moves it, so the caller has to pass fillOut on to the component
  // that shows the hold progress.
  fillImage.SetFillAmount(0);
  fillOut = &fillImage;
  Caption(text, engine::TransformOf(face), Vector2(0, 0), Vector2(size.x - 12, size.y), 16, accent);
  return FaceButton<HoldButton>(face);
}

// A border without a fill, for marks laid over other content that must stay visible inside them.
GameObject& Frame(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, Color color, float width) {
  GameObject& g = engine::CreateUIObject(name, &parent);
  engine::RectTransformOf(g)->SetSizeDelta(size);
  engine::RectTransformOf(g)->SetAnchoredPosition(pos);
  Outline(g, color, width);
  return g;
}

// --- module button ------------------------------------------------------------------------------

// The module button's look; `pivot` places its information popup beside it.
UI_Module_Equip_Button& ModuleButton(GameObject& root, Vector2 size, Vector2 pivot) {
  // The root must already have a rect transform: BuildModuleButton adds one, and the equip slots
  // get theirs from CreateUIObject.
  engine::RectTransformOf(root)->SetSizeDelta(size);
  // FaceButton looks this image up on the root, so it has to be added before that call.
  engine::Image& face = engine::AddComponentTo<engine::Image>(root);
  face.SetColor(kSlotFill);
  Outline(root, Color(kCyan.r, kCyan.g, kCyan.b, 0.35f));
  auto& button = FaceButton<UI_Module_Equip_Button>(root);
  button.fallbackIcon = ChipSprite();
  // Leaves 5 free on each side: 68 for an inventory cell of 78, 102 for an equip slot of 112. The
  // icon takes 0.62 of that, about 42 and 63.
  const float inner = size.x - 10;

  // The button's states are separate child objects that start switched off and are handed to the
  // component to toggle. Those created later lie over the earlier ones.
  GameObject& highlight = Rect("obj_Highlight", engine::TransformOf(root), Vector2(0, 0), size,
                               Color(kCyan.r, kCyan.g, kCyan.b, 0.22f));
  engine::SetActive(highlight, false);
  button.obj_Highlight = &highlight;

  // Groups what belongs to a filled button, icon and level, so that one switch hides both. Neither
  // this group nor the empty one below is turned off here; choosing between them is left to the
  // component.
  GameObject& active = engine::CreateUIObject("obj_Module_Active", &engine::TransformOf(root));
  engine::RectTransformOf(active)->SetSizeDelta(size);
  GameObject& icon = Rect("img_ModuleIcon", engine::TransformOf(active), Vector2(0, 6),
                          Vector2(inner * 0.62f, inner * 0.62f), Color::white);
  engine::FindComponent<engine::Image>(icon)->SetPreserveAspect(true);
  button.img_ModuleIcon = engine::FindComponent<engine::Image>(icon);
  // The centre is 11 above the bottom edge and the box is 16 high, so the text ends 3 above the
  // edge whatever the button's size.
  button.t_ModuleLevel =
      &Mono("", engine::TransformOf(active), Vector2(0, -size.y / 2 + 11), Vector2(inner, 16), 12, kDim);
  button.obj_Module_Active = &active;

  GameObject& empty = engine::CreateUIObject("obj_Module_Deactive", &engine::TransformOf(root));
  engine::RectTransformOf(empty)->SetSizeDelta(size);
  // This bar and the next one, 18 by 2 and 2 by 18, share a centre and form a plus sign for an
  // empty place.
  Rect("Dash", engine::TransformOf(empty), Vector2(0, 0), Vector2(18, 2),
       Color(kCyan.r, kCyan.g, kCyan.b, 0.35f));
  Rect("Dash", engine::TransformOf(empty), Vector2(0, 0), Vector2(2, 18),
       Color(kCyan.r, kCyan.g, kCyan.b, 0.35f));
  button.obj_Module_Deactive = &empty;

  // Spans the whole button at 0.85 opacity, so the icon beneath is barely visible while the lock
  // shows.
  GameObject& lock =
      Rect("obj_Lock", engine::TransformOf(root), Vector2(0, 0), size, Color(0.03f, 0.04f, 0.07f, 0.85f));
  // The outline spans y 1 to 17 and the body below spans -14 to 6. The body comes second and hides
  // the lower 5 units of the outline, which makes the two read as a padlock.
  GameObject& shackle = Frame("Shackle", engine::TransformOf(lock), Vector2(0, 9), Vector2(18, 16), kDim, 2);
  (void)shackle;
  Rect("Body", engine::TransformOf(lock), Vector2(0, -4), Vector2(28, 20), kChrome);
  Mono("LOCKED", engine::TransformOf(lock), Vector2(0, -size.y / 2 + 12), Vector2(inner, 14), 11, kDim);
  engine::SetActive(lock, false);
  button.obj_Lock = &lock;

  // The break mark has three parts under one object: a thick frame, a faint tint that leaves the
  // icon visible, and a corner badge.
  GameObject& breakable = Frame("obj_Breakable", engine::TransformOf(root), Vector2(0, 0), size, kMagenta, 3);
  Rect("Tint", engine::TransformOf(breakable), Vector2(0, 0), size,
       Color(kMagenta.r, kMagenta.g, kMagenta.b, 0.18f));
  // The centre is 11 in from the top and right edges; with a half size of 8 the badge keeps a gap
  // of 3. On a 78 cell that puts it at (28, 28).
  GameObject& tick = Rect("Badge", engine::TransformOf(breakable), Vector2(size.x / 2 - 11, size.y / 2 - 11),
                          Vector2(16, 16), kMagenta);
  Mono("x", engine::TransformOf(tick), Vector2(0, 1), Vector2(16, 16), 13, Color(0.1f, 0.02f, 0.06f, 1));
  engine::SetActive(breakable, false);
  button.obj_Breakable = &breakable;

  // Takes the top-left corner, opposite the break badge, so both can be seen at the same time.
  GameObject& breakLock =
      Rect("obj_BreakLock", engine::TransformOf(root), Vector2(-size.x / 2 + 11, size.y / 2 - 11),
           Vector2(16, 16), Dark(kAmber, 0.4f));
  Outline(breakLock, kAmber);
  Rect("Body", engine::TransformOf(breakLock), Vector2(0, -2), Vector2(8, 6), kAmber);
  Frame("Shackle", engine::TransformOf(breakLock), Vector2(0, 3), Vector2(6, 5), kAmber, 1);
  engine::SetActive(breakLock, false);
  button.obj_BreakLock = &breakLock;

  GameObject& focused = Frame("obj_Focused", engine::TransformOf(root), Vector2(0, 0), size, Color::white, 2);
  engine::SetActive(focused, false);
  button.obj_Focused = &focused;
  // Larger than the focus frame by 4 on each side (86 against 78 on an inventory cell), so a
  // button that is both focused and pointed at shows two distinct frames.
  GameObject& pointer =
      Frame("obj_onPointer", engine::TransformOf(root), Vector2(0, 0), size + Vector2(8, 8), kCyan, 3);
  engine::SetActive(pointer, false);
  button.obj_onPointer = &pointer;

  // A bare position with no size and nothing to draw, so it can stay inactive. The popup's own
  // pivot is the middle of its right edge, so the card extends to the left from this point.
  GameObject& pivotObject = engine::CreateUIObject("rt_DescriptionPivot", &engine::TransformOf(root));
  engine::RectTransformOf(pivotObject)->SetSizeDelta(Vector2(0, 0));
  engine::RectTransformOf(pivotObject)->SetAnchoredPosition(pivot);
  engine::SetActive(pivotObject, false);
  button.rt_DescriptionPivot = engine::RectTransformOf(pivotObject);
  return button;
}

// The template for inventory cells. The equip slots call ModuleButton directly, because they need
// a larger size and a different popup pivot.
void BuildModuleButton(GameObject& root) {
  engine::AddRectTransform(root);
  engine::SetActive(root, false);
  // The pivot x is -39 - 6 = -45, which is 6 outside the cell's left edge, so a popup placed there
  // leaves the cell itself uncovered.
  ModuleButton(root, Vector2(kCell, kCell), Vector2(-kCell / 2 - 6, 0));
  engine::SetActive(root, true);
}

// --- information popup ---------------------------------------------------------------------------

// Fills its parent's height, keeping its own width and place across: a button face that
// grows with its row when the phone rules make the rows taller.
void FillHeight(GameObject& g) {
  // Both x anchors are 0.5, so the width remains an absolute number; the y anchors span the
  // parent, so a height delta of 0 means exactly the parent's height. A label at x 115 with size
  // 90 by 36 keeps 115 and 90 and takes its height from the row. The y offset is dropped, so this
  // suits faces that are centred vertically.
  engine::RectTransform& rt = *engine::RectTransformOf(g);
  const Vector2 pos = rt.anchoredPosition();
  const float width = rt.sizeDelta().x;
  rt.SetAnchorMin(Vector2(0.5f, 0));
  rt.SetAnchorMax(Vector2(0.5f, 1));
  rt.SetSizeDelta(Vector2(width, 0));
  rt.SetAnchoredPosition(Vector2(pos.x, 0));
}

// Minimum and preferred height are equal, so a column short of space cannot squeeze the row below
// this value. The element is returned for callers that want to adjust it.
engine::LayoutElement& FixedHeight(GameObject& g, float height) {
  auto& element = engine::AddComponentTo<engine::LayoutElement>(g);
  element.SetMinHeight(height);
  element.SetPreferredHeight(height);
  return element;
}

// A button in a row of its own (the phone rules size the rows); the face fills the row.
Button_ModuleSlot& SlotButton(const std::string& name, Transform& parent, Vector2 size) {
  // The layout group sizes this outer row; the visible face inside follows through its anchors.
  // The row takes the button's name with a _Row suffix.
  GameObject& row = engine::CreateUIObject(name + "_Row", &parent);
  engine::RectTransformOf(row)->SetSizeDelta(size);
  FixedHeight(row, size.y);
  GameObject& face = Rect(name, engine::TransformOf(row), Vector2(0, 0), size, Dark(kCyan));
  FillHeight(face);
  Outline(face, Color(kCyan.r, kCyan.g, kCyan.b, 0.7f));
  auto& b = FaceButton<Button_ModuleSlot>(face);
  // The same image that the button tints, also exposed so that the component can recolour the
  // face, as the upgrade button's three state colours need.
  b.img_background = engine::FindComponent<engine::Image>(face);
  return b;
}

// An undrawn container for one of a button's alternative contents. Switching the container swaps
// the caption and icons together while the button and its background stay.
GameObject& Face(const std::string& name, Transform& parent, Vector2 size) {
  GameObject& g = engine::CreateUIObject(name, &parent);
  engine::RectTransformOf(g)->SetSizeDelta(size);
  FillHeight(g);
  return g;
}

// A button caption at one size (the phone rules set it), not shrunk to its box.
engine::Text& ButtonCaption(TextEnum id, Transform& parent, Vector2 size, Color color) {
  // Caption switches auto-sizing on, so it has to be switched off after that call; the size then
  // stays at 16 until something else sets it.
  engine::Text& t = Caption(id, parent, Vector2(0, 0), size, 16, color);
  t.SetEnableAutoSizing(false);
  FillHeight(t.gameObject());
  return t;
}

// Hands back the text it was given, so a Label or Mono call can be wrapped inside an assignment.
engine::Text& ButtonLabel(engine::Text& t) {
  FillHeight(t.gameObject());
  return t;
}

// The root carries the canvas, the input actions and the popup component; the drawn card is its
// child, Panel. Inside the card a fixed header holds the texts and three button rows follow it.
void BuildInformation(GameObject& root) {
  // The card, its header block and the three button rows below it, laid out by the card's
  // column (the phone rules change its rows, spacing and padding).
  constexpr float W = 340, H = 404, kRowHeight = 36, kSpacing = 6, kBottom = 10, kSide = 20;
  // 404 - 10 - 3 * 36 - 3 * 6 = 268. There are three gaps because the header is the first of four
  // rows. The header absorbs a change to the row height, the spacing or the bottom padding, so the
  // card keeps its total height.
  constexpr float kHeader = H - kBottom - 3 * kRowHeight - 3 * kSpacing;
  engine::AddRectTransform(root);
  engine::RectTransformOf(root)->SetSizeDelta(Vector2(W, H));
  // The card hangs by the middle of its right edge: placed at x, it covers x - 340 to x. The
  // pivots computed for the module buttons rely on this.
  engine::RectTransformOf(root)->SetPivot(Vector2(1, 0.5f));
  engine::SetActive(root, false);
  // Drawn above the panel and outside the inventory's clipping.
  engine::Canvas& canvas = engine::AddComponentTo<engine::Canvas>(root);
  // The override lets this nested canvas use an order of its own, and 460 puts it above the panel
  // canvas at 400.
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(460);
  // A canvas of its own needs a raycaster of its own for the card's buttons to receive the
  // pointer.
  engine::AddComponentTo<engine::GraphicRaycaster>(root);
  auto& column = engine::AddComponentTo<engine::VerticalLayoutGroup>(root);
  // Spare height is not shared out among the children, so the card keeps the height its rows ask
  // for.
  column.SetChildForceExpandHeight(false);
  auto& info = engine::AddComponentTo<UI_Module_Infomation>(root);
  info.fallbackIcon = ChipSprite();
  // These are gamepad bindings; Escape is bound on the panel's own Cancel action.
  InputActionSet& actions = engine::AddComponentTo<InputActionSet>(root);
  info.cancelAction = actions.Make("Cancel", {"<Gamepad>/buttonEast"});
  info.submitAction = actions.Make("Submit", {"<Gamepad>/buttonSouth"});
  info.navigateAction = actions.Make("Navigate", {"<Gamepad>/leftStick", "<Gamepad>/dpad"});
  GameObject& panel = NotchPanel("Panel", engine::TransformOf(root), Vector2(0, 0), Vector2(W, H));
  // Clicks on bare parts of the card stop here instead of falling through to whatever lies behind
  // it.
  engine::FindComponent<engine::Image>(panel)->SetRaycastTarget(true);
  auto& rows = engine::AddComponentTo<engine::VerticalLayoutGroup>(panel);
  // The order is left, right, top, bottom: 20, 20, 0, 10. The top is 0 because the header includes
  // its own space above the icon.
  rows.SetPadding({static_cast<int>(kSide), static_cast<int>(kSide), 0, static_cast<int>(kBottom)});
  rows.SetSpacing(kSpacing);
  rows.SetChildForceExpandHeight(false);
  // On the largest UI sizes of a wide phone the taller rows may not fit the screen's height.
  FitToScreenOnPhone(panel);

  // The header keeps the card's own coordinates: its centre sits this far above the card's.
  constexpr float kLift = H / 2 - kHeader / 2;
  // kLift is 202 - 134 = 68, the distance from the card's centre up to the header's centre.
  GameObject& header = engine::CreateUIObject("Header", &engine::TransformOf(panel));
  engine::RectTransformOf(header)->SetSizeDelta(Vector2(W - 2 * kSide, kHeader));
  FixedHeight(header, kHeader);
  Transform& p = engine::TransformOf(header);
  // -150, the left edge of the content, which is also the header's own left edge since the header
  // is 300 wide.
  const float left = -W / 2 + 20;
  // Converts a point measured from the card's centre into header coordinates. For the icon box, H
  // / 2 - 56 is 146 and becomes 78, which is again 56 below the header's top at 134. Positions can
  // thus be written as distances from the card's top.
  const auto at = [](float x, float y) { return Vector2(x, y - kLift); };

  GameObject& iconBox = Rect("IconBox", p, at(left + 36, H / 2 - 56), Vector2(72, 72), kSlotFill);
  Outline(iconBox, Color(kCyan.r, kCyan.g, kCyan.b, 0.5f));
  GameObject& icon =
      Rect("img_ModuleIcon", engine::TransformOf(iconBox), Vector2(0, 0), Vector2(56, 56), Color::white);
  engine::FindComponent<engine::Image>(icon)->SetPreserveAspect(true);
  info.img_ModuleIcon = engine::FindComponent<engine::Image>(icon);
  // The x is the text's left edge plus half its width. An offset of 88 clears the 72-wide icon box
  // and a gap of 16, so the name starts at -62; the attack type below uses the same offset and
  // lines up with it.
  info.t_ModuleName = &Label("", p, at(left + 88 + 110, H / 2 - 36), Vector2(220, 28), 21, kCyan,
                             engine::TextAlignment::Left);
  info.t_ModuleName->SetEnableAutoSizing(true);
  info.t_ModuleName->SetFontSizeMin(14);
  info.t_ModuleName->SetFontSizeMax(21);
  info.t_AttackType = &Mono("", p, at(left + 88 + 60, H / 2 - 64), Vector2(120, 20), 14, kDim,
                            engine::TextAlignment::Left);
  info.t_ModuleEquipped = &Label("", p, at(left + 88 + 170, H / 2 - 64), Vector2(110, 20), 14, kDim,
                                 engine::TextAlignment::Left);
  // Markup in the text is interpreted, so the component can colour parts of this line.
  info.t_ModuleEquipped->SetRichText(true);
  info.t_ModuleEquipped->SetEnableAutoSizing(true);
  info.t_ModuleEquipped->SetFontSizeMin(11);
  info.t_ModuleEquipped->SetFontSizeMax(14);

  // Level and watt on one ruled strip.
  Rect("Rule", p, at(0, H / 2 - 104), Vector2(W - 40, 1), Color(kCyan.r, kCyan.g, kCyan.b, 0.35f));
  Mono("LV", p, at(left + 14, H / 2 - 124), Vector2(28, 20), 14, kDim, engine::TextAlignment::Left);
  info.t_ModuleLevel = &Mono("", p, at(left + 40 + 50, H / 2 - 124), Vector2(100, 22), 18, Color::white,
                             engine::TextAlignment::Left);
  Mono("WATT", p, at(W / 2 - 20 - 80, H / 2 - 124), Vector2(48, 20), 14, kDim, engine::TextAlignment::Left);
  // Right-aligned in a box from 110 to 150, so the value ends at the content's right margin and
  // longer numbers grow towards the caption.
  info.t_Watt_Value = &Mono("", p, at(W / 2 - 20 - 20, H / 2 - 124), Vector2(40, 22), 18, kAmber,
                            engine::TextAlignment::Right);
  Rect("Rule", p, at(0, H / 2 - 144), Vector2(W - 40, 1), Color(kCyan.r, kCyan.g, kCyan.b, 0.35f));

  // The box reaches from 151 to 261 below the card's top. That leaves 7 under the rule at 144 and
  // 7 above the end of the header at 268, so a taller description needs a taller header.
  engine::Text& description = Label("", p, at(0, H / 2 - 206), Vector2(W - 40, 110), 15, Color::white,
                                    engine::TextAlignment::TopLeft);
  description.SetEnableWordWrapping(true);
  description.SetRichText(true);
  description.SetEnableAutoSizing(true);
  description.SetFontSizeMin(12);
  description.SetFontSizeMax(15);
  info.t_ModuleDescription = &description;

  Transform& card = engine::TransformOf(panel);
  const Vector2 size(W - 2 * kSide, kRowHeight);
  Button_ModuleSlot& lock = SlotButton("btn_BreakLock", card, size);
  // This button reuses the slot button's equip pair as a two-state face. The caption names the
  // action and not the state: the Locked face offers to unlock, the Unlocked face offers to lock.
  // Both faces are left on here, so the component must show one and hide the other.
  lock.equip.obj_equip = &Face("Locked", lock.transform(), size);
  ButtonCaption(TextEnum::UI_benchmark_Unlockbreak, engine::TransformOf(*lock.equip.obj_equip), size, kAmber);
  lock.equip.obj_unequip = &Face("Unlocked", lock.transform(), size);
  ButtonCaption(TextEnum::UI_benchmark_Lockbreak, engine::TransformOf(*lock.equip.obj_unequip), size, kDim);
  info.btn_BreakLock = &lock;

  Button_ModuleSlot& equip = SlotButton("btn_Equip", card, size);
  // The same pairing as above: an equipped module offers unequip, one in the inventory offers
  // equip.
  equip.equip.obj_equip = &Face("Equipped", equip.transform(), size);
  ButtonCaption(TextEnum::UI_benchmark_unequip, engine::TransformOf(*equip.equip.obj_equip), size, kDim);
  equip.equip.obj_unequip = &Face("Inventory", equip.transform(), size);
  ButtonCaption(TextEnum::UI_benchmark_equip, engine::TransformOf(*equip.equip.obj_unequip), size, kCyan);
  info.btn_Equip = &equip;

  Button_ModuleSlot& upgrade = SlotButton("btn_Upgrade", card, size);
  // The upgrade button uses the other field group of Button_ModuleSlot: one face with title,
  // currency and price, and one for a finished upgrade.
  GameObject& price = Face("obj_price", upgrade.transform(), size);
  upgrade.upgrade.obj_price = &price;
  // The face reads from left to right: the title box spans -145 to 25, the currency icon 51 to 69,
  // and the price starts at 70. Title and price are left-aligned, so longer texts extend to the
  // right.
  upgrade.upgrade.t_title =
      &ButtonLabel(Label("", engine::TransformOf(price), Vector2(-60, 0), Vector2(170, size.y), 16, kGreen,
                         engine::TextAlignment::Left));
  GameObject& currency =
      Rect("img_currency", engine::TransformOf(price), Vector2(60, 0), Vector2(18, 18), Color::white);
  engine::FindComponent<engine::Image>(currency)->SetPreserveAspect(true);
  engine::FindComponent<engine::Image>(currency)->SetSprite(ScriptSprite());
  upgrade.upgrade.img_currency = engine::FindComponent<engine::Image>(currency);
  upgrade.upgrade.t_price =
      &ButtonLabel(Mono("", engine::TransformOf(price), Vector2(115, 0), Vector2(90, size.y), 16,
                        Color::white, engine::TextAlignment::Left));
  GameObject& complete = Face("obj_complete", upgrade.transform(), size);
  upgrade.upgrade.obj_complete = &complete;
  upgrade.upgrade.t_complete =
      &ButtonLabel(Label("", engine::TransformOf(complete), Vector2(0, 0), size, 16, kGreen));
  // Of the two upgrade faces the price one starts visible, since they share the same space.
  engine::SetActive(complete, false);
  info.btn_Upgrade = &upgrade;
  // The three backgrounds are handed over as data; the face itself keeps its dark cyan until the
  // component applies one of them.
  info.color_upgrade_button_CanPricing = Color(0.10f, 0.26f, 0.12f, 1);
  info.color_upgrade_button_CannotPricing = Color(0.13f, 0.15f, 0.20f, 1);
  info.color_upgrade_button_Complete = Color(0.08f, 0.11f, 0.16f, 1);
  engine::SetActive(root, true);
}

// --- break effect ----------------------------------------------------------------------------------

void BuildBreakEffect(GameObject& root) {
  engine::AddRectTransform(root);
  // ModuleBreakEffect scales this root, so everything placed under it grows together: a root width
  // of 220 runs from 88 to 440.
  engine::RectTransformOf(root)->SetSizeDelta(Vector2(220, 220));
  // This root is not switched off during the build, unlike in the other three builders. The effect
  // tests its image references before using them, so they may be filled after it is added.
  auto& effect = engine::AddComponentTo<ModuleBreakEffect>(root);
  GameObject& flash = Rect("Flash", engine::TransformOf(root), Vector2(0, 0), Vector2(120, 40), kMagenta);
  effect.flash = engine::FindComponent<engine::Image>(flash);
  GameObject& ring = Frame("Ring", engine::TransformOf(root), Vector2(0, 0), Vector2(200, 60), kMagenta, 3);
  (void)ring;
  GameObject& core =
      Frame("Core", engine::TransformOf(root), Vector2(0, 0), Vector2(120, 36), Color::white, 2);
  (void)core;
  effect.ring = engine::FindComponent<engine::Image>(flash);
}

// --- panel -----------------------------------------------------------------------------------------

engine::Dropdown& Picker(Transform& parent, Vector2 pos, Vector2 size, const std::vector<TextEnum>& items) {
  // Builds the closed dropdown by hand: a face, a caption for the current choice and a small v as
  // its arrow. The list opens with the sizes set in listStyle.
  GameObject& face = Rect("Dropdown", parent, pos, size, kChrome);
  Outline(face, Color(kCyan.r, kCyan.g, kCyan.b, 0.45f));
  engine::Text& caption =
      Label("", engine::TransformOf(face), Vector2(-10, 0), Vector2(size.x - 36, size.y), 15, kCyan);
  // For a width of 200 the caption box spans -92 to 72 and the arrow box 77 to 95, so a long
  // choice does not run under the arrow.
  Label("v", engine::TransformOf(face), Vector2(size.x / 2 - 14, 0), Vector2(18, size.y), 14, kDim);
  engine::FindComponent<engine::Image>(face)->SetRaycastTarget(true);
  engine::Dropdown& dropdown = engine::AddComponentTo<engine::Dropdown>(face);
  dropdown.SetTargetGraphic(engine::FindComponent<engine::Image>(face));
  dropdown.SetCaptionText(&caption);
  // At 30 per item the six filter entries need 180, which stays below the list's limit of 200.
  dropdown.listStyle().itemHeight = 30;
  dropdown.listStyle().maxListHeight = 200;
  dropdown.listStyle().fontSize = 15;
  // Options are added in the order of items, so a dropdown value is an index into the list the
  // caller passed.
  std::vector<std::string> texts;
  texts.reserve(items.size());
  for (TextEnum t : items) texts.push_back(GlobalText::GetGlobal(t));
  dropdown.AddOptions(texts);
  // The caption was created empty; this writes the current option's text into it once the options
  // exist.
  dropdown.RefreshShownValue();
  return dropdown;
}

// Builds the left side of the window. The panel and the equip component are linked in both
// directions at the start, and the page buttons and their marks go into the panel's lists, while
// the slots go into the equip component's.
void BuildEquipArea(UI_Module_Panel& panel, Transform& window) {
  const float cx = -300;
  GameObject& area = engine::CreateUIObject("UI_Module_Equip", &window);
  // Centred at -300 with a width of 520, the area covers x -560 to -40 of the window and stays
  // clear of the divider at -20.
  engine::RectTransformOf(area)->SetSizeDelta(Vector2(520, 560));
  engine::RectTransformOf(area)->SetAnchoredPosition(Vector2(cx, -20));
  auto& equip = engine::AddComponentTo<UI_Module_Equip>(area);
  equip.ui_module_panel = &panel;
  panel.ui_module_equip = &equip;
  Transform& a = engine::TransformOf(area);
  Caption(TextEnum::UI_module_equip_area, a, Vector2(-130, 238), Vector2(240, 28), 18, kDim,
          engine::TextAlignment::Left);
  // Page buttons with their current-page marks, and the page label.
  for (int i = 0; i < kPages; ++i) {
    // The centres are 92, 148 and 204; buttons 48 wide leave gaps of 8.
    const Vector2 at(92 + static_cast<float>(i) * 56, 238);
    GameObject& face = Rect("btn_EquipPage", a, at, Vector2(48, 30), Dark(kCyan));
    Outline(face, Color(kCyan.r, kCyan.g, kCyan.b, 0.45f));
    Mono(std::to_string(i + 1), engine::TransformOf(face), Vector2(0, 0), Vector2(48, 30), 16, kCyan);
    // The button and its mark are appended in the same pass, so index i in either list means page
    // i + 1. Keep the two appends together.
    panel.btn_EquipPages.emplace_back(&FaceButton<SimpleButton>(face));
    // A child of the page button, so it moves and hides along with it. The bar below lies on the
    // face's lower edge, from 15.5 to 18.5 under its centre.
    GameObject& mark = Rect("obj_EquipPagesActive", engine::TransformOf(face), Vector2(0, 0), Vector2(48, 30),
                            Color(kCyan.r, kCyan.g, kCyan.b, 0.35f));
    Rect("Bar", engine::TransformOf(mark), Vector2(0, -17), Vector2(48, 3), kCyan);
    engine::SetActive(mark, false);
    panel.obj_EquipPagesActive.emplace_back(&mark);
  }
  panel.t_PageIndex = &Mono("PAGE 01", a, Vector2(-130, 206), Vector2(240, 24), 16, kCyan, engine::TextAlignment::Left);
  // Nine slots, three by three.
  for (int i = 0; i < 9; ++i) {
    // Fills row by row from the top left. The x values are -128, 0 and 128, the y values 136, 8
    // and -120; i = 5 gives column 2, row 1, so (128, 8).
    const int column = i % 3;
    const int row = i / 3;
    const float x = (static_cast<float>(column) - 1) * (kSlot + 16);
    const float y = 136 - static_cast<float>(row) * (kSlot + 16);
    GameObject& slotObject = engine::CreateUIObject("Slot_" + std::to_string(i + 1), &a);
    engine::RectTransformOf(slotObject)->SetAnchoredPosition(Vector2(x, y));
    // Popups open to the right of the slot column, over the inventory side.
    const float pivotX = (1 - static_cast<float>(column)) * (kSlot + 16) + kSlot * 1.5f + 16 + 340;
    // The pivot is relative to the slot, and the column term cancels the slot's own x. Column 0
    // gives 128 + 168 + 16 + 340 = 652 and, from x -128, lands at 524; column 2 gives 396 and,
    // from 128, also lands at 524. The card is 340 wide and hangs by its right edge, so its left
    // edge is at 184, exactly where the slots end. Likewise -y + 40 puts the popup at height 40
    // for all nine slots.
    auto& slot = ModuleButton(slotObject, Vector2(kSlot, kSlot), Vector2(pivotX, -y + 40));
    // Slot numbers start at 1, while the position in ui_module_equip_buttons starts at 0.
    slot.equipSlotIndex = i + 1;
    // Added after ModuleButton has made its overlays, so the slot number stays readable over them
    // in the bottom-right corner.
    Mono(std::to_string(i + 1), engine::TransformOf(slotObject), Vector2(kSlot / 2 - 10, -kSlot / 2 + 10),
         Vector2(16, 14), 11, Color(kDim.r, kDim.g, kDim.b, 0.6f));
    equip.ui_module_equip_buttons.emplace_back(&slot);
  }
  equip.t_Watt_Value = &Mono("[ WATT :  00 / 00 ]", a, Vector2(0, -218), Vector2(420, 28), 20, Color::white);
  equip.t_Watt_Value->SetRichText(true);
  // HoldBar returns the button and passes the fill image back through this pointer, which is then
  // stored beside it.
  engine::Image* fill = nullptr;
  equip.btn_Hold_UnEquipAll = &HoldBar("btn_Hold_UnEquipAll", a, Vector2(0, -258), Vector2(300, 34),
                                       TextEnum::UI_module_unequip_all_hold, kAmber, fill);
  equip.holdFill_UnEquipAll = fill;
  // The nine slots cover 368 by 368 around y 8, so this frame leaves 22 at the sides and 18 above
  // and below.
  GameObject& highlight = Frame("obj_Highlight", a, Vector2(0, 8), Vector2(412, 404), kCyan, 2);
  engine::SetActive(highlight, false);
  equip.obj_Highlight = &highlight;
  // Created after the slots and the hold bar, so it darkens them as well when shown.
  GameObject& dim = Rect("obj_Dim", a, Vector2(0, -20), Vector2(500, 540), Color(0.02f, 0.03f, 0.06f, 0.7f));
  engine::SetActive(dim, false);
  equip.obj_Dim = &dim;
  // Each side is 4 outside the highlight frame, so both can show at once. It is stored on the
  // panel, as is the inventory's matching frame, which keeps the pair in one component.
  GameObject& focus = Frame("obj_Selectable_EquipPanel", a, Vector2(0, 8), Vector2(420, 412),
                            Color(kCyan.r, kCyan.g, kCyan.b, 0.6f), 1);
  engine::SetActive(focus, false);
  panel.obj_Selectable_EquipPanel = &focus;
}

// Builds the right side of the window: sorting and filtering on top, the scrolling grid in the
// middle, and the break controls below. The module buttons themselves are not created here; the
// grid starts empty.
void BuildInventory(UI_Module_Panel& panel, Transform& window) {
  const float cx = 270;
  GameObject& area = engine::CreateUIObject("UI_Module_Inventory", &window);
  engine::RectTransformOf(area)->SetSizeDelta(Vector2(580, 560));
  engine::RectTransformOf(area)->SetAnchoredPosition(Vector2(cx, -20));
  // The panel root is already inactive; this keeps the area itself off too until its component has
  // all its fields.
  engine::SetActive(area, false);
  auto& inventory = engine::AddComponentTo<UI_Module_Inventory>(area);
  inventory.ui_module_panel = &panel;
  panel.ui_module_inventory = &inventory;
  Transform& a = engine::TransformOf(area);
  Caption(TextEnum::UI_module_inventory, a, Vector2(-170, 238), Vector2(220, 28), 18, kDim,
          engine::TextAlignment::Left);
  GameObject& scriptIcon = Rect("img_ScriptIcon", a, Vector2(180, 238), Vector2(20, 20), kScript);
  engine::FindComponent<engine::Image>(scriptIcon)->SetPreserveAspect(true);
  engine::FindComponent<engine::Image>(scriptIcon)->SetSprite(ScriptSprite());
  inventory.img_ScriptIcon = engine::FindComponent<engine::Image>(scriptIcon);
  // Left-aligned from x 190, the icon's right edge, so larger amounts grow away from the icon.
  inventory.t_ScriptAmount = &Mono("0", a, Vector2(240, 238), Vector2(100, 24), 17, kScript, engine::TextAlignment::Left);
  // The position in this list is the dropdown's value: 0 for level, 1 for acquired, 2 for default.
  // Code that reads the value depends on this order.
  inventory.dropdown_SortType =
      &Picker(a, Vector2(-180, 198), Vector2(200, 32), {TextEnum::sort_level, TextEnum::sort_acquired, TextEnum::sort_default});
  // Values run from 0 for all to 5 for electric; a new filter in the middle would shift those
  // after it.
  inventory.dropdown_FilterType =
      &Picker(a, Vector2(40, 198), Vector2(200, 32),
              {TextEnum::filter_all, TextEnum::filter_common, TextEnum::filter_projectile, TextEnum::filter_explosion,
               TextEnum::filter_corrosion, TextEnum::filter_electric});

  // 6 * 78 + 5 * 8 + 24 = 532. The 8 is the grid's spacing and the 24 its left and right padding
  // of 12 each, so a change to either must be repeated here or the columns no longer fit the
  // viewport exactly.
  const float viewW = kColumns * kCell + (kColumns - 1) * 8 + 24;
  const ScrollArea list = VerticalScrollArea("Viewport", a, Vector2(0, -4), Vector2(viewW, 360), Color(0, 0, 0, 0.25f));
  Outline(*list.viewport, Color(kCyan.r, kCyan.g, kCyan.b, 0.2f));
  GameObject& content = *list.content;
  auto& grid = engine::AddComponentTo<engine::GridLayoutGroup>(content);
  // Matches the size BuildModuleButton gives its root, so the children's offsets inside a button
  // remain right.
  grid.SetCellSize(Vector2(kCell, kCell));
  grid.SetSpacing(Vector2(8, 8));
  grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(kColumns);
  grid.SetPadding(engine::RectOffset{12, 12, 12, 12});
  // The content grows with its rows, which gives the scroll rect its range. Four rows, up to 24
  // modules, need 4 * 78 + 3 * 8 + 24 = 360, just the viewport's height; a 25th module starts a
  // fifth row, and the list of 446 then scrolls by 86.
  auto& fitter = engine::AddComponentTo<engine::ContentSizeFitter>(content);
  fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  engine::ScrollRect& scroll = *list.scroll;
  inventory.scroll_Inventory = &scroll;
  inventory.moduel_Content = engine::RectTransformOf(content);
  inventory.grid = &grid;

  // Break controls: the break button, or select-all and cancel with the refund and the hold.
  inventory.btn_Break = &TextButton("btn_Break", a, Vector2(-185, -212), Vector2(190, 36), TextEnum::module_break_mode,
                                    kMagenta);
  // Has the same place and size as btn_Break because the two are alternatives. Neither is hidden
  // here, so the inventory component has to show one at a time.
  inventory.btn_SelectAll = &TextButton("btn_SelectAll", a, Vector2(-185, -212), Vector2(190, 36),
                                        TextEnum::UI_module_select_all, kMagenta);
  // Spans x -75 to 115, between the select-all button ending at -90 and the refund group starting
  // at 125.
  inventory.btn_Cancel = &TextButton("btn_Cancel", a, Vector2(20, -212), Vector2(190, 36),
                                     TextEnum::module_break_cancel, kDim);
  // The break instructions may shrink from 12 to 10 to keep a long translation within 560.
  engine::Text& how = Label(GlobalText::GetGlobal(TextEnum::module_break_how), a, Vector2(0, -250), Vector2(560, 26),
                            12, kMagenta);
  how.SetEnableAutoSizing(true);
  how.SetFontSizeMin(10);
  how.SetFontSizeMax(12);
  GameObject& breakActive = how.gameObject();
  inventory.obj_BreakActive = &breakActive;
  // The gamepad hint takes nearly the same spot as the break instructions, so the two are meant to
  // be swapped: this one outside break mode, the other within it.
  GameObject& breakDeactive =
      Mono("LB / RB  AREA    LT / RT  PAGE    Y  BREAK", a, Vector2(0, -252), Vector2(540, 20), 12, kDim).gameObject();
  inventory.obj_BreakDeactive = &breakDeactive;
  // An undrawn group, so that the plus sign, the icon and the refund amount appear and vanish with
  // one switch.
  GameObject& cost = engine::CreateUIObject("obj_BreakResultCost", &a);
  engine::RectTransformOf(cost)->SetAnchoredPosition(Vector2(200, -212));
  engine::RectTransformOf(cost)->SetSizeDelta(Vector2(150, 36));
  GameObject& costIcon =
      Rect("img_BreakCostIcon", engine::TransformOf(cost), Vector2(-40, 0), Vector2(20, 20), kScript);
  engine::FindComponent<engine::Image>(costIcon)->SetPreserveAspect(true);
  engine::FindComponent<engine::Image>(costIcon)->SetSprite(ScriptSprite());
  inventory.img_BreakCostIcon = engine::FindComponent<engine::Image>(costIcon);
  // The box starts at -25 within the group, just right of the icon, and the number grows to the
  // right.
  inventory.t_BreakResultCost = &Mono("0", engine::TransformOf(cost), Vector2(20, 0), Vector2(90, 30), 20,
                                      kScript, engine::TextAlignment::Left);
  Mono("+", engine::TransformOf(cost), Vector2(-60, 0), Vector2(16, 30), 18, kScript);
  engine::SetActive(cost, false);
  inventory.obj_BreakResultCost = &cost;
  // Spans y -308 to -272, so it hangs below the area's lower edge at -280. In window coordinates
  // it ends at -328, still 12 above the window's bottom. The wrapper lets the whole hold control
  // be hidden at once.
  GameObject& hold = engine::CreateUIObject("obj_PressHoldKey", &a);
  engine::RectTransformOf(hold)->SetAnchoredPosition(Vector2(0, -290));
  engine::RectTransformOf(hold)->SetSizeDelta(Vector2(300, 36));
  engine::Image* fill = nullptr;
  inventory.btn_PressHoldKey = &HoldBar("btn_PressHoldKey", engine::TransformOf(hold), Vector2(0, 0),
                                        Vector2(300, 36), TextEnum::UI_module_break_hold, kMagenta, fill);
  inventory.img_PressHoldKeyFill = fill;
  engine::SetActive(hold, false);
  inventory.obj_PressHoldKey = &hold;
  // Created after the list and the break controls so that it lies over them when the other side is
  // in use.
  GameObject& dim = Rect("obj_Dim", a, Vector2(0, -6), Vector2(572, 548), Color(0.02f, 0.03f, 0.06f, 0.72f));
  engine::SetActive(dim, false);
  inventory.obj_Dim = &dim;
  // Surrounds the viewport with a margin of 4 on each side: 540 by 368 around 532 by 360, with the
  // same centre.
  GameObject& focus = Frame("obj_Selectable_InventoryPanel", a, Vector2(0, -4), Vector2(viewW + 8, 368),
                            Color(kCyan.r, kCyan.g, kCyan.b, 0.6f), 1);
  engine::SetActive(focus, false);
  panel.obj_Selectable_InventoryPanel = &focus;
  engine::SetActive(area, true);
}

// Puts the whole panel together. The order sets the layers: the veil, the window, its two sides,
// then the two click overlays.
void BuildPanel(GameObject& root) {
  engine::AddRectTransform(root);
  engine::AddComponentTo<engine::Canvas>(root).SetSortingOrder(400);
  // The whole 1280 x 720 layout stays on screen at any aspect (a phone's wide screen too).
  auto& scaler = engine::AddComponentTo<engine::CanvasScaler>(root);
  // Expand uses the smaller of the two ratios. A 2400 by 1080 screen gives 1.875 and 1.5, so the
  // scale is 1.5 and the canvas becomes 1600 by 720, with spare width instead of cut-off edges.
  scaler.SetReferenceResolution(Vector2(1280, 720));
  scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
  engine::AddComponentTo<engine::GraphicRaycaster>(root);
  // Switched off before UI_Module_Panel is added, so that the component is not active while the
  // code below fills its fields.
  engine::SetActive(root, false);
  auto& panel = engine::AddComponentTo<UI_Module_Panel>(root);
  // Made first among the children so that the window lies in front of it.
  panel.zBackComponent = &Veil(engine::TransformOf(root), Color(0.0f, 0.01f, 0.03f, 0.8f));
  InputActionSet& actions = engine::AddComponentTo<InputActionSet>(root);
  // Cancel is the one action here with a keyboard binding as well; the rest are for the gamepad.
  panel.cancelAction = actions.Make("Cancel", {"<Keyboard>/escape", "<Gamepad>/buttonEast"});
  panel.submitAction = actions.Make("Submit", {"<Gamepad>/buttonSouth"});
  panel.navigateAction = actions.Make("Navigate", {"<Gamepad>/leftStick", "<Gamepad>/dpad"});
  // The shoulder, trigger and north bindings match the hint line in the inventory area (LB / RB,
  // LT / RT, Y), so change that text together with them.
  panel.LB_Action = actions.Make("LB", {"<Gamepad>/leftShoulder"});
  panel.RB_Action = actions.Make("RB", {"<Gamepad>/rightShoulder"});
  panel.LT_Action = actions.Make("LT", {"<Gamepad>/leftTrigger"});
  panel.RT_Action = actions.Make("RT", {"<Gamepad>/rightTrigger"});
  panel.viewAction = actions.Make("View", {"<Gamepad>/select"});
  panel.menuAction = actions.Make("Menu", {"<Gamepad>/start"});
  panel.northAction = actions.Make("North", {"<Gamepad>/buttonNorth"});
  panel.westAction = actions.Make("West", {"<Gamepad>/buttonWest"});

  // Leaves a margin of 30 at the sides and 20 above and below within the 1280 by 720 reference
  // layout.
  GameObject& window = NotchPanel("Window", engine::TransformOf(root), Vector2(0, 0), Vector2(1220, 680));
  // Clicks on empty parts of the window end here and do not reach the veil behind it.
  engine::FindComponent<engine::Image>(window)->SetRaycastTarget(true);
  // This field holds the window's rect transform, not the CanvasScaler from above, despite the
  // shared name.
  panel.scaler = engine::RectTransformOf(window);
  Transform& w = engine::TransformOf(window);
  Caption(TextEnum::UI_module_title, w, Vector2(-440, 306), Vector2(300, 40), 30, kCyan, engine::TextAlignment::Left);
  Rect("Rule", w, Vector2(0, 280), Vector2(1160, 1), Color(kCyan.r, kCyan.g, kCyan.b, 0.4f));
  Rect("Divider", w, Vector2(-20, -20), Vector2(1, 560), Color(kCyan.r, kCyan.g, kCyan.b, 0.25f));
  Mono("ESC / B  CLOSE", w, Vector2(480, 306), Vector2(200, 20), 13, kDim, engine::TextAlignment::Right);
  // Both sides must exist before the overlays below, which have to come later among the siblings
  // to cover them.
  BuildEquipArea(panel, w);
  BuildInventory(panel, w);
  // The equip-mode overlay covers the inventory side: a click there leaves equip mode.
  GameObject& equipBlock = Rect("obj_EquipModeBlock", w, Vector2(270, -20), Vector2(580, 560), Color(0, 0, 0, 0.01f));
  // The block has the centre and size of the inventory area. Its alpha of 0.01 makes it
  // practically invisible, yet it still takes the pointer.
  engine::FindComponent<engine::Image>(equipBlock)->SetRaycastTarget(true);
  // A plain engine button without FaceButton, so it gets no tint and no selection marker. The
  // button and its object go into parallel lists.
  panel.btn_EquipModeBlock.emplace_back(&engine::AddComponentTo<engine::Button>(equipBlock));
  panel.obj_EquipModeBlock.emplace_back(&equipBlock);
  // The information overlay covers the window while a popup is open; a click closes it.
  GameObject& infoBlock = Rect("obj_InfomationBlock", w, Vector2(0, 0), Vector2(1220, 680), Color(0.0f, 0.01f, 0.03f, 0.45f));
  // Covers both sides and the equip-mode block because it is created last. The popup stays usable
  // above it thanks to its canvas order of 460.
  engine::FindComponent<engine::Image>(infoBlock)->SetRaycastTarget(true);
  panel.btn_InfomationBlock.emplace_back(&engine::AddComponentTo<engine::Button>(infoBlock));
  panel.obj_InfomationBlock.emplace_back(&infoBlock);
  engine::SetActive(root, true);
}

}  // namespace

// Passes the four builders to the registry under addresses taken from the components' own
// constants, so that registration and lookup cannot drift apart.
void RegisterModulePanelContent() {
  // The panel's address stands for all four: if it is already registered, the others are skipped
  // too, which makes a second call harmless. A template added here later falls under the same
  // test.
  if (engine::ContentRegistry::FindTemplate(UI_Module_Panel::kAddress)) return;
  engine::ContentRegistry::RegisterTemplate(UI_Module_Panel::kAddress, BuildPanel);
  engine::ContentRegistry::RegisterTemplate(UI_Module_Inventory::UI_MODULE_EQUIP_BUTTON_TEMPLATE_PATH, BuildModuleButton);
  engine::ContentRegistry::RegisterTemplate(UI_Module_Equip_Button::UI_Module_Infomation_Path, BuildInformation);
  engine::ContentRegistry::RegisterTemplate(UI_Module_Panel::kBreakEffectAddress, BuildBreakEffect);
}

}  // namespace content
