#include "engine/ui/rendering/RawImage.h"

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

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return;
  const Rect r = rt->rect();
  const Color32 c(color());
  const float u0 = uvRect_.x, v0 = uvRect_.y, u1 = uvRect_.x + uvRect_.width, v1 = uvRect_.y + uvRect_.height;
  const int n = meshCells_;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const float a = static_cast<float>(i) / static_cast<float>(n), b = static_cast<float>(i + 1) / static_cast<float>(n);
      const float d = static_cast<float>(j) / static_cast<float>(n), e = static_cast<float>(j + 1) / static_cast<float>(n);
      const float x0 = r.xMin() + r.width * a, x1 = r.xMin() + r.width * b;
      const float y0 = r.yMin() + r.height * d, y1 = r.yMin() + r.height * e;
      const float s0 = u0 + (u1 - u0) * a, s1 = u0 + (u1 - u0) * b;
      const float t0 = v0 + (v1 - v0) * d, t1 = v0 + (v1 - v0) * e;
      if (n == 1) {
        const UIVertex quad[4] = {{Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector2(u0, v0)},
                                  {Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector2(u0, v1)},
                                  {Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector2(u1, v1)},
                                  {Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector2(u1, v0)}};
        vh.AddUIVertexQuad(quad);
      } else {
        const UIVertex quad[4] = {{Vector3(x0, y0, 0.0f), c, Vector2(s0, t0)},
                                  {Vector3(x0, y1, 0.0f), c, Vector2(s0, t1)},
                                  {Vector3(x1, y1, 0.0f), c, Vector2(s1, t1)},
                                  {Vector3(x1, y0, 0.0f), c, Vector2(s1, t0)}};
        vh.AddUIVertexQuad(quad);
      }
    }
}

}  // namespace engine
