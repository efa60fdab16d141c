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
constexpr float kRowWidth = 570;
constexpr float kRowHeight = 40;
constexpr float kRowStep = kRowHeight * 1.12f;
constexpr float kLeftColumnX = -302;
constexpr float kRightColumnX = 302;
constexpr float kWidgetWidth = 260;
constexpr float kWidgetX = kRowWidth / 2 - kWidgetWidth / 2 - 14;  // centre of the widget column
constexpr float kCaptionWidth = 270;
constexpr float kCaptionX = -kRowWidth / 2 + 14 + kCaptionWidth / 2;
const Color kVeil{0.0f, 0.01f, 0.03f, 0.78f};

// The popup's input actions live as long as the popup.
class OptionActions : public engine::Behaviour {
 public:
  std::unique_ptr<engine::InputAction> navigate = std::make_unique<engine::InputAction>("Navigate");
  std::unique_ptr<engine::InputAction> submit = std::make_unique<engine::InputAction>("Submit");
  std::unique_ptr<engine::InputAction> cancel = std::make_unique<engine::InputAction>("Cancel");
  OptionActions() {
    navigate->AddMoveBindings();
    submit->AddBinding("<Keyboard>/enter");
    submit->AddBinding("<Keyboard>/space");
    submit->AddBinding("<Gamepad>/buttonSouth");
    cancel->AddBinding("<Keyboard>/escape");
    cancel->AddBinding("<Gamepad>/buttonEast");
  }
};

engine::Text& Translated(TextEnum id, const std::string& fallback, Transform& parent, Vector2 pos,
                         Vector2 size, float fontSize, Color color,
                         engine::TextAlignment align = engine::TextAlignment::Center) {
  engine::Text& t = Label(fallback, parent, pos, size, fontSize, color, align);
  SimpleTextTranslator& tr = t.gameObject().AddComponent<SimpleTextTranslator>();
  tr.SetT_Text(&t);
  tr.SetTextEnumValue(id);
  tr.ChangeLanguage();
  return t;
}

void Popup(GameObject& root, const std::string& /*name*/) {
  root.AddRectTransform();
  engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
  canvas.SetSortingOrder(500);
  root.AddComponent<engine::CanvasScaler>().SetReferenceResolution(Vector2(1280, 720));
  FitLayoutOnPhone(*root.GetComponent<engine::CanvasScaler>());
  root.AddComponent<engine::GraphicRaycaster>();
}

// A row: a direct child of the list with its caption on the left; the widget goes in the
// returned frame, which carries the selection rect.
// slot: the row's place in its column, from the top.
GameObject& Row(Transform& list, int index, TextEnum caption, const std::string& fallback,
                GameObject*& frame, float columnX = kLeftColumnX, int slot = -1) {
  GameObject& row = GameObject::CreateUI("Row " + std::to_string(index), &list);
  if (slot < 0) slot = index;
  row.rectTransform()->SetAnchoredPosition(Vector2(columnX, 200 - kRowStep * static_cast<float>(slot)));
  row.rectTransform()->SetSizeDelta(Vector2(kRowWidth, kRowHeight));
  Rect("Stripe", row.transform(), Vector2(0, 0), Vector2(kRowWidth, kRowHeight),
       Color(1, 1, 1, index % 2 == 0 ? 0.025f : 0.0f));
  Rect("Tick", row.transform(), Vector2(-kRowWidth / 2 + 4, 0), Vector2(3, 18),
       Color(kCyan.r, kCyan.g, kCyan.b, 0.6f));
  Translated(caption, fallback, row.transform(), Vector2(kCaptionX, 0), Vector2(kCaptionWidth, kRowHeight), 18, kDim,
             engine::TextAlignment::Left);
  frame = &GameObject::CreateUI("Widget", &row.transform());
  frame->rectTransform()->SetAnchoredPosition(Vector2(kWidgetX, 0));
  frame->rectTransform()->SetSizeDelta(Vector2(kWidgetWidth + 24, kRowHeight - 4));
  SelectableRectTransform& rect = frame->AddComponent<SelectableRectTransform>();
  rect.rectTransform = frame->rectTransform();
  return *frame;
}

SelectableRectTransform* SelectRect(GameObject& frame) {
  return frame.GetComponent<SelectableRectTransform>();
}

template <class T>
T& Clickable(GameObject& g, engine::Image& face) {
  engine::Button& b = TintButton(g, face, 1.4f);
  T& button = g.AddComponent<T>();
  button.button = &b;
  return button;
}

ToggleButton& Toggle(GameObject& frame) {
  ToggleButton& toggle = frame.AddComponent<ToggleButton>();
  toggle.selectableTransform = SelectRect(frame);
  GameObject& face =
      Rect("Switch", frame.transform(), Vector2(0, 0), Vector2(kWidgetWidth, kRowHeight - 10), kChrome);
  Outline(face, Color(kCyan.r, kCyan.g, kCyan.b, 0.45f));
  GameObject& on =
      Rect("OnFill", face.transform(), Vector2(kWidgetWidth / 4, 0),
           Vector2(kWidgetWidth / 2 - 4, kRowHeight - 16), Color(kCyan.r, kCyan.g, kCyan.b, 0.3f));
  toggle.obj_On = &on;
  toggle.t_On =
      &Translated(TextEnum::UI_title_option_on, "On", face.transform(), Vector2(kWidgetWidth / 4, 0),
                  Vector2(kWidgetWidth / 2, kRowHeight - 10), 17, kCyan);
  toggle.t_Off =
      &Translated(TextEnum::UI_title_option_off, "Off", face.transform(), Vector2(-kWidgetWidth / 4, 0),
                  Vector2(kWidgetWidth / 2, kRowHeight - 10), 17, kDim);
  toggle.button = &Clickable<SimpleButton>(face, *face.GetComponent<engine::Image>());
  return toggle;
}

// range: the slider's own minimum (x) and maximum (y).
NumberSlider& Slider(GameObject& frame, NumberSliderType type, bool clamp, Vector2 range) {
  NumberSlider& number = frame.AddComponent<NumberSlider>();
  number.selectableTransform = SelectRect(frame);
  number.type = type;
  number.isClampValue = clamp;
  const float track = kWidgetWidth - 70;
  GameObject& area = GameObject::CreateUI("Slider", &frame.transform());
  area.rectTransform()->SetAnchoredPosition(Vector2(-35, 0));
  area.rectTransform()->SetSizeDelta(Vector2(track, 24));
  engine::Image& hit = area.AddComponent<engine::Image>();
  hit.SetColor(Color(0, 0, 0, 0));
  Rect("Track", area.transform(), Vector2(0, 0), Vector2(track, 4), kChrome);
  GameObject& fillArea = GameObject::CreateUI("Fill Area", &area.transform());
  fillArea.rectTransform()->SetSizeDelta(Vector2(track, 4));
  GameObject& fill = Rect("Fill", fillArea.transform(), Vector2(0, 0), Vector2(0, 4), kCyan);
  GameObject& handleArea = GameObject::CreateUI("Handle Slide Area", &area.transform());
  handleArea.rectTransform()->SetSizeDelta(Vector2(track, 24));
  GameObject& handle = Rect("Handle", handleArea.transform(), Vector2(0, 0), Vector2(10, 22), kCyan);
  engine::Slider& s = area.AddComponent<engine::Slider>();
  s.SetFillRect(fill.rectTransform());
  s.SetHandleRect(handle.rectTransform());
  s.SetTargetGraphic(handle.GetComponent<engine::Image>());
  s.SetMinValue(range.x);
  s.SetMaxValue(range.y);
  hit.SetRaycastTarget(true);
  number.slider = &s;
  number.t_Value = &Label("", frame.transform(), Vector2(kWidgetWidth / 2 - 24, 0), Vector2(70, kRowHeight),
                          18, kCyan, engine::TextAlignment::Right);
  return number;
}

Option_PSE& Pse(GameObject& frame) {
  Option_PSE& pse = frame.AddComponent<Option_PSE>();
  pse.selectableTransform = SelectRect(frame);
  const TextEnum names[] = {TextEnum::UI_title_option_pse_high, TextEnum::UI_title_option_pse_medium,
                            TextEnum::UI_title_option_pse_low};
  const char* fallback[] = {"High", "Medium", "Low"};
  float w = kWidgetWidth / 3 - 6;
  float step = w + 6;
  float first = -kWidgetWidth / 3;
  if (engine::Platform::IsMobile()) {
    // Three buttons side by side, each only half the gap wider to a finger: on a phone they
    // take room from the caption so the middle one still reaches the largest UI size's
    // touch minimum.
    constexpr float kWidth = 330, kGap = 15, kGrow = kWidth - kWidgetWidth;
    w = (kWidth - 2 * kGap) / 3;
    step = w + kGap;
    first = -step;
    engine::RectTransform& rt = *frame.rectTransform();
    rt.SetAnchoredPosition(rt.anchoredPosition() - Vector2(kGrow / 2, 0));
    rt.SetSizeDelta(rt.sizeDelta() + Vector2(kGrow, 0));
    for (engine::Text* caption : frame.transform().parent()->gameObject().GetComponentsInChildren<engine::Text>())
      if (!caption->transform().IsChildOf(frame.transform())) {
        engine::RectTransform& c = *caption->rectTransform();
        c.SetAnchoredPosition(c.anchoredPosition() - Vector2(kGrow / 2, 0));
        c.SetSizeDelta(c.sizeDelta() - Vector2(kGrow, 0));
      }
  }
  for (int i = 0; i < 3; ++i) {
    GameObject& face = Rect("Level " + std::to_string(i), frame.transform(),
                            Vector2(first + static_cast<float>(i) * step, 0), Vector2(w, kRowHeight - 10), kChrome);
    GameObject& mark = Stretch("Mark", face.transform());
    Rect("Glow", mark.transform(), Vector2(0, 0), Vector2(w, kRowHeight - 10),
         Color(kAmber.r, kAmber.g, kAmber.b, 0.22f));
    Outline(mark, kAmber, 2);
    mark.SetActive(false);
    Translated(names[i], fallback[i], face.transform(), Vector2(0, 0), Vector2(w, kRowHeight - 10), 16, kDim);
    pse.btn_PSEOption.emplace_back(&Clickable<SimpleButton>(face, *face.GetComponent<engine::Image>()));
    pse.obj_PSEOption.emplace_back(&mark);
  }
  return pse;
}

Option_Language& Language(GameObject& frame) {
  Option_Language& lang = frame.AddComponent<Option_Language>();
  lang.selectableTransform = SelectRect(frame);
  GameObject& face =
      Rect("Dropdown", frame.transform(), Vector2(0, 0), Vector2(kWidgetWidth, kRowHeight - 8), kChrome);
  Outline(face, Color(kCyan.r, kCyan.g, kCyan.b, 0.45f));
  engine::Text& caption =
      Label("", face.transform(), Vector2(-10, 0), Vector2(kWidgetWidth - 40, kRowHeight - 8), 17, kCyan);
  Label("v", face.transform(), Vector2(kWidgetWidth / 2 - 16, 0), Vector2(20, kRowHeight - 8), 16, kDim);
  face.GetComponent<engine::Image>()->SetRaycastTarget(true);
  engine::Dropdown& dropdown = face.AddComponent<engine::Dropdown>();
  dropdown.SetTargetGraphic(face.GetComponent<engine::Image>());
  dropdown.SetCaptionText(&caption);
  dropdown.listStyle().itemHeight = 32;
  dropdown.listStyle().maxListHeight = 200;
  lang.dropdown_Language = &dropdown;
  return lang;
}

Option_Reset& Reset(GameObject& frame) {
  Option_Reset& reset = frame.AddComponent<Option_Reset>();
  reset.selectableTransform = SelectRect(frame);
  GameObject& face = Rect("HoldReset", frame.transform(), Vector2(0, 0),
                          Vector2(kWidgetWidth, kRowHeight - 8), Color(0.20f, 0.10f, 0.16f, 1));
  Outline(face, kMagenta);
  GameObject& fill = Rect("Fill", face.transform(), Vector2(0, 0), Vector2(kWidgetWidth, kRowHeight - 8),
                          Color(kMagenta.r, kMagenta.g, kMagenta.b, 0.45f));
  engine::Image& fillImage = *fill.GetComponent<engine::Image>();
  fillImage.SetType(engine::Image::Type::Filled);
  fillImage.SetFillMethod(engine::Image::FillMethod::Horizontal);
  fillImage.SetFillAmount(0);
  Translated(TextEnum::UI_title_option_hold, "Hold to reset", face.transform(), Vector2(0, 0),
             Vector2(kWidgetWidth, kRowHeight - 8), 17, kMagenta);
  reset.holdFill_Reset = &fillImage;
  reset.holdBtn_Reset = &Clickable<HoldButton>(face, *face.GetComponent<engine::Image>());
  return reset;
}

// The phone's UI size, in the gameplay column under its note; a touch row of its own (no
// cursor stop), so the keyboard and gamepad rows keep their order.
void UISizeRow(Transform& items) {
  GameObject& row = GameObject::CreateUI("Row UISize", &items);
  row.rectTransform()->SetAnchoredPosition(Vector2(kRightColumnX, 200 - kRowStep * 5.2f));
  row.rectTransform()->SetSizeDelta(Vector2(kRowWidth, kRowHeight));
  Rect("Tick", row.transform(), Vector2(-kRowWidth / 2 + 4, 0), Vector2(3, 18), Color(kCyan.r, kCyan.g, kCyan.b, 0.6f));
  Translated(TextEnum::UI_title_option_ui_size, "UI Size", row.transform(), Vector2(kCaptionX, 0),
             Vector2(kCaptionWidth, kRowHeight), 18, kDim, engine::TextAlignment::Left);
  UI_Option_MobileUISize& size = row.AddComponent<UI_Option_MobileUISize>();
  const float arrow = 44;
  auto arrowButton = [&](const char* name, const char* glyph, float x) -> engine::Button& {
    GameObject& face = Rect(name, row.transform(), Vector2(x, 0), Vector2(arrow, kRowHeight - 6), kChrome);
    Outline(face, Color(kCyan.r, kCyan.g, kCyan.b, 0.45f));
    Label(glyph, face.transform(), Vector2(0, 0), Vector2(arrow, kRowHeight - 6), 18, kCyan);
    return TintButton(face, *face.GetComponent<engine::Image>(), 1.4f);
  };
  size.btn_Prev = &arrowButton("Prev", "<", kWidgetX - kWidgetWidth / 2 + arrow / 2);
  size.btn_Next = &arrowButton("Next", ">", kWidgetX + kWidgetWidth / 2 - arrow / 2);
  size.t_Name = &Label("", row.transform(), Vector2(kWidgetX, 0), Vector2(kWidgetWidth - 2 * arrow - 12, kRowHeight), 17,
                       kCyan);
}

void BuildOptions(GameObject& root) {
  Popup(root, "UI_Option");
  UI_Options& options = root.AddComponent<UI_Options>();
  options.zBackComponent = &Veil(root.transform(), kVeil);
  OptionActions& actions = root.AddComponent<OptionActions>();
  options.input_Navigate = actions.navigate.get();
  options.input_Submit = actions.submit.get();
  options.input_Cancel = actions.cancel.get();

  GameObject& window = Rect("Window", root.transform(), Vector2(0, 0), Vector2(kWindowWidth, 580), kPanel);
  window.GetComponent<engine::Image>()->SetRaycastTarget(true);
  Outline(window, kCyan, 2);
  options.scaler = window.rectTransform();
  Rect("Accent", window.transform(), Vector2(0, 287), Vector2(kWindowWidth, 6), kCyan);
  Translated(TextEnum::UI_title_option, "Settings", window.transform(), Vector2(-kWindowWidth / 2 + 150, 252),
             Vector2(220, 40), 28, kCyan, engine::TextAlignment::Left);
  Rect("Rule", window.transform(), Vector2(0, 228), Vector2(kWindowWidth - 60, 1),
       Color(kCyan.r, kCyan.g, kCyan.b, 0.4f));
  // The column divider, and the gameplay column's header.
  Rect("Divider", window.transform(), Vector2(0, -12), Vector2(1, 452), Color(kCyan.r, kCyan.g, kCyan.b, 0.18f));
  Label("SYSTEM", window.transform(), Vector2(kLeftColumnX + kRowWidth / 2 - 60, 252), Vector2(120, 26), 15,
        kDim, engine::TextAlignment::Right);
  Label("GAMEPLAY", window.transform(), Vector2(kRightColumnX + kRowWidth / 2 - 60, 252), Vector2(120, 26), 15,
        kDim, engine::TextAlignment::Right);

  GameObject& list = GameObject::CreateUI("Items", &window.transform());
  list.rectTransform()->SetAnchoredPosition(Vector2(0, 5));
  options.layout_Items = &list.transform();
  GameObject* frame = nullptr;
  Transform& items = list.transform();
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
  options.slider_FPSLimit->slider->SetWholeNumbers(true);
  Row(items, 7, TextEnum::UI_title_option_pse_title, "Photosensitivity", frame);
  options.option_PSE = &Pse(*frame);
  Row(items, 8, TextEnum::UI_title_option_language, "Language", frame);
  options.option_Language = &Language(*frame);
  Row(items, 9, TextEnum::UI_title_option_reset, "Reset Data", frame);
  options.option_Reset = &Reset(*frame);

  // The gameplay settings of the options save record, rows 10-13 of the cursor.
  UI_AdditionalOption& gameplay = window.AddComponent<UI_AdditionalOption>();
  options.additionalOption = &gameplay;
  Row(items, UI_Options::kNoiseRow, TextEnum::UI_option_noise, "Noise Effect", frame, kRightColumnX, 0);
  gameplay.btn_NoiseEffect = &Toggle(*frame);
  Row(items, UI_Options::kGameSpeedRow, TextEnum::UI_option_game_speed, "Game Speed", frame, kRightColumnX, 1);
  gameplay.slider_GameSpeed = &Slider(*frame, NumberSliderType::Int_Percent, true, Vector2(1, 2));
  Row(items, UI_Options::kDamageNumbersRow, TextEnum::UI_option_damage_numbers, "Damage Numbers", frame, kRightColumnX, 2);
  gameplay.btn_DamageDebug = &Toggle(*frame);
  Row(items, UI_Options::kDPSCounterRow, TextEnum::UI_option_dps_counter, "DPS Counter", frame, kRightColumnX, 3);
  gameplay.btn_DPSCounter = &Toggle(*frame);
  Label("Game speed, damage numbers and the DPS counter apply from the next stage.", window.transform(),
        Vector2(kRightColumnX, 200 - kRowStep * 4), Vector2(kRowWidth - 30, 40), 14, kDim);

  if (engine::Platform::IsMobile()) UISizeRow(items);

  Label("ARROWS / STICK  MOVE      ENTER / A  CHANGE      ESC / B  CLOSE", window.transform(),
        Vector2(0, -256), Vector2(kWindowWidth - 60, 22), 14, kDim);
}

void BuildResetNotice(GameObject& root) {
  Popup(root, "UI_Option_reset");
  Popup_ResetSaveData& notice = root.AddComponent<Popup_ResetSaveData>();
  notice.zBackComponent = &Veil(root.transform(), kVeil);
  OptionActions& actions = root.AddComponent<OptionActions>();
  notice.input_Submit = actions.submit.get();
  GameObject& window = Rect("Window", root.transform(), Vector2(0, 0), Vector2(560, 260), kPanel);
  window.GetComponent<engine::Image>()->SetRaycastTarget(true);
  Outline(window, kMagenta, 2);
  notice.scaler = window.rectTransform();
  Rect("Accent", window.transform(), Vector2(0, 127), Vector2(560, 6), kMagenta);
  Translated(TextEnum::UI_title_option_reset_complete, "Reset Complete", window.transform(), Vector2(0, 80),
             Vector2(520, 40), 28, kMagenta);
  Translated(TextEnum::UI_title_option_reset_description, "All save data has been reset.", window.transform(),
             Vector2(0, 15), Vector2(520, 60), 17, kDim);
  GameObject& face = Rect("Confirm", window.transform(), Vector2(0, -75), Vector2(200, 44), kChrome);
  Outline(face, kCyan);
  Translated(TextEnum::UI_title_option_reset_button, "Confirm", face.transform(), Vector2(0, 0),
             Vector2(200, 44), 18, kCyan);
  notice.btn_Confirm = &Clickable<SimpleButton>(face, *face.GetComponent<engine::Image>());
}

}  // namespace

void RegisterOptionsContent() {
  engine::ContentRegistry::RegisterTemplate(UI_Options::kAddress, BuildOptions);
  engine::ContentRegistry::RegisterTemplate(UI_Options::kResetNoticeAddress, BuildResetNotice);
}

}  // namespace content
