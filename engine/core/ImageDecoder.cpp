#include "engine/core/ImageDecoder.h"

#include <climits>
#include <cstring>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

namespace {
// SDL2_image leaks nanosvg's image when an SVG parses to a zero size (a cut-off or
// size-less <svg> tag), so such files are turned away before they reach it.
bool SvgHasASize(std::string_view text) {
  const std::size_t open = text.find("<svg");
  if (open == std::string_view::npos) return true;  // not SVG; SDL2_image decides
  const std::size_t close = text.find('>', open);
  if (close == std::string_view::npos) return false;
  const std::string_view tag = text.substr(open, close - open);
  return tag.find("viewBox=") != std::string_view::npos ||
         (tag.find("width=") != std::string_view::npos && tag.find("height=") != std::string_view::npos);
}
}  // namespace

std::optional<Texture2D> ImageDecoder::Decode(const void* data, std::size_t size, const std::string& name) {
  if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  const std::string_view text(static_cast<const char*>(data), size);
  static constexpr std::string_view kPngSignature = "\x89PNG";
  if (text.substr(0, kPngSignature.size()) != kPngSignature && !SvgHasASize(text)) return std::nullopt;
  // PNG needs its loader initialised; SVG (nanosvg) needs nothing. Repeated calls are cheap.
  IMG_Init(IMG_INIT_PNG);
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return std::nullopt;
  return FromSurface(IMG_Load_RW(rw, 1), name);
}

std::optional<Texture2D> ImageDecoder::DecodeSvgSized(const void* data, std::size_t size,
                                                      const std::string& name, int width, int height) {
  if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX) || width <= 0 || height <= 0)
    return std::nullopt;
  if (!SvgHasASize(std::string_view(static_cast<const char*>(data), size))) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return std::nullopt;
  SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return FromSurface(loaded, name);
}

std::optional<Texture2D> ImageDecoder::FromSurface(SDL_Surface* loaded, const std::string& name) {
  if (!loaded) return std::nullopt;
  // One byte order whatever the file held: R G B A in memory.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  if (rgba->w <= 0 || rgba->h <= 0) {
    SDL_FreeSurface(rgba);
    return std::nullopt;
  }
  Texture2D tex;
  tex.name = name;
  tex.width = rgba->w;
  tex.height = rgba->h;
  const std::size_t row = static_cast<std::size_t>(tex.width) * 4;
  tex.pixels.resize(row * static_cast<std::size_t>(tex.height));
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < tex.height; ++y)
    std::memcpy(tex.pixels.data() + row * static_cast<std::size_t>(y),
                src + static_cast<std::size_t>(rgba->pitch) * y, row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return tex;
}

}  // namespace engine
