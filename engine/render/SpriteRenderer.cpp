/*
 * Turns a sprite and its material values into draw-list geometry, laid down back to front: ring,
 * glow, outline, body, flash, cracks. bounds and Submit share the resolved material values, the
 * local rectangle and the cached world matrix. Resolved values, bounds and the texture are each
 * cached under stamps, a scale or a flag, and a setter that changes an input of such a cache must
 * mark it stale. Without a sprite texture only the ring is drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/Photosensitivity.h"
#include "engine/render/SpriteTextures.h"

namespace engine {

namespace {

Color32 Scaled(Color c, float alphaScale) {
  c.a *= alphaScale;
  return Color32(c);
}

// Cheap deterministic hash for dissolve cells and crack paths.
std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
// Keeps 24 bits, which a float holds exactly, so the result lies in [0, 1) and can't round up to
// 1. A dissolve of 1 therefore removes every cell.
float Unit(std::uint32_t h) { return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000); }

}  // namespace

const SpriteRenderer::MaterialValues& SpriteRenderer::Values() const {
  const std::uint64_t stamp = MaterialStamp();
  // SetColor writes 0 to valuesStamp_ to force a new read, because a colour change doesn't move
  // the material stamp. This relies on MaterialStamp() never returning 0.
  if (valuesStamp_ == stamp) return values_;
  MaterialValues& v = values_;
  v.tint = color_ * MaterialColor("_Color", Color::white);
  v.tint32 = Color32(v.tint);
  v.ringRadius = MaterialFloat("_RingRadius");
  v.ringWidth = FindMaterialFloat("_RingWidth");
  // Stays unset when the material has no value, so that Submit can fall back to the tint; the glow
  // colour works the same way.
  v.ringColor = FindMaterialColor("_RingColor");
  v.dissolve = MaterialFloat("_DissolveAmount");
  v.glow = MaterialFloat("_GlowAmount");
  v.glowColor = FindMaterialColor("_GlowColor");
  v.outline = MaterialFloat("_OutlineWidth");
  v.outlineColor = MaterialColor("_OutlineColor", Color::white);
  v.flash = MaterialFloat("_FlashAmount");
  v.flashColor = MaterialColor("_FlashColor", Color::white);
  v.crack = MaterialFloat("_CrackAmount");
  v.crackColor = MaterialColor("_CrackColor", Color(0.02f, 0.03f, 0.06f, 0.9f));
  valuesStamp_ = stamp;
  return v;
}

Rect SpriteRenderer::LocalRect() const {
  if (!sprite_) return {};
  const float ppu = sprite_->pixelsPerUnit > 0.0f ? sprite_->pixelsPerUnit : 100.0f;
  const float w = drawMode_ == DrawMode::Sliced ? size_.x : sprite_->rect.width / ppu;
  const float h = drawMode_ == DrawMode::Sliced ? size_.y : sprite_->rect.height / ppu;
  // Places the pivot at the local origin: a 200x100 pixel sprite at 100 pixels per unit with pivot
  // (0.5, 0.5) gives x -1, y -0.5, width 2, height 1.
  return {-sprite_->pivot.x * w, -sprite_->pivot.y * h, w, h};
}

Bounds SpriteRenderer::bounds() const {
  const std::uint64_t worldStamp = transform().worldStamp();
  const std::uint64_t materialStamp = MaterialStamp();
  // The two stamps don't cover the sprite, the draw mode or the size, so the setters of those
  // clear boundsValid_ instead.
  if (boundsValid_ && worldStamp == boundsWorldStamp_ && materialStamp == boundsMaterialStamp_) return bounds_;
  const Affine2D& m = CachedWorldAffine();
  const Rect r = LocalRect();
  // Starts as a point at the object's position, which is all that remains without a sprite or
  // ring. Mapping all four corners keeps the box right under rotation.
  Bounds b(Vector3(m.tx, m.ty, 0.0f), Vector3(0, 0, 0));
  const Vector2 corners[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
                              m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.yMin()})};
  for (const Vector2& c : corners) b.Encapsulate(Vector3(c.x, c.y, 0.0f));
  const MaterialValues& v = Values();
  const float ring = v.ringRadius + v.ringWidth.value_or(0.0f);
  if (ring > 0.0f) b.Expand(ring * 2.0f * std::max(std::abs(m.a) + std::abs(m.c), 1e-6f));
  bounds_ = b;
  boundsWorldStamp_ = worldStamp;
  boundsMaterialStamp_ = materialStamp;
  boundsValid_ = true;
  return b;
}

void SpriteRenderer::Submit(DrawList& list, const RenderContext& context) {
  const Affine2D local = CachedWorldAffine();
  const Rect r = LocalRect();
  const MaterialValues& v = Values();
  const Color tint = v.tint;

  // Ring first: drawn around the sprite, under it.
  const float ringRadius = v.ringRadius;
  if (ringRadius > 0.0f) {
    const float ringWidth = v.ringWidth.value_or(0.05f);
    list.SetTexture({}, BlendMode::Alpha);
    // The root of the determinant is the geometric mean of the two axis scales, so the ring stays
    // a circle under uneven scaling: scales 2 and 8 give 4. Rotation and mirroring don't affect
    // it.
    const float scale = std::sqrt(std::abs(local.a * local.d - local.b * local.c));
    AddRing(list, {local.tx, local.ty}, ringRadius * scale, ringWidth * scale,
            Color32(v.ringColor.value_or(tint)), 64);
  }
  // Comes after the ring, so a renderer with no sprite can still show one.
  if (!sprite_ || !sprite_->texture) return;

  // Raster density: drawn pixels per sprite pixel.
  const float ppu = sprite_->pixelsPerUnit > 0.0f ? sprite_->pixelsPerUnit : 100.0f;
  // World units per sprite pixel are 1 / ppu in both draw modes (sliced borders keep it).
  const float drawnScale =
      std::sqrt(std::abs(local.a * local.d - local.b * local.c)) * context.pixelsPerUnit / ppu;
  // Scale 2 seen at 50 pixels per unit with a 100 ppu sprite gives drawnScale 1. The lookup is
  // skipped while the scale is exactly equal and neither SetSprite nor SpriteTextures::Clear has
  // made the held texture stale.
  if (!textureValid_ || drawnScale != textureScale_ || textureGeneration_ != SpriteTextures::Generation()) {
    texture_ = SpriteTextures::For(sprite_, drawnScale);
    textureScale_ = drawnScale;
    textureGeneration_ = SpriteTextures::Generation();
    textureValid_ = true;
  }
  const SpriteTexture& st = texture_;
  float u0 = st.uv.x, u1 = st.uv.x + st.uv.width, vTop = st.uv.y, vBottom = st.uv.y + st.uv.height;
  // Flipping swaps texture coordinates only, so the picture mirrors inside an unchanged rectangle
  // and the bounds need no update.
  if (flipX_) std::swap(u0, u1);
  if (flipY_) std::swap(vTop, vBottom);

  const float dissolve = std::clamp(v.dissolve, 0.0f, 1.0f);
  // Shared by halo, outline, body and flash, so in Simple mode they all lose the same cells and
  // keep one shape. The sliced branch returns before the dissolve step.
  auto drawBody = [&](TextureHandle tex, BlendMode blend, Color32 c, const Affine2D& at) {
    list.SetTexture(tex, blend);
    if (drawMode_ == DrawMode::Sliced) {
      const Vector4 bpx = sprite_->border;
      const float tw = static_cast<float>(std::max(1, sprite_->texture->width));
      const float th = static_cast<float>(std::max(1, sprite_->texture->height));
      AddSliced(list, at, r, {bpx.x / ppu, bpx.y / ppu, bpx.z / ppu, bpx.w / ppu},
                Rect(u0, vTop, u1 - u0, vBottom - vTop),
                {bpx.x / tw * st.uv.width, bpx.y / th * st.uv.height, bpx.z / tw * st.uv.width,
                 bpx.w / th * st.uv.height},
                c, true);
      return;
    }
    if (dissolve <= 0.0f) {
      AddLocalQuad(list, at, r.xMin(), r.yMin(), r.xMax(), r.yMax(), u0, vTop, u1, vBottom, c);
      return;
    }
    // Dissolve: an 8x8 grid of cells, each gone once the amount passes its threshold.
    constexpr int kCells = 8;
    // Seeding by creation index keeps the pattern steady between frames and different between
    // sprites. The 64 cell numbers fit below the factor 131, so sprites with successive indices
    // get separate hash inputs. A rising amount only removes further cells.
    const std::uint32_t seed = static_cast<std::uint32_t>(creationIndex());
    for (int iy = 0; iy < kCells; ++iy) {
      for (int ix = 0; ix < kCells; ++ix) {
        if (Unit(Hash(seed * 131U + static_cast<std::uint32_t>(iy * kCells + ix))) < dissolve) continue;
        const float fx0 = static_cast<float>(ix) / kCells, fx1 = static_cast<float>(ix + 1) / kCells;
        const float fy0 = static_cast<float>(iy) / kCells, fy1 = static_cast<float>(iy + 1) / kCells;
        // Local y runs up while v runs down, so row 0 takes the strip next to vBottom.
        AddLocalQuad(list, at, r.xMin() + r.width * fx0, r.yMin() + r.height * fy0, r.xMin() + r.width * fx1,
                     r.yMin() + r.height * fy1, u0 + (u1 - u0) * fx0, vBottom + (vTop - vBottom) * fy1,
                     u0 + (u1 - u0) * fx1, vBottom + (vTop - vBottom) * fy0, c);
      }
    }
  };

  const float glow = std::clamp(v.glow, 0.0f, 1.0f);
  if (glow > 0.0f) {
    // A larger additive copy behind: the neon halo.
    const Color glowColor = v.glowColor.value_or(tint);
    for (float grow : {1.35f, 1.7f}) {
      // Scaling comes before the object's matrix, so the copy grows around the pivot. At full glow
      // the alpha factors are about 0.26 for the 1.35 copy and 0.21 for the 1.7 copy.
      const Affine2D grown = Affine2D::Scale(grow, grow).Then(local);
      drawBody(st.texture, BlendMode::Additive, Scaled(glowColor, glow * 0.35f / grow), grown);
    }
  }
  const float outline = v.outline;
  if (outline > 0.0f) {
    const TextureHandle white = SpriteTextures::Silhouette(st.texture);
    const Color32 oc(v.outlineColor);
    // Turns target pixels into world units: 2 pixels at 100 per unit is 0.02. The shift is added
    // to the translation, so the object's scale and rotation don't change the thickness.
    const float d = outline / std::max(context.pixelsPerUnit, 1e-6f);
    static constexpr float kDirs[8][2] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                          {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
    for (const auto& dir : kDirs) {
      Affine2D shifted = local;
      shifted.tx += dir[0] * d;
      shifted.ty += dir[1] * d;
      drawBody(white, BlendMode::Alpha, oc, shifted);
    }
  }
  drawBody(st.texture, blend_, v.tint32, local);

  float flash = std::clamp(v.flash, 0.0f, 1.0f);
  if (flash > 0.0f) {
    // Permission is asked once as a flash begins and kept until the amount returns to 0. Asking on
    // every Submit would present one long flash to the limiter as many.
    if (!flashing_) {
      flashing_ = true;
      flashAllowed_ =
          !Photosensitivity::reduced() || Photosensitivity::limiter().TryFlash(context.unscaledTime);
    }
    if (flashAllowed_) {
      // Drawn over the body with this alpha, the silhouette blends it towards the flash colour.
      flash *= Photosensitivity::flashScale();
      drawBody(SpriteTextures::Silhouette(st.texture), BlendMode::Alpha,
               Scaled(v.flashColor, flash), local);
    }
  } else {
    flashing_ = false;
  }

  const float crack = std::clamp(v.crack, 0.0f, 1.0f);
  if (crack > 0.0f) {
    list.SetTexture({}, BlendMode::Alpha);
    const Color32 cc(v.crackColor);
    // The cast truncates: 0.1 gives 1 crack, 0.5 gives 3 and 1 gives 6.
    const int cracks = 1 + static_cast<int>(crack * 5.0f);
    const float width = 1.5f / std::max(context.pixelsPerUnit, 1e-6f);
    const std::uint32_t seed = static_cast<std::uint32_t>(creationIndex()) * 977U;
    for (int i = 0; i < cracks; ++i) {
      // From the centre outwards in a jagged path, longer as the amount grows.
      float angle = Unit(Hash(seed + static_cast<std::uint32_t>(i))) * 6.2831853f;
      Vector2 p(0.0f, 0.0f);
      // The three steps together span 30% to 100% of half the shorter side; a 2x1 rectangle at
      // full amount gets a path 0.5 units long.
      const float stepLen = std::min(r.width, r.height) * 0.5f * (0.3f + crack * 0.7f) / 3.0f;
      for (int s = 0; s < 3; ++s) {
        // Turns by at most 0.6 radians either way. The hash inputs depend only on sprite, crack
        // and step, so existing cracks keep their direction as the amount grows.
        angle += (Unit(Hash(seed + static_cast<std::uint32_t>(i * 7 + s + 100))) - 0.5f) * 1.2f;
        const Vector2 q(p.x + std::cos(angle) * stepLen, p.y + std::sin(angle) * stepLen);
        // The rectangle's offset and the pivot term cancel out, so each path starts at the pivot.
        const Vector2 wa = local.Apply(
            {r.xMin() + r.width * sprite_->pivot.x + p.x, r.yMin() + r.height * sprite_->pivot.y + p.y});
        const Vector2 wb = local.Apply(
            {r.xMin() + r.width * sprite_->pivot.x + q.x, r.yMin() + r.height * sprite_->pivot.y + q.y});
        AddSegment(list, wa, wb, width, cc);
        p = q;
      }
    }
  }
}

}  // namespace engine
