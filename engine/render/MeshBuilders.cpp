/*
 * Turns simple shapes into vertices and indices and appends them to the caller's DrawList, keeping
 * nothing between calls. Sliced rectangles are worked out in local space and go patch by patch
 * through the quad builder, which applies the transform; rings, discs and segments take points
 * already in the list's input space. Rings and discs give every vertex the same uv, so a texture
 * does not vary across them.
 */
#include "engine/render/MeshBuilders.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {

void AddLocalQuad(DrawList& list, const Affine2D& local, float x0, float y0, float x1, float y1, float u0,
                  float vTop, float u1, float vBottom, Color32 color) {
  // Each corner is mapped on its own, so a rotated or sheared transform still gives the right
  // quad.
  const Vector2 p0 = local.Apply({x0, y0}), p1 = local.Apply({x0, y1}), p2 = local.Apply({x1, y1}),
                p3 = local.Apply({x1, y0});
  list.AddQuad({p0.x, p0.y, color, u0, vBottom}, {p1.x, p1.y, color, u0, vTop}, {p2.x, p2.y, color, u1, vTop},
               {p3.x, p3.y, color, u1, vBottom});
}

void AddSliced(DrawList& list, const Affine2D& local, Rect rect, SliceBorders b, Rect uv, SliceBorders ub,
               Color32 color, bool fillCenter) {
  const float w = std::abs(rect.width), h = std::abs(rect.height);
  // Borders wider than the rectangle shrink in proportion, so patches never overlap.
  const float sx = b.left + b.right > w && b.left + b.right > 0 ? w / (b.left + b.right) : 1.0f;
  // Bottom 30 and top 10 in a height of 20 give sy = 0.5: they become 15 and 5, and the middle row
  // has no height left.
  const float sy = b.bottom + b.top > h && b.bottom + b.top > 0 ? h / (b.bottom + b.top) : 1.0f;
  const float xs[4] = {rect.xMin(), rect.xMin() + b.left * sx, rect.xMax() - b.right * sx, rect.xMax()};
  const float ys[4] = {rect.yMin(), rect.yMin() + b.bottom * sy, rect.yMax() - b.top * sy, rect.yMax()};
  // The uv borders are not scaled by sx or sy, so a squeezed corner still shows its whole part of
  // the texture.
  const float us[4] = {uv.x, uv.x + ub.left, uv.x + uv.width - ub.right, uv.x + uv.width};
  // uv rows: top of texture is v = uv.y; local y up means the bottom row uses the largest v.
  const float vs[4] = {uv.y + uv.height, uv.y + uv.height - ub.bottom, uv.y + ub.top, uv.y};
  for (int iy = 0; iy < 3; ++iy) {
    for (int ix = 0; ix < 3; ++ix) {
      if (ix == 1 && iy == 1 && !fillCenter) continue;
      // Drops patches without area, such as those of a zero border or a squeezed-out centre.
      if (xs[ix + 1] <= xs[ix] || ys[iy + 1] <= ys[iy]) continue;
      AddLocalQuad(list, local, xs[ix], ys[iy], xs[ix + 1], ys[iy + 1], us[ix], vs[iy + 1], us[ix + 1],
                   vs[iy], color);
    }
  }
}

void AddRing(DrawList& list, Vector2 center, float radius, float width, Color32 color, int segments) {
  segments = std::clamp(segments, 3, 256);
  // A width over twice the radius would turn the inner edge negative; at 0 the ring becomes a
  // filled disc.
  const float inner = std::max(0.0f, radius - width * 0.5f), outer = radius + width * 0.5f;
  std::vector<Vertex> v;
  std::vector<int> idx;
  v.reserve(static_cast<std::size_t>(segments) * 2);
  for (int i = 0; i < segments; ++i) {
    const float a = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * std::numbers::pi_v<float>;
    const float c = std::cos(a), s = std::sin(a);
    v.push_back({center.x + c * inner, center.y + s * inner, color, 0.5f, 0.5f});
    v.push_back({center.x + c * outer, center.y + s * outer, color, 0.5f, 0.5f});
    // Vertices come in inner, outer pairs. The modulo joins the last pair to the first: with 4
    // segments, i = 3 gives i0 = 6 and i1 = 0.
    const int i0 = i * 2, i1 = ((i + 1) % segments) * 2;
    idx.insert(idx.end(), {i0, i0 + 1, i1 + 1, i1 + 1, i1, i0});
  }
  list.AddTriangles(v, idx);
}

void AddDisc(DrawList& list, Vector2 center, float radius, Color32 inner, Color32 outer, int segments) {
  segments = std::clamp(segments, 3, 256);
  std::vector<Vertex> v;
  std::vector<int> idx;
  v.push_back({center.x, center.y, inner, 0.5f, 0.5f});
  for (int i = 0; i < segments; ++i) {
    const float a = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * std::numbers::pi_v<float>;
    v.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius, outer, 0.5f, 0.5f});
    // Vertex 0 is the centre, so the rim starts at 1; with 32 segments the last triangle is 0, 32,
    // 1.
    idx.insert(idx.end(), {0, 1 + i, 1 + (i + 1) % segments});
  }
  list.AddTriangles(v, idx);
}

void AddSegment(DrawList& list, Vector2 a, Vector2 b, float width, Color32 color) {
  Vector2 d(b.x - a.x, b.y - a.y);
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  // A segment without length has no direction to divide by; the negated test also rejects a NaN
  // length.
  if (!(len > 1e-9f)) return;
  const Vector2 n(-d.y / len * width * 0.5f, d.x / len * width * 0.5f);
  list.AddQuad({a.x + n.x, a.y + n.y, color, 0, 0}, {b.x + n.x, b.y + n.y, color, 1, 0},
               {b.x - n.x, b.y - n.y, color, 1, 1}, {a.x - n.x, a.y - n.y, color, 0, 1});
}

}  // namespace engine
