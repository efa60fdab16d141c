/*
 * Turns a string in the scene into textured quads on a draw list. Submit works out how many pixels
 * the font size covers, lays the text out at that size, and keeps the layout until an input
 * changes. AddLaidText then maps the glyph boxes from layout pixels through local space into the
 * world. The measured extent is stored on the way, and bounds reads it later, so the box is an
 * estimate until the first Submit.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void AddLaidText(DrawList& list, const TextLayoutResult& layout, const Affine2D& boxToList, Color32 tint) {
  auto mul = [](std::uint8_t a, std::uint8_t b) {
    // Adding 127 rounds to nearest, and 255 leaves the other factor unchanged: 128 * 255 gives
    // (32640 + 127) / 255 = 128.
    return static_cast<std::uint8_t>((static_cast<int>(a) * static_cast<int>(b) + 127) / 255);
  };
  for (const LaidGlyph& g : layout.glyphs) {
    list.SetTexture(g.texture, BlendMode::Alpha);
    const Color32 c(mul(g.color.r, tint.r), mul(g.color.g, tint.g), mul(g.color.b, tint.b),
                    mul(g.color.a, tint.a));
    const Vector2 p0 = boxToList.Apply({g.x0, g.y0}), p1 = boxToList.Apply({g.x1, g.y0}),
                  p2 = boxToList.Apply({g.x1, g.y1}), p3 = boxToList.Apply({g.x0, g.y1});
    list.AddQuad({p0.x, p0.y, c, g.u0, g.v0}, {p1.x, p1.y, c, g.u1, g.v0}, {p2.x, p2.y, c, g.u1, g.v1},
                 {p3.x, p3.y, c, g.u0, g.v1});
  }
}

Bounds TextMesh::bounds() const {
  const Vector3 p = transform().position();
  const Vector3 s = transform().lossyScale();
  // Before the first layout, assume a generous box.
  const float w = lastWidth_ > 0 ? lastWidth_ : fontSize_ * static_cast<float>(text_.size());
  const float h = lastHeight_ > 0 ? lastHeight_ : fontSize_ * 2.0f;
  // The larger axis scale serves both directions, and sizes are doubled below because text aligned
  // to a corner lies wholly to one side of the position.
  const float k = std::max(std::abs(s.x), std::abs(s.y));
  return Bounds(p, Vector3(w * 2.0f * k + fontSize_, h * 2.0f * k + fontSize_, 1.0f));
}

void TextMesh::Submit(DrawList& list, const RenderContext& context) {
  // The negated test also turns away NaN; a zero size would break the divisions further down.
  if (text_.empty() || !(fontSize_ > 0.0f)) return;
  const Affine2D local = WorldAffine(transform());
  // The root of the determinant is the mean scale of the two axes: scales 2 and 8 give 4, whatever
  // the rotation or mirroring.
  const float worldScale = std::sqrt(std::abs(local.a * local.d - local.b * local.c));
  const float pixelSize = std::clamp(fontSize_ * worldScale * context.pixelsPerUnit, 1.0f, 512.0f);
  TextStyle style;
  style.face = Fonts::FaceFor(fontAddress_);
  // Whole sizes let small zoom changes reuse a layout. With font size 0.5, scale 1 and 100 pixels
  // per unit this is 50, so pixelsPerLocal is 100.
  style.size = std::round(pixelSize);
  style.color = color_;
  style.alignment = alignment_;
  style.richText = richText_;
  style.maxVisibleCharacters = maxVisibleCharacters_;
  const float pixelsPerLocal = style.size / fontSize_;
  const float boxW = wrapWidth_ > 0 ? wrapWidth_ * pixelsPerLocal : std::numeric_limits<float>::infinity();
  style.wrap = wrapWidth_ > 0;
  // The resolved face is compared, not the address, so a language change that alters the face also
  // forces a new layout.
  const bool same = hasLayout_ && layoutText_ == text_ && layoutBoxWidth_ == boxW &&
                    layoutStyle_.face == style.face && layoutStyle_.size == style.size &&
                    layoutStyle_.alignment == style.alignment && layoutStyle_.richText == style.richText &&
                    layoutStyle_.wrap == style.wrap &&
                    layoutStyle_.maxVisibleCharacters == style.maxVisibleCharacters &&
                    Color32(layoutStyle_.color) == Color32(style.color);
  if (!same) {
    layout_ = LayoutText(text_, style, boxW, std::numeric_limits<float>::infinity());
    layoutText_ = text_;
    layoutStyle_ = style;
    layoutBoxWidth_ = boxW;
    hasLayout_ = true;
  }
  const TextLayoutResult& layout = layout_;
  lastWidth_ = layout.width / pixelsPerLocal;
  lastHeight_ = layout.height / pixelsPerLocal;
  // Place the laid-out box around the pivot by the alignment.
  const int a = static_cast<int>(alignment_);
  const float w = std::isfinite(boxW) ? boxW : layout.width;
  // Column is value % 3 and row is value / 3: value 4 shifts the box left by half its width and up
  // by half its height.
  const float ox = (a % 3) == 0 ? 0.0f : (a % 3) == 1 ? -w * 0.5f : -w;
  const float oy = (a / 3) == 0 ? 0.0f : (a / 3) == 1 ? layout.height * 0.5f : layout.height;
  const float k = 1.0f / pixelsPerLocal;
  // The negative y scale turns the layout's downward rows into upward local y.
  const Affine2D boxToLocal{k, 0.0f, 0.0f, -k, ox * k, oy * k};
  AddLaidText(list, layout, boxToLocal.Then(local), Color32(MaterialColor("_Color", Color::white)));
}

}  // namespace engine
