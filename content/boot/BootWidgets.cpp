/*
 * Supplies the building blocks the boot screens are made of: rectangles, labels, buttons, scroll
 * areas, canvases and a grid backdrop, all placed in a 1280x720 layout. Plain graphics ignore the
 * pointer, and a widget that needs it turns it on again. The helpers for phones do nothing on
 * other platforms, so builders can call them unconditionally. Those that rearrange children work
 * on what is already under the root, which means they belong after the widgets are built.
 */
#include "content/boot/BootWidgets.h"

#include <algorithm>
#include <vector>

#include "content/boot/CaptionTexts.h"
#include "engine/core/ObjectCalls.h"
#include "game/HalcyFramework/Localization/SimpleTextTranslator.h"

#include "engine/core/RectTransform.h"
#include "engine/platform/Platform.h"
#include "game/HalcyFramework/Input/MobilePlatform.h"
#include "game/UI/Mobile/MobileFitToScreen.h"
#include "game/UI/Mobile/MobileRectOverride.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/rendering/RectMask2D.h"

namespace content::boot {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

GameObject& Rect(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, Color color) {
  GameObject& g = engine::CreateUIObject(name, &parent);
  engine::RectTransformOf(g)->SetSizeDelta(size);
  engine::RectTransformOf(g)->SetAnchoredPosition(pos);
  engine::Image& image = engine::AddComponentTo<engine::Image>(g);
  image.SetColor(color);
  // Decoration must not swallow clicks meant for a button behind it. Callers that need hits, such
  // as TintButton, switch this back on.
  image.SetRaycastTarget(false);
  return g;
}

GameObject& Stretch(const std::string& name, Transform& parent) {
  GameObject& g = engine::CreateUIObject(name, &parent);
  engine::RectTransformOf(g)->SetAnchorMin(Vector2(0, 0));
  engine::RectTransformOf(g)->SetAnchorMax(Vector2(1, 1));
  // With the anchors in opposite corners, this size is a difference from the parent's, so zero
  // means exactly as large. No image is added, and the object itself draws nothing.
  engine::RectTransformOf(g)->SetSizeDelta(Vector2(0, 0));
  return g;
}

void Outline(GameObject& panel, Color color, float width) {
  // Each entry anchors a line along one side of the panel: top, bottom, left, right. The size
  // gives only the thickness, and the 0 is the direction the anchors stretch, so the border
  // follows a panel that changes size.
  const struct {
    Vector2 min, max, size;
  } edges[] = {{{0, 1}, {1, 1}, {0, width}},
               {{0, 0}, {1, 0}, {0, width}},
               {{0, 0}, {0, 1}, {width, 0}},
               {{1, 0}, {1, 1}, {width, 0}}};
  for (const auto& e : edges) {
    GameObject& line = Rect("Border", engine::TransformOf(panel), Vector2(0, 0), e.size, color);
    engine::RectTransformOf(line)->SetAnchorMin(e.min);
    engine::RectTransformOf(line)->SetAnchorMax(e.max);
  }
}

engine::Text& Label(const std::string& text, Transform& parent, Vector2 pos, Vector2 size, float fontSize,
                    Color color, engine::TextAlignment align) {
  GameObject& g = engine::CreateUIObject("Label", &parent);
  engine::RectTransformOf(g)->SetSizeDelta(size);
  engine::RectTransformOf(g)->SetAnchoredPosition(pos);
  engine::Text& t = engine::AddComponentTo<engine::Text>(g);
  t.SetText(text);
  t.SetFontSize(fontSize);
  t.SetAlignment(align);
  t.SetColor(color);
  t.SetRaycastTarget(false);
  // A fixed caption follows its text id; one written in capitals stays in capitals.
  if (const auto id = CaptionText(text)) {
    // Text counts as capitals when it has no letter from a to z: EXIT does, Exit does not. Digits
    // and signs make no difference.
    const bool caps = std::none_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    Translate(t, *id, caps);
  }
  return t;
}

// The label must already have its font size, since the shrinking limits are derived from it.
engine::Text& Translate(engine::Text& label, TextEnum id, bool caps) {
  SimpleTextTranslator& tr = engine::AddComponentTo<SimpleTextTranslator>(label.gameObject());
  tr.SetT_Text(&label);
  tr.SetTextEnumValue(id);
  tr.upperCase = caps;
  // Another language's caption may be longer than the English one: it shrinks to fit its box.
  label.SetFontSizeMax(label.fontSize());
  // The lower limit is 60 percent of the size but at least 10: a label of 34 may shrink to 20.4,
  // while one of 14 stops at 10 and not at 8.4.
  label.SetFontSizeMin(std::max(10.0f, label.fontSize() * 0.6f));
  label.SetEnableAutoSizing(true);
  // This comes after the label, the text id and the capitals setting, so the first refresh has all
  // three to work with.
  tr.ChangeLanguage();
  return label;
}

// The given face is both what the pointer hits and what the button tints. The highlight is one
// grey level used for red, green and blue; colours not set here keep the ColorBlock defaults.
engine::Button& TintButton(GameObject& g, engine::Image& face, float highlight) {
  face.SetRaycastTarget(true);
  engine::Button& b = engine::AddComponentTo<engine::Button>(g);
  b.SetTargetGraphic(&face);
  engine::ColorBlock colors;
  colors.highlightedColor = Color(highlight, highlight, highlight, 1);
  colors.pressedColor = Color(0.6f, 0.6f, 0.6f, 1);
  colors.fadeDuration = 0.05f;
  b.SetColors(colors);
  return b;
}

void Field(Transform& root) {
  if (MobilePlatform::IsMobile()) {
    // A phone's screen reaches past the 16:9 layout: the field covers all of it.
    engine::AddComponentTo<engine::Image>(Stretch("Field", root)).SetColor(kField);
    // The lines keep the desktop spacing of 80 but reach 1600 to each side and 960 up and down,
    // well beyond the layout's edges.
    for (int i = -20; i <= 20; ++i)
      Rect("GridV", root, Vector2(80.0f * static_cast<float>(i), 0), Vector2(1, 2400), kGrid);
    for (int j = -12; j <= 12; ++j)
      Rect("GridH", root, Vector2(0, 80.0f * static_cast<float>(j)), Vector2(3600, 1), kGrid);
    return;
  }
  Rect("Field", root, Vector2(0, 0), Vector2(1280, 720), kField);
  // Lines from -640 to 640 and from -320 to 320 just cover the 1280x720 layout.
  for (int i = -8; i <= 8; ++i)
    Rect("GridV", root, Vector2(80.0f * static_cast<float>(i), 0), Vector2(1, 720), kGrid);
  for (int j = -4; j <= 4; ++j)
    Rect("GridH", root, Vector2(0, 80.0f * static_cast<float>(j)), Vector2(1280, 1), kGrid);
}

ScrollArea VerticalScrollArea(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, Color fill) {
  GameObject& viewport = Rect(name, parent, pos, size, fill);
  // The viewport takes pointer hits itself, so a drag can begin on an empty spot between the
  // entries.
  engine::FindComponent<engine::Image>(viewport)->SetRaycastTarget(true);
  engine::AddComponentTo<engine::RectMask2D>(viewport);
  GameObject& content = engine::CreateUIObject("Content", &engine::TransformOf(viewport));
  // The content is tied to the viewport's top edge and shares its width. With the pivot at the top
  // as well, a greater height extends it downwards and the first entries stay in place.
  engine::RectTransformOf(content)->SetAnchorMin(Vector2(0, 1));
  engine::RectTransformOf(content)->SetAnchorMax(Vector2(1, 1));
  engine::RectTransformOf(content)->SetPivot(Vector2(0.5f, 1));
  // It starts exactly as high as the viewport, so there is nothing to scroll until the caller
  // makes it taller.
  engine::RectTransformOf(content)->SetSizeDelta(Vector2(0, size.y));
  engine::ScrollRect& scroll = engine::AddComponentTo<engine::ScrollRect>(viewport);
  scroll.SetViewport(engine::RectTransformOf(viewport));
  scroll.SetContent(engine::RectTransformOf(content));
  scroll.SetHorizontal(false);
  scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
  return {&viewport, &content, &scroll};
}

GameObject& MakeCanvas(const std::string& name, int sortingOrder, Transform* parent) {
  GameObject& g = engine::CreateUIObject(name, parent);
  engine::Canvas& canvas = engine::AddComponentTo<engine::Canvas>(g);
  canvas.SetSortingOrder(sortingOrder);
  FitLayoutOnPhone(engine::AddComponentTo<engine::CanvasScaler>(g));
  engine::AddComponentTo<engine::GraphicRaycaster>(g);
  return g;
}

// Works in three passes: give each centre-anchored child a side by its position, let close
// neighbours join a row at the edge, then write the new anchors as override entries.
void PinChildrenToEdgesOnPhone(Transform& root) {
  if (!MobilePlatform::IsMobile()) return;
  constexpr Vector2 kLayout{1280, 720};
  // A widget this close beside one pinned to a side edge belongs to its row and goes with it,
  // so a row of buttons starting at an edge never slides into itself on a narrow screen.
  constexpr float kRowGap = 32;
  struct Pin {
    engine::RectTransform* rt;
    engine::Rect box;  // in the 1280x720 layout, about its centre
    float ax, ay;
  };
  std::vector<Pin> pins;
  for (Transform* c : root.children()) {
    engine::RectTransform* rt = engine::RectTransformOf(c->gameObject());
    if (!rt || rt->anchorMin() != Vector2(0.5f, 0.5f) || rt->anchorMax() != Vector2(0.5f, 0.5f)) continue;
    const Vector2 p = rt->anchoredPosition();
    const engine::Rect r = rt->rect();
    // The layout is split into thirds: beyond 213.3 to either side a widget goes to that edge, and
    // beyond 120 up or down to the top or bottom.
    const float ax = p.x < -kLayout.x / 6 ? 0.0f : (p.x > kLayout.x / 6 ? 1.0f : 0.5f);
    const float ay = p.y > kLayout.y / 6 ? 1.0f : (p.y < -kLayout.y / 6 ? 0.0f : 0.5f);
    // The rect is relative to the widget's own pivot; adding the position turns it into a box
    // around the layout's centre, so boxes can be compared.
    pins.push_back({rt, engine::Rect(p.x + r.x, p.y + r.y, r.width, r.height), ax, ay});
  }
  // A widget that has joined can draw in the next one along the row, so the pass repeats until
  // nothing changes. It must end, because a widget moves from the centre to a side at most once.
  for (bool joined = true; joined;) {
    joined = false;
    for (Pin& a : pins) {
      if (a.ax != 0.5f || a.ay == 0.5f) continue;
      for (const Pin& b : pins) {
        // Only a neighbour already at a side edge, pinned to the same top or bottom and
        // overlapping in height, counts as the same row.
        if (b.ax == 0.5f || b.ay != a.ay || b.box.yMax() <= a.box.yMin() || b.box.yMin() >= a.box.yMax()) continue;
        const float gap = b.ax == 0 ? a.box.xMin() - b.box.xMax() : b.box.xMin() - a.box.xMax();
        if (gap >= 0 && gap <= kRowGap) {
          a.ax = b.ax;
          joined = true;
          break;
        }
      }
    }
  }
  auto& overrides = engine::AddComponentTo<MobileRectOverride>(root.gameObject());
  // The component is off while its list is filled, so it is switched on with all entries in place.
  overrides.SetEnabled(false);
  for (const Pin& pin : pins) {
    if (pin.ax == 0.5f && pin.ay == 0.5f) continue;
    const Vector2 p = pin.rt->anchoredPosition();
    MobileRectOverride::Entry e;
    e.target = pin.rt;
    e.anchorMin = e.anchorMax = Vector2(pin.ax, pin.ay);
    e.pivot = pin.rt->pivot();
    // Subtracting the new anchor's distance from the centre keeps the widget where it was in the
    // layout. One at (500, 300) pinned to the top right gets (500 - 640, 300 - 360), which is
    // (-140, -60).
    e.anchoredPosition = Vector2(p.x - (pin.ax - 0.5f) * kLayout.x, p.y - (pin.ay - 0.5f) * kLayout.y);
    e.insetBySafeArea = true;
    overrides.entries.push_back(e);
  }
  overrides.SetEnabled(true);
}

void FitChildrenToScreenOnPhone(Transform& root) {
  if (!MobilePlatform::IsMobile()) return;
  // The children are collected before being moved, since reparenting changes the list being
  // walked.
  std::vector<Transform*> content;
  for (Transform* c : root.children())
    if (engine::RectTransform* rt = engine::RectTransformOf(c->gameObject());
        rt && !(rt->anchorMin() == Vector2(0, 0) && rt->anchorMax() == Vector2(1, 1)) &&
        rt->sizeDelta().x < 1280 && rt->sizeDelta().y < 720)  // backgrounds stay full size
      content.push_back(c);
  GameObject& group = Stretch("PhoneFit", root);
  // The group has the same rect as the root, so keeping local positions leaves each widget where
  // it was.
  for (Transform* c : content) c->SetParent(&engine::TransformOf(group), false);
  FitToScreenOnPhone(group);
}

void FitToScreenOnPhone(GameObject& panel) {
  if (!MobilePlatform::IsMobile()) return;
  auto& fit = engine::AddComponentTo<MobileFitToScreen>(panel);
  // A full-screen layout may go a little below its desktop size on the largest UI sizes.
  fit.fitMargin = 16;
  fit.fitMinEffectiveScale = 0.8f;
}

void FitLayoutOnPhone(engine::CanvasScaler& scaler) {
  if (engine::Platform::IsMobile()) scaler.SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
}

}  // namespace content::boot
