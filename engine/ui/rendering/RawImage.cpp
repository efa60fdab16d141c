#include "engine/ui/rendering/RawImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/rendering/VertexHelper.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<const Texture2D> value) {
  if (value == texture_ && !renderTexture_) return;
  texture_ = std::move(value);
  renderTexture_.reset();
  MarkChanged();
}

void RawImage::SetRenderTexture(std::shared_ptr<RenderTexture> value) {
  if (value == renderTexture_ && !texture_) return;
  renderTexture_ = std::move(value);
  texture_.reset();
  MarkChanged();
}

void RawImage::SetUvRect(Rect value) {
  if (value.x == uvRect_.x && value.y == uvRect_.y && value.width == uvRect_.width &&
      value.height == uvRect_.height)
    return;
  uvRect_ = value;
  MarkChanged();
}

TextureHandle RawImage::mainTexture() const {
  if (renderTexture_) return renderTexture_->handle();
  return TextureHandle::For(texture_);
}

namespace {

// One piece of an axis between whole uv numbers: where it starts and ends across the
// rectangle (0..1) and its uv inside one copy of the texture.
struct Span {
  float t0, t1, uv0, uv1;
};

// The pieces of the uv range a..b; empty when there would be more than `most`.
std::vector<Span> Spans(float a, float b, int most) {
  std::vector<Span> out;
  const float lo = std::min(a, b);
  const float hi = std::max(a, b);
  if (!(hi - lo < static_cast<float>(most))) return out;
  if (lo == hi) {
    const float u = lo - std::floor(lo);
    out.push_back({0.0f, 1.0f, u, u});
    return out;
  }
  for (float k = std::floor(lo); k < hi; k += 1.0f) {
    const float s = std::max(lo, k);
    const float e = std::min(hi, k + 1.0f);
    if (e <= s) continue;
    out.push_back({(s - a) / (b - a), (e - a) / (b - a), s - k, e - k});
  }
  return out;
}

}  // namespace

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return;
  const Rect r = rt->rect();
  const Color32 c(color());
  const float u0 = uvRect_.x, v0 = uvRect_.y, u1 = uvRect_.x + uvRect_.width, v1 = uvRect_.y + uvRect_.height;
  // A range past 0..1 repeats the texture: one quad per copy, each with uvs inside 0..1
  // (the device draws nothing for a uv outside them). Each quad is cut into meshCells_ x
  // meshCells_ cells when a large texture must not be drawn as one quad.
  constexpr int kMostCopies = 64;
  const std::vector<Span> us = Spans(u0, u1, kMostCopies);
  const std::vector<Span> vs = Spans(v0, v1, kMostCopies);
  if (us.empty() || vs.empty()) {
    const UIVertex quad[4] = {{Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector2(u0, v0)},
                              {Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector2(u0, v1)},
                              {Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector2(u1, v1)},
                              {Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector2(u1, v0)}};
    vh.AddUIVertexQuad(quad);
    return;
  }
  const auto x = [&r](float t) { return r.xMin() + (r.xMax() - r.xMin()) * t; };
  const auto y = [&r](float t) { return r.yMin() + (r.yMax() - r.yMin()) * t; };
  const int n = std::max(1, meshCells_);
  const auto cut = [n](const Span& s, int i) {
    if (n == 1) return s;
    const float a = static_cast<float>(i) / static_cast<float>(n);
    const float b = static_cast<float>(i + 1) / static_cast<float>(n);
    return Span{s.t0 + (s.t1 - s.t0) * a, s.t0 + (s.t1 - s.t0) * b, s.uv0 + (s.uv1 - s.uv0) * a,
                s.uv0 + (s.uv1 - s.uv0) * b};
  };
  for (const Span& wu : us)
    for (const Span& wv : vs)
      for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
          const Span su = cut(wu, i);
          const Span sv = cut(wv, j);
          const UIVertex quad[4] = {{Vector3(x(su.t0), y(sv.t0), 0.0f), c, Vector2(su.uv0, sv.uv0)},
                                    {Vector3(x(su.t0), y(sv.t1), 0.0f), c, Vector2(su.uv0, sv.uv1)},
                                    {Vector3(x(su.t1), y(sv.t1), 0.0f), c, Vector2(su.uv1, sv.uv1)},
                                    {Vector3(x(su.t1), y(sv.t0), 0.0f), c, Vector2(su.uv1, sv.uv0)}};
          vh.AddUIVertexQuad(quad);
    }
}

}  // namespace engine
