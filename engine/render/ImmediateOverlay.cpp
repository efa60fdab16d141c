/*
 * Keeps a process-wide list of painter callbacks and turns what they describe into draw list
 * geometry. Paint() runs the painters in registration order into a fresh overlay, whose Box and
 * Label calls just queue items; Draw() then emits those items in the same order, so later ones
 * cover earlier ones.
 */
#include "engine/render/ImmediateOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/TextMesh.h"
#include "engine/render/text/Fonts.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

namespace {

struct Registered {
  int id;
  ImmediateOverlay::Painter painter;
};
std::vector<Registered>& Painters() {
  static std::vector<Registered> painters;
  return painters;
}
int g_nextId = 1;

// Rounds outward so that partly covered pixels stay inside the clip: x from 10.4 to 15.6 gives x
// 10 and width 6. A negative size becomes an empty clip.
ClipRect PixelsOf(const Rect& r) {
  const int x0 = static_cast<int>(std::floor(r.xMin())), y0 = static_cast<int>(std::floor(r.yMin()));
  const int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

int ImmediateOverlay::AddPainter(Painter painter) {
  const int id = g_nextId++;
  Painters().push_back({id, std::move(painter)});
  return id;
}

void ImmediateOverlay::RemovePainter(int id) {
  auto& painters = Painters();
  painters.erase(std::remove_if(painters.begin(), painters.end(), [id](const Registered& r) { return r.id == id; }),
                 painters.end());
}

void ImmediateOverlay::Box(const Rect& rect, Color fill, Color border) {
  items_.push_back({Item::Kind::Box, rect, fill, border, {}, 0});
}

void ImmediateOverlay::Label(const Rect& rect, std::string text, float fontSize, Color color) {
  items_.push_back({Item::Kind::Label, rect, color, Color(0, 0, 0, 0), std::move(text), fontSize});
}

ImmediateOverlay ImmediateOverlay::Paint() {
  // Because a copy is run, a painter removed during this pass may still be called once more, and
  // one added during it first paints in the next pass.
  ImmediateOverlay overlay;
  // A painter may add or remove painters while it paints: run over a copy.
  const std::vector<Registered> painters = Painters();
  for (const Registered& r : painters)
    if (r.painter) r.painter(overlay);
  return overlay;
}

void ImmediateOverlay::Draw(DrawList& list) const {
  // Items are already in target pixels, so any mapping left by an earlier pass must be reset.
  list.SetTransform({});
  for (const Item& item : items_) {
    const Rect& r = item.rect;
    if (item.kind == Item::Kind::Box) {
      // A label before this box leaves its own clip set, which would cut the box off.
      list.SetClip(std::nullopt);
      list.SetTexture({}, BlendMode::Alpha);
      list.AddRect(r, Color32(item.color));
      if (item.border.a > 0) {
        const Color32 edge(item.border);
        list.AddRect(Rect(r.x, r.y, r.width, 1), edge);
        list.AddRect(Rect(r.x, r.yMax() - 1, r.width, 1), edge);
        // The side edges start one pixel down and are two pixels shorter, so the corners are not
        // covered twice; a translucent border would show darker or brighter spots there.
        list.AddRect(Rect(r.x, r.y + 1, 1, r.height - 2), edge);
        list.AddRect(Rect(r.xMax() - 1, r.y + 1, 1, r.height - 2), edge);
      }
      continue;
    }
    TextStyle style;
    style.face = FontFace::Mono;
    style.size = std::max(1.0f, item.fontSize);
    style.color = item.color;
    style.wrap = false;
    style.richText = false;
    const TextLayoutResult laid = LayoutText(item.text, style, r.width, r.height);
    list.SetClip(PixelsOf(r));
    AddLaidText(list, laid, Affine2D::Translate(r.x, r.y), Color32(255, 255, 255, 255));
  }
  // Geometry added after the overlay must not inherit the last label's clip.
  list.SetClip(std::nullopt);
}

}  // namespace engine
