/*
 * Builds two popups in code, the settings window and the notice that a reset is complete, and
 * registers their builders as templates. Each builder sets up the root canvas, adds the popup's
 * component, veil and input actions, then lays out the window and stores pointers to the finished
 * widgets in the component's fields. A settings row takes two steps: Row makes the caption and an
 * empty frame with its selection rect, then a widget builder such as Toggle or Slider fills that
 * frame and picks up the rect. No option value is read or written here.
 */
#include "content/boot/OptionsContent.h"

#include <memory>
#include <string>

#include "content/boot/BootWidgets.h"
#include "content/boot/PopupVeil.h"
#include "engine/core/ContentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputAction.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/rendering/RawImage.h"
#include "game/HalcyFramework/Input/SelectableRectTransform.h"
#include "game/HalcyFramework/Localization/SimpleTextTranslator.h"
#include "game/HalcyFramework/UI/Button/HoldButton.h"
#include "game/HalcyFramework/UI/Button/SimpleButton.h"
#include "game/HalcyFramework/UI/Popup/ZbackComponent.h"
#include "game/UI/Options/OptionRows.h"
#include "game/UI/Options/Popup_ResetSaveData.h"
#include "game/UI/Mobile/UI_Option_MobileUISize.h"
#include "game/UI/Options/UI_Options.h"

namespace content {
namespace {

using namespace content::boot;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Two columns: the ten system rows on the left, the four gameplay rows on the right.
constexpr float kWindowWidth = 1220;
// Half a row is 285, so with centres at -302 and 302 the left column spans -587 to -17 and the
// right one 17 to 587, within the window's 610 to each side. Wider rows need new column centres,
// or the columns meet.
constexpr float kRowWidth = 570;
constexpr float kRowHeight = 40;
// Rows sit 44.8 apart, which leaves 4.8 between them; slot 9, the last on the left, lands at 200 -
// 403.2 = -203.2.
constexpr float kRowStep = kRowHeight * 1.12f;
constexpr float kLeftColumnX = -302;
constexpr float kRightColumnX = 302;
constexpr float kWidgetWidth = 260;
// 285 - 130 - 14 = 141, so a widget spans 11 to 271 and ends 14 short of the row's right edge.
constexpr float kWidgetX = kRowWidth / 2 - kWidgetWidth / 2 - 14;  // centre of the widget column
constexpr float kCaptionWidth = 270;
// -285 + 14 + 135 = -136, so the caption spans -271 to -1 and leaves 12 before the widget; a wider
// caption or widget eats into that gap.
constexpr float kCaptionX = -kRowWidth / 2 + 14 + kCaptionWidth / 2;
const Color kVeil{0.0f, 0.01f, 0.03f, 0.78f};

// The popup's input actions live as long as the popup.
class OptionActions : public engine::Behaviour {
 public:
  // Owned here, while the popup's component gets plain pointers from get(). Both components sit on
  // the same root, and the pointers hold only as long as this one exists.
  std::unique_ptr<engine::InputAction> navigate = std::make_unique<engine::InputAction>("Navigate");
  std::unique_ptr<engine::InputAction> submit = std::make_unique<engine::InputAction>("Submit");
  std::unique_ptr<engine::InputAction> cancel = std::make_unique<engine::InputAction>("Cancel");
  // The bindings are added at construction, so an action already has its keys and buttons when a
  // builder hands it out.
  OptionActions() {
    navigate->AddMoveBindings();
    submit->AddBinding("<Keyboard>/enter");
    submit->AddBinding("<Keyboard>/space");
    submit->AddBinding("<Gamepad>/buttonSouth");
    cancel->AddBinding("<Keyboard>/escape");
    cancel->AddBinding("<Gamepad>/buttonEast");
  }
};

// A label that starts with the fallback text and is then given to a translator with the text id.
engine::Text& Translated(TextEnum id, const std::string& fallback, Transform& parent, Vector2 pos,
                         Vector2 size, float fontSize, Color color,
                         engine::TextAlignment align = engine::TextAlignment::Center) {
  engine::Text& t = Label(fallback, parent, pos, size, fontSize, color, align);
  SimpleTextTranslator& tr = engine::AddComponentTo<SimpleTextTranslator>(t.gameObject());
  // The label and the id go in before ChangeLanguage, so that call already has both the target and
  // the text to look up.
  tr.SetT_Text(&t);
  tr.SetTextEnumValue(id);
  tr.ChangeLanguage();
  return t;
}

// Gives a popup root its canvas parts. The scaler has to be added before FitLayoutOnPhone, which
// works on the one FindComponent finds on the root.
void Popup(GameObject& root, const std::string& /*name*/) {
  engine::AddRectTransform(root);
  engine::Canvas& canvas = engine::AddComponentTo<engine::Canvas>(root);
  canvas.SetSortingOrder(500);
  engine::AddComponentTo<engine::CanvasScaler>(root).SetReferenceResolution(Vector2(1280, 720));
  FitLayoutOnPhone(*engine::FindComponent<engine::CanvasScaler>(root));
  engine::AddComponentTo<engine::GraphicRaycaster>(root);
}

// A row: a direct child of the list with its caption on the left; the widget goes in the
// returned frame, which carries the selection rect.
// slot: the row's place in its column, from the top.
GameObject& Row(Transform& list, int index, TextEnum caption, const std::string& fallback,
                GameObject*& frame, float columnX = kLeftColumnX, int slot = -1) {
  // The index names the row and picks its stripe; the slot alone decides how far down it sits.
  GameObject& row = engine::CreateUIObject("Row " + std::to_string(index), &list);
  // Without a slot the index is the place, as in the left column. The right column passes its own,
  // so its rows start at the top again: slot 0 gives y 200, slot 3 gives 200 - 134.4 = 65.6.
  if (slot < 0) slot = index;
  engine::RectTransformOf(row)->SetAnchoredPosition(
      Vector2(columnX, 200 - kRowStep * static_cast<float>(slot)));
  engine::RectTransformOf(row)->SetSizeDelta(Vector2(kRowWidth, kRowHeight));
  // Odd rows get the same rectangle at alpha 0, so both kinds of row have the same children.
  Rect("Stripe", engine::TransformOf(row), Vector2(0, 0), Vector2(kRowWidth, kRowHeight),
       Color(1, 1, 1, index % 2 == 0 ? 0.025f : 0.0f));
  Rect("Tick", engine::TransformOf(row), Vector2(-kRowWidth / 2 + 4, 0), Vector2(3, 18),
       Color(kCyan.r, kCyan.g, kCyan.b, 0.6f));
  Translated(caption, fallback, engine::TransformOf(row), Vector2(kCaptionX, 0),
             Vector2(kCaptionWidth, kRowHeight), 18, kDim, engine::TextAlignment::Left);
  // The frame is 284 by 36: 12 wider than the widget at each side and 2 inside the row above and
  // below, which gives the selection rect some room around the widget.
  frame = &engine::CreateUIObject("Widget", &engine::TransformOf(row));
  engine::RectTransformOf(*frame)->SetAnchoredPosition(Vector2(kWidgetX, 0));
  engine::RectTransformOf(*frame)->SetSizeDelta(Vector2(kWidgetWidth + 24, kRowHeight - 4));
  // Must be on the frame before a widget builder runs, because SelectRect looks for it there.
  SelectableRectTransform& rect = engine::AddComponentTo<SelectableRectTransform>(*frame);
  rect.rectTransform = engine::RectTransformOf(*frame);
  return *frame;
}

// Expects a frame made by Row, which puts this component on it.
SelectableRectTransform* SelectRect(GameObject& frame) {
  return engine::FindComponent<SelectableRectTransform>(frame);
}

// T is a game button with a `button` field, here SimpleButton or HoldButton. The engine button is
// made first because that field points to it; both components end up on g, and `face` is the image
// that gets the tint.
template <class T>
T& Clickable(GameObject& g, engine::Image& face) {
  engine::Button& b = TintButton(g, face, 1.4f);
  T& button = engine::AddComponentTo<T>(g);
  button.button = &b;
  return button;
}

// Both captions are built side by side: Off in the left half, centred at -65, and On in the right
// half, centred at 65, each 130 wide. The fill behind On is a separate object, so the component
// can reach it apart from the captions.
ToggleButton& Toggle(GameObject& frame) {
  ToggleButton& toggle = engine::AddComponentTo<ToggleButton>(frame);
  toggle.selectableTransform = SelectRect(frame);
  GameObject& face = Rect("Switch", engine::TransformOf(frame), Vector2(0, 0),
                          Vector2(kWidgetWidth, kRowHeight - 10), kChrome);
  Outline(face, Color(kCyan.r, kCyan.g, kCyan.b, 0.45f));
  // 126 by 24 in a half of 130 by 30, so the face shows 2 at each side and 3 above and below.
  GameObject& on =
      Rect("OnFill", engine::TransformOf(face), Vector2(kWidgetWidth / 4, 0),
           Vector2(kWidgetWidth / 2 - 4, kRowHeight - 16), Color(kCyan.r, kCyan.g, kCyan.b, 0.3f));
  toggle.obj_On = &on;
  toggle.t_On =
      &Translated(TextEnum::UI_title_option_on, "On", engine::TransformOf(face), Vector2(kWidgetWidth / 4, 0),
                  Vector2(kWidgetWidth / 2, kRowHeight - 10), 17, kCyan);
  toggle.t_Off =
      &Translated(TextEnum::UI_title_option_off, "Off", engine::TransformOf(face),
                  Vector2(-kWidgetWidth / 4, 0), Vector2(kWidgetWidth / 2, kRowHeight - 10), 17, kDim);
  toggle.button = &Clickable<SimpleButton>(face, *engine::FindComponent<engine::Image>(face));
  return toggle;
}

// range: the slider's own minimum (x) and maximum (y).
NumberSlider& Slider(GameObject& frame, NumberSliderType type, bool clamp, Vector2 range) {
  NumberSlider& number = engine::AddComponentTo<NumberSlider>(frame);
  number.selectableTransform = SelectRect(frame);
  number.type = type;
  number.isClampValue = clamp;
  // The track takes 190 of the 260 and is shifted left by 35, so it spans -130 to 60; the value
  // label, 70 wide and centred at 106, follows from 71 to 141.
  const float track = kWidgetWidth - 70;
  GameObject& area = engine::CreateUIObject("Slider", &engine::TransformOf(frame));
  engine::RectTransformOf(area)->SetAnchoredPosition(Vector2(-35, 0));
  engine::RectTransformOf(area)->SetSizeDelta(Vector2(track, 24));
  // An unseen image over the whole 190 by 24 area. With raycasts on, the pointer can catch the
  // slider anywhere in that strip, not only on the thin track or the handle.
  engine::Image& hit = engine::AddComponentTo<engine::Image>(area);
  hit.SetColor(Color(0, 0, 0, 0));
  Rect("Track", engine::TransformOf(area), Vector2(0, 0), Vector2(track, 4), kChrome);
  // Fill and handle each sit in a parent as wide as the track, which gives the slider the full
  // width to place them in.
  GameObject& fillArea = engine::CreateUIObject("Fill Area", &engine::TransformOf(area));
  engine::RectTransformOf(fillArea)->SetSizeDelta(Vector2(track, 4));
  GameObject& fill = Rect("Fill", engine::TransformOf(fillArea), Vector2(0, 0), Vector2(0, 4), kCyan);
  GameObject& handleArea = engine::CreateUIObject("Handle Slide Area", &engine::TransformOf(area));
  engine::RectTransformOf(handleArea)->SetSizeDelta(Vector2(track, 24));
  GameObject& handle = Rect("Handle", engine::TransformOf(handleArea), Vector2(0, 0), Vector2(10, 22), kCyan);
  engine::Slider& s = engine::AddComponentTo<engine::Slider>(area);
  s.SetFillRect(engine::RectTransformOf(fill));
  s.SetHandleRect(engine::RectTransformOf(handle));
  // The handle takes the slider's state tint; on the unseen hit image it would not show.
  s.SetTargetGraphic(engine::FindComponent<engine::Image>(handle));
  s.SetMinValue(range.x);
  s.SetMaxValue(range.y);
  hit.SetRaycastTarget(true);
  number.slider = &s;
  number.t_Value = &Label("", engine::TransformOf(frame), Vector2(kWidgetWidth / 2 - 24, 0),
                          Vector2(70, kRowHeight), 18, kCyan, engine::TextAlignment::Right);
  return number;
}

// Buttons and marks are added in one loop, so the same index means the same level in both lists: 0
// is High, 1 Medium, 2 Low. Keep the two lists and the name arrays in step when changing the
// order.
Option_PSE& Pse(GameObject& frame) {
  Option_PSE& pse = engine::AddComponentTo<Option_PSE>(frame);
  pse.selectableTransform = SelectRect(frame);
  const TextEnum names[] = {TextEnum::UI_title_option_pse_high, TextEnum::UI_title_option_pse_medium,
                            TextEnum::UI_title_option_pse_low};
  const char* fallback[] = {"High", "Medium", "Low"};
  // 260 / 3 - 6 = 80.67 wide and 86.67 apart, so the buttons centre at -86.67, 0 and 86.67 with
  // gaps of 6.
  float w = kWidgetWidth / 3 - 6;
  float step = w + 6;
  float first = -kWidgetWidth / 3;
  if (engine::Platform::IsMobile()) {
    // Three buttons side by side, each only half the gap wider to a finger: on a phone they
    // take room from the caption so the middle one still reaches the largest UI size's
    // touch minimum.
    constexpr float kWidth = 330, kGap = 15, kGrow = kWidth - kWidgetWidth;
    // (330 - 30) / 3 = 100 wide and 115 apart, centred at -115, 0 and 115, which fills the 330
    // exactly.
    w = (kWidth - 2 * kGap) / 3;
    step = w + kGap;
    first = -step;
    engine::RectTransform& rt = *engine::RectTransformOf(frame);
    // Growing by 70 while moving left by 35 keeps the frame's right edge at 283 and takes its left
    // edge from -1 to -71.
    rt.SetAnchoredPosition(rt.anchoredPosition() - Vector2(kGrow / 2, 0));
    rt.SetSizeDelta(rt.sizeDelta() + Vector2(kGrow, 0));
    // The caption is a sibling of the frame, so the search starts at the row and passes over texts
    // inside the frame. The buttons' own labels come later in this function; the filter would
    // spare them even if that order changed.
    for (engine::Text* caption :
         engine::FindComponentsInChildren<engine::Text>(engine::TransformOf(frame).parent()->gameObject()))
      if (!caption->transform().IsChildOf(engine::TransformOf(frame))) {
        engine::RectTransform& c = *caption->rectTransform();
        // The caption gives up the same 70 on its right: the centre goes from -136 to -171 and the
        // width from 270 to 200, so it spans -271 to -71 and ends where the frame now begins.
        c.SetAnchoredPosition(c.anchoredPosition() - Vector2(kGrow / 2, 0));
        c.SetSizeDelta(c.sizeDelta() - Vector2(kGrow, 0));
      }
  }
  for (int i = 0; i < 3; ++i) {
    GameObject& face =
        Rect("Level " + std::to_string(i), engine::TransformOf(frame),
             Vector2(first + static_cast<float>(i) * step, 0), Vector2(w, kRowHeight - 10), kChrome);
    // Holds the glow and the border together, so one switch lights or clears a level. It starts
    // off, and no level looks chosen until a mark is turned on.
    GameObject& mark = Stretch("Mark", engine::TransformOf(face));
    Rect("Glow", engine::TransformOf(mark), Vector2(0, 0), Vector2(w, kRowHeight - 10),
         Color(kAmber.r, kAmber.g, kAmber.b, 0.22f));
    Outline(mark, kAmber, 2);
    engine::SetActive(mark, false);
    Translated(names[i], fallback[i], engine::TransformOf(face), Vector2(0, 0), Vector2(w, kRowHeight - 10),
               16, kDim);
    pse.btn_PSEOption.emplace_back(
        &Clickable<SimpleButton>(face, *engine::FindComponent<engine::Image>(face)));
    pse.obj_PSEOption.emplace_back(&mark);
  }
  return pse;
}

// Builds the closed dropdown only: it adds no entries, and the caption it hands to the dropdown
// starts empty.
Option_Language& Language(GameObject& frame) {
  Option_Language& lang = engine::AddComponentTo<Option_Language>(frame);
  lang.selectableTransform = SelectRect(frame);
  GameObject& face = Rect("Dropdown", engine::TransformOf(frame), Vector2(0, 0),
                          Vector2(kWidgetWidth, kRowHeight - 8), kChrome);
  Outline(face, Color(kCyan.r, kCyan.g, kCyan.b, 0.45f));
  engine::Text& caption = Label("", engine::TransformOf(face), Vector2(-10, 0),
                                Vector2(kWidgetWidth - 40, kRowHeight - 8), 17, kCyan);
  Label("v", engine::TransformOf(face), Vector2(kWidgetWidth / 2 - 16, 0), Vector2(20, kRowHeight - 8), 16,
        kDim);
  engine::FindComponent<engine::Image>(face)->SetRaycastTarget(true);
  engine::Dropdown& dropdown = engine::AddComponentTo<engine::Dropdown>(face);
  dropdown.SetTargetGraphic(engine::FindComponent<engine::Image>(face));
  dropdown.SetCaptionText(&caption);
  // Six entries of 32 take 192 and stay under the limit of 200; a seventh would bring the list to
  // 224.
  dropdown.listStyle().itemHeight = 32;
  dropdown.listStyle().maxListHeight = 200;
  lang.dropdown_Language = &dropdown;
  return lang;
}

// A button to be held, with a bar across its face for the progress; the component gets both the
// bar and the button.
Option_Reset& Reset(GameObject& frame) {
  Option_Reset& reset = engine::AddComponentTo<Option_Reset>(frame);
  reset.selectableTransform = SelectRect(frame);
  GameObject& face = Rect("HoldReset", engine::TransformOf(frame), Vector2(0, 0),
                          Vector2(kWidgetWidth, kRowHeight - 8), Color(0.20f, 0.10f, 0.16f, 1));
  Outline(face, kMagenta);
  GameObject& fill =
      Rect("Fill", engine::TransformOf(face), Vector2(0, 0), Vector2(kWidgetWidth, kRowHeight - 8),
           Color(kMagenta.r, kMagenta.g, kMagenta.b, 0.45f));
  engine::Image& fillImage = *engine::FindComponent<engine::Image>(fill);
  // A filled image draws only the given share of itself, so at 0.5 the bar covers half the face.
  // It must start at 0, because the rectangle has the face's full size and would look like a
  // finished hold.
  fillImage.SetType(engine::Image::Type::Filled);
  fillImage.SetFillMethod(engine::Image::FillMethod::Horizontal);
  fillImage.SetFillAmount(0);
  Translated(TextEnum::UI_title_option_hold, "Hold to reset", engine::TransformOf(face), Vector2(0, 0),
             Vector2(kWidgetWidth, kRowHeight - 8), 17, kMagenta);
  reset.holdFill_Reset = &fillImage;
  reset.holdBtn_Reset = &Clickable<HoldButton>(face, *engine::FindComponent<engine::Image>(face));
  return reset;
}

// The phone's UI size, in the gameplay column under its note; a touch row of its own (no
// cursor stop), so the keyboard and gamepad rows keep their order.
void UISizeRow(Transform& items) {
  // Made without Row, which would add a selection rect. At 5.2 steps it lies at 200 - 232.96 =
  // -32.96, clear of the note that sits 4 steps down.
  GameObject& row = engine::CreateUIObject("Row UISize", &items);
  engine::RectTransformOf(row)->SetAnchoredPosition(Vector2(kRightColumnX, 200 - kRowStep * 5.2f));
  engine::RectTransformOf(row)->SetSizeDelta(Vector2(kRowWidth, kRowHeight));
  Rect("Tick", engine::TransformOf(row), Vector2(-kRowWidth / 2 + 4, 0), Vector2(3, 18),
       Color(kCyan.r, kCyan.g, kCyan.b, 0.6f));
  Translated(TextEnum::UI_title_option_ui_size, "UI Size", engine::TransformOf(row), Vector2(kCaptionX, 0),
             Vector2(kCaptionWidth, kRowHeight), 18, kDim, engine::TextAlignment::Left);
  UI_Option_MobileUISize& size = engine::AddComponentTo<UI_Option_MobileUISize>(row);
  const float arrow = 44;
  auto arrowButton = [&](const char* name, const char* glyph, float x) -> engine::Button& {
    GameObject& face =
        Rect(name, engine::TransformOf(row), Vector2(x, 0), Vector2(arrow, kRowHeight - 6), kChrome);
    Outline(face, Color(kCyan.r, kCyan.g, kCyan.b, 0.45f));
    Label(glyph, engine::TransformOf(face), Vector2(0, 0), Vector2(arrow, kRowHeight - 6), 18, kCyan);
    return TintButton(face, *engine::FindComponent<engine::Image>(face), 1.4f);
  };
  // The arrows take the two ends of the widget column: 11 + 22 = 33 here and 271 - 22 = 249 for
  // the other.
  size.btn_Prev = &arrowButton("Prev", "<", kWidgetX - kWidgetWidth / 2 + arrow / 2);
  size.btn_Next = &arrowButton("Next", ">", kWidgetX + kWidgetWidth / 2 - arrow / 2);
  // 260 - 88 - 12 = 160 wide around 141, so the name spans 61 to 221 and stays 6 clear of each
  // arrow.
  size.t_Name = &Label("", engine::TransformOf(row), Vector2(kWidgetX, 0),
                       Vector2(kWidgetWidth - 2 * arrow - 12, kRowHeight), 17, kCyan);
}

// The component goes on the root early, so each widget can be stored in its field as soon as it is
// built.
void BuildOptions(GameObject& root) {
  Popup(root, "UI_Option");
  UI_Options& options = engine::AddComponentTo<UI_Options>(root);
  options.zBackComponent = &Veil(engine::TransformOf(root), kVeil);
  OptionActions& actions = engine::AddComponentTo<OptionActions>(root);
  options.input_Navigate = actions.navigate.get();
  options.input_Submit = actions.submit.get();
  options.input_Cancel = actions.cancel.get();

  GameObject& window =
      Rect("Window", engine::TransformOf(root), Vector2(0, 0), Vector2(kWindowWidth, 580), kPanel);
  // Lets the panel itself take pointer hits, so a click between the widgets lands on the window.
  engine::FindComponent<engine::Image>(window)->SetRaycastTarget(true);
  Outline(window, kCyan, 2);
  // The window rather than the root, which leaves the veil out of whatever is done to this rect.
  options.scaler = engine::RectTransformOf(window);
  Rect("Accent", engine::TransformOf(window), Vector2(0, 287), Vector2(kWindowWidth, 6), kCyan);
  Translated(TextEnum::UI_title_option, "Settings", engine::TransformOf(window),
             Vector2(-kWindowWidth / 2 + 150, 252), Vector2(220, 40), 28, kCyan, engine::TextAlignment::Left);
  Rect("Rule", engine::TransformOf(window), Vector2(0, 228), Vector2(kWindowWidth - 60, 1),
       Color(kCyan.r, kCyan.g, kCyan.b, 0.4f));
  // The column divider, and the gameplay column's header.
  Rect("Divider", engine::TransformOf(window), Vector2(0, -12), Vector2(1, 452),
       Color(kCyan.r, kCyan.g, kCyan.b, 0.18f));
  // Right-aligned to end with its column: the centre is -302 + 285 - 60 = -77, and half the width
  // of 120 brings the edge to -17.
  Label("SYSTEM", engine::TransformOf(window), Vector2(kLeftColumnX + kRowWidth / 2 - 60, 252),
        Vector2(120, 26), 15, kDim, engine::TextAlignment::Right);
  Label("GAMEPLAY", engine::TransformOf(window), Vector2(kRightColumnX + kRowWidth / 2 - 60, 252),
        Vector2(120, 26), 15, kDim, engine::TextAlignment::Right);

  GameObject& list = engine::CreateUIObject("Items", &engine::TransformOf(window));
  engine::RectTransformOf(list)->SetAnchoredPosition(Vector2(0, 5));
  options.layout_Items = &engine::TransformOf(list);
  // Each Row call overwrites this pointer, so a row's widget must be built before the next Row
  // call, or it ends up in the wrong row.
  GameObject* frame = nullptr;
  Transform& items = engine::TransformOf(list);
  Row(items, 0, TextEnum::UI_title_option_windowed, "Windowed Mode", frame);
  options.btn_WindowedMode = &Toggle(*frame);
  Row(items, 1, TextEnum::UI_title_option_vsync, "V-Sync", frame);
  options.btn_VSync = &Toggle(*frame);
  Row(items, 2, TextEnum::UI_title_option_postprocessing, "Post-Processing", frame);
  options.btn_PostProcessing = &Toggle(*frame);
  Row(items, 3, TextEnum::UI_title_option_crteffect, "CRT Screen Effect", frame);
  options.btn_CRT_Effect = &Toggle(*frame);
  Row(items, 4, TextEnum::UI_option_BGM, "Music", frame);
  options.slider_BGMVolume = &Slider(*frame, NumberSliderType::Int_Percent, true, Vector2(0, 1));
  Row(items, 5, TextEnum::UI_option_SFX, "Sound Effects", frame);
  options.slider_SFXVolume = &Slider(*frame, NumberSliderType::Int_Percent, true, Vector2(0, 1));
  Row(items, 6, TextEnum::UI_Option_FPS, "Frame Rate Limit", frame);
  options.slider_FPSLimit = &Slider(*frame, NumberSliderType::Int, false, Vector2(30, 120));
  // Set on the slider that was just stored. It suits the range 30 to 120; on a volume slider from
  // 0 to 1 it would leave only the two ends.
  options.slider_FPSLimit->slider->SetWholeNumbers(true);
  Row(items, 7, TextEnum::UI_title_option_pse_title, "Photosensitivity", frame);
  options.option_PSE = &Pse(*frame);
  Row(items, 8, TextEnum::UI_title_option_language, "Language", frame);
  options.option_Language = &Language(*frame);
  Row(items, 9, TextEnum::UI_title_option_reset, "Reset Data", frame);
  options.option_Reset = &Reset(*frame);

  // The gameplay settings of the options save record, rows 10-13 of the cursor.
  UI_AdditionalOption& gameplay = engine::AddComponentTo<UI_AdditionalOption>(window);
  options.additionalOption = &gameplay;
  // The row number comes from UI_Options, so the names follow its cursor order, while the slot
  // starts again at 0 for the right column.
  Row(items, UI_Options::kNoiseRow, TextEnum::UI_option_noise, "Noise Effect", frame, kRightColumnX, 0);
  gameplay.btn_NoiseEffect = &Toggle(*frame);
  Row(items, UI_Options::kGameSpeedRow, TextEnum::UI_option_game_speed, "Game Speed", frame, kRightColumnX, 1);
  gameplay.slider_GameSpeed = &Slider(*frame, NumberSliderType::Int_Percent, true, Vector2(1, 2));
  Row(items, UI_Options::kDamageNumbersRow, TextEnum::UI_option_damage_numbers, "Damage Numbers", frame, kRightColumnX, 2);
  gameplay.btn_DamageDebug = &Toggle(*frame);
  Row(items, UI_Options::kDPSCounterRow, TextEnum::UI_option_dps_counter, "DPS Counter", frame, kRightColumnX, 3);
  gameplay.btn_DPSCounter = &Toggle(*frame);
  // A child of the window, not of the list, so it does not count among the rows; it takes the
  // place of slot 4, just under the gameplay rows.
  Label("Game speed, damage numbers and the DPS counter apply from the next stage.",
        engine::TransformOf(window), Vector2(kRightColumnX, 200 - kRowStep * 4), Vector2(kRowWidth - 30, 40),
        14, kDim);

  // Comes after the fourteen cursor rows, so their places among the list's children are the same
  // with or without it.
  if (engine::Platform::IsMobile()) UISizeRow(items);

  Label("ARROWS / STICK  MOVE      ENTER / A  CHANGE      ESC / B  CLOSE", engine::TransformOf(window),
        Vector2(0, -256), Vector2(kWindowWidth - 60, 22), 14, kDim);
}

// Uses the same root parts and veil as the settings popup. Only the submit action is passed on, so
// the escape key and the gamepad's east button, bound to cancel, do not reach the notice through
// these fields.
void BuildResetNotice(GameObject& root) {
  Popup(root, "UI_Option_reset");
  Popup_ResetSaveData& notice = engine::AddComponentTo<Popup_ResetSaveData>(root);
  notice.zBackComponent = &Veil(engine::TransformOf(root), kVeil);
  OptionActions& actions = engine::AddComponentTo<OptionActions>(root);
  notice.input_Submit = actions.submit.get();
  GameObject& window = Rect("Window", engine::TransformOf(root), Vector2(0, 0), Vector2(560, 260), kPanel);
  engine::FindComponent<engine::Image>(window)->SetRaycastTarget(true);
  Outline(window, kMagenta, 2);
  notice.scaler = engine::RectTransformOf(window);
  Rect("Accent", engine::TransformOf(window), Vector2(0, 127), Vector2(560, 6), kMagenta);
  Translated(TextEnum::UI_title_option_reset_complete, "Reset Complete", engine::TransformOf(window),
             Vector2(0, 80), Vector2(520, 40), 28, kMagenta);
  Translated(TextEnum::UI_title_option_reset_description, "All save data has been reset.",
             engine::TransformOf(window), Vector2(0, 15), Vector2(520, 60), 17, kDim);
  GameObject& face = Rect("Confirm", engine::TransformOf(window), Vector2(0, -75), Vector2(200, 44), kChrome);
  Outline(face, kCyan);
  Translated(TextEnum::UI_title_option_reset_button, "Confirm", engine::TransformOf(face), Vector2(0, 0),
             Vector2(200, 44), 18, kCyan);
  // The button covers the whole 200 by 44 face, label included, and is the one clickable widget in
  // this window.
  notice.btn_Confirm = &Clickable<SimpleButton>(face, *engine::FindComponent<engine::Image>(face));
}

}  // namespace

// Hands over the builder functions without calling them, so nothing is built here. It has to run
// before either address is asked for.
void RegisterOptionsContent() {
  engine::ContentRegistry::RegisterTemplate(UI_Options::kAddress, BuildOptions);
  engine::ContentRegistry::RegisterTemplate(UI_Options::kResetNoticeAddress, BuildResetNotice);
}

}  // namespace content
