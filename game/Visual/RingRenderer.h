#pragma once
// Draws the ring material: a circle band around the object's position with radius
// "_Radius" and width "_Thickness" (world units, times the object's x scale) in "_Color",
// with a soft additive halo on both sides.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Vertex.h"

class RingRenderer : public engine::Renderer {
 public:
  int segments = 64;
  // Halo width as a share of the thickness; 0 draws the band alone.
  float glow = 2.5f;

  engine::Bounds bounds() const override;
  void Submit(engine::DrawList& list, const engine::RenderContext& context) override;

 private:
  void AddBand(engine::DrawList& list, float inner, float outer, engine::Color innerColor,
               engine::Color outerColor);
  std::vector<engine::Vertex> vertices_;
  std::vector<int> indices_;
};
