/*
 * Draws screen-space canvases by walking their object trees and adding meshes and laid-out text to
 * a draw list. Collect picks the root canvases for a camera or the overlay, DrawEntries sorts them
 * and submits the list once per canvas, and DrawSubtree recurses through the elements, handing
 * alpha and clip down. Positions go from element to world, to root canvas, to target pixels, with
 * y turning from up to down in the last step. BeginFrame has to run before a frame's drawing,
 * because the text layout cache ages by its counter.
 */
#include "engine/ui/rendering/CanvasDrawing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/TextMesh.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/rendering/Mask.h"
#include "engine/ui/rendering/RectMask2D.h"
#include "engine/ui/rendering/RingMesh.h"
#include "engine/ui/rendering/VertexHelper.h"

namespace engine {

namespace {

// No value means no clipping, while a zero-sized rect means nothing shows. Spans 0..100 and
// 80..150 give x 80, width 20; the disjoint 0..50 and 80..120 would give width -30, which is held
// at 0.
std::optional<ClipRect> Intersect(const std::optional<ClipRect>& a, const ClipRect& b) {
  if (!a) return b;
  const int x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const int x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  return ClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Sorted by layerValue, then order, then sequence, which keeps ties in the order the canvases were
// found.
struct Entry {
  Canvas* canvas;  // the canvas drawn (root or an override-sorting nested one)
  Canvas* root;    // whose space maps to the screen
  int layerValue;
  int order;
  std::size_t sequence;
};

// What stays the same while one canvas entry is drawn. vh is scratch space reused by its graphics,
// so it is cleared before each mesh is built.
struct DrawState {
  DrawList& list;
  Affine2D rootToTarget;
  Affine2D worldToRoot;
  float scale;  // target pixels per canvas unit
  VertexHelper vh;
};

// A selectable's transition tint multiplies the element's own colours.
Color32 Tinted(Color32 c, Color tint) {
  if (tint.r == 1.0f && tint.g == 1.0f && tint.b == 1.0f && tint.a == 1.0f) return c;
  // Adding 0.5 makes the cast round to nearest, and the clamp keeps a tint above 1 from wrapping:
  // 200 * 1.5 + 0.5 = 300.5 becomes 255.
  auto mul = [](std::uint8_t v, float k) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * k + 0.5f, 0.0f, 255.0f));
  };
  return Color32(mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), mul(c.a, tint.a));
}

Color32 WithAlpha(Color32 c, float alpha) {
  c.a = static_cast<std::uint8_t>(std::clamp(static_cast<float>(c.a) * alpha + 0.5f, 0.0f, 255.0f));
  return c;
}

// Converts a mesh in element units to target pixels and adds it with tint and alpha multiplied
// into the vertex colours. A mesh with no vertices or less than one triangle adds nothing and
// leaves the list's texture alone.
void EmitMesh(DrawState& s, const VertexHelper& vh, const Affine2D& toTarget, TextureHandle texture,
              float alpha, Color tint = Color::white) {
  const auto& verts = vh.vertices();
  const auto& idx = vh.indices();
  if (verts.empty() || idx.size() < 3) return;
  s.list.SetTexture(texture, BlendMode::Alpha);
  std::vector<Vertex> out;
  out.reserve(verts.size());
  for (const UIVertex& v : verts) {
    const Vector2 p = toTarget.Apply({v.position.x, v.position.y});
    // UI uvs count from the bottom of the texture; textures are stored top row first.
    out.push_back({p.x, p.y, WithAlpha(Tinted(v.color, tint), alpha), v.uv0.x, 1.0f - v.uv0.y});
  }
  // The draw list maps positions by its transform: these are already in target pixels.
  const Affine2D saved = s.list.transform();
  s.list.SetTransform({});
  s.list.AddTriangles(out, idx);
  s.list.SetTransform(saved);
}

// Laid-out texts kept between frames: a text is laid out again only when it changed
// (version), its box or scale changed, or the language's face did. Entries not drawn in
// a frame are dropped at the next frame's start.
struct CachedLayout {
  std::uint64_t version = 0;
  float width = 0, height = 0, scale = 0, alpha = 0;
  FontFace face = FontFace::Sans;
  // The g_drawFrame value of the last draw; 0 marks an entry that has not been laid out yet.
  std::uint64_t frame = 0;
  TextLayoutResult layout;
};
// Keyed by the text's instance ID and shared by all canvases drawn.
std::map<std::int64_t, CachedLayout>& LayoutCache() {
  static std::map<std::int64_t, CachedLayout> cache;
  return cache;
}
std::uint64_t g_drawFrame = 0;

void DrawText(DrawState& s, const Text& text, const Affine2D& toTarget, float alpha) {
  const RectTransform* rt = text.rectTransform();
  if (rt == nullptr || text.text().empty()) return;
  const Rect r = rt->rect();
  const FontFace face = Fonts::FaceFor(text.fontAddress());
  // A text seen for the first time gets a default entry here, and its frame of 0 fails the
  // freshness test below.
  CachedLayout& cached = LayoutCache()[text.GetInstanceID()];
  // Judged before the frame stamp is written, since a new entry would otherwise look used. The
  // rect's position is left out on purpose of reuse: it enters through boxToLocal at each draw, so
  // moving a text does not lay it out again.
  const bool fresh = cached.frame != 0 && cached.version == text.version() && cached.width == r.width &&
                     cached.height == r.height && cached.scale == s.scale && cached.alpha == alpha &&
                     cached.face == face;
  cached.frame = g_drawFrame;
  if (fresh) {
    const float k = 1.0f / s.scale;
    // The layout is in target pixels with y down, so this scales back to canvas units and flips y.
    // At scale 2 with xMin -50 and yMax 20, box pixel (40, 10) lands at local (-30, 15).
    const Affine2D boxToLocal{k, 0.0f, 0.0f, -k, r.xMin(), r.yMax()};
    const Affine2D saved = s.list.transform();
    s.list.SetTransform({});
    // White leaves the laid-out colours as they are; colour, tint and alpha went in through the
    // style.
    AddLaidText(s.list, cached.layout, boxToLocal.Then(toTarget), Color32(255, 255, 255, 255));
    s.list.SetTransform(saved);
    return;
  }
  TextStyle style;
  style.face = face;
  // Layout happens at target resolution with a whole pixel size of at least 1: size 13 at scale
  // 1.5 is 19.5 and becomes 20.
  style.size = std::max(1.0f, std::round(text.fontSize() * s.scale));
  const Color tint = text.tint();
  style.color = Color(text.color().r * tint.r, text.color().g * tint.g, text.color().b * tint.b,
                      text.color().a * tint.a);
  // Alpha becomes part of the layout's colours, which is why it belongs to the cache test. A
  // fading text is therefore laid out again whenever its alpha changes.
  style.color.a *= alpha;
  style.alignment = text.alignment();
  style.wrap = text.enableWordWrapping();
  // The cast goes by number, so the enumerators of Text::Overflow and TextOverflow must keep
  // matching values.
  style.overflow = static_cast<TextOverflow>(text.overflowMode());
  style.lineSpacing = text.lineSpacing();
  style.richText = text.richText();
  style.maxVisibleCharacters = text.maxVisibleCharacters();
  style.autoSize = text.enableAutoSizing();
  // The auto-size limits are in canvas units and need the same scaling as the font size and the
  // box.
  style.autoSizeMin = text.fontSizeMin() * s.scale;
  style.autoSizeMax = text.fontSizeMax() * s.scale;
  const float boxW = std::abs(r.width) * s.scale, boxH = std::abs(r.height) * s.scale;
  cached.layout = LayoutText(text.text(), style, boxW, boxH);
  cached.version = text.version();
  cached.width = r.width;
  cached.height = r.height;
  cached.scale = s.scale;
  cached.alpha = alpha;
  cached.face = face;
  const TextLayoutResult& layout = cached.layout;
  // Box pixels (y down from the rect's top-left) -> local units -> target.
  const float k = 1.0f / s.scale;
  const Affine2D boxToLocal{k, 0.0f, 0.0f, -k, r.xMin(), r.yMax()};
  const Affine2D saved = s.list.transform();
  s.list.SetTransform({});
  AddLaidText(s.list, layout, boxToLocal.Then(toTarget), Color32(255, 255, 255, 255));
  s.list.SetTransform(saved);
}

// Text takes its own cached path. Images build their mesh here, and other graphics supply one
// through OnPopulateMesh; both end in EmitMesh.
void DrawGraphic(DrawState& s, Graphic& g, const Affine2D& toTarget, float alpha) {
  if (auto* text = dynamic_cast<Text*>(&g)) {
    DrawText(s, *text, toTarget, alpha);
    return;
  }
  s.vh.Clear();
  TextureHandle texture;
  if (auto* image = dynamic_cast<Image*>(&g)) {
    if (PopulateRingMesh(*image, s.vh)) {  // a ring material: no sprite
      EmitMesh(s, s.vh, toTarget, {}, alpha, g.tint());
      return;
    }
    PopulateImageMesh(*image, s.vh);
    if (image->sprite()) {
      const RectTransform* rt = image->rectTransform();
      // The ratio of drawn width to the sprite's own width tells SpriteTextures how dense a
      // texture is wanted: a 100 pixel sprite drawn 200 pixels wide asks for 2. The floor of 1 on
      // the natural width avoids a division by zero.
      const float drawn = rt != nullptr ? std::abs(rt->rect().width) * s.scale : 0.0f;
      const float natural = std::max(1.0f, image->sprite()->rect.width);
      const SpriteTexture st = SpriteTextures::For(image->sprite(), drawn / natural);
      // A vector sprite may come back rasterised for this density; it covers the same
      // uv range (whole-texture sprites only), so the mesh's uvs hold.
      texture = st.texture;
    }
  } else {
    g.OnPopulateMesh(s.vh);
    texture = g.mainTexture();
  }
  EmitMesh(s, s.vh, toTarget, texture, alpha, g.tint());
}

// Draws an element before its children, so children cover it. alpha and clip are passed by value:
// what an element changes reaches its descendants but not its siblings. sequence is shared by
// reference, so deferred canvases are numbered in the order they are met.
void DrawSubtree(DrawState& s, Transform& t, const Canvas* canvas, float alpha, std::optional<ClipRect> clip,
                 std::vector<Entry>* nested, std::size_t& sequence, Canvas* root) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  // A nested canvas that sorts on its own is drawn as its own entry.
  if (auto* c = go.GetComponent<Canvas>(); c != nullptr && c != canvas && c->isActiveAndEnabled()) {
    // The c != canvas test above lets a deferred canvas draw itself when its own entry comes up,
    // instead of being queued again. A nested canvas without override sorting is drawn in place as
    // an ordinary element.
    if (c->overrideSorting() && nested != nullptr) {
      nested->push_back(
          {c, root, SortingLayer::GetLayerValueFromID(c->sortingLayerID()), c->sortingOrder(), sequence++});
      return;
    }
  }
  if (auto* group = go.GetComponent<CanvasGroup>(); group != nullptr && group->isActiveAndEnabled()) {
    // Two nested groups at 0.5 give 0.25. One that ignores its parents starts over from its own
    // alpha.
    alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
  }
  // The element's rect less the insets, in target pixels, narrows the clip.
  const auto clipTo = [&](Vector4 pad) {
    // The insets are in element units: x and y move the minimum edges inwards, z and w the maximum
    // edges.
    auto* rt = dynamic_cast<RectTransform*>(&t);
    if (rt == nullptr) return;
    const Rect r = rt->rect();
    const Affine2D toTarget = WorldAffine(t).Then(s.worldToRoot).Then(s.rootToTarget);
    const Vector2 a = toTarget.Apply({r.xMin() + pad.x, r.yMin() + pad.y});
    const Vector2 b = toTarget.Apply({r.xMax() - pad.z, r.yMax() - pad.w});
    // The y flip swaps which corner is lower, hence min and max. Rounding outwards keeps partly
    // covered pixels: 10.3 to 20.2 becomes 10 to 21.
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x)));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    clip = Intersect(clip, ClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
  };
  if (auto* mask = go.GetComponent<RectMask2D>(); mask != nullptr && mask->isActiveAndEnabled()) clipTo(mask->padding());
  bool drawOwnGraphics = true;
  if (auto* mask = go.GetComponent<Mask>(); mask != nullptr && mask->MaskEnabled()) {
    // A Mask clips to its element's whole rect without insets. Hiding its graphic affects just
    // this element; the children are still drawn inside the clip.
    clipTo(Vector4());
    drawOwnGraphics = mask->showMaskGraphic();
  }
  // The test covers the element's own graphics and not the walk below, because a child group that
  // ignores its parents can be visible under alpha 0, and a nested canvas with its own sorting is
  // drawn without this clip.
  if (drawOwnGraphics && alpha > 0.0f && !(clip && (clip->width <= 0 || clip->height <= 0))) {
    const Affine2D toTarget = WorldAffine(t).Then(s.worldToRoot).Then(s.rootToTarget);
    for (Graphic* g : go.GetComponents<Graphic>()) {
      if (!g->isActiveAndEnabled()) continue;
      // The clip is state of the draw list, and subtrees drawn earlier may have left another one
      // there.
      s.list.SetClip(clip);
      DrawGraphic(s, *g, toTarget, alpha);
    }
  }
  for (Transform* child : t.children()) DrawSubtree(s, *child, canvas, alpha, clip, nested, sequence, root);
}

// Lists the active root canvases for one pass in the order found; DrawEntries does the sorting. A
// camera canvas that has no camera counts as an overlay, so it is still drawn once. Canvases in
// other render modes match neither pass.
std::vector<Entry> Collect(bool overlay, const Camera* camera) {
  std::vector<Entry> entries;
  std::size_t sequence = 0;
  for (Canvas* c : Engine::Current().world().FindObjectsByType<Canvas>()) {
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    const bool isOverlay =
        c->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay ||
        (c->renderMode() == Canvas::RenderMode::ScreenSpaceCamera && c->worldCamera() == nullptr);
    const bool match =
        overlay ? isOverlay
                : (c->renderMode() == Canvas::RenderMode::ScreenSpaceCamera && c->worldCamera() == camera);
    if (!match) continue;
    entries.push_back(
        {c, c, SortingLayer::GetLayerValueFromID(c->sortingLayerID()), c->sortingOrder(), sequence++});
  }
  return entries;
}

void DrawEntries(RenderDevice& device, DrawList& list, std::vector<Entry> entries) {
  // Read before entries is moved from. Roots hold the numbers below this, so on equal layer and
  // order a nested canvas comes after them.
  std::size_t sequence = entries.size();
  // Nested override canvases found while drawing join the queue in their sorted place.
  auto sorter = [](const Entry& a, const Entry& b) {
    if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  };
  std::vector<Entry> queue = std::move(entries);
  std::sort(queue.begin(), queue.end(), sorter);
  const int tw = device.targetWidth(), th = device.targetHeight();
  for (std::size_t i = 0; i < queue.size(); ++i) {
    // A copy, because the insert further down can reallocate the queue and would leave a reference
    // dangling.
    const Entry e = queue[i];
    // Each entry is built and submitted separately, which puts later canvases on top of earlier
    // ones.
    list.Clear();
    DrawState s{list,
                CanvasToTarget(*e.root, tw, th),
                WorldAffine(e.root->transform()).Inverse(),
                e.root->scaleFactor(),
                {}};
    std::vector<Entry> nested;
    // DrawSubtree starts at the nested canvas and never meets the groups above it, so their alphas
    // are gathered here first, stopping after a group that ignores its parents. For a root canvas
    // the loop does not run and alpha stays 1.
    float alpha = 1.0f;
    // Groups above a nested canvas still fade it.
    for (Transform* p = e.canvas->transform().parent(); p != nullptr && e.canvas != e.root; p = p->parent()) {
      if (auto* g = p->GetComponent<CanvasGroup>(); g != nullptr && g->isActiveAndEnabled()) {
        alpha *= g->alpha();
        if (g->ignoreParentGroups()) break;
      }
    }
    DrawSubtree(s, e.canvas->transform(), e.canvas, alpha, std::nullopt, &nested, sequence, e.root);
    device.Draw(list);
    if (!nested.empty()) {
      queue.insert(queue.end(), nested.begin(), nested.end());
      // Sorting starts behind the entry just drawn, so finished entries keep their places and none
      // is drawn twice. A nested canvas with a lower order than its parent comes next in line.
      std::sort(queue.begin() + static_cast<std::ptrdiff_t>(i) + 1, queue.end(), sorter);
    }
  }
}

// A point on the rect's edge in direction `angle` from `c` (inside the rect).
Vector2 RayToRect(Vector2 c, float angle, const Rect& r) {
  // Finds the nearest edge the ray meets as the smallest distance t. In a 10 by 10 rect from its
  // centre (5, 5), angle 0 gives t = 5 and the point (10, 5).
  const float dx = std::cos(angle), dy = std::sin(angle);
  float t = 1e30f;
  // The small thresholds matter when c lies on an edge or corner. The cosine of a rounded pi / 2
  // is a tiny negative number; without them a ray running up the left edge would meet that edge at
  // distance 0 and fall back onto c.
  if (dx > 1e-6f) t = std::min(t, (r.xMax() - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (r.xMin() - c.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (r.yMax() - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (r.yMin() - c.y) / dy);
  if (t > 1e29f) t = 0.0f;
  return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

// Maps canvas units with y up to target pixels with y down. At scale 2, with a rect from (-400,
// -300) to (400, 300) filling a 1600 by 1200 target, the origin maps to (800, 600) and the
// top-left corner (-400, 300) to (0, 0).
Affine2D CanvasToTarget(const Canvas& root, int targetWidth, int targetHeight) {
  const float sf = root.scaleFactor();
  Rect px = root.pixelRect();
  if (px.width <= 0 || px.height <= 0)
    px = Rect(0, 0, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
  Rect r;
  if (const auto* rt = dynamic_cast<const RectTransform*>(&root.transform()); rt != nullptr) r = rt->rect();
  // Without a usable rect, the canvas is taken to be the pixel area in canvas units, centred on
  // its origin.
  if (!(r.width > 0.0f) || !(r.height > 0.0f))
    r = Rect(-px.width / sf * 0.5f, -px.height / sf * 0.5f, px.width / sf, px.height / sf);
  // x: (lx - xMin) * sf + px.x; y: target height - ((ly - yMin) * sf + px.y)
  return {sf, 0.0f, 0.0f, -sf, px.x - r.xMin() * sf, static_cast<float>(targetHeight) - px.y + r.yMin() * sf};
}

// Builds the image's mesh in element units. In the switch, return means the mesh is finished, even
// if empty, while break falls through to the plain stretched quad at the end. Sliced, filled and
// tiled images use that quad when they lack what they need.
void PopulateImageMesh(const Image& image, VertexHelper& vh) {
  vh.Clear();
  const RectTransform* rt = image.rectTransform();
  if (rt == nullptr) return;
  Rect r = rt->rect();
  const Color32 c(image.color());
  const auto& sprite = image.sprite();
  // Sprite uv rect, bottom-up 0..1.
  float su0 = 0, sv0 = 0, su1 = 1, sv1 = 1;
  if (sprite && sprite->texture && sprite->texture->width > 0 && sprite->texture->height > 0) {
    const float tw = static_cast<float>(sprite->texture->width),
                th = static_cast<float>(sprite->texture->height);
    su0 = sprite->rect.x / tw;
    su1 = (sprite->rect.x + sprite->rect.width) / tw;
    // Sprite rects count rows from the top of the texture.
    sv1 = 1.0f - sprite->rect.y / th;
    // In a texture 100 rows high, a sprite at y 10 with height 20 gets v from 0.7 to 0.9.
    sv0 = 1.0f - (sprite->rect.y + sprite->rect.height) / th;
  }
  auto quad = [&](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    const UIVertex q[4] = {{Vector3(x0, y0, 0), c, Vector2(u0, v0)},
                           {Vector3(x0, y1, 0), c, Vector2(u0, v1)},
                           {Vector3(x1, y1, 0), c, Vector2(u1, v1)},
                           {Vector3(x1, y0, 0), c, Vector2(u1, v0)}};
    vh.AddUIVertexQuad(q);
  };
  // Shrinks the longer side and shares the spare room out by the pivot. A square sprite in a 200
  // by 100 rect becomes 100 wide and, with pivot x 0.5, moves right by 50.
  if (image.preserveAspect() && sprite && sprite->rect.width > 0 && sprite->rect.height > 0) {
    const float aspect = sprite->rect.width / sprite->rect.height;
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
      const float w = r.height * aspect;
      r = Rect(r.x + (r.width - w) * rt->pivot().x, r.y, w, r.height);
    } else {
      const float h = r.width / aspect;
      r = Rect(r.x, r.y + (r.height - h) * rt->pivot().y, r.width, h);
    }
  }
  switch (image.type()) {
    case Image::Type::Sliced: {
      if (!sprite ||
          (sprite->border.x == 0 && sprite->border.y == 0 && sprite->border.z == 0 && sprite->border.w == 0))
        break;
      // Turns sprite pixels into canvas units: 200 pixels per unit with multiplier 1 gives 0.5.
      // The lower bounds keep a zero setting from dividing by zero.
      const float unitsPerPixel =
          100.0f / std::max(1e-3f, sprite->pixelsPerUnit) / std::max(1e-3f, image.pixelsPerUnitMultiplier());
      const Vector4 b = sprite->border;
      const float tw = static_cast<float>(std::max(1, sprite->texture ? sprite->texture->width : 1));
      const float th = static_cast<float>(std::max(1, sprite->texture ? sprite->texture->height : 1));
      // Four grid lines per axis bound nine patches. Border x and z are the left and right widths,
      // y and w the bottom and top heights; these keep their size while the middle stretches.
      float xs[4] = {r.xMin(), r.xMin() + b.x * unitsPerPixel, r.xMax() - b.z * unitsPerPixel, r.xMax()};
      float ys[4] = {r.yMin(), r.yMin() + b.y * unitsPerPixel, r.yMax() - b.w * unitsPerPixel, r.yMax()};
      // Borders wider than the rect shrink in proportion.
      if (xs[1] > xs[2]) xs[1] = xs[2] = r.xMin() + r.width * b.x / std::max(1e-6f, b.x + b.z);
      // The same sharing on either axis: borders of 20 and 20 in a length of 30 both lines at 30 *
      // 20 / 40 = 15, which leaves the middle patch empty.
      if (ys[1] > ys[2]) ys[1] = ys[2] = r.yMin() + r.height * b.y / std::max(1e-6f, b.y + b.w);
      // Texture coordinates take the borders in plain texture pixels, so unitsPerPixel changes the
      // drawn border but not the part of the sprite it shows.
      const float us[4] = {su0, su0 + b.x / tw, su1 - b.z / tw, su1};
      const float vs[4] = {sv0, sv0 + b.y / th, sv1 - b.w / th, sv1};
      for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
          if (ix == 1 && iy == 1 && !image.fillCenter()) continue;
          // Drops patches without area, such as those beside a zero border or a collapsed middle.
          if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) continue;
          quad(xs[ix], ys[iy], xs[ix + 1], ys[iy + 1], us[ix], vs[iy], us[ix + 1], vs[iy + 1]);
        }
      return;
    }
    case Image::Type::Filled: {
      const float f = image.fillAmount();
      // The empty mesh makes EmitMesh draw nothing; a break here would show the full image.
      if (f <= 0.0f) return;
      // Reads the texture position from the place in the whole rect, so a partial fill uncovers
      // the sprite instead of squeezing it.
      auto uvAt = [&](Vector2 p) {
        return Vector2(su0 + (su1 - su0) * (p.x - r.xMin()) / std::max(1e-6f, r.width),
                       sv0 + (sv1 - sv0) * (p.y - r.yMin()) / std::max(1e-6f, r.height));
      };
      if (image.fillMethod() == Image::FillMethod::Horizontal ||
          image.fillMethod() == Image::FillMethod::Vertical) {
        Rect part = r;
        const bool horizontal = image.fillMethod() == Image::FillMethod::Horizontal;
        const bool fromEnd = image.fillOrigin() == 1;
        if (horizontal) {
          // Filling 0.25 of a width of 200 keeps 50 units, moved to the right edge when the origin
          // is 1.
          part.width = r.width * f;
          if (fromEnd) part.x = r.xMax() - part.width;
        } else {
          part.height = r.height * f;
          if (fromEnd) part.y = r.yMax() - part.height;
        }
        const Vector2 a = uvAt({part.xMin(), part.yMin()}), b = uvAt({part.xMax(), part.yMax()});
        quad(part.xMin(), part.yMin(), part.xMax(), part.yMax(), a.x, a.y, b.x, b.y);
        return;
      }
      // Radial fills: a fan from the centre (360), an edge midpoint (180) or a corner (90),
      // sweeping clockwise from the origin side.
      const float pi = std::numbers::pi_v<float>;
      Vector2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
      float start = pi * 0.5f, sweep = 2.0f * pi;
      // Wraps the origin into 0..3 for the tables below. C++ remainders keep the sign, so -1 gives
      // -1 + 4 = 3.
      const int o = ((image.fillOrigin() % 4) + 4) % 4;
      if (image.fillMethod() == Image::FillMethod::Radial360) {
        static constexpr float kStarts[4] = {-0.5f, 1.0f, 0.5f, 0.0f};  // bottom, right, top, left
        start = kStarts[o] * pi;
      } else if (image.fillMethod() == Image::FillMethod::Radial180) {
        sweep = pi;
        const Vector2 mids[4] = {
            {centre.x, r.yMin()}, {r.xMin(), centre.y}, {centre.x, r.yMax()}, {r.xMax(), centre.y}};
        centre = mids[o];
        static constexpr float kStarts[4] = {0.0f, -0.5f, 1.0f, 0.5f};
        // For the bottom edge this gives 0 + pi, pointing left; the sweep then passes up and ends
        // pointing right. The top edge gives 2 pi, which fmod brings back to 0.
        start = kStarts[o] * pi;
        start += pi;  // clockwise from the left end of the edge
        start = std::fmod(start, 2.0f * pi);
      } else {
        sweep = pi * 0.5f;
        const Vector2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        centre = corners[o];
        static constexpr float kStarts[4] = {0.5f, 0.0f, 1.5f, 1.0f};
        // From the bottom-left corner the fan starts at pi / 2, straight up, and turns down to 0,
        // along the bottom edge.
        start = kStarts[o] * pi;
      }
      // Angles grow anticlockwise with y up, so a clockwise sweep subtracts.
      const float end = start - sweep * f;
      std::vector<float> angles;
      // Steps are at most 5 degrees, with at least two of them, so a 90 degree sweep takes about
      // 18.
      const int steps = std::max(2, static_cast<int>(std::ceil(sweep * f / (pi / 36.0f))));
      for (int i = 0; i <= steps; ++i)
        angles.push_back(start + (end - start) * static_cast<float>(i) / static_cast<float>(steps));
      // Triangle indices count from the vertices already in vh. The fan has steps + 1 rim points
      // after the centre, and triangle i joins the centre to rim points i and i + 1.
      const int centreIndex = vh.currentVertCount();
      vh.AddVert(Vector3(centre.x, centre.y, 0), c, uvAt(centre));
      for (float a : angles) {
        const Vector2 p = RayToRect(centre, a, r);
        vh.AddVert(Vector3(p.x, p.y, 0), c, uvAt(p));
      }
      for (int i = 0; i < steps; ++i) vh.AddTriangle(centreIndex, centreIndex + 1 + i, centreIndex + 2 + i);
      return;
    }
    case Image::Type::Tiled: {
      if (!sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0) break;
      const float unitsPerPixel =
          100.0f / std::max(1e-3f, sprite->pixelsPerUnit) / std::max(1e-3f, image.pixelsPerUnitMultiplier());
      const float tileW = sprite->rect.width * unitsPerPixel, tileH = sprite->rect.height * unitsPerPixel;
      // Tiny tiles over a big rect would make millions of quads: stretch instead.
      constexpr float kMaxTiles = 4096.0f;
      // A 1000 by 1000 rect with tiles of 10 by 10 would need 10000 quads, so it takes the single
      // quad instead.
      if (!(tileW > 0 && tileH > 0) || (std::abs(r.width) / tileW) * (std::abs(r.height) / tileH) > kMaxTiles)
        break;
      // The small tolerance keeps rounding in the repeated additions from adding a sliver row at
      // the far edge; the columns do the same.
      for (float y = r.yMin(); y < r.yMax() - 1e-4f; y += tileH) {
        const float y1 = std::min(y + tileH, r.yMax());
        const float fv = (y1 - y) / tileH;
        for (float x = r.xMin(); x < r.xMax() - 1e-4f; x += tileW) {
          const float x1 = std::min(x + tileW, r.xMax());
          // Tiles of 40 across 100 start at 0, 40 and 80. The last is cut to 20 units and shows
          // half of the sprite's width.
          const float fu = (x1 - x) / tileW;
          // A cut tile shows the part of the sprite from its bottom-left corner.
          quad(x, y, x1, y1, su0, sv0, su0 + (su1 - su0) * fu, sv0 + (sv1 - sv0) * fv);
        }
      }
      return;
    }
    default: break;
  }
  quad(r.xMin(), r.yMin(), r.xMax(), r.yMax(), su0, sv0, su1, sv1);
}

void CanvasDrawing::BeginFrame() {
  ++g_drawFrame;
  // Texts not drawn last frame are gone or hidden; forget them.
  auto& cache = LayoutCache();
  for (auto it = cache.begin(); it != cache.end();) {
    // A text drawn in frame 7 survives the start of frame 8 and, if not drawn then, goes at the
    // start of frame 9. erase returns the next iterator, so the loop advances by hand only when it
    // keeps an entry.
    if (it->second.frame + 1 < g_drawFrame) it = cache.erase(it);
    else ++it;
  }
}

void CanvasDrawing::DrawCameraCanvases(RenderDevice& device, DrawList& list, const Camera& camera) {
  DrawEntries(device, list, Collect(false, &camera));
}

void CanvasDrawing::DrawOverlayCanvases(RenderDevice& device, DrawList& list) {
  DrawEntries(device, list, Collect(true, nullptr));
}

void InstallCanvasDrawing(RenderSystem& system) {
  // Static, so the pointer given to the render system stays valid after this function returns.
  static CanvasDrawing drawing;
  system.SetCanvasDrawer(&drawing);
}

}  // namespace engine
