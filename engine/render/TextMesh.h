#pragma once
// Text drawn in the world (damage numbers, labels over objects): laid out like UI text
// and rasterised at the pixel size it is drawn at, so it stays sharp at any zoom.
// fontSize is the em height in world units; the alignment says where the text sits
// around the transform's position (Center: centred on it). Material _Color tints it.
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

class TextMesh : public Renderer {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string value) { text_ = std::move(value); }
  const std::string& fontAddress() const { return fontAddress_; }
  void SetFontAddress(std::string value) { fontAddress_ = std::move(value); }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float worldUnits) { fontSize_ = worldUnits; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment a) { alignment_ = a; }
  bool richText() const { return richText_; }
  void SetRichText(bool v) { richText_ = v; }
  // Wrap width in world units; 0 or less: one line per line break.
  float wrapWidth() const { return wrapWidth_; }
  void SetWrapWidth(float v) { wrapWidth_ = v; }
  int maxVisibleCharacters() const { return maxVisibleCharacters_; }
  void SetMaxVisibleCharacters(int v) { maxVisibleCharacters_ = v; }

  Bounds bounds() const override;
  void Submit(DrawList& list, const RenderContext& context) override;

 private:
  std::string text_;
  std::string fontAddress_;
  float fontSize_ = 0.5f;
  Color color_ = Color::white;
  TextAlignment alignment_ = TextAlignment::Center;
  bool richText_ = true;
  float wrapWidth_ = 0.0f;
  int maxVisibleCharacters_ = 99999;
  // The last layout's extent in world units, for culling.
  float lastWidth_ = 0.0f;
  float lastHeight_ = 0.0f;
  // The last layout and what it was made from: laid out again only when one changes.
  TextLayoutResult layout_;
  std::string layoutText_;
  TextStyle layoutStyle_;
  float layoutBoxWidth_ = -1.0f;
  bool hasLayout_ = false;
};

// Adds laid-out glyphs: box pixel (x, y down) -> local (x, y up) through
// local = (x * scale + offsetX, -(y * scale) + offsetY), then `toList`.
void AddLaidText(DrawList& list, const TextLayoutResult& layout, const Affine2D& boxToList, Color32 tint);

}  // namespace engine
