#include "engine/demos/UIGalleryScene.h"

#include <string>

#include "engine/core/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystems/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollColumn.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {

using palette::kCyan;
constexpr Color kPanel = palette::WithAlpha(palette::kPanelFill, 0.92f);
constexpr Color kChrome = palette::kTrack;

GameObject& Element(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, Color color) {
  GameObject& g = GameObject::CreateUI(name, &parent);
  g.rectTransform()->SetSizeDelta(size);
  g.rectTransform()->SetAnchoredPosition(pos);
  g.AddComponent<Image>().SetColor(color);
  return g;
}

// Hover brightens, press darkens, selection glows a little, disabled fades to half.
ColorBlock GalleryColors() {
  ColorBlock c;
  c.normalColor = Color::white;
  c.highlightedColor = Color(1.6f, 1.6f, 1.6f, 1.0f);
  c.pressedColor = Color(0.6f, 0.6f, 0.6f, 1.0f);
  c.selectedColor = Color(1.3f, 1.3f, 1.3f, 1.0f);
  c.disabledColor = Color(1.0f, 1.0f, 1.0f, 0.5f);
  c.fadeDuration = 0.05f;
  return c;
}

// A 1 px bright border around a panel.
void Outline(GameObject& panel, Color color) {
  const struct {
    Vector2 min, max, size;
  } edges[] = {
      {{0, 1}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {0, 1}, {1, 0}}, {{1, 0}, {1, 1}, {1, 0}}};
  for (const auto& e : edges) {
    GameObject& line = GameObject::CreateUI("Border", &panel.transform());
    RectTransform& rt = *line.rectTransform();
    rt.SetAnchorMin(e.min);
    rt.SetAnchorMax(e.max);
    rt.SetSizeDelta(e.size);
    rt.SetAnchoredPosition(Vector2(0, 0));
    Image& image = line.AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
  }
}

Text& Label(const std::string& text, Transform& parent, float size,
            TextAlignment align = TextAlignment::Center) {
  GameObject& g = GameObject::CreateUI("Label", &parent);
  RectTransform& rt = *g.rectTransform();
  rt.SetAnchorMin(Vector2(0, 0));
  rt.SetAnchorMax(Vector2(1, 1));
  rt.SetSizeDelta(Vector2(-16, 0));
  Text& t = g.AddComponent<Text>();
  t.SetText(text);
  t.SetFontSize(size);
  t.SetAlignment(align);
  t.SetRaycastTarget(false);
  return t;
}

Button& MakeButton(const std::string& text, Transform& parent, Vector2 pos) {
  GameObject& g = Element("Button " + text, parent, pos, Vector2(200, 48), kChrome);
  Label(text, g.transform(), 20);
  Outline(g, palette::WithAlpha(kCyan, 0.5f));
  Button& b = g.AddComponent<Button>();
  b.SetColors(GalleryColors());
  return b;
}

void Build() {
  GameObject& canvasObject = GameObject::CreateUI("Canvas");
  canvasObject.AddComponent<Canvas>();
  canvasObject.AddComponent<CanvasScaler>();
  canvasObject.AddComponent<GraphicRaycaster>();
  GameObject::Create("EventSystem").AddComponent<EventSystem>();
  Transform& root = canvasObject.transform();

  GameObject& background =
      Element("Background", root, Vector2(0, 0), Vector2(1280, 720), Color(0.03f, 0.04f, 0.08f, 1));
  background.GetComponent<Image>()->SetRaycastTarget(false);
  GameObject& title = GameObject::CreateUI("Title", &root);
  title.rectTransform()->SetSizeDelta(Vector2(1200, 60));
  title.rectTransform()->SetAnchoredPosition(Vector2(0, 320));
  Label("UI GALLERY", title.transform(), 36).SetColor(kCyan);

  // Left column: buttons, toggles, slider, dropdown.
  GameObject& left = Element("Controls", root, Vector2(-380, -20), Vector2(440, 560), kPanel);
  Outline(left, kCyan);
  Button& play = MakeButton("PLAY", left.transform(), Vector2(-100, 220));
  Button& disabled = MakeButton("LOCKED", left.transform(), Vector2(110, 220));
  disabled.SetInteractable(false);
  (void)play;
  ToggleGroup& group = left.AddComponent<ToggleGroup>();
  for (int i = 0; i < 3; ++i) {
    GameObject& t =
        Element("Toggle " + std::to_string(i), left.transform(),
                Vector2(-140.0f + 140.0f * static_cast<float>(i), 140), Vector2(120, 44), kChrome);
    GameObject& check = Element("Checkmark", t.transform(), Vector2(-44, 0), Vector2(20, 20), kCyan);
    check.GetComponent<Image>()->SetRaycastTarget(false);
    Label(i == 0 ? "LOW" : (i == 1 ? "MID" : "HIGH"), t.transform(), 16, TextAlignment::Right);
    Toggle& toggle = t.AddComponent<Toggle>();
    toggle.SetColors(GalleryColors());
    toggle.SetGraphic(check.GetComponent<Image>());
    toggle.SetGroup(&group);
    toggle.SetIsOnWithoutNotify(i == 1);
  }
  GameObject& slider = Element("Slider", left.transform(), Vector2(0, 50), Vector2(360, 12), kChrome);
  GameObject& fillArea = GameObject::CreateUI("Fill Area", &slider.transform());
  fillArea.rectTransform()->SetAnchorMin(Vector2(0, 0));
  fillArea.rectTransform()->SetAnchorMax(Vector2(1, 1));
  fillArea.rectTransform()->SetSizeDelta(Vector2(0, 0));
  GameObject& fill = Element("Fill", fillArea.transform(), Vector2(0, 0), Vector2(0, 0), kCyan);
  fill.rectTransform()->SetAnchorMin(Vector2(0, 0));
  fill.rectTransform()->SetAnchorMax(Vector2(0, 1));
  fill.GetComponent<Image>()->SetRaycastTarget(false);
  GameObject& handleArea = GameObject::CreateUI("Handle Slide Area", &slider.transform());
  handleArea.rectTransform()->SetAnchorMin(Vector2(0, 0));
  handleArea.rectTransform()->SetAnchorMax(Vector2(1, 1));
  handleArea.rectTransform()->SetSizeDelta(Vector2(0, 0));
  GameObject& handle =
      Element("Handle", handleArea.transform(), Vector2(0, 0), Vector2(20, 28), Color::white);
  Slider& s = slider.AddComponent<Slider>();
  s.SetFillRect(fill.rectTransform());
  s.SetHandleRect(handle.rectTransform());
  s.SetTargetGraphic(handle.GetComponent<Image>());
  s.SetColors(GalleryColors());
  s.SetValueWithoutNotify(0.6f);
  GameObject& dropdownObject =
      Element("Dropdown", left.transform(), Vector2(0, -40), Vector2(360, 44), kChrome);
  Text& caption = Label("", dropdownObject.transform(), 18, TextAlignment::Left);
  Dropdown& dropdown = dropdownObject.AddComponent<Dropdown>();
  dropdown.SetCaptionText(&caption);
  dropdown.SetColors(GalleryColors());
  Outline(dropdownObject, palette::WithAlpha(kCyan, 0.5f));
  dropdown.AddOptions({"ENGLISH", "KOREAN", "JAPANESE", "CHINESE", "RUSSIAN", "PORTUGUESE"});

  // Grid of cells.
  GameObject& grid = GameObject::CreateUI("Grid", &left.transform());
  grid.rectTransform()->SetSizeDelta(Vector2(380, 150));
  grid.rectTransform()->SetAnchoredPosition(Vector2(0, -180));
  GridLayoutGroup& layout = grid.AddComponent<GridLayoutGroup>();
  layout.SetCellSize(Vector2(56, 56));
  layout.SetSpacing(Vector2(8, 8));
  layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  layout.SetConstraintCount(6);
  layout.SetChildAlignment(TextAnchor::MiddleCenter);
  for (int i = 0; i < 12; ++i) {
    GameObject& cell =
        Element("Cell", grid.transform(), Vector2(0, 0), Vector2(56, 56), i % 3 == 0 ? kCyan : kChrome);
    cell.AddComponent<Button>().SetColors(GalleryColors());
  }

  // An input field under the list, with a placeholder while empty.
  GameObject& fieldObject = Element("Input Field", root, Vector2(260, -330), Vector2(640, 40), kChrome);
  Outline(fieldObject, palette::WithAlpha(kCyan, 0.5f));
  Text& placeholder = Label("TYPE A NAME", fieldObject.transform(), 18, TextAlignment::Left);
  placeholder.SetColor(Color(1, 1, 1, 0.4f));
  Text& typed = Label("", fieldObject.transform(), 18, TextAlignment::Left);
  InputField& field = fieldObject.AddComponent<InputField>();
  field.SetColors(GalleryColors());
  field.SetTextComponent(&typed);
  field.SetPlaceholder(&placeholder);
  field.SetCharacterLimit(24);

  // Right: a scroll list of rows in a vertical layout sized to its content.
  GameObject& view = Element("Scroll View", root, Vector2(260, -20), Vector2(640, 560), kPanel);
  Outline(view, kCyan);
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  scroll.SetHorizontal(false);
  GameObject& content = AddScrollColumn(scroll, Vector2(16, 16), 6).gameObject();
  for (int i = 0; i < 30; ++i) {
    GameObject& row =
        Element("Row " + std::to_string(i), content.transform(), Vector2(0, 0), Vector2(0, 0), kChrome);
    row.AddComponent<LayoutElement>().SetPreferredHeight(52);
    GameObject& icon = Element("Icon", row.transform(), Vector2(0, 0), Vector2(36, 36), kCyan);
    icon.rectTransform()->SetAnchorMin(Vector2(0, 0.5f));
    icon.rectTransform()->SetAnchorMax(Vector2(0, 0.5f));
    icon.rectTransform()->SetAnchoredPosition(Vector2(30, 0));
    icon.GetComponent<Image>()->SetRaycastTarget(false);
    Label("ENTRY " + std::to_string(i + 1), row.transform(), 18, TextAlignment::Left)
        .rectTransform()
        ->SetOffsetMin(Vector2(64, 0));
    row.AddComponent<Button>().SetColors(GalleryColors());
  }
}

}  // namespace

void RegisterUIGalleryScene() {
  if (ContentRegistry::FindScene(kUIGalleryTestScene)) return;
  ContentRegistry::RegisterScene(kUIGalleryTestScene, Build);
}

}  // namespace engine
