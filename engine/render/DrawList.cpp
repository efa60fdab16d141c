/*
 * Collects triangles into shared vertex and index buffers and splits them into commands by
 * texture, blend mode and clip. The setters only record the wanted state; a command is opened by
 * the next geometry added, through Current(), so state changes with nothing drawn between them
 * cost no command. Indices are appended only after Current() has run, which keeps each command's
 * range contiguous from its firstIndex. Positions are mapped by the transform in force when they
 * are added, so changing it later leaves earlier geometry alone.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::SetTexture(TextureHandle texture, BlendMode blend) {
  if (texture == texture_ && blend == blend_) return;
  texture_ = texture;
  blend_ = blend;
  stateChanged_ = true;
}

void DrawList::SetClip(std::optional<ClipRect> clip) {
  if (clip == clip_) return;
  clip_ = clip;
  stateChanged_ = true;
}

DrawCommand& DrawList::Current() {
  if (stateChanged_ || commands_.empty()) {
    stateChanged_ = false;
    // After state A, a switch to B and back to A with no geometry added in between lands here with
    // the last command still matching, so it simply grows.
    const DrawCommand* last = commands_.empty() ? nullptr : &commands_.back();
    // Switching back to the state of the last command continues it.
    if (last == nullptr || last->texture != texture_ || last->blend != blend_ || last->clip != clip_) {
      DrawCommand c;
      c.texture = texture_;
      c.blend = blend_;
      c.clip = clip_;
      // The range starts at the current end of the index buffer, so this must run before the
      // caller appends its indices.
      c.firstIndex = static_cast<std::uint32_t>(indices_.size());
      commands_.push_back(c);
    }
  }
  return commands_.back();
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty() || indices.size() < 3) return;
  DrawCommand& cmd = Current();
  const int base = static_cast<int>(vertices_.size());
  const int count = static_cast<int>(vertices.size());
  for (const Vertex& v : vertices) {
    Vertex mapped = v;
    const Vector2 p = transform_.Apply(Vector2(v.x, v.y));
    mapped.x = p.x;
    mapped.y = p.y;
    vertices_.push_back(mapped);
  }
  // Caller indices count from 0 for this batch and are shifted by base: with 4 vertices already
  // stored, 0 1 2 becomes 4 5 6. One or two leftover indices at the end are ignored.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    indices_.insert(indices_.end(), {base + a, base + b, base + c});
    cmd.indexCount += 3;
  }
}

void DrawList::AddQuad(const Vertex& v0, const Vertex& v1, const Vertex& v2, const Vertex& v3) {
  // AddTriangles with the indices 0 1 2, 2 3 0, without its general checks: the most
  // frequent call of a frame (every sprite).
  DrawCommand& cmd = Current();
  const int base = static_cast<int>(vertices_.size());
  for (const Vertex* v : {&v0, &v1, &v2, &v3}) {
    Vertex mapped = *v;
    const Vector2 p = transform_.Apply(Vector2(v->x, v->y));
    mapped.x = p.x;
    mapped.y = p.y;
    vertices_.push_back(mapped);
  }
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  cmd.indexCount += 6;
}

void DrawList::AddRect(Rect rect, Color32 color, Rect uv) {
  const float x0 = rect.x, y0 = rect.y, x1 = rect.x + rect.width, y1 = rect.y + rect.height;
  const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
  AddQuad({x0, y0, color, u0, v0}, {x1, y0, color, u1, v0}, {x1, y1, color, u1, v1}, {x0, y1, color, u0, v1});
}

void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
  // Clearing also drops the transform, so a pass must set its mapping again before adding
  // geometry.
  stateChanged_ = true;
  clip_.reset();
  texture_ = {};
  blend_ = BlendMode::Alpha;
  transform_ = {};
}

}  // namespace engine
