/*
 * Builds an interactive page with the common UI controls: buttons, grouped toggles, a slider, a
 * dropdown, a grid, an input field and a scroll list. Element, Label, Outline and MakeButton
 * create the shared pieces, and Build places them under one canvas and connects the controls to
 * their parts. Pointer input needs the canvas raycaster and the EventSystem, and decorative
 * graphics are taken out of raycasts so that hits reach the control beneath. No callbacks are
 * attached, so the controls only change their own look and state.
 */
#include "engine/demos/UIGalleryScene.h"

#include <string>

#include "engine/core/ContentRegistry.h"
#include "engine/core/ObjectCalls.h"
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

// Creates a coloured box with the anchors it is given by default; callers that need others set
// them afterwards. Its Image can catch the pointer, so callers switch that off for purely
// decorative boxes.
GameObject& Element(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, Color color) {
  GameObject& g = engine::CreateUIObject(name, &parent);
  engine::RectTransformOf(g)->SetSizeDelta(size);
  engine::RectTransformOf(g)->SetAnchoredPosition(pos);
  engine::AddComponentTo<Image>(g).SetColor(color);
  return g;
}

// Hover brightens, press darkens, selection glows a little, disabled fades to half.
ColorBlock GalleryColors() {
  ColorBlock c;
  c.normalColor = Color::white;
  // The tints multiply the graphic's own colour: white leaves it as it is, 0.6 darkens it, and
  // values above 1 brighten the dark fills used here.
  c.highlightedColor = Color(1.6f, 1.6f, 1.6f, 1.0f);
  c.pressedColor = Color(0.6f, 0.6f, 0.6f, 1.0f);
  c.selectedColor = Color(1.3f, 1.3f, 1.3f, 1.0f);
  c.disabledColor = Color(1.0f, 1.0f, 1.0f, 0.5f);
  c.fadeDuration = 0.05f;
  return c;
}

// A 1 px bright border around a panel.
void Outline(GameObject& panel, Color color) {
  // In order: top, bottom, left and right. Each line is stretched along one side by its anchors
  // and gets its 1 px thickness from size; for the top, anchors (0,1) to (1,1) with size (0,1)
  // mean full width and 1 px height.
  const struct {
    Vector2 min, max, size;
  } edges[] = {
      {{0, 1}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {0, 1}, {1, 0}}, {{1, 0}, {1, 1}, {1, 0}}};
  for (const auto& e : edges) {
    GameObject& line = engine::CreateUIObject("Border", &engine::TransformOf(panel));
    RectTransform& rt = *engine::RectTransformOf(line);
    rt.SetAnchorMin(e.min);
    rt.SetAnchorMax(e.max);
    rt.SetSizeDelta(e.size);
    rt.SetAnchoredPosition(Vector2(0, 0));
    Image& image = engine::AddComponentTo<Image>(line);
    image.SetColor(color);
    image.SetRaycastTarget(false);
  }
}

// Stretches the text over its parent, with 8 px free on the left and right, since the width is
// reduced by 16 in total. It ignores the pointer, so a click on the words still reaches the
// control behind them.
Text& Label(const std::string& text, Transform& parent, float size,
            TextAlignment align = TextAlignment::Center) {
  GameObject& g = engine::CreateUIObject("Label", &parent);
  RectTransform& rt = *engine::RectTransformOf(g);
  rt.SetAnchorMin(Vector2(0, 0));
  rt.SetAnchorMax(Vector2(1, 1));
  rt.SetSizeDelta(Vector2(-16, 0));
  Text& t = engine::AddComponentTo<Text>(g);
  t.SetText(text);
  t.SetFontSize(size);
  t.SetAlignment(align);
  t.SetRaycastTarget(false);
  return t;
}

Button& MakeButton(const std::string& text, Transform& parent, Vector2 pos) {
  GameObject& g = Element("Button " + text, parent, pos, Vector2(200, 48), kChrome);
  Label(text, engine::TransformOf(g), 20);
  Outline(g, palette::WithAlpha(kCyan, 0.5f));
  Button& b = engine::AddComponentTo<Button>(g);
  b.SetColors(GalleryColors());
  return b;
}

void Build() {
  GameObject& canvasObject = engine::CreateUIObject("Canvas");
  engine::AddComponentTo<Canvas>(canvasObject);
  engine::AddComponentTo<CanvasScaler>(canvasObject);
  engine::AddComponentTo<GraphicRaycaster>(canvasObject);
  // On an object of its own, outside the canvas, so it does not depend on the UI tree.
  engine::AddComponentTo<EventSystem>(engine::CreateObject("EventSystem"));
  Transform& root = engine::TransformOf(canvasObject);

  // Created first, so its later siblings are drawn over it.
  GameObject& background =
      Element("Background", root, Vector2(0, 0), Vector2(1280, 720), Color(0.03f, 0.04f, 0.08f, 1));
  engine::FindComponent<Image>(background)->SetRaycastTarget(false);
  // An empty holder: Label fills its parent, so this rect decides where the title sits and how
  // wide it can be.
  GameObject& title = engine::CreateUIObject("Title", &root);
  engine::RectTransformOf(title)->SetSizeDelta(Vector2(1200, 60));
  engine::RectTransformOf(title)->SetAnchoredPosition(Vector2(0, 320));
  Label("UI GALLERY", engine::TransformOf(title), 36).SetColor(kCyan);

  // Left column: buttons, toggles, slider, dropdown.
  GameObject& left = Element("Controls", root, Vector2(-380, -20), Vector2(440, 560), kPanel);
  Outline(left, kCyan);
  Button& play = MakeButton("PLAY", engine::TransformOf(left), Vector2(-100, 220));
  // The 200 px buttons span -200 to 0 and 10 to 210, leaving a 10 px gap and staying inside the
  // panel's half width of 220.
  Button& disabled = MakeButton("LOCKED", engine::TransformOf(left), Vector2(110, 220));
  // Shows the disabled tint, half transparent, next to a working button.
  disabled.SetInteractable(false);
  (void)play;
  // All three toggles join this group, which makes them exclusive: turning one on turns the others
  // off.
  ToggleGroup& group = engine::AddComponentTo<ToggleGroup>(left);
  for (int i = 0; i < 3; ++i) {
    GameObject& t =
        Element("Toggle " + std::to_string(i), engine::TransformOf(left),
                Vector2(-140.0f + 140.0f * static_cast<float>(i), 140), Vector2(120, 44), kChrome);
    GameObject& check = Element("Checkmark", engine::TransformOf(t), Vector2(-44, 0), Vector2(20, 20), kCyan);
    engine::FindComponent<Image>(check)->SetRaycastTarget(false);
    Label(i == 0 ? "LOW" : (i == 1 ? "MID" : "HIGH"), engine::TransformOf(t), 16, TextAlignment::Right);
    Toggle& toggle = engine::AddComponentTo<Toggle>(t);
    toggle.SetColors(GalleryColors());
    toggle.SetGraphic(engine::FindComponent<Image>(check));
    toggle.SetGroup(&group);
    // MID starts selected. The WithoutNotify form sets the state without raising a change event.
    toggle.SetIsOnWithoutNotify(i == 1);
  }
  GameObject& slider =
      Element("Slider", engine::TransformOf(left), Vector2(0, 50), Vector2(360, 12), kChrome);
  GameObject& fillArea = engine::CreateUIObject("Fill Area", &engine::TransformOf(slider));
  engine::RectTransformOf(fillArea)->SetAnchorMin(Vector2(0, 0));
  engine::RectTransformOf(fillArea)->SetAnchorMax(Vector2(1, 1));
  engine::RectTransformOf(fillArea)->SetSizeDelta(Vector2(0, 0));
  // Has no width of its own: it is pinned to the left edge of the fill area, and the slider sizes
  // it from its value.
  GameObject& fill = Element("Fill", engine::TransformOf(fillArea), Vector2(0, 0), Vector2(0, 0), kCyan);
  engine::RectTransformOf(fill)->SetAnchorMin(Vector2(0, 0));
  engine::RectTransformOf(fill)->SetAnchorMax(Vector2(0, 1));
  engine::FindComponent<Image>(fill)->SetRaycastTarget(false);
  GameObject& handleArea = engine::CreateUIObject("Handle Slide Area", &engine::TransformOf(slider));
  engine::RectTransformOf(handleArea)->SetAnchorMin(Vector2(0, 0));
  engine::RectTransformOf(handleArea)->SetAnchorMax(Vector2(1, 1));
  engine::RectTransformOf(handleArea)->SetSizeDelta(Vector2(0, 0));
  GameObject& handle =
      Element("Handle", engine::TransformOf(handleArea), Vector2(0, 0), Vector2(20, 28), Color::white);
  Slider& s = engine::AddComponentTo<Slider>(slider);
  s.SetFillRect(engine::RectTransformOf(fill));
  s.SetHandleRect(engine::RectTransformOf(handle));
  // The state tint goes to the handle, so hovering brightens the handle and not the whole bar.
  s.SetTargetGraphic(engine::FindComponent<Image>(handle));
  s.SetColors(GalleryColors());
  // Set once both rects are attached, so they can take up the starting value of 0.6.
  s.SetValueWithoutNotify(0.6f);
  GameObject& dropdownObject =
      Element("Dropdown", engine::TransformOf(left), Vector2(0, -40), Vector2(360, 44), kChrome);
  // Starts blank; the dropdown shows its selected option here.
  Text& caption = Label("", engine::TransformOf(dropdownObject), 18, TextAlignment::Left);
  Dropdown& dropdown = engine::AddComponentTo<Dropdown>(dropdownObject);
  dropdown.SetCaptionText(&caption);
  dropdown.SetColors(GalleryColors());
  Outline(dropdownObject, palette::WithAlpha(kCyan, 0.5f));
  dropdown.AddOptions({"ENGLISH", "KOREAN", "JAPANESE", "CHINESE", "RUSSIAN", "PORTUGUESE"});

  // Grid of cells.
  GameObject& grid = engine::CreateUIObject("Grid", &engine::TransformOf(left));
  engine::RectTransformOf(grid)->SetSizeDelta(Vector2(380, 150));
  engine::RectTransformOf(grid)->SetAnchoredPosition(Vector2(0, -180));
  GridLayoutGroup& layout = engine::AddComponentTo<GridLayoutGroup>(grid);
  // Six columns need 6 x 56 + 5 x 8 = 376 px, which just fits the 380 px width. The twelve cells
  // make two rows, 120 px high within 150. Larger cells or gaps would need a larger grid rect.
  layout.SetCellSize(Vector2(56, 56));
  layout.SetSpacing(Vector2(8, 8));
  layout.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  layout.SetConstraintCount(6);
  layout.SetChildAlignment(TextAnchor::MiddleCenter);
  for (int i = 0; i < 12; ++i) {
    // The layout group decides the final place and size. Since 6 is a multiple of 3, the cyan
    // cells fall in the first and fourth columns of both rows.
    GameObject& cell = Element("Cell", engine::TransformOf(grid), Vector2(0, 0), Vector2(56, 56),
                               i % 3 == 0 ? kCyan : kChrome);
    engine::AddComponentTo<Button>(cell).SetColors(GalleryColors());
  }

  // An input field under the list, with a placeholder while empty.
  GameObject& fieldObject = Element("Input Field", root, Vector2(260, -330), Vector2(640, 40), kChrome);
  Outline(fieldObject, palette::WithAlpha(kCyan, 0.5f));
  // The placeholder and the typed text fill the same rect, and the input field shows the one that
  // applies.
  Text& placeholder = Label("TYPE A NAME", engine::TransformOf(fieldObject), 18, TextAlignment::Left);
  placeholder.SetColor(Color(1, 1, 1, 0.4f));
  Text& typed = Label("", engine::TransformOf(fieldObject), 18, TextAlignment::Left);
  InputField& field = engine::AddComponentTo<InputField>(fieldObject);
  field.SetColors(GalleryColors());
  field.SetTextComponent(&typed);
  field.SetPlaceholder(&placeholder);
  field.SetCharacterLimit(24);

  // Right: a scroll list of rows in a vertical layout sized to its content.
  GameObject& view = Element("Scroll View", root, Vector2(260, -20), Vector2(640, 560), kPanel);
  Outline(view, kCyan);
  ScrollRect& scroll = engine::AddComponentTo<ScrollRect>(view);
  scroll.SetHorizontal(false);
  GameObject& content = AddScrollColumn(scroll, Vector2(16, 16), 6).gameObject();
  for (int i = 0; i < 30; ++i) {
    // The zero size is left to the column layout, which takes the row's height from the preferred
    // height of 52. Thirty rows need at least 1560 px, far more than the 560 px view, so the list
    // really scrolls.
    GameObject& row = Element("Row " + std::to_string(i), engine::TransformOf(content), Vector2(0, 0),
                              Vector2(0, 0), kChrome);
    engine::AddComponentTo<LayoutElement>(row).SetPreferredHeight(52);
    GameObject& icon = Element("Icon", engine::TransformOf(row), Vector2(0, 0), Vector2(36, 36), kCyan);
    // Moves the anchors to the middle of the row's left edge, so the position is set again
    // relative to them. The 36 px icon then covers 12 to 48 px from the left.
    engine::RectTransformOf(icon)->SetAnchorMin(Vector2(0, 0.5f));
    engine::RectTransformOf(icon)->SetAnchorMax(Vector2(0, 0.5f));
    engine::RectTransformOf(icon)->SetAnchoredPosition(Vector2(30, 0));
    engine::FindComponent<Image>(icon)->SetRaycastTarget(false);
    // Names count from 0 but captions from 1, so "Row 0" shows ENTRY 1. The new left offset of 64
    // clears the icon by 16 px; the 8 px margin on the right stays.
    Label("ENTRY " + std::to_string(i + 1), engine::TransformOf(row), 18, TextAlignment::Left)
        .rectTransform()
        ->SetOffsetMin(Vector2(64, 0));
    // The icon and label ignore the pointer, so the whole row acts as one button.
    engine::AddComponentTo<Button>(row).SetColors(GalleryColors());
  }
}

}  // namespace

void RegisterUIGalleryScene() {
  if (ContentRegistry::FindScene(kUIGalleryTestScene)) return;
  // Build is passed as a plain function and runs when the registry calls it, not here.
  ContentRegistry::RegisterScene(kUIGalleryTestScene, Build);
}

}  // namespace engine
