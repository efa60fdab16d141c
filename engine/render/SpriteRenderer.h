#pragma once
// Draws a sprite at its object's transform: tinted, flipped, around the sprite's pivot,
// simple or nine-sliced to a size. Material parameters it reads (property block first):
//   _Color            tint multiplied with color()
//   _OutlineWidth     outline thickness in target pixels, _OutlineColor its colour
//   _FlashAmount      0..1 mix towards _FlashColor (white by default); photosensitivity-limited
//   _GlowAmount       0..1 additive halo in _GlowColor (the sprite's tint by default)
//   _DissolveAmount   0..1 share of the sprite broken away in cells
//   _CrackAmount      0..1 cracks drawn across the sprite in _CrackColor
//   _RingRadius       world-unit ring around the pivot, _RingWidth and _RingColor
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteTextures.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  enum class DrawMode { Simple, Sliced };

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_ = std::move(sprite);
    textureValid_ = false;
    boundsValid_ = false;
  }
  Color color() const { return color_; }
  void SetColor(Color c) {
    color_ = c;
    valuesStamp_ = 0;
  }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool v) { flipX_ = v; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool v) { flipY_ = v; }
  DrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(DrawMode m) {
    drawMode_ = m;
    boundsValid_ = false;
  }
  // The drawn size in local units in Sliced mode; Simple mode draws the sprite's own size.
  Vector2 size() const { return size_; }
  void SetSize(Vector2 s) {
    size_ = s;
    boundsValid_ = false;
  }
  BlendMode blendMode() const { return blend_; }
  void SetBlendMode(BlendMode b) { blend_ = b; }

  Bounds bounds() const override;
  void Submit(DrawList& list, const RenderContext& context) override;

 private:
  // The material values Submit and bounds read, resolved when the material, the property
  // block or the colour changed instead of looked up by name for every sprite every frame.
  struct MaterialValues {
    Color tint;  // color() times _Color
    Color32 tint32;
    float ringRadius = 0.0f;
    std::optional<float> ringWidth;
    std::optional<Color> ringColor;
    float dissolve = 0.0f;
    float glow = 0.0f;
    std::optional<Color> glowColor;
    float outline = 0.0f;
    Color outlineColor;
    float flash = 0.0f;
    Color flashColor;
    float crack = 0.0f;
    Color crackColor;
  };
  const MaterialValues& Values() const;
  // The local rectangle the sprite covers (pivot at the origin).
  Rect LocalRect() const;

  std::shared_ptr<const Sprite> sprite_;
  Color color_ = Color::white;
  bool flipX_ = false;
  bool flipY_ = false;
  DrawMode drawMode_ = DrawMode::Simple;
  Vector2 size_{1.0f, 1.0f};
  BlendMode blend_ = BlendMode::Alpha;
  bool flashing_ = false;
  bool flashAllowed_ = true;
  mutable MaterialValues values_;
  mutable std::uint64_t valuesStamp_ = 0;
  // bounds() as of the transform's world stamp and the material stamp it was built at.
  mutable Bounds bounds_;
  mutable std::uint64_t boundsWorldStamp_ = 0;
  mutable std::uint64_t boundsMaterialStamp_ = 0;
  mutable bool boundsValid_ = false;
  // The texture For() gave at the last draw scale, kept while the sprite and the scale stay.
  SpriteTexture texture_;
  float textureScale_ = 0.0f;
  std::uint64_t textureGeneration_ = 0;
  bool textureValid_ = false;
};

}  // namespace engine
