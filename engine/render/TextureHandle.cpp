/*
 * Resolves a handle's id through the shared registry on each call, so the handle itself holds no
 * size, version or ownership. An id the registry doesn't know reads as a null texture, size 0 x 0
 * and version 0. Live entries start at version 1, which keeps the two cases apart.
 */
#include "engine/render/TextureHandle.h"

#include "engine/render/TextureRegistry.h"

namespace engine {

using detail::TextureRegistry;

TextureHandle TextureHandle::For(const std::shared_ptr<const Texture2D>& texture) {
  return FromId(TextureRegistry::instance().ForTexture(texture));
}

std::shared_ptr<const Texture2D> TextureHandle::texture() const {
  const detail::TextureEntry* e = TextureRegistry::instance().Find(id_);
  return e != nullptr ? e->texture.lock() : nullptr;
}

int TextureHandle::width() const {
  const detail::TextureEntry* e = TextureRegistry::instance().Find(id_);
  return e != nullptr ? e->width : 0;
}

int TextureHandle::height() const {
  const detail::TextureEntry* e = TextureRegistry::instance().Find(id_);
  return e != nullptr ? e->height : 0;
}

void TextureHandle::MarkChanged() const {
  detail::TextureEntry* e = TextureRegistry::instance().Find(id_);
  if (e == nullptr) return;
  ++e->version;
  // A render target has no CPU image to lock, so only its version moves.
  if (auto tex = e->texture.lock()) {
    e->width = tex->width;
    e->height = tex->height;
  }
}

std::uint64_t TextureHandle::version() const {
  const detail::TextureEntry* e = TextureRegistry::instance().Find(id_);
  return e != nullptr ? e->version : 0;
}

}  // namespace engine
