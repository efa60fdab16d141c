/*
 * Turns SVG text into a sprite whose rect covers the whole decoded texture, or returns null when
 * decoding fails.
 */
#include "content/boot/SvgSprite.h"

#include <utility>

#include "engine/core/ImageDecoder.h"
#include "engine/core/Texture2D.h"

namespace content::boot {

std::shared_ptr<const engine::Sprite> SvgSprite(const std::string& name, const std::string& svg,
                                                engine::Vector4 border) {
  auto tex = engine::ImageDecoder::Decode(svg.data(), svg.size(), name);
  if (!tex) return nullptr;
  auto s = std::make_shared<engine::Sprite>();
  s->name = name;
  s->rect = engine::Rect(0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height));
  // The rect takes its width and height before this line because tex is moved from here and must
  // not be read afterwards.
  s->texture = std::make_shared<const engine::Texture2D>(std::move(*tex));
  s->pixelsPerUnit = 100;
  s->border = border;
  return s;
}

}  // namespace content::boot
