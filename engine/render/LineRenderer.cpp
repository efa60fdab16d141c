/*
 * Turns a list of points into a textured, coloured ribbon in the x-y plane. Submit() maps the
 * points to world space, drops repeats, measures the length along the line, and uses that length
 * to look up width, colour and texture position at each point. With no corner vertices it builds
 * one mitred strip; otherwise it builds a separate band per segment and fills the corners with
 * fans. The result goes to the draw list as a single batch, and z is ignored throughout.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// A near-zero vector yields exactly (0, 0) instead of a division blowing up; the mitre code tests
// for that value.
Vector2 Normalised(Vector2 v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  return len > 1e-9f ? Vector2(v.x / len, v.y / len) : Vector2(0.0f, 0.0f);
}
// A quarter turn anticlockwise with y up: direction (1, 0) gives (0, 1), the left side of the
// line.
Vector2 Perp(Vector2 d) { return {-d.y, d.x}; }

}  // namespace

// A flat curve of 1 lets the width multiplier alone set the width until a curve is given.
LineRenderer::LineRenderer() : widthCurve_(AnimationCurve::Constant(0.0f, 1.0f, 1.0f)) {}

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<std::size_t>(index)] = p;
}

void LineRenderer::SetWidths(float startWidth, float endWidth) {
  // The multiplier is reset below because the widths passed in are meant as final values; an
  // earlier multiplier would scale them.
  widthCurve_ = AnimationCurve::Linear(0.0f, startWidth, 1.0f, endWidth);
  widthMultiplier_ = 1.0f;
}

void LineRenderer::SetColors(Color start, Color end) {
  const GradientColorKey colors[2] = {{start, 0.0f}, {end, 1.0f}};
  const GradientAlphaKey alphas[2] = {{start.a, 0.0f}, {end.a, 1.0f}};
  gradient_.SetKeys(colors, alphas);
}

Bounds LineRenderer::bounds() const {
  if (positions_.empty()) return Bounds(transform().position(), Vector3(0, 0, 0));
  // World-space points are used as they are; local ones follow the transform, the same choice
  // Submit() makes.
  const Affine2D m = useWorldSpace_ ? Affine2D{} : WorldAffine(transform());
  Vector2 first = m.Apply({positions_[0].x, positions_[0].y});
  Bounds b(Vector3(first.x, first.y, 0), Vector3(0, 0, 0));
  float maxWidth = 0.0f;
  for (const Vector3& p : positions_) {
    const Vector2 q = m.Apply({p.x, p.y});
    b.Encapsulate(Vector3(q.x, q.y, 0));
  }
  // The curve is sampled at 0, 0.25, 0.5, 0.75 and 1. Steps of 0.25 are exact in float, so the end
  // at 1 is included.
  for (float t = 0.0f; t <= 1.0f; t += 0.25f)
    maxWidth = std::max(maxWidth, std::abs(widthCurve_.Evaluate(t)));
  b.Expand(maxWidth * std::abs(widthMultiplier_) * 2.0f + 0.01f);
  return b;
}

void LineRenderer::Submit(DrawList& list, const RenderContext& context) {
  const std::size_t n = positions_.size();
  if (n < 2) return;
  const Affine2D m = useWorldSpace_ ? Affine2D{} : WorldAffine(transform());
  std::vector<Vector2> pts;
  pts.reserve(n + 1);
  for (const Vector3& p : positions_) {
    const Vector2 q = m.Apply({p.x, p.y});
    // Repeated points would give no direction; drop them.
    if (!pts.empty() && std::abs(pts.back().x - q.x) < 1e-6f && std::abs(pts.back().y - q.y) < 1e-6f)
      continue;
    pts.push_back(q);
  }
  // A closed line needs three distinct points. The first point is repeated at the end so the
  // closing segment has its own length and its own end for the texture coordinate.
  const bool looped = loop_ && pts.size() >= 3;
  if (looped) pts.push_back(pts.front());
  if (pts.size() < 2) return;
  std::vector<float> dist(pts.size(), 0.0f);
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const float dx = pts[i].x - pts[i - 1].x, dy = pts[i].y - pts[i - 1].y;
    dist[i] = dist[i - 1] + std::sqrt(dx * dx + dy * dy);
  }
  // The floor keeps the divisions by total finite.
  const float total = std::max(dist.back(), 1e-6f);
  const Vector4 st = MaterialVector("_MainTex_ST", Vector4(1, 1, 0, 0));
  std::shared_ptr<const Sprite> tex = texture_;
  // A texture set on the renderer wins over the material's. Without a running engine the
  // material's cannot be loaded and the line is drawn untextured.
  if (!tex && sharedMaterial() && sharedMaterial()->HasTexture("_MainTex")) {
    if (Engine* e = Engine::TryCurrent())
      tex = e->assets().LoadSprite(sharedMaterial()->GetTexture("_MainTex"));
  }
  TextureHandle handle = tex ? TextureHandle::For(tex->texture) : TextureHandle();
  list.SetTexture(handle, blend_);
  const Color tint = MaterialColor("_Color", Color::white);
  // Hairlines stay at least one pixel wide.
  const float minWidth = 1.0f / std::max(context.pixelsPerUnit, 1e-6f);

  auto widthAt = [&](std::size_t i) {
    return std::max(minWidth, std::abs(widthCurve_.Evaluate(dist[i] / total) * widthMultiplier_));
  };
  auto colorAt = [&](std::size_t i) { return Color32(gradient_.Evaluate(dist[i] / total) * tint); };
  auto uAt = [&](std::size_t i) {
    // Tile repeats by world distance, the other mode spans the line once: with scale 2 and offset
    // 0.5, a point 3 units along a 6 unit line gets 6.5 when tiled and 1.5 otherwise.
    const float u = textureMode_ == TextureMode::Tile ? dist[i] : dist[i] / total;
    return u * st.x + st.z;
  };
  const float vTop = st.w, vBottom = st.y + st.w;

  // The scratch buffers are members, so their capacity is reused from one call to the next.
  scratchVertices_.clear();
  scratchIndices_.clear();
  auto& v = scratchVertices_;
  auto& idx = scratchIndices_;
  const std::size_t count = pts.size();
  auto dirOf = [&](std::size_t seg) {
    return Normalised(Vector2(pts[seg + 1].x - pts[seg].x, pts[seg + 1].y - pts[seg].y));
  };

  if (numCornerVertices_ == 0) {
    // Mitred strip: one pair of vertices per point.
    for (std::size_t i = 0; i < count; ++i) {
      Vector2 nIn, nOut;
      const bool hasIn = i > 0 || looped, hasOut = i + 1 < count || looped;
      // On a closed line the first and last entries are the same point, so each borrows the
      // segment across the seam and both get the same mitre. On an open line an end has one
      // neighbour and is cut square.
      if (hasIn) nIn = Perp(dirOf(i > 0 ? i - 1 : count - 2));
      if (hasOut) nOut = Perp(dirOf(i + 1 < count ? i : 0));
      if (!hasIn) nIn = nOut;
      if (!hasOut) nOut = nIn;
      Vector2 miter = Normalised(Vector2(nIn.x + nOut.x, nIn.y + nOut.y));
      // When the line doubles straight back the two normals cancel out, so one of them is used as
      // it is.
      if (miter.x == 0.0f && miter.y == 0.0f) miter = nOut;
      // Dividing by this cosine keeps the band's width through the bend: at a right angle it is
      // 0.707, so the half width grows from 0.5 to 0.707 of the width. The floor of 0.25 limits
      // the spike of a sharp bend to two widths from the point.
      const float cosHalf = std::max(0.25f, miter.x * nOut.x + miter.y * nOut.y);
      const float half = widthAt(i) * 0.5f / cosHalf;
      const Color32 c = colorAt(i);
      const float u = uAt(i);
      v.push_back({pts[i].x + miter.x * half, pts[i].y + miter.y * half, c, u, vTop});
      v.push_back({pts[i].x - miter.x * half, pts[i].y - miter.y * half, c, u, vBottom});
      if (i > 0) {
        // Point i owns vertices 2i and 2i + 1, so for i = 1 the two triangles are 0 1 3 and 3 2 0.
        const int b = static_cast<int>(i) * 2;
        idx.insert(idx.end(), {b - 2, b - 1, b + 1, b + 1, b, b - 2});
      }
    }
  } else {
    // Separate bands per segment, with a rounded fan filling each corner's outer gap.
    for (std::size_t s = 0; s + 1 < count; ++s) {
      const Vector2 nrm = Perp(dirOf(s));
      const int b = static_cast<int>(v.size());
      // Corner points are written once per adjoining segment, since each band needs its own normal
      // there.
      for (std::size_t k : {s, s + 1}) {
        const float half = widthAt(k) * 0.5f;
        const Color32 c = colorAt(k);
        v.push_back({pts[k].x + nrm.x * half, pts[k].y + nrm.y * half, c, uAt(k), vTop});
        v.push_back({pts[k].x - nrm.x * half, pts[k].y - nrm.y * half, c, uAt(k), vBottom});
      }
      idx.insert(idx.end(), {b, b + 1, b + 3, b + 3, b + 2, b});
      const bool lastSegment = s + 2 >= count;
      // An open line has no corner after its last segment; a closed one joins back to segment 0.
      if (lastSegment && !looped) continue;
      const std::size_t j = s + 1;  // the corner point
      const Vector2 nNext = Perp(dirOf(lastSegment ? 0 : s + 1));
      float a0 = std::atan2(nrm.y, nrm.x), a1 = std::atan2(nNext.y, nNext.x);
      // The difference is wrapped to the shorter way round: from 170 to -170 degrees is -340,
      // which becomes a turn of 20.
      float turn = a1 - a0;
      while (turn > 3.14159265f) turn -= 6.2831853f;
      while (turn < -3.14159265f) turn += 6.2831853f;
      // The outer side is opposite the turn.
      if (turn > 0.0f) {
        // Normals point left, so on a left turn the gap is on the right, half a circle away.
        a0 += 3.14159265f;
        a1 += 3.14159265f;
      }
      const float half = widthAt(j) * 0.5f;
      const Color32 c = colorAt(j);
      const int centre = static_cast<int>(v.size());
      // The fan's hub sits on the line itself, so it takes the middle of the texture's height.
      v.push_back({pts[j].x, pts[j].y, c, uAt(j), (vTop + vBottom) * 0.5f});
      // With 3 corner vertices there are 4 steps: 5 rim vertices, the first and last meeting the
      // two bands' edges, and 4 triangles.
      const int steps = numCornerVertices_ + 1;
      for (int k = 0; k <= steps; ++k) {
        const float a = a0 + turn * static_cast<float>(k) / static_cast<float>(steps);
        v.push_back({pts[j].x + std::cos(a) * half, pts[j].y + std::sin(a) * half, c, uAt(j), vTop});
        if (k > 0) idx.insert(idx.end(), {centre, centre + k, centre + k + 1});
      }
    }
  }
  list.AddTriangles(v, idx);
}

}  // namespace engine
