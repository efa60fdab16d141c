/*
 * Describes the screen-space UI as JSON for layout checks. DumpLayout goes through the world's
 * graphics, drops those that are inactive or not under an active screen-space root canvas, and
 * walks up the parents of the rest to gather alpha, clipping and scrolling. A second, shorter walk
 * looks for the control a graphic belongs to. Rectangles of elements go through ScreenRect, which
 * relies on ToScreen for the canvas's render mode. WriteLayoutDump turns the result into text and
 * saves it.
 */
#include "engine/launch/LayoutDump.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/rendering/Mask.h"
#include "engine/ui/rendering/RectMask2D.h"

namespace engine {
namespace {

// Two corners, not a corner and a size: [xMin, yMin, xMax, yMax].
nlohmann::json Box(const Rect& r) { return {r.xMin(), r.yMin(), r.xMax(), r.yMax()}; }

// Screen pixels of a world point of a canvas's element.
Vector2 ToScreen(const Canvas& root, Vector3 world) {
  // Without a camera, or in another render mode, the world x and y are taken as screen pixels as
  // they stand.
  if (root.renderMode() == Canvas::RenderMode::ScreenSpaceCamera)
    if (const Camera* camera = root.worldCamera()) {
      const Vector3 p = camera->WorldToScreenPoint(world);
      return {p.x, p.y};
    }
  return {world.x, world.y};
}

// Insets the local rectangle by left, bottom, right and top (x, y, z, w), then returns the upright
// box around its four transformed corners. A 100 by 100 element turned by 45 degrees thus gives a
// box about 141 units wide at scale 1.
Rect ScreenRect(const Canvas& root, const RectTransform& rt, Vector4 inset = {}) {
  const Rect r = rt.rect();
  const float x0 = r.xMin() + inset.x, y0 = r.yMin() + inset.y, x1 = r.xMax() - inset.z, y1 = r.yMax() - inset.w;
  // Inverted start values, so the first corner replaces all four.
  float a = 1e30f, b = 1e30f, c = -1e30f, d = -1e30f;
  for (const Vector3 corner : {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)}) {
    const Vector2 p = ToScreen(root, rt.TransformPoint(corner));
    a = std::min(a, p.x);
    b = std::min(b, p.y);
    c = std::max(c, p.x);
    d = std::max(d, p.y);
  }
  return Rect::MinMaxRect(a, b, c, d);
}

// Collects names from the element up to its root, then joins them in reverse, as in
// "Canvas/Panel/Button". Siblings of the same name share a path, so a path need not be unique.
std::string PathOf(const Transform& t) {
  std::vector<const std::string*> names;
  for (const Transform* p = &t; p; p = p->parent()) names.push_back(&p->name());
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

}  // namespace

nlohmann::json DumpLayout(Engine& engine) {
  nlohmann::json out;
  out["screen"] = {Screen::width(), Screen::height()};
  out["safeArea"] = Box(Screen::safeArea());
  nlohmann::json elements = nlohmann::json::array();
  for (Graphic* g : engine.world().FindObjectsByType<Graphic>()) {
    if (!g->isActiveAndEnabled()) continue;
    RectTransform* rt = g->rectTransform();
    Canvas* nearest = Canvas::NearestOf(g->gameObject());
    Canvas* root = nearest ? nearest->rootCanvas() : nullptr;
    // A non-null root implies a non-null nearest, which the sorting order below relies on.
    if (!rt || !root || !root->isActiveAndEnabled() || root->renderMode() == Canvas::RenderMode::WorldSpace) continue;
    // Alpha is a product: colour 0.8, tint 0.5 and one group at 0.5 give 0.2. An element that ends
    // at 0 is still listed.
    float alpha = g->color().a * g->tint().a;
    std::optional<Rect> clip;
    bool inScroll = false;
    // Starts at the graphic itself, so a CanvasGroup on its own object counts, and runs to the top
    // of the hierarchy. The masks and the ScrollRect test leave out the graphic's own object where
    // it must not clip or contain itself.
    for (const Transform* t = &g->transform(); t; t = t->parent()) {
      const GameObject& o = t->gameObject();
      if (const auto* group = o.GetComponent<CanvasGroup>(); group && group->isActiveAndEnabled()) alpha *= group->alpha();
      const auto clipTo = [&](const Rect& m) {
        // Nested masks intersect: x ranges 0..100 and 50..200 leave 50..100. The clip stays unset
        // when no mask applies, and the key is then left out.
        clip = clip ? Rect::MinMaxRect(std::max(clip->xMin(), m.xMin()), std::max(clip->yMin(), m.yMin()),
                                       std::min(clip->xMax(), m.xMax()), std::min(clip->yMax(), m.yMax()))
                    : m;
      };
      if (const auto* mask = o.GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled() && t != &g->transform())
        clipTo(mask->screenRect());
      if (const auto* mask = o.GetComponent<Mask>(); mask && mask->MaskEnabled()) {
        if (t != &g->transform())
          clipTo(mask->screenRect());
        else if (!mask->showMaskGraphic())
          alpha = 0;  // the mask's own graphic only clips
      }
      if (o.GetComponent<ScrollRect>() && t != &g->transform()) inScroll = true;
    }
    nlohmann::json e;
    e["path"] = PathOf(g->transform());
    e["canvas"] = root->name();
    // A nested canvas that sorts on its own is drawn (and hit) by its own order.
    e["order"] = (nearest->overrideSorting() ? nearest : root)->sortingOrder();
    e["scale"] = root->scaleFactor();
    e["rect"] = Box(ScreenRect(*root, *rt));
    e["alpha"] = alpha;
    e["raycast"] = g->raycastTarget();
    if (clip) e["clip"] = Box(*clip);
    if (inScroll) e["inScroll"] = true;
    if (const auto* text = dynamic_cast<const Text*>(g)) {
      e["text"] = text->text();
      // With auto sizing this is the lower limit, not the size in use.
      e["fontSize"] = text->enableAutoSizing() ? text->fontSizeMin() : text->fontSize();
    }
    // Looks at the graphic's own object and its direct parent, no higher; the break at the end of
    // the body stops the walk there. The control must name this graphic as its target and be
    // usable, and sliders are left out.
    for (const Transform* t = &g->transform(); t; t = t->parent()) {
      const auto* control = t->GetComponent<Selectable>();
      if (control && control->targetGraphic() == g && control->isActiveAndEnabled() && control->interactable() &&
          !dynamic_cast<const Slider*>(control)) {
        e["control"] = PathOf(control->transform());
        // The padding acts as an inset: positive values shrink the hit box, negative ones grow it
        // past the drawn rectangle.
        e["hit"] = Box(ScreenRect(*root, *rt, g->raycastPadding()));
        break;
      }
      if (t != &g->transform()) break;  // a control's own graphic or one directly under it
    }
    elements.push_back(std::move(e));
  }
  out["elements"] = std::move(elements);
  return out;
}

bool WriteLayoutDump(Engine& engine, const std::filesystem::path& file) {
  const std::string text = DumpLayout(engine).dump(1) + "\n";
  std::string error;
  if (!AtomicFile::Write(file, text, &error)) {
    Log::Error(fmt::format("Layout dump could not be written to {}: {}", file.string(), error));
    return false;
  }
  return true;
}

}  // namespace engine
