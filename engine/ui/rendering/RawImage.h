#pragma once
// A UI element that shows a whole texture or render target (not a sprite): camera
// output, generated images. uvRect picks the part shown; negative widths or heights
// mirror it, and a range past 0..1 repeats the texture (up to 64 copies an axis).
#include <memory>

#include "engine/core/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureHandle.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
 public:
  // A CPU texture (kept alive by the image) ...
  const std::shared_ptr<const Texture2D>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture2D> value);
  // ... or a render target (kept alive by the image); setting one clears the other.
  const std::shared_ptr<RenderTexture>& renderTexture() const { return renderTexture_; }
  void SetRenderTexture(std::shared_ptr<RenderTexture> value);

  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect value);
  // Splits the mesh into cells x cells quads (1: one quad). A full-screen image drawn by a
  // software rasteriser keeps its texture mapping exact with small triangles.
  int meshCells() const { return meshCells_; }
  void SetMeshCells(int cells) { SetVisible(meshCells_, cells < 1 ? 1 : cells); }

  TextureHandle mainTexture() const override;
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<const Texture2D> texture_;
  std::shared_ptr<RenderTexture> renderTexture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
  int meshCells_ = 1;
};

}  // namespace engine
