#pragma once
// The textures a sprite is drawn from: vector sprites rasterised again at the density
// they are drawn at (in steps of half an octave, so a slowly zooming sprite does not
// rasterise every frame; cached while the sprite lives), and white silhouettes (the
// sprite's alpha with white colour) for flashes and outlines.
#include <cstdint>
#include <memory>

#include "engine/core/Sprite.h"
#include "engine/math/Rect.h"
#include "engine/render/TextureHandle.h"

namespace engine {

struct SpriteTexture {
  TextureHandle texture;
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};  // top-left origin
};

class SpriteTextures {
 public:
  // The texture for drawing the sprite `pixelScale` times its own pixel size.
  static SpriteTexture For(const std::shared_ptr<const Sprite>& sprite, float pixelScale);
  // A white copy of the texture keeping its alpha.
  static TextureHandle Silhouette(const TextureHandle& texture);
  // The step a pixel scale is rounded to (exposed for tests): 1 near 1, powers of sqrt 2.
  static float Bucket(float pixelScale);
  // Drops every cached raster (tests, low memory).
  static void Clear();
  // Renewed by Clear: a texture For() gave before is stale once this changes.
  static std::uint64_t Generation();
};

}  // namespace engine
