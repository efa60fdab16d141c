#pragma once
// Rendered glyphs packed into shared atlas pages, so text that changes every frame
// (damage numbers, timers) only draws quads: a glyph is rasterised once per face, pixel
// size and weight. A code point a face lacks comes from the next face of its chain.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Texture2D.h"
#include "engine/render/TextureHandle.h"
#include "engine/render/text/Fonts.h"

namespace engine {

struct Glyph {
  TextureHandle page;  // null for blank glyphs (spaces)
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  int width = 0, height = 0;  // bitmap size in pixels
  int left = 0;               // bitmap left from the pen
  int top = 0;                // bitmap top above the baseline
  int advance = 0;
  bool found = false;  // false: no face of the chain has it (drawn as the fallback's box)
};

struct FontMetrics {
  int ascent = 0;
  int descent = 0;  // negative below the baseline
  int lineSkip = 0;
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;

  static GlyphAtlas& instance();

  const Glyph& Get(FontFace face, int pixelSize, bool bold, char32_t codePoint);
  // The pen advance of a glyph, without rasterising it (layout measures with this).
  int Advance(FontFace face, int pixelSize, bool bold, char32_t codePoint);
  FontMetrics Metrics(FontFace face, int pixelSize);
  int pageCount() const { return static_cast<int>(pages_.size()); }
  std::size_t glyphCount() const { return glyphs_.size(); }
  // Drops every glyph and page (tests).
  void Clear();

 private:
  struct Page {
    std::shared_ptr<Texture2D> texture;
    TextureHandle handle;
    int shelfY = 0, shelfHeight = 0, cursorX = 0;
  };
  Glyph Rasterise(FontFace face, int pixelSize, bool bold, char32_t codePoint);
  // The first font of the chain that has the code point (the face's own font when none has).
  static struct _TTF_Font* FontFor(FontFace face, int pixelSize, bool bold, char32_t codePoint, bool& found);
  bool Place(int w, int h, int& page, int& x, int& y);

  std::map<std::tuple<int, int, bool, char32_t>, Glyph> glyphs_;
  std::map<std::pair<int, int>, FontMetrics> metrics_;
  std::map<std::tuple<int, int, bool, char32_t>, int> advances_;
  std::vector<Page> pages_;
};

}  // namespace engine
