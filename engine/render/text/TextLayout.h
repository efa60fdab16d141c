#pragma once
// Lays out text into glyph quads inside a box: font face and pixel size, alignment,
// wrapping (at spaces, and between any two CJK characters), overflow, line spacing,
// rich text, a visible-character limit and auto-sizing between a minimum and maximum.
// Units are pixels of the target; the box origin is its top-left, y grows downwards.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextureHandle.h"
#include "engine/render/text/Fonts.h"
#include "engine/render/text/TextAlignment.h"

namespace engine {

enum class TextOverflow { Overflow, Truncate, Ellipsis };

struct TextStyle {
  FontFace face = FontFace::Sans;
  float size = 18.0f;  // pixels
  Color color = Color::white;
  TextAlignment alignment = TextAlignment::TopLeft;
  bool wrap = true;
  TextOverflow overflow = TextOverflow::Overflow;
  float lineSpacing = 0.0f;  // extra space between lines, in hundredths of the size
  bool richText = true;
  int maxVisibleCharacters = std::numeric_limits<int>::max();
  bool autoSize = false;
  float autoSizeMin = 10.0f;
  float autoSizeMax = 72.0f;
};

struct LaidGlyph {
  TextureHandle texture;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // box pixels, y down
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  Color32 color;
};

struct TextLayoutResult {
  std::vector<LaidGlyph> glyphs;
  float width = 0.0f;   // of the widest line
  float height = 0.0f;  // of all lines
  int lineCount = 0;
  float size = 0.0f;  // the pixel size used (auto-size picks it)
  bool truncated = false;
};

// Inline sprites by name (<sprite name="x">); the default finds none.
using TextSpriteResolver = std::function<std::shared_ptr<const Sprite>(const std::string& name)>;
void SetTextSpriteResolver(TextSpriteResolver resolver);

// Box width/height of infinity: no wrapping / no vertical limit.
TextLayoutResult LayoutText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight);

// Size of the text laid out at style.size within the width (no auto-size, no truncation).
Vector2 MeasureText(std::string_view text, const TextStyle& style, float widthLimit);

}  // namespace engine
