#pragma once
// A polyline drawn as a band: width along its length from a curve times a multiplier,
// colour from a gradient, open or looped, with mitred corners or rounded ones
// (numCornerVertices > 0), and an optional texture stretched along it or tiled once
// per world unit; material vector _MainTex_ST (x, y tiling; z, w offset) moves it and
// _MainTex names the texture's sprite address when none is set directly.
#include <memory>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  enum class TextureMode { Stretch, Tile };

  LineRenderer();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 p);  // ignored out of range
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& positions() const { return positions_; }

  // World points, or points in the object's local space.
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool v) { useWorldSpace_ = v; }
  bool loop() const { return loop_; }
  void SetLoop(bool v) { loop_ = v; }

  const AnimationCurve& widthCurve() const { return widthCurve_; }
  void SetWidthCurve(AnimationCurve c) { widthCurve_ = std::move(c); }
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float v) { widthMultiplier_ = v; }
  // A straight width curve from start to end (multiplier 1).
  void SetWidths(float startWidth, float endWidth);

  const Gradient& colorGradient() const { return gradient_; }
  // The copy goes into the gradient's own key lists, reusing their room.
  void SetColorGradient(const Gradient& g) { gradient_ = g; }
  void SetColorGradient(Gradient&& g) { gradient_ = std::move(g); }
  // A two-key gradient.
  void SetColors(Color start, Color end);

  int numCornerVertices() const { return numCornerVertices_; }
  void SetNumCornerVertices(int v) { numCornerVertices_ = v < 0 ? 0 : (v > 16 ? 16 : v); }

  TextureMode textureMode() const { return textureMode_; }
  void SetTextureMode(TextureMode m) { textureMode_ = m; }
  const std::shared_ptr<const Sprite>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Sprite> s) { texture_ = std::move(s); }
  BlendMode blendMode() const { return blend_; }
  void SetBlendMode(BlendMode b) { blend_ = b; }

  Bounds bounds() const override;
  void Submit(DrawList& list, const RenderContext& context) override;

 private:
  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
  AnimationCurve widthCurve_;
  float widthMultiplier_ = 0.1f;
  Gradient gradient_;
  int numCornerVertices_ = 0;
  TextureMode textureMode_ = TextureMode::Stretch;
  std::shared_ptr<const Sprite> texture_;
  BlendMode blend_ = BlendMode::Alpha;
  std::vector<Vertex> scratchVertices_;
  std::vector<int> scratchIndices_;
};

}  // namespace engine
