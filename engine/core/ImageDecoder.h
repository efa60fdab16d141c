#pragma once
// Turns PNG or SVG file bytes into a CPU-side RGBA8 texture through SDL2_image.
#include <optional>
#include <string>

#include "engine/core/Texture2D.h"

struct SDL_Surface;

namespace engine {
class ImageDecoder {
 public:
  // Nothing when the bytes are not an image SDL2_image can read; no log line (the
  // caller writes its own).
  static std::optional<Texture2D> Decode(const void* data, std::size_t size, const std::string& name);
  // SVG bytes rasterised at the given pixel size (the aspect is kept inside it).
  static std::optional<Texture2D> DecodeSvgSized(const void* data, std::size_t size, const std::string& name,
                                                 int width, int height);

 private:
  // Takes the surface and frees it.
  static std::optional<Texture2D> FromSurface(SDL_Surface* loaded, const std::string& name);
};

}  // namespace engine
