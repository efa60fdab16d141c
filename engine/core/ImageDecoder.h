#pragma once
// Turns PNG or SVG file bytes into a CPU-side RGBA8 texture through SDL2_image.
#include <optional>
#include <string>

#include "engine/core/Texture2D.h"

namespace engine {

class ImageDecoder {
 public:
  // Nothing when the bytes are not an image SDL2_image can read; no log line (the
  // caller writes its own).
  static std::optional<Texture2D> Decode(const void* data, std::size_t size, const std::string& name);
};

}  // namespace engine
