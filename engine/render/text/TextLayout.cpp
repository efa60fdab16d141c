/*
 * Places styled characters in two stages. Build turns them into items with advances, splits those
 * into lines and sums the size; MeasureText stops there. LayoutText may run Build several times to
 * find a size, then decides which lines are shown, aligns them and emits one quad per visible
 * glyph or sprite. Measuring asks the atlas only for advances and metrics, and glyph images are
 * fetched only while quads are emitted. The sprite resolver and the atlas are shared by all calls.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteTextures.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/text/RichText.h"

namespace engine {

namespace {

// Created on first use, so it can be set during static initialisation elsewhere. Until then it is
// an empty function, which Build tests before calling.
TextSpriteResolver& Resolver() {
  static TextSpriteResolver resolver;
  return resolver;
}

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

// Closing punctuation that must not start a line.
bool NoLineStart(char32_t c) {
  return c == U'、' || c == U'。' || c == U'，' || c == U'！' || c == U'？' || c == U'）' || c == U'」' ||
         c == U'.' || c == U',' || c == U'!' || c == U'?' || c == U')' || c == U':' || c == U';';
}

// Points into the parsed character list, which must therefore outlive every Built made from it.
struct Item {
  const StyledChar* ch;
  int pixelSize;
  bool isGlyph;  // false for sprites and breaks
  std::shared_ptr<const Sprite> sprite;
  float advance;
  int index;  // shown-character index
};

// The range is half-open and keeps trailing spaces, though width leaves them out.
struct Line {
  std::size_t begin, end;  // items
  float width;
  float ascent, descent;  // largest in the line (pixels)
};

// With a base of 20, a size of -0.5 gives 10 pixels and a size of 32 gives 32; the result is kept
// within 1 to 512.
int PixelSizeOf(const StyledChar& c, float base) {
  float s = base;
  if (c.size > 0.0f) s = c.size;
  else if (c.size < 0.0f) s = base * -c.size;
  return std::clamp(static_cast<int>(std::lround(s)), 1, 512);
}

struct Built {
  std::vector<Item> items;
  std::vector<Line> lines;
  float width = 0, height = 0;
};

Built Build(const std::vector<StyledChar>& chars, const TextStyle& style, float size, float boxWidth) {
  Built b;
  GlyphAtlas& atlas = GlyphAtlas::instance();
  b.items.reserve(chars.size());
  int index = 0;
  for (const StyledChar& c : chars) {
    // Every character takes an index, line breaks and sprites included, and the visible-character
    // limit is compared with it.
    Item it{&c, PixelSizeOf(c, size), false, nullptr, 0.0f, index++};
    if (!c.sprite.empty()) {
      if (Resolver()) it.sprite = Resolver()(c.sprite);
      // The extra 5 % is side room: the sprite is drawn one size wide, starting 2 % in. An
      // unresolved sprite keeps this room but draws nothing.
      it.advance = static_cast<float>(it.pixelSize) * 1.05f;
    } else if (c.code != U'\n' && c.code != U'\r') {
      // A carriage return draws nothing, so table texts written with "\r\n" break once.
      // Only the advance: sizes tried by auto-size never reach the atlas.
      it.isGlyph = true;
      it.advance = static_cast<float>(atlas.Advance(style.face, it.pixelSize, c.bold, c.code));
    }
    b.items.push_back(std::move(it));
  }
  const bool wrap = style.wrap && std::isfinite(boxWidth);
  std::size_t lineStart = 0;
  // The <= lets an empty text, or one ending in a line break, still produce a last empty line with
  // a height.
  while (lineStart <= b.items.size()) {
    float x = 0.0f;
    std::size_t i = lineStart;
    std::size_t lastBreak = std::string::npos;  // index of the item after which we may break
    std::size_t end = b.items.size();
    // One past the item count means no further line; a break as the last item sets next to the
    // count itself, which still allows one more.
    std::size_t next = b.items.size() + 1;
    for (; i < b.items.size(); ++i) {
      const Item& it = b.items[i];
      if (it.ch->code == U'\n') {
        end = i;
        next = i + 1;
        break;
      }
      // Requiring i > lineStart puts at least one item on each line, so the loop advances even in
      // a box narrower than a glyph. Spaces never force a break; they hang past the edge.
      if (wrap && i > lineStart && x + it.advance > boxWidth + 0.01f && it.ch->code != U' ') {
        if (lastBreak != std::string::npos && lastBreak >= lineStart) {
          // The items after the break are measured again on the next line. With 10-pixel glyphs
          // and a box of 50, "abc defg" overflows at 'e', goes back to the space and starts the
          // next line at 'd'.
          end = lastBreak + 1;
        } else {
          end = i;  // a word longer than the box breaks anywhere
        }
        next = end;
        break;
      }
      x += it.advance;
      const char32_t c = it.ch->code;
      const char32_t following = i + 1 < b.items.size() ? b.items[i + 1].ch->code : 0;
      // A break may follow any space, or fall beside a CJK character unless closing punctuation
      // comes next.
      if (c == U' ' || ((IsCjk(c) || IsCjk(following)) && !NoLineStart(following))) lastBreak = i;
    }
    // Trailing spaces do not count towards the width.
    std::size_t visibleEnd = end;
    while (visibleEnd > lineStart && b.items[visibleEnd - 1].ch->code == U' ') --visibleEnd;
    Line line{lineStart, end, 0.0f, 0.0f, 0.0f};
    float maxSize = 0.0f;
    for (std::size_t k = lineStart; k < end; ++k) {
      if (k < visibleEnd) line.width += b.items[k].advance;
      maxSize = std::max(maxSize, static_cast<float>(b.items[k].pixelSize));
    }
    // A line without items takes the text's own size, so blank lines keep their height.
    if (maxSize == 0.0f) maxSize = size;
    const FontMetrics m = atlas.Metrics(style.face, static_cast<int>(std::lround(maxSize)));
    line.ascent = static_cast<float>(m.ascent);
    line.descent = static_cast<float>(-m.descent);
    b.lines.push_back(line);
    if (next > b.items.size()) break;
    lineStart = next;
  }
  // At size 20 a lineSpacing of 50 adds 10 pixels, between lines but not after the last.
  const float spacing = size * style.lineSpacing / 100.0f;
  for (std::size_t l = 0; l < b.lines.size(); ++l) {
    b.width = std::max(b.width, b.lines[l].width);
    const float lineHeight = std::max(b.lines[l].ascent + b.lines[l].descent, size * 1.2f);
    b.height += lineHeight + (l + 1 < b.lines.size() ? spacing : 0.0f);
  }
  return b;
}

}  // namespace

void SetTextSpriteResolver(TextSpriteResolver resolver) { Resolver() = std::move(resolver); }

Vector2 MeasureText(std::string_view text, const TextStyle& style, float widthLimit) {
  const auto chars = ParseRichText(text, style.richText);
  const Built b = Build(chars, style, style.size, widthLimit);
  return {b.width, b.height};
}

TextLayoutResult LayoutText(std::string_view text, const TextStyle& style, float boxWidth, float boxHeight) {
  TextLayoutResult result;
  const auto chars = ParseRichText(text, style.richText);
  float size = style.size;
  Built b;
  if (style.autoSize) {
    // The largest whole size between min and max that fits the box.
    int lo = std::max(1, static_cast<int>(std::floor(std::min(style.autoSizeMin, style.autoSizeMax))));
    int hi = std::max(lo, static_cast<int>(std::floor(style.autoSizeMax)));
    // Width is tested only without wrapping, since wrapping already breaks lines to the box.
    auto fits = [&](int s) {
      const Built t = Build(chars, style, static_cast<float>(s), boxWidth);
      return t.height <= boxHeight + 0.5f && (style.wrap || t.width <= boxWidth + 0.5f);
    };
    // Starts at the minimum, which is used even when nothing fits. The search halves the range,
    // relying on smaller sizes fitting whenever a larger one does: for 10 to 72 it tries 41, then
    // 57 if that fits.
    int best = lo;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      if (fits(mid)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = static_cast<float>(best);
  }
  b = Build(chars, style, size, boxWidth);
  result.size = size;
  result.width = b.width;
  result.height = b.height;
  result.lineCount = static_cast<int>(b.lines.size());

  // Lines that fit, for truncation.
  std::size_t shownLines = b.lines.size();
  const float spacing = size * style.lineSpacing / 100.0f;
  if (style.overflow != TextOverflow::Overflow && std::isfinite(boxHeight)) {
    float y = 0.0f;
    shownLines = 0;
    for (const Line& line : b.lines) {
      const float h = std::max(line.ascent + line.descent, size * 1.2f);
      // The first line is shown even when it is too tall, so a small box is never left without a
      // line.
      if (y + h > boxHeight + 0.5f && shownLines > 0) break;
      y += h + spacing;
      ++shownLines;
    }
    result.truncated = shownLines < b.lines.size();
  }
  // Vertical alignment uses the shown lines only, while result.height covers all of them.
  float shownHeight = 0.0f;
  for (std::size_t l = 0; l < shownLines; ++l)
    shownHeight +=
        std::max(b.lines[l].ascent + b.lines[l].descent, size * 1.2f) + (l + 1 < shownLines ? spacing : 0);

  // Relies on the enum listing three columns per row: Right is 5, giving column 2 and row 1.
  // Reordering it would break this.
  const int a = static_cast<int>(style.alignment);
  const int column = a % 3, row = a / 3;
  float y = 0.0f;
  if (std::isfinite(boxHeight)) {
    if (row == 1) y = (boxHeight - shownHeight) * 0.5f;
    else if (row == 2) y = boxHeight - shownHeight;
  }
  GlyphAtlas& atlas = GlyphAtlas::instance();
  const Color32 base(style.color);
  for (std::size_t l = 0; l < shownLines; ++l) {
    const Line& line = b.lines[l];
    const float lineHeight = std::max(line.ascent + line.descent, size * 1.2f);
    // Height beyond ascent and descent is split evenly above and below. At size 20 with ascent 18
    // and descent 4 the line is 24 high, so the baseline lies 19 below y.
    const float baseline = y + (lineHeight - line.ascent - line.descent) * 0.5f + line.ascent;
    float x = 0.0f;
    // Without a box width, lines align within the widest one.
    const float w = std::isfinite(boxWidth) ? boxWidth : b.width;
    if (column == 1) x = (w - line.width) * 0.5f;
    else if (column == 2) x = w - line.width;
    std::size_t end = line.end;
    const bool ellipsis = style.overflow == TextOverflow::Ellipsis && result.truncated && l + 1 == shownLines;
    for (std::size_t k = line.begin; k < end; ++k) {
      const Item& it = b.items[k];
      // Hidden characters still advance the pen, so text revealed step by step does not shift.
      if (it.index >= style.maxVisibleCharacters) {
        x += it.advance;
        continue;
      }
      // A tag's colour replaces the text's, alpha included, and the alpha tag then multiplies the
      // result.
      Color c = it.ch->hasColor ? it.ch->color : style.color;
      c.a *= it.ch->alpha;
      if (!it.ch->hasColor) c.a = style.color.a * it.ch->alpha;
      const Color32 col = it.ch->hasColor || it.ch->alpha != 1.0f ? Color32(c) : base;
      // White keeps the sprite's own colours; only the alpha of the text colour reaches it.
      if (it.sprite) {
        const SpriteTexture st = SpriteTextures::For(it.sprite, 1.0f);
        const float s = static_cast<float>(it.pixelSize);
        const float top = baseline - line.ascent * 0.9f;
        result.glyphs.push_back({st.texture, x + s * 0.02f, top, x + s * 1.02f, top + s, st.uv.x, st.uv.y,
                                 st.uv.x + st.uv.width, st.uv.y + st.uv.height,
                                 Color32(255, 255, 255, col.a)});
      } else if (const Glyph* found =
                     it.isGlyph ? &atlas.Get(style.face, it.pixelSize, it.ch->bold, it.ch->code) : nullptr;
                 found != nullptr && found->page) {
        const Glyph& g = *found;
        const float gx = x + static_cast<float>(g.left), gy = baseline - static_cast<float>(g.top);
        result.glyphs.push_back({g.page, gx, gy, gx + static_cast<float>(g.width),
                                 gy + static_cast<float>(g.height), g.u0, g.v0, g.u1, g.v1, col});
      }
      x += it.advance;
    }
    // Follows the last item in regular weight and the text's own colour, whatever tags were open
    // at the cut.
    if (ellipsis) {
      const Glyph& g = atlas.Get(style.face, static_cast<int>(std::lround(size)), false, U'…');
      if (g.page) {
        const float gy = baseline - static_cast<float>(g.top);
        result.glyphs.push_back({g.page, x, gy, x + static_cast<float>(g.width),
                                 gy + static_cast<float>(g.height), g.u0, g.v0, g.u1, g.v1, base});
      }
    }
    y += lineHeight + spacing;
  }
  return result;
}

}  // namespace engine
