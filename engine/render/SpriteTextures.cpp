/*
 * Picks the texture a sprite is drawn from and makes white copies of textures, each kept in its
 * own process-wide cache. For uses a fresh vector raster when the sprite allows it and the scale
 * calls for one, and otherwise the sprite's own texture. Clear empties both caches and moves the
 * generation, which tells holders of earlier results, such as SpriteRenderer, to ask again.
 */
#include "engine/render/SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/ImageDecoder.h"

namespace engine {

namespace {

constexpr int kMaxRasterSide = 2048;

struct RasterKey {
  const Sprite* sprite;
  int step;
  bool operator<(const RasterKey& o) const { return sprite != o.sprite ? sprite < o.sprite : step < o.step; }
};
struct RasterEntry {
  // The key is a raw address, which a new sprite may reuse after the old one dies; an expired
  // owner exposes such an entry. Being weak, it doesn't keep the sprite alive.
  std::weak_ptr<const Sprite> owner;
  std::shared_ptr<const Texture2D> texture;
};
std::map<RasterKey, RasterEntry>& Rasters() {
  static std::map<RasterKey, RasterEntry> cache;
  return cache;
}

struct SilhouetteEntry {
  std::weak_ptr<const Texture2D> source;
  std::shared_ptr<const Texture2D> white;
  std::uint64_t version = 0;
};
std::unordered_map<std::uint32_t, SilhouetteEntry>& Silhouettes() {
  static std::unordered_map<std::uint32_t, SilhouetteEntry> cache;
  return cache;
}

void PruneRasters() {
  auto& cache = Rasters();
  for (auto it = cache.begin(); it != cache.end();) {
    if (it->second.owner.expired()) it = cache.erase(it);
    else ++it;
  }
}

}  // namespace

float SpriteTextures::Bucket(float pixelScale) {
  // Written as a negation so that NaN is caught along with zero and negative scales.
  if (!(pixelScale > 0.0f) || !std::isfinite(pixelScale)) return 1.0f;
  // For a scale of 3, log2 is about 1.58, doubled 3.17, rounded 3, which gives 2^1.5, about 2.83.
  const float step = std::round(std::log2(pixelScale) * 2.0f);
  return std::pow(2.0f, step * 0.5f);
}

SpriteTexture SpriteTextures::For(const std::shared_ptr<const Sprite>& sprite, float pixelScale) {
  SpriteTexture out;
  if (!sprite || !sprite->texture) return out;
  const Texture2D& tex = *sprite->texture;
  const float tw = static_cast<float>(std::max(1, tex.width)),
              th = static_cast<float>(std::max(1, tex.height));
  const Rect r = sprite->rect;
  const bool wholeTexture = r.x == 0.0f && r.y == 0.0f && r.width == tw && r.height == th;
  const float bucket = Bucket(pixelScale);
  // A raster holds the whole image and is returned with the default full uv, so a sprite cut from
  // part of a texture can't use it.
  if (sprite->svgSource && wholeTexture && bucket != 1.0f) {
    // Recovers the whole-number step, 3 for 2.83, so that the cache key needs no float comparison.
    const int step = static_cast<int>(std::lround(std::log2(bucket) * 2.0f));
    const int w = std::clamp(static_cast<int>(std::lround(tw * bucket)), 1, kMaxRasterSide);
    const int h = std::clamp(static_cast<int>(std::lround(th * bucket)), 1, kMaxRasterSide);
    auto& cache = Rasters();
    const RasterKey key{sprite.get(), step};
    auto it = cache.find(key);
    if (it != cache.end() && it->second.owner.expired()) {
      cache.erase(it);
      it = cache.end();
    }
    if (it == cache.end()) {
      // Removes only entries of dead sprites, so the cache can pass 512 while their owners live.
      if (cache.size() > 512) PruneRasters();
      RasterEntry entry;
      entry.owner = sprite;
      // A failed decode is cached too, with a null texture: later calls skip the decoder and fall
      // through to the sprite's own texture.
      if (auto raster = ImageDecoder::DecodeSvgSized(sprite->svgSource->data(), sprite->svgSource->size(),
                                                     sprite->name, w, h))
        entry.texture = std::make_shared<const Texture2D>(std::move(*raster));
      it = cache.emplace(key, std::move(entry)).first;
    }
    if (it->second.texture) {
      out.texture = TextureHandle::For(it->second.texture);
      return out;
    }
  }
  out.texture = TextureHandle::For(sprite->texture);
  // A 32x32 rectangle at (32, 0) in a 64x64 texture becomes (0.5, 0, 0.5, 0.5).
  out.uv = Rect(r.x / tw, r.y / th, r.width / tw, r.height / th);
  return out;
}

TextureHandle SpriteTextures::Silhouette(const TextureHandle& texture) {
  auto source = texture.texture();
  if (!source) return {};
  auto& cache = Silhouettes();
  SilhouetteEntry& e = cache[texture.id()];
  // Requires the same live source at the same version, so a changed texture gets a new copy.
  if (e.white && e.source.lock() == source && e.version == texture.version())
    return TextureHandle::For(e.white);
  auto white = std::make_shared<Texture2D>(*source);
  white->name = source->name + " (silhouette)";
  // Steps through four-byte pixels and leaves the fourth byte, alpha, as copied; the i + 3 test
  // keeps a short tail from being overrun.
  for (std::size_t i = 0; i + 3 < white->pixels.size(); i += 4) {
    white->pixels[i] = 255;
    white->pixels[i + 1] = 255;
    white->pixels[i + 2] = 255;
  }
  e.source = source;
  e.white = std::move(white);
  e.version = texture.version();
  return TextureHandle::For(e.white);
}

namespace {
std::uint64_t g_generation = 1;
}  // namespace

void SpriteTextures::Clear() {
  Rasters().clear();
  Silhouettes().clear();
  ++g_generation;
}

std::uint64_t SpriteTextures::Generation() { return g_generation; }

}  // namespace engine
