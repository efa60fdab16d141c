#pragma once
// Geometry collected for one camera (or canvas) in draw order, grouped into commands that
// each become one SDL_RenderGeometry call. Renderers add triangles through it; a new
// command starts only when the texture, blend mode or clip changes, so consecutive
// geometry sharing a texture and material is batched.
//
// Every added vertex position goes through transform() first (set by the drawing pass:
// world units or canvas units to target pixels), so renderers add positions in their
// own space.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Affine2D.h"
#include "engine/render/BlendMode.h"
#include "engine/render/TextureHandle.h"
#include "engine/render/Vertex.h"

namespace engine {

// A pixel rectangle of the target; x, y top-left.
struct ClipRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

struct DrawCommand {
  TextureHandle texture;
  BlendMode blend = BlendMode::Alpha;
  std::optional<ClipRect> clip;
  std::uint32_t firstIndex = 0;  // into indices()
  std::uint32_t indexCount = 0;
};

class DrawList {
 public:
  const Affine2D& transform() const { return transform_; }
  void SetTransform(const Affine2D& t) { transform_ = t; }

  // Texture and blend mode of the geometry added next.
  void SetTexture(TextureHandle texture, BlendMode blend = BlendMode::Alpha);
  TextureHandle texture() const { return texture_; }
  BlendMode blend() const { return blend_; }
  // Clips the geometry added next (nullopt: the whole target).
  void SetClip(std::optional<ClipRect> clip);
  const std::optional<ClipRect>& clip() const { return clip_; }

  // Adds vertices (positions mapped by transform()) and triangles indexing them,
  // indices counted from the first of these vertices. Indices out of range are dropped
  // with their triangle.
  void AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices);
  // Two triangles over four corners given around the quad (v0 v1 v2 v3).
  void AddQuad(const Vertex& v0, const Vertex& v1, const Vertex& v2, const Vertex& v3);
  // An axis-aligned rectangle in the list's input space with uv 0..1 (or the given uv rect).
  void AddRect(Rect rect, Color32 color, Rect uv = Rect(0.0f, 0.0f, 1.0f, 1.0f));

  const std::vector<DrawCommand>& commands() const { return commands_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  bool empty() const { return commands_.empty(); }
  // Keeps the buffers' capacity, so a steady frame allocates nothing.
  void Clear();

 private:
  DrawCommand& Current();

  Affine2D transform_;
  TextureHandle texture_;
  BlendMode blend_ = BlendMode::Alpha;
  std::optional<ClipRect> clip_;
  bool stateChanged_ = true;
  std::vector<DrawCommand> commands_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
