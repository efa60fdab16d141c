/*
 * Turns each live particle into one textured quad in world space. Submit picks the texture and its
 * UV rectangle, maps particle centres through the system's SimulationToWorld matrix and adds the
 * quads to the draw list. bounds walks the same particles with the same matrix and size scale, so
 * a change to how quads are placed or sized must be made in both.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureHandle.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Particle size in world units scales with the emitter for local simulation.
float SizeScale(const ParticleSystem& ps) {
  if (ps.main.simulationSpace == ParticleSystemSimulationSpace::World) return 1.0f;
  // Only the X scale counts, so quads stay square under uneven scaling; the absolute value keeps a
  // mirrored emitter from giving negative sizes.
  return std::abs(ps.transform().lossyScale().x);
}

}  // namespace

const std::shared_ptr<const Texture2D>& ParticleSystemRenderer::DefaultTexture() {
  // Built on the first call and shared by every renderer afterwards.
  static const std::shared_ptr<const Texture2D> texture = [] {
    auto t = std::make_shared<Texture2D>();
    t->name = "Particle Dot";
    t->width = t->height = 32;
    t->pixels.resize(std::size_t{32} * 32 * 4);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        // Samples at pixel centres, which keeps the dot symmetric: columns 15 and 16 give -0.03125
        // and +0.03125.
        const float dx = (static_cast<float>(x) + 0.5f) / 16.0f - 1.0f;
        const float dy = (static_cast<float>(y) + 0.5f) / 16.0f - 1.0f;
        const float d = std::sqrt(dx * dx + dy * dy);
        // A bright core that fades smoothly to nothing at the rim.
        const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        // A smoothstep curve: halfway out, a = 0.5 gives 0.5 and an alpha of 128. Corner pixels
        // lie beyond distance 1 and were clamped to 0.
        const auto alpha = static_cast<std::uint8_t>(std::lround(255.0f * a * a * (3.0f - 2.0f * a)));
        std::uint8_t* px = &t->pixels[(static_cast<std::size_t>(y) * 32 + static_cast<std::size_t>(x)) * 4];
        px[0] = px[1] = px[2] = 255;
        px[3] = alpha;
      }
    return std::shared_ptr<const Texture2D>(std::move(t));
  }();
  return texture;
}

Bounds ParticleSystemRenderer::bounds() const {
  const ParticleSystem* ps = GetComponent<ParticleSystem>();
  Bounds b(transform().position(), Vector3());
  if (!ps || ps->particles().empty()) return b;
  const Matrix4x4 m = ps->SimulationToWorld();
  const float scale = SizeScale(*ps);
  bool first = true;
  for (const Particle& p : ps->particles()) {
    const Vector3 c = m.MultiplyPoint3x4({p.x, p.y, 0.0f});
    // Half the diagonal is about 0.707 of the side, so 0.75 covers any rotation: a side of 2
    // reaches 1.414 and gets 1.5.
    const float r = p.size * scale * 0.75f;  // a turned quad reaches past half its side
    Bounds one(c, Vector3(r * 2.0f, r * 2.0f, 0.0f));
    // The first box replaces the starting one, so the emitter's own position does not stretch the
    // result.
    if (first) b = one;
    else b.Encapsulate(one);
    first = false;
  }
  return b;
}

void ParticleSystemRenderer::Submit(DrawList& list, const RenderContext& /*context*/) {
  const ParticleSystem* ps = GetComponent<ParticleSystem>();
  if (!ps || ps->particles().empty()) return;
  const std::shared_ptr<const Texture2D>& texture =
      sprite && sprite->texture ? sprite->texture : DefaultTexture();
  float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
  if (sprite && sprite->texture && sprite->texture->width > 0 && sprite->texture->height > 0) {
    const auto w = static_cast<float>(sprite->texture->width);
    const auto h = static_cast<float>(sprite->texture->height);
    // Converts the sprite's pixel rectangle to texture fractions: x 64 and width 32 in a 256-wide
    // texture give 0.25 to 0.375.
    u0 = sprite->rect.x / w;
    u1 = (sprite->rect.x + sprite->rect.width) / w;
    v0 = sprite->rect.y / h;
    v1 = (sprite->rect.y + sprite->rect.height) / h;
  }
  list.SetTexture(TextureHandle::For(texture), blendMode);
  const Matrix4x4 m = ps->SimulationToWorld();
  const float scale = SizeScale(*ps);
  const Color tint = MaterialColor("_Color", Color::white);
  for (const Particle& p : ps->particles()) {
    const Vector3 c = m.MultiplyPoint3x4({p.x, p.y, 0.0f});
    const float half = p.size * scale * 0.5f;
    const float a = p.rotation * kDegToRad;
    // Cosine and sine already include the half side, so each corner is a sum of the two. Only the
    // particle's own rotation is used: turning the emitter moves the centres without turning the
    // quads.
    const float cs = std::cos(a) * half, sn = std::sin(a) * half;
    const Color32 col(p.color * tint);
    // Corners around the quad: top-left, top-right, bottom-right, bottom-left.
    const Vertex tl{c.x - cs - sn, c.y - sn + cs, col, u0, v0};
    const Vertex tr{c.x + cs - sn, c.y + sn + cs, col, u1, v0};
    const Vertex br{c.x + cs + sn, c.y + sn - cs, col, u1, v1};
    const Vertex bl{c.x - cs + sn, c.y - sn - cs, col, u0, v1};
    list.AddQuad(tl, tr, br, bl);
  }
}

}  // namespace engine
