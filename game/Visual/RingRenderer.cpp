/*
 * Builds flat rings of triangles in the XY plane on each Submit. Material values scaled by the
 * object give the band's edges, and AddBand turns each pair of radii into vertices that it hands
 * to the draw list. One band draws the solid ring and two more draw the halo. The vertex and index
 * buffers are members reused between calls.
 */
#include "game/Visual/RingRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Color32.h"

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

engine::Bounds RingRenderer::bounds() const {
  const float scale = std::abs(transform().lossyScale().x);
  const float radius = MaterialFloat("_Radius") * scale;
  // Matches the halo's outer edge in Submit plus a small margin: radius 1, thickness 0.1, glow 2.5
  // and scale 1 give 1 + 0.3 + 0.01 = 1.31. Change both together.
  const float reach = radius + MaterialFloat("_Thickness") * scale * (0.5f + glow) + 0.01f;
  return engine::Bounds(transform().position(), engine::Vector3(2 * reach, 2 * reach, 0));
}

void RingRenderer::AddBand(engine::DrawList& list, float inner, float outer, engine::Color innerColor,
                           engine::Color outerColor) {
  const engine::Vector3 c = transform().position();
  const int n = std::max(segments, 3);
  vertices_.clear();
  indices_.clear();
  const engine::Color32 ci(innerColor), co(outerColor);
  // Runs to n inclusive: the last pair repeats the first position to close the ring, so 64
  // segments make 130 vertices.
  for (int i = 0; i <= n; ++i) {
    const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
    const float cs = std::cos(a), sn = std::sin(a);
    vertices_.push_back({c.x + cs * inner, c.y + sn * inner, ci, 0.0f, 0.0f});
    vertices_.push_back({c.x + cs * outer, c.y + sn * outer, co, 0.0f, 0.0f});
  }
  for (int i = 0; i < n; ++i) {
    const int k = 2 * i;
    indices_.insert(indices_.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
  }
  list.AddTriangles(vertices_, indices_);
}

void RingRenderer::Submit(engine::DrawList& list, const engine::RenderContext& /*context*/) {
  const float scale = std::abs(transform().lossyScale().x);
  const float radius = MaterialFloat("_Radius") * scale;
  const float half = std::max(MaterialFloat("_Thickness") * scale * 0.5f, 0.0f);
  const engine::Color color = MaterialColor("_Color", engine::Color::white);
  if (radius <= 0.0f || half <= 0.0f || color.a <= 0.0f) return;
  engine::Color clear = color;
  clear.a = 0.0f;
  list.SetTexture({}, engine::BlendMode::Alpha);
  // The inner edge stops at 0, so a band thicker than its diameter becomes a filled disc.
  AddBand(list, std::max(radius - half, 0.0f), radius + half, color, color);
  if (glow <= 0.0f) return;
  engine::Color halo = color;
  halo.a *= 0.45f;
  const float spread = half * 2.0f * glow;
  list.SetTexture({}, engine::BlendMode::Additive);
  AddBand(list, radius + half, radius + half + spread, halo, clear);
  // The colours swap places here because the inner halo fades towards the centre.
  AddBand(list, std::max(radius - half - spread, 0.0f), std::max(radius - half, 0.0f), clear, halo);
}
