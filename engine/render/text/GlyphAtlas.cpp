/*
 * Draws glyphs on demand and packs them into shared texture pages. Get returns a cached glyph or
 * rasterises it: a font is chosen from the face's chain, a spot is reserved by Place, and the
 * glyph's coverage is written into the page's alpha. Advance answers width questions without
 * drawing, so measuring text takes no atlas space. Glyphs, advances and metrics are cached
 * separately, by face and pixel size among other things, until Clear.
 */
#include "engine/render/text/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace engine {

GlyphAtlas& GlyphAtlas::instance() {
  static GlyphAtlas atlas;
  return atlas;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  advances_.clear();
  metrics_.clear();
  // The pages own their textures and the registry holds weak references, so this is what lets the
  // images go.
  pages_.clear();
}

FontMetrics GlyphAtlas::Metrics(FontFace face, int pixelSize) {
  const auto key = std::make_pair(static_cast<int>(face), pixelSize);
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  FontMetrics m;
  if (TTF_Font* f = Fonts::Open(face, pixelSize, false)) {
    m.ascent = TTF_FontAscent(f);
    m.descent = TTF_FontDescent(f);
    m.lineSkip = TTF_FontLineSkip(f);
  } else {
    m = {pixelSize * 4 / 5, -pixelSize / 5, pixelSize * 6 / 5};
  }
  // CJK faces have tall line gaps; keep lines at about 1.25 em so every language reads alike.
  m.lineSkip = std::min(m.lineSkip, pixelSize * 5 / 4 + 1);
  return metrics_[key] = m;
}

const Glyph& GlyphAtlas::Get(FontFace face, int pixelSize, bool bold, char32_t cp) {
  const auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold, cp);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // Failed glyphs are stored as well, so they are not rasterised again at each use.
  return glyphs_[key] = Rasterise(face, pixelSize, bold, cp);
}

// Fills the last page in rows, called shelves, each as high as its tallest glyph. Anything larger
// than a page is refused at once, since a new page would not help.
bool GlyphAtlas::Place(int w, int h, int& page, int& x, int& y) {
  if (w > kPageSize || h > kPageSize) return false;
  // The first round may find no room and add a page; the second then places the glyph there.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!pages_.empty()) {
      Page& p = pages_.back();
      if (p.cursorX + w > kPageSize) {  // next shelf
        // The extra pixel here and after each glyph keeps filtered sampling from picking up a
        // neighbour.
        p.shelfY += p.shelfHeight + 1;
        p.shelfHeight = 0;
        p.cursorX = 0;
      }
      if (p.shelfY + h <= kPageSize) {
        page = static_cast<int>(pages_.size()) - 1;
        x = p.cursorX;
        y = p.shelfY;
        p.cursorX += w + 1;
        p.shelfHeight = std::max(p.shelfHeight, h);
        return true;
      }
    }
    Page fresh;
    fresh.texture = std::make_shared<Texture2D>();
    fresh.texture->name = "glyph atlas";
    fresh.texture->width = kPageSize;
    fresh.texture->height = kPageSize;
    fresh.texture->pixels.assign(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
    // White, so the vertex colour alone decides the glyph colour.
    for (std::size_t i = 0; i < fresh.texture->pixels.size(); i += 4) {
      fresh.texture->pixels[i] = fresh.texture->pixels[i + 1] = fresh.texture->pixels[i + 2] = 255;
    }
    // Made after width and height are set, because the registry records the size at this point.
    fresh.handle = TextureHandle::For(fresh.texture);
    pages_.push_back(std::move(fresh));
  }
  return false;
}

TTF_Font* GlyphAtlas::FontFor(FontFace face, int pixelSize, bool bold, char32_t cp, bool& found) {
  found = false;
  for (FontFace f : Fonts::Chain(face)) {
    TTF_Font* candidate = Fonts::Open(f, pixelSize, bold);
    if (candidate != nullptr && TTF_GlyphIsProvided32(candidate, static_cast<Uint32>(cp))) {
      found = true;
      return candidate;
    }
  }
  // No face has the character, so the asked-for face is used with found left false, and its own
  // missing-glyph shape is drawn.
  return Fonts::Open(face, pixelSize, bold);
}

int GlyphAtlas::Advance(FontFace face, int pixelSize, bool bold, char32_t cp) {
  const auto key = std::make_tuple(static_cast<int>(face), pixelSize, bold, cp);
  // A glyph already drawn knows its advance, so the second cache serves only those measured but
  // not drawn.
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.advance;
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  bool found = false;
  // Half the size stands in when no font opens, as in Rasterise, so measured and drawn text agree.
  int advance = pixelSize / 2;
  if (TTF_Font* font = FontFor(face, pixelSize, bold, cp, found)) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance);
  }
  return advances_[key] = advance;
}

Glyph GlyphAtlas::Rasterise(FontFace face, int pixelSize, bool bold, char32_t cp) {
  Glyph g;
  TTF_Font* font = FontFor(face, pixelSize, bold, cp, g.found);
  if (font == nullptr) {
    g.advance = pixelSize / 2;
    return g;
  }
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance);
  g.advance = advance;
  // Blank characters, 0x3000 being the wide CJK space, keep their advance but take no room on a
  // page.
  if (cp == U' ' || cp == U'\t' || cp == U'\n' || cp == 0x3000) return g;
  SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
  if (s == nullptr) return g;
  // RGBA32 fixes the byte order on any machine, so byte 3 of each pixel is alpha in the copy
  // below.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (rgba == nullptr) return g;
  // The rendered surface is the glyph cell: pen at x 0, baseline at the font ascent.
  const int w = rgba->w, h = rgba->h;
  int page = 0, x = 0, y = 0;
  // If no place is found, the glyph keeps its advance and has no page.
  if (w > 0 && h > 0 && Place(w, h, page, x, y)) {
    Page& p = pages_[static_cast<std::size_t>(page)];
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int row = 0; row < h; ++row) {
      std::uint8_t* dst = p.texture->pixels.data() + (static_cast<std::size_t>(y + row) * kPageSize + x) * 4;
      // Source rows step by pitch, which may include padding; page rows are exactly kPageSize
      // pixels of 4 bytes.
      const std::uint8_t* in = src + static_cast<std::size_t>(rgba->pitch) * row;
      // Only alpha is copied, leaving the page's colour white.
      for (int col = 0; col < w; ++col) dst[col * 4 + 3] = in[col * 4 + 3];
    }
    SDL_UnlockSurface(rgba);
    // Follows the pixel writes, so the raised version stands for the finished page.
    p.handle.MarkChanged();
    g.page = p.handle;
    const float inv = 1.0f / kPageSize;
    g.u0 = static_cast<float>(x) * inv;
    g.v0 = static_cast<float>(y) * inv;
    g.u1 = static_cast<float>(x + w) * inv;
    g.v1 = static_cast<float>(y + h) * inv;
    g.width = w;
    g.height = h;
    g.left = 0;
    // The ascent of the font that supplied the glyph, which may be a fallback, so its own baseline
    // is the one lined up.
    g.top = TTF_FontAscent(font);
  }
  SDL_FreeSurface(rgba);
  return g;
}

}  // namespace engine
